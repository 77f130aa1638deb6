// The bytes a fixed sequence of operations leaves in the files of an indexed database, of either kind,
// compared with the files kept under isam/tests/data/. The sequence makes the trees split and merge, moves
// records between size classes, rewrites keys, adds an index in NAME.nx$ and drops it again; the write
// counters in the headers are part of the bytes.
//
// A deliberate change of the file layout refreshes the kept files: run the test with QV_WRITE_FILE_BYTES=1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "isam/dbbytes.h"
#include "isam/isamv3.h"
#include "isam/mu.h"
#include "isam/tests/dbfixture.h"
#include "platform/dos/dos.h"
#include "platform/dos/tests/support/child.h"

namespace {

const std::filesystem::path kKept = std::filesystem::path(__FILE__).parent_path() / "data";

// Records: a 10-byte text key (duplicates allowed), an int32 id (unique), then a payload.
const int16_t kKeys[] = {0, 10, 0x81, 10, 4, 0x04, -1};
const int16_t kByPayload[] = {14, 6, 0x85, -1};
constexpr int kPayload = 14;
constexpr int kFixedLength = 60;

struct Kind {
    const char* stem;
    bool fixed;
    std::vector<std::string> extensions;
};

class Sequence {
public:
    Sequence(const std::string& name, bool fixed) : name_(name), fixed_(fixed) {}
    ~Sequence() { close(); }

    void create() {
        int r = fixed_ ? isam_create(name_.c_str(), kFixedLength, kKeys)
                       : isam_create_var(name_.c_str(), kKeys, 20, 200, 10);
        ASSERT_EQ(r, 0) << isam_error_text();
    }
    void open(int mode) {
        db_ = isam_open(name_.c_str(), mode);
        ASSERT_NE(db_, nullptr) << isam_error_text();
        rec_ = isam_alloc_record(db_, 0);
        ASSERT_NE(rec_, nullptr);
        ASSERT_EQ(isam_select_index(db_, 1), 0);
    }
    void close() {
        if (rec_) isam_free_record(rec_);
        rec_ = nullptr;
        if (db_) {
            EXPECT_EQ(isam_close(db_), 0) << isam_error_text();
        }
        db_ = nullptr;
    }
    int fill(const std::string& key, int32_t id, const std::string& payload) {
        int capacity = isam_record_capacity(rec_);
        std::memset(rec_, 0, capacity);
        std::memcpy(rec_, key.data(), std::min<std::size_t>(key.size(), 10));
        db_put32(rec_ + 10, id);
        // A fixed-length record keeps what fits of the payload.
        const int kept = std::min(static_cast<int>(payload.size()), capacity - kPayload);
        std::memcpy(rec_ + kPayload, payload.data(), static_cast<std::size_t>(kept));
        return fixed_ ? kFixedLength : kPayload + kept;
    }
    void insert(const std::string& key, int32_t id, const std::string& payload) {
        int length = fill(key, id, payload);
        int r = fixed_ ? isam_insert(db_, rec_) : isam_insert_var(db_, rec_, length);
        ASSERT_EQ(r, length) << key << " " << isam_error_text();
    }
    // Makes the record of id current through the id index (the current one), read into the buffer.
    void find(int32_t id) {
        fill("", id, "");
        ASSERT_GT(isam_find_exact(db_, rec_), 0) << id << " " << isam_error_text();
    }
    void update(int32_t id, const std::string& key, const std::string& payload) {
        find(id);
        uint8_t serial[4];
        std::memcpy(serial, rec_ - 4, 4);
        int length = fill(key, id, payload);
        std::memcpy(rec_ - 4, serial, 4);
        int r = fixed_ ? isam_update(db_, rec_) : isam_update_var(db_, rec_, length);
        ASSERT_EQ(r, length) << id << " " << isam_error_text();
    }
    void remove(int32_t id) {
        find(id);
        ASSERT_EQ(isam_delete(db_), 0) << id << " " << isam_error_text();
    }
    isam_db* db() { return db_; }

private:
    std::string name_;
    bool fixed_;
    isam_db* db_ = nullptr;
    uint8_t* rec_ = nullptr;
};

std::string key_of(int i) {
    static const char* const kWords[] = {"appel", "boom", "citroen", "dak", "ezel", "fiets", "gans"};
    return std::string(kWords[i % 7]) + std::to_string(i / 7);
}

// Compares the files of the database with the kept files of stage (or writes them when asked to).
void compare(const std::string& name, const std::string& stage, const std::vector<std::string>& extensions) {
    const bool write = std::getenv("QV_WRITE_FILE_BYTES") != nullptr;
    for (const std::string& ext : extensions) {
        SCOPED_TRACE(stage + "." + ext);
        const std::string made = name + "." + ext;
        const std::filesystem::path kept = kKept / (stage + "." + ext);
        ASSERT_TRUE(dos::exists(made.c_str()));
        std::vector<uint8_t> bytes = dbtest::read_file(made);
        if (write) {
            std::filesystem::create_directories(kKept);
            dbtest::write_file(kept.string(), bytes);
            continue;
        }
        ASSERT_TRUE(std::filesystem::exists(kept)) << kept;
        std::vector<uint8_t> want = dbtest::read_file(kept.string());
        std::size_t at = 0;
        while (at < bytes.size() && at < want.size() && bytes[at] == want[at]) ++at;
        EXPECT_EQ(bytes.size(), want.size());
        EXPECT_EQ(at, std::min(bytes.size(), want.size())) << "first difference at byte " << at;
    }
}

TEST(IsamFileBytes, AFixedSequenceLeavesTheKeptBytes) {
    const Kind kinds[] = {
        {"variable", false, {"mp", "st", "nx"}},
        {"fixed", true, {"dt", "nx"}},
    };
    dos::set_lock_pause(0);
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.stem);
        dostest::TempDir dir;
        const std::string name = dir.file("db");
        Sequence s(name, kind.fixed);
        s.create();
        s.open(kIsamReadWrite);
        for (int i = 1; i <= 60; ++i)
            s.insert(key_of(i), i, std::string(static_cast<std::size_t>(i % 5 + 1), 'p'));
        for (int i = 2; i <= 60; i += 6)
            s.update(i, key_of(i), std::string(static_cast<std::size_t>(i % 5 + 1), 'q'));
        for (int i = 3; i <= 60; i += 6) s.update(i, "zz" + key_of(i), "same");
        for (int i = 4; i <= 60; i += 6)
            s.update(i, key_of(i), std::string(static_cast<std::size_t>(30 + i), 'r'));
        for (int i = 5; i <= 60; i += 2) s.remove(i);
        s.close();
        compare(name, kind.stem, kind.extensions);

        std::vector<std::string> with_added = kind.extensions;
        with_added.push_back("nx$");
        s.open(kIsamReadWrite | kIsamExclusive);
        ASSERT_EQ(isam_add_index(s.db(), kByPayload, 0, nullptr), 0) << isam_error_text();
        s.insert("hond", 100, "added");
        s.remove(2);
        s.close();
        compare(name, std::string(kind.stem) + "-added", with_added);

        s.open(kIsamReadWrite | kIsamExclusive);
        ASSERT_EQ(isam_drop_added(s.db()), 0) << isam_error_text();
        s.close();
        EXPECT_FALSE(dos::exists((name + ".nx$").c_str()));
        compare(name, std::string(kind.stem) + "-dropped", kind.extensions);
    }
}

} // namespace
