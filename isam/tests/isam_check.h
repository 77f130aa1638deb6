// Test support: checks that every index of an indexed database matches its store, entry for entry.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "isam/isamv3.h"
#include "isam/tests/dbfixture.h"
#include "isam/tests/store_check.h"
#include "isam/tests/tree_check.h"

namespace isamcheck {

// Every tree of NAME.nx is sound, read raw from the file (treecheck), with its keys in the order of the
// tree's key type and direction, then the serials.
inline void expect_trees_sound(const std::string& name) {
    std::vector<uint8_t> file = dbtest::read_file(name + ".nx");
    ASSERT_GE(file.size(), 250u);
    int trees = dbtest::decode_slot(file, 0).member_count;
    for (int i = 0; i < trees; ++i) {
        dbtest::Slot s = dbtest::decode_slot(file, i);
        bool front = s.key_type & 0x10;
        int start = s.duplicates && front ? 4 : 0;
        int end = s.duplicates && !front ? s.key_length - 4 : s.key_length;
        int serial_at = front ? 0 : s.key_length - 4;
        auto compare = [&](const treecheck::Bytes& a, const treecheck::Bytes& b) {
            int r =
                s.direction * btree_compare_keys(end - start, s.key_type, a.data() + start, b.data() + start);
            if (r != 0 || !s.duplicates) return r;
            int32_t x = dbtest::le32(a, serial_at), y = dbtest::le32(b, serial_at);
            return x < y ? -s.direction : x > y ? s.direction : 0;
        };
        std::vector<treecheck::Entry> entries;
        EXPECT_EQ(treecheck::check(file, i, compare, &entries), "") << "tree " << i;
    }
}

// The database reopens (read-write, its counts agreeing), the store's structures are sound, every tree of the
// index file is sound, and every index holds each live record exactly once, under the key the record gives
// (isam_read checks that).
inline void expect_consistent(const std::string& name) {
    expect_trees_sound(name);
    storecheck::Report store = storecheck::check(name);
    EXPECT_TRUE(store.ok) << store.problem;
    EXPECT_EQ(store.mark, 42);
    isam_db* db = isam_open(name.c_str(), kIsamReadWrite);
    ASSERT_NE(db, nullptr) << isam_error_text();
    EXPECT_FALSE(db->store->mode & kVlenReadOnly);
    EXPECT_EQ(isam_count(db), store.live);
    uint8_t* rec = isam_alloc_record(db, 0);
    for (int i = 0; i < db->key_count; ++i) {
        SCOPED_TRACE(testing::Message() << "index " << i);
        ASSERT_EQ(isam_select_index(db, i), 0);
        std::set<int32_t> seen;
        int r = isam_first(db, rec);
        while (r > 0 || (r == 0 && isam_current(db) != 0)) {
            int32_t n = isam_current(db);
            EXPECT_TRUE(seen.insert(n).second) << "record " << n << " twice";
            EXPECT_TRUE(store.records.count(n)) << "record " << n << " not in the store";
            EXPECT_GT(isam_read(db, n, rec), -1) << "the entry of record " << n << " has another key";
            r = isam_next(db, rec);
            if (isam_position(db) == kIsamAtEnd) break;
        }
        EXPECT_EQ(static_cast<int32_t>(seen.size()), store.live);
    }
    isam_free_record(rec);
    EXPECT_EQ(isam_close(db), 0);
}

} // namespace isamcheck
