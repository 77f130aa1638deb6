// Record-database files: a fuzzed file set opened as an indexed database (the variable kind of the
// private dictionary, or the fixed kind when a data file is given); every index walked forward and
// backward (which must give the same records in reverse), records read and found again by their keys in
// every find mode, and then, on this copy, records inserted, updated and deleted, the database reopened
// exclusively, an index added and walked.
//
// Input: NAME.nx, NAME.mp, NAME.st, NAME.dt and NAME.nx$, separated by part separators; an empty or
// missing part is a missing file.
#include "fuzz/support/fuzzsupport.h"
#include "isam/dbfile.h"
#include "isam/isamv3.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* kSuffixes[] = {".nx", ".mp", ".st", ".dt", ".nx$"};
constexpr int kMaxReads = 16;

// Records of one walk, and whether it ended at the end of the index (not by a failure).
struct Walk {
    std::vector<int32_t> records;
    bool complete = false;
};

// A walk is bounded: a damaged index must end it with a failure or at its end, never go round.
size_t WalkLimit(isam_db* db) {
    const int32_t count = std::max<int32_t>(isam_count(db), 0);
    return 2 * static_cast<size_t>(count) + 64;
}

Walk WalkIndex(isam_db* db, uint8_t* record, bool forward) {
    Walk walk;
    if ((forward ? isam_first(db, record) : isam_last(db, record)) < 0) return walk;
    if (isam_current(db) == 0) { // an empty index
        walk.complete = true;
        return walk;
    }
    const int16_t end = forward ? kIsamAtEnd : kIsamAtBeginning;
    for (;;) {
        walk.records.push_back(isam_current(db));
        qvfuzz::Check(walk.records.size() <= WalkLimit(db), "a walk over an index does not end");
        if ((forward ? isam_next(db, record) : isam_prev(db, record)) < 0) break;
        if (isam_position(db) == end) {
            walk.complete = true;
            break;
        }
    }
    return walk;
}

void WalkAllIndexes(isam_db* db, uint8_t* record) {
    for (int index = 0; index < db->key_count && index < kIsamMaxKeys; ++index) {
        // Without a current record, which the index to come might not hold.
        isam_reset_position(db);
        if (isam_select_index(db, index) != 0) continue;
        const Walk forward = WalkIndex(db, record, true);
        Walk backward = WalkIndex(db, record, false);
        if (forward.complete && backward.complete) {
            std::reverse(backward.records.begin(), backward.records.end());
            qvfuzz::Check(forward.records == backward.records, "the walks forward and backward differ");
        }
        // Each record read again through the index, and found by its own key.
        int reads = 0;
        for (int32_t recno : forward.records) {
            if (++reads > kMaxReads) break;
            if (isam_read(db, recno, record) <= 0) continue;
            for (int mode = kIsamFindBelow; mode <= kIsamFindGe; ++mode) {
                qvfuzz::Check(isam_find(db, record, mode) >= -1, "a find result below -1");
                isam_read(db, recno, record);
            }
        }
    }
}

// Inserts a changed copy of the first record, updates and deletes records.
void Change(isam_db* db, uint8_t* record) {
    isam_reset_position(db);
    isam_select_index(db, 0);
    const int length = isam_first(db, record);
    if (length <= 0) return;
    const bool variable = db->store != nullptr;
    record[length - 1] = static_cast<uint8_t>(record[length - 1] + 1);
    variable ? isam_insert_var(db, record, length) : isam_insert(db, record);
    if (isam_first(db, record) > 0) {
        record[0] = static_cast<uint8_t>(record[0] ^ 0x20);
        variable ? isam_update_var(db, record, length) : isam_update(db, record);
    }
    if (isam_last(db, record) > 0) isam_delete(db);
    if (isam_first(db, record) > 0) isam_delete(db);
    isam_flush(db);
}

void Use(const std::string& name) {
    isam_db* db = isam_open(name.c_str(), kIsamReadWrite | kIsamShared);
    if (db == nullptr) return;
    uint8_t* record = isam_alloc_record(db, 0);
    if (record != nullptr) {
        WalkAllIndexes(db, record);
        Change(db, record);
        WalkAllIndexes(db, record);
        isam_free_record(record);
    }
    isam_close(db);

    // Reopened for exclusive use, with an index over the first four bytes added from the records.
    db = isam_open(name.c_str(), kIsamReadWrite | kIsamExclusive);
    if (db == nullptr) return;
    const int16_t key[] = {0, 4, 5 | kIsamKeyDuplicates, -1};
    isam_add_index(db, key, 0, nullptr);
    record = isam_alloc_record(db, 0);
    if (record != nullptr) {
        WalkAllIndexes(db, record);
        isam_free_record(record);
    }
    isam_close(db);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qvfuzz::ClearWork();
    isam_init();
    isam_set_comparator(CollateKeys);
    CollateExact = 1;
    const auto parts = qvfuzz::SplitParts(data, size, std::size(kSuffixes));
    const std::string name = qvfuzz::WorkFile("base");
    for (size_t i = 0; i < parts.size(); ++i)
        if (!parts[i].empty()) qvfuzz::WriteFile(name + kSuffixes[i], parts[i]);
    Use(name);
    return 0;
}
