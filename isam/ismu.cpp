// Locks of an indexed database's parts and of its records.
#include "isam/ismu.h"

#include "isam/isamv3.h"
#include "isam/mu.h"
#include "isam/vlmu.h"

namespace {

// Brackets an operation on an indexed database between taking the header locks of its files and
// giving them back. The bits from a successful ismu_lock go to one of ismu_unlock, ismu_drop,
// ismu_release or ismu_fail, even when they are 0, because each of these also lowers
// db->lock_depth. Depth 0 marks an outermost call. Whether db->store is set decides if the store's
// or the data file's functions are used.
constexpr const char* kSource = "ismu.cpp";
constexpr int kId = 340;

bool locks_on_read(const isam_db* db) {
    if (db->store) return (db->store->mode & VLEN_LOCK_ON_READ) != 0;
    return (db->data->mode & kFlenLockOnRead) != 0;
}

int lock_data_part(isam_db* db) {
    return db->store ? vlmu_lock_header(db->store) : mu_lock_header(db->data);
}

// An outermost call finds a lock held only when a failed write-back left it so: it is taken over.
int claim(int taken, const int16_t* flag, bool outermost) {
    // Turns the 0 of a header already held into 1 at depth 0, where no outer call is left to
    // release it; in a nested call the 0 stands. A read-only index file also answers 0, but its
    // flag stays clear, so nothing is claimed.
    return taken == 0 && outermost && *flag ? 1 : taken;
}

} // namespace

int ismu_lock(isam_db* db, int which) {
    bool outermost = db->lock_depth == 0;
    int bits = 0;
    if (which & ISMU_DATA) {
        int taken = claim(lock_data_part(db), db->data_locked, outermost);
        if (taken < 0) return -1;
        if (taken) bits |= ISMU_DATA;
    }
    if (which & ISMU_INDEX) {
        int taken = claim(mu_lock_header(db->nx), &db->nx->header_locked, outermost);
        if (taken < 0) {
            // ismu_drop lowers the depth, so it is raised first; otherwise a failure in a nested
            // call would take away the outer call's count.
            ++db->lock_depth;
            ismu_drop(db, bits);
            return -1;
        }
        if (taken) bits |= ISMU_INDEX;
        if (db->added) {
            taken = claim(mu_lock_header(db->added), &db->added->header_locked, outermost);
            if (taken < 0) {
                ++db->lock_depth;
                ismu_drop(db, bits);
                return -1;
            }
            if (taken) bits |= ISMU_ADDED;
        }
    }
    ++db->lock_depth;
    return bits;
}

int ismu_unlock(isam_db* db, int bits) {
    int result = 0;
    // A failed write-back does not stop the remaining ones, and the depth still falls, so the next
    // outermost ismu_lock can claim the lock left behind.
    if ((bits & ISMU_INDEX) && mu_unlock_header(db->nx, 1) != 0) result = -1;
    if ((bits & ISMU_ADDED) && db->added && mu_unlock_header(db->added, 1) != 0) result = -1;
    if (bits & ISMU_DATA) {
        int r = db->store ? vlmu_unlock_header(db->store, 1) : mu_unlock_header(db->data, 1);
        if (r != 0) result = -1;
    }
    if (db->lock_depth > 0) --db->lock_depth;
    return result;
}

void ismu_drop(isam_db* db, int bits) {
    if (bits & ISMU_INDEX) mu_release_header(db->nx, 1);
    if ((bits & ISMU_ADDED) && db->added) mu_release_header(db->added, 1);
    if (bits & ISMU_DATA) {
        if (db->store)
            vlmu_release_header(db->store, 1);
        else
            mu_release_header(db->data, 1);
    }
    if (db->lock_depth > 0) --db->lock_depth;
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
    return ismu_lock(db, ISMU_DATA);
}

int ismu_unlock_data(isam_db* db) {
    return ismu_unlock(db, ISMU_DATA);
}

int ismu_lock_record(isam_db* db) {
    if (db->current == 0) return mu_set_error(kSource, kId, 348, __LINE__);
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
