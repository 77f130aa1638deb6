// The word card of the record-database tests: a DBRecord whose fields are NUL-ended texts back to back.
#pragma once

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "isam/dbfile.h"

namespace dbtest {

// A word card of the tests: NUL-ended fields back to back; the key is the first 50 bytes, folded text.
class Card : public DBRecord {
public:
    Card() = default;
    Card(std::initializer_list<std::string> f) : fields(f) {}
    ~Card() = default;

    int Pack(uint8_t* buffer, int) override {
        for (const std::string& f : fields) buffer = PutString(buffer, f.c_str());
        return 0;
    }
    int Unpack(const uint8_t* buffer, int length) override {
        fields.clear();
        int start = 0;
        for (int i = 0; i < length; ++i)
            if (buffer[i] == 0) {
                fields.emplace_back(reinterpret_cast<const char*>(buffer) + start, i - start);
                start = i + 1;
            }
        return 0;
    }
    int KeyCount() override { return 1; }
    int KeyOffset(int) override { return 0; }
    int KeyLength(int) override { return 50; }
    int KeyType(int) override { return 3; }
    int MinLength() override { return 50; }
    int MaxLength() override { return 800; }
    int SizeStep() override { return 25; }
    int PackedSize() override {
        int n = 0;
        for (const std::string& f : fields) n += static_cast<int>(f.size()) + 1;
        return n;
    }
    int Parse(const char* text) override {
        fields.clear();
        std::stringstream in(text);
        std::string piece;
        while (std::getline(in, piece, '|')) fields.push_back(piece);
        return 0;
    }
    int Print(std::ostream& out) override {
        for (std::size_t i = 0; i < fields.size(); ++i) out << (i ? " | " : "") << fields[i];
        return 0;
    }
    std::string key() const { return fields.empty() ? "" : fields[0]; }
    std::string second() const { return fields.size() > 1 ? fields[1] : ""; }

    std::vector<std::string> fields;
};

} // namespace dbtest
