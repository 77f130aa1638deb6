// The bytes a fixed sequence of changes leaves in the files of a private dictionary, compared with the files
// kept with the record database's under isam/tests/data/: inserts enough to split the index, changes of a
// card's key word and of its length into another size class, deletes that merge nodes again. The write
// counters are part of the bytes.
//
// A deliberate change of the file layout refreshes the kept files: run the test with QV_WRITE_FILE_BYTES=1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "userdict/tests/support/dictfixture.h"

namespace {

const std::filesystem::path kKept =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "isam" / "tests" / "data";

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string CardText(int i) {
    static const char* const kWords[] = {"appel", "Boom", "citroen", "dak", "ezel", "fiets", "gans", "haas"};
    return std::string(kWords[i % 8]) + std::to_string(i / 8) + "|vertaling " + std::to_string(i) + "|" +
           std::string(static_cast<std::size_t>(i % 4), 'x');
}

// Locks the card of text, lets change alter it, and updates it.
template <typename Change>
void Rewrite(udtest::TestDict& dict, const std::string& text, Change change) {
    UserCard card;
    card.SetRecNo(dict.RecNo(text));
    ASSERT_EQ(dict->Lock(&card), 0) << text;
    change(card);
    ASSERT_EQ(dict->Update(&card), 0) << text;
}

TEST(UserDictFileBytes, AFixedSequenceLeavesTheKeptBytes) {
    std::string name;
    {
        udtest::TestDict dict;
        name = dict.Name();
        for (int i = 0; i < 80; ++i) dict.Add(CardText(i));
        for (int i = 1; i < 80; i += 5)
            Rewrite(dict, CardText(i), [](UserCard& card) { card.SetField(1, "ander"); });
        for (int i = 2; i < 80; i += 5)
            Rewrite(dict, CardText(i),
                    [i](UserCard& card) { card.SetField(0, ("nieuw" + std::to_string(i)).c_str()); });
        for (int i = 3; i < 80; i += 5)
            Rewrite(dict, CardText(i),
                    [](UserCard& card) { card.SetField(2, std::string(300, 'l').c_str()); });
        for (int i = 4; i < 80; i += 2) {
            UserCard card;
            card.SetRecNo(dict.RecNo(CardText(i)));
            ASSERT_EQ(dict->Delete(card), 0) << CardText(i);
        }
        ASSERT_EQ(dict->SetFieldName(0, "Zoekwoord:"), 0);
        dict->Close();

        const bool write = std::getenv("QV_WRITE_FILE_BYTES") != nullptr;
        for (const char* ext : {"mp", "st", "nx"}) {
            SCOPED_TRACE(ext);
            const std::string made = name + "." + ext;
            const std::filesystem::path kept = kKept / (std::string("private.") + ext);
            const std::string bytes = ReadAll(made);
            ASSERT_FALSE(bytes.empty());
            if (write) {
                std::filesystem::create_directories(kKept);
                std::ofstream(kept, std::ios::binary | std::ios::trunc) << bytes;
                continue;
            }
            ASSERT_TRUE(std::filesystem::exists(kept)) << kept;
            const std::string want = ReadAll(kept.string());
            std::size_t at = 0;
            while (at < bytes.size() && at < want.size() && bytes[at] == want[at]) ++at;
            EXPECT_EQ(bytes.size(), want.size());
            EXPECT_EQ(at, std::min(bytes.size(), want.size())) << "first difference at byte " << at;
        }
    }
}

} // namespace
