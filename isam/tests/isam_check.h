// Test support: checks that every index of an indexed database matches its store, entry for entry.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "isam/isamv3.h"
#include "isam/tests/store_check.h"

namespace isamcheck {

// The database reopens (read-write, its counts agreeing), the store's structures are sound, and every index
// holds each live record exactly once, under the key the record gives (isam_read checks that).
inline void expect_consistent(const std::string& name) {
    storecheck::Report store = storecheck::check(name);
    EXPECT_TRUE(store.ok) << store.problem;
    EXPECT_EQ(store.mark, 42);
    isam_db* db = isam_open(name.c_str(), ISAM_READ_WRITE);
    ASSERT_NE(db, nullptr) << isam_error_text();
    EXPECT_FALSE(db->store->mode & VLEN_READ_ONLY);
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
            if (isam_position(db) == ISAM_AT_END) break;
        }
        EXPECT_EQ(static_cast<int32_t>(seen.size()), store.live);
    }
    isam_free_record(rec);
    EXPECT_EQ(isam_close(db), 0);
}

} // namespace isamcheck
