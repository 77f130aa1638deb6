// Locks of an indexed database's parts and of its records.
#include "isam/ismu.h"

#include "isam/isamv3.h"
#include "isam/journal.h"
#include "isam/mu.h"
#include "isam/vlmu.h"

namespace {

constexpr const char* kSource = "ismu.cpp";
constexpr int kId = 340; // the function id of every report of this module

bool locks_on_read(const isam_db* db) {
    if (db->store) return (db->store->mode & kVlenLockOnRead) != 0;
    return (db->data->mode & kFlenLockOnRead) != 0;
}

int lock_data_part(isam_db* db) {
    return db->store ? vlmu_lock_header(db->store) : mu_lock_header(db->data);
}

// The journal of the database's change: its data part's, which the index files join.
DbJournal* change_journal(isam_db* db) {
    return db->store ? &db->store->journal : db->data->journal;
}

// After the data part's change was undone, the index files' header images are read again and their node
// buffers emptied: the undoing put their bytes back too.
void reread_indexes(isam_db* db) {
    for (FlenDesc* f : {db->nx, db->added}) {
        if (f == nullptr) continue;
        flen_drop_buffers(f);
        flen_read_header(f);
    }
}

} // namespace

int ismu_lock(isam_db* db, int which) {
    int bits = 0;
    if (which & kIsmuData) {
        int taken = lock_data_part(db);
        if (taken < 0) return -1;
        if (taken) bits |= kIsmuData;
    }
    if (which & kIsmuIndex) {
        int taken = mu_lock_header(db->nx);
        if (taken < 0) {
            ++db->lock_depth;
            ismu_drop(db, bits);
            return -1;
        }
        if (taken) bits |= kIsmuIndex;
        if (db->added) {
            taken = mu_lock_header(db->added);
            if (taken < 0) {
                ++db->lock_depth;
                ismu_drop(db, bits);
                return -1;
            }
            if (taken) bits |= kIsmuAdded;
        }
    }
    ++db->lock_depth;
    return bits;
}

int ismu_unlock(isam_db* db, int bits) {
    if (db->lock_depth > 0) --db->lock_depth;
    if (!(bits & kIsmuData)) {
        // Inside an outer holder's change (or without the data lock): each index file on its own.
        int result = 0;
        if ((bits & kIsmuIndex) && mu_unlock_header(db->nx, 1) != 0) result = -1;
        if ((bits & kIsmuAdded) && db->added && mu_unlock_header(db->added, 1) != 0) result = -1;
        return result;
    }
    // The database's change: the index files' headers, then the data part's as the change's last write.
    bool written = true;
    if ((bits & kIsmuIndex) && mu_write_back(db->nx) != 0) written = false;
    if (written && (bits & kIsmuAdded) && db->added && mu_write_back(db->added) != 0) written = false;
    if (!written) {
        ++db->lock_depth;
        ismu_drop(db, bits);
        return -1;
    }
    int r = db->store ? vlmu_unlock_header(db->store, 1) : mu_unlock_header(db->data, 1);
    if (r != 0) reread_indexes(db); // the change was undone
    if (bits & kIsmuIndex) mu_release_header(db->nx, 1);
    if ((bits & kIsmuAdded) && db->added) mu_release_header(db->added, 1);
    return r != 0 ? -1 : 0;
}

void ismu_drop(isam_db* db, int bits) {
    if (db->lock_depth > 0) --db->lock_depth;
    if (bits & kIsmuData) {
        // The database's change, if one is under way, is undone while the index files are still held.
        bool undone = journal_changing(change_journal(db));
        if (db->store)
            vlmu_release_header(db->store, 1);
        else
            mu_release_header(db->data, 1);
        if (undone) reread_indexes(db);
    }
    if (bits & kIsmuIndex) mu_release_header(db->nx, 1);
    if ((bits & kIsmuAdded) && db->added) mu_release_header(db->added, 1);
}

int ismu_release(isam_db* db, int bits) {
    // A record lock taken under a held header changes a data file's header only in memory;
    // ismu_drop would lose it.
    if (locks_on_read(db)) return ismu_unlock(db, bits);
    ismu_drop(db, bits);
    return 0;
}

int ismu_fail(isam_db* db, int bits, const char* module, int function, int code, int line) {
    ismu_drop(db, bits);
    return mu_set_error(module, function, code, line);
}

int ismu_lock_data(isam_db* db) {
    return ismu_lock(db, kIsmuData);
}

int ismu_unlock_data(isam_db* db) {
    return ismu_unlock(db, kIsmuData);
}

int ismu_lock_record(isam_db* db) {
    if (db->current == 0) return mu_set_error(kSource, kId, dbcode::kNoCurrent, __LINE__);
    if (ismu_lock_recno(db, db->current) != 0) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    return 0;
}

int ismu_unlock_record(isam_db* db) {
    // Number 0 must not get through: mu_unlock_record takes it as all of this owner's locks.
    if (db->current == 0) return -1;
    return ismu_unlock_recno(db, db->current);
}

int ismu_lock_recno(isam_db* db, int32_t recno) {
    return db->store ? vlmu_lock_record(db->store, recno) : mu_lock_record(db->data, recno);
}

int ismu_unlock_recno(isam_db* db, int32_t recno) {
    return db->store ? vlmu_unlock_record(db->store, recno) : mu_unlock_record(db->data, recno);
}

int ismu_reset(isam_db* db) {
    return db->store ? vlmu_reset(db->store) : mu_reset(db->data);
}
