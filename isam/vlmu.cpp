// Header lock and record locks of the variable-length store.
#include "isam/vlmu.h"

#include <cstring>

#include "isam/dbbytes.h"
#include "isam/mu.h"
#include "isam/vlen3.h"

namespace {

constexpr const char* kModule = "vlmu.cpp";
constexpr int kIdCheck = 424, kIdLockHeader = 428;
constexpr int kTries = 10;

int report(int function, int code, int line) {
    return mu_set_error(kModule, function, code, line);
}
#define VLMU_FAIL(function, code) report((function), (code), __LINE__)

bool is_shared(const vlen_store* s) {
    return (s->mode & VLEN_SHARED) != 0;
}
bool is_read_only(const vlen_store* s) {
    return (s->mode & VLEN_READ_ONLY) != 0;
}

uint8_t* table(vlen_store* s) {
    return s->header + vlen_field::lock_table;
}
int16_t count_of(const vlen_store* s) {
    return vlen_get16(s, vlen_field::lock_count);
}
void set_count(vlen_store* s, int16_t count) {
    vlen_put16(s, vlen_field::lock_count, count);
}

} // namespace

namespace {

bool take_byte(vlen_store* s) {
    for (int tries = 0; tries < kTries; ++tries) {
        if (mu_lock_byte(s->map) == 0) return true;
        if (tries + 1 < kTries) mu_yield();
    }
    return false;
}

} // namespace

int vlmu_lock_header(vlen_store* s) {
    if (is_read_only(s)) {
        // A change cut short is played back also for a copy that only reads, when it can have the lock for
        // that moment (else its writer may be at work).
        if (journal_left(&s->journal) && take_byte(s)) {
            journal_recover(&s->journal);
            mu_unlock_byte(s->map);
        }
        if (vlen_read_header(s) < 0) return VLMU_FAIL(kIdLockHeader, 3);
        return 0;
    }
    if (s->header_locked) return 0;
    if (!take_byte(s)) return VLMU_FAIL(kIdLockHeader, 13);
    bool read = vlen_read_header(s) == 0;
    if (!read && !journal_left(&s->journal)) {
        mu_unlock_byte(s->map);
        return -1;
    }
    int16_t holder = read ? vlen_get16(s, vlen_field::exclusive_owner) : 0;
    if (holder != 0 && holder != mu_owner() && mu_owner_running(holder)) {
        mu_unlock_byte(s->map);
        return VLMU_FAIL(kIdLockHeader, 19);
    }
    // A journal beside the store belongs to a change cut short: it is played back before anything is read.
    int recovered = journal_recover(&s->journal);
    if (recovered < 0 || (!read && recovered != 1) || (recovered == 1 && vlen_read_header(s) < 0)) {
        mu_unlock_byte(s->map);
        return VLMU_FAIL(kIdLockHeader, 3);
    }
    holder = vlen_get16(s, vlen_field::exclusive_owner);
    if (holder != 0 && holder != mu_owner()) {
        if (mu_owner_running(holder)) {
            mu_unlock_byte(s->map);
            return VLMU_FAIL(kIdLockHeader, 19);
        }
        vlen_put16(s, vlen_field::exclusive_owner, 0); // its owner has gone
    }
    s->header_locked = 1;
    return 1;
}

int vlmu_unlock_header(vlen_store* s, int taken) {
    if (!taken || !s->header_locked) return 0;
    if (vlen_write_header_end(s) < 0) {
        // The change is undone (or its journal left for the next holder): the image is read again, and the
        // lock given up.
        vlen_read_header(s);
        mu_unlock_byte(s->map);
        s->header_locked = 0;
        return -1;
    }
    mu_unlock_byte(s->map);
    s->header_locked = 0;
    return 0;
}

int vlmu_release_header(vlen_store* s, int taken) {
    if (!taken || !s->header_locked) return 0;
    if (journal_changing(&s->journal)) {
        // A change under way is undone; the image is read again.
        journal_abort(&s->journal);
        vlen_read_header(s);
    }
    mu_unlock_byte(s->map);
    s->header_locked = 0;
    return 0;
}

int vlmu_fail(vlen_store* s, int taken, const char* module, int function, int code, int line) {
    vlmu_release_header(s, taken);
    return mu_set_error(module, function, code, line);
}

int vlmu_lock_record(vlen_store* s, int32_t recno) {
    if (!is_shared(s)) return 0;
    int taken = vlmu_lock_header(s);
    if (taken < 0) return VLMU_FAIL(0, 13);
    // Only a record in use is locked: a lock on a freed number would refuse its next owner's write.
    vlen_dir_entry e{};
    if (vlen_read_dir(s, recno, &e) < 0) return vlmu_fail(s, taken, kModule, 0, 0, __LINE__);
    if (e.stored == 0) return vlmu_fail(s, taken, kModule, 0, 20, __LINE__);
    int16_t count = count_of(s);
    mu_table_remove_dead(table(s), &count);
    set_count(s, count);
    if (count >= VLEN_LOCK_ENTRIES) return vlmu_fail(s, taken, kModule, 0, 18, __LINE__);
    int16_t me = mu_owner();
    int owner = mu_table_add(table(s), &count, recno, me);
    set_count(s, count);
    if (vlmu_unlock_header(s, taken) < 0) return VLMU_FAIL(0, 16);
    return owner == me ? 0 : -1;
}

int vlmu_check_record(vlen_store* s, int32_t recno) {
    if (!is_shared(s)) return 0;
    int taken = vlmu_lock_header(s);
    if (taken < 0) return VLMU_FAIL(kIdCheck, 13);
    int16_t me = mu_owner();
    int owner = mu_table_owner(table(s), count_of(s), recno, me);
    if (owner != me && !mu_owner_running(owner)) owner = me;
    vlmu_release_header(s, taken);
    return owner == me ? 0 : -1;
}

int vlmu_unlock_record(vlen_store* s, int32_t recno) {
    if (!is_shared(s)) return 0;
    int taken = vlmu_lock_header(s);
    if (taken < 0) return VLMU_FAIL(0, 13);
    int16_t me = mu_owner();
    int result = 0;
    int16_t count = count_of(s);
    if (recno == 0) {
        mu_table_remove_owner(table(s), &count, me);
    } else {
        int owner = mu_table_remove(table(s), &count, recno, me);
        if (owner != me) {
            if (mu_owner_running(owner))
                result = -1;
            else
                mu_table_remove(table(s), &count, recno, owner); // its owner has gone
        }
    }
    set_count(s, count);
    if (vlmu_unlock_header(s, taken) < 0) return VLMU_FAIL(0, 0);
    return result;
}

int vlmu_lock_file(vlen_store* s) {
    return vlmu_lock_header(s);
}

int vlmu_unlock_file(vlen_store* s) {
    return vlmu_unlock_header(s, 1);
}

int vlmu_reset(vlen_store* s) {
    int taken = vlmu_lock_header(s);
    if (taken < 0) return -1;
    std::memset(table(s), 0, VLEN_LOCK_ENTRIES * 6);
    vlen_put16(s, vlen_field::lock_count, 0);
    vlen_put16(s, vlen_field::exclusive_owner, 0);
    vlen_put16(s, vlen_field::open_count, 1);
    vlen_put16(s, vlen_field::reserved46, 0);
    return vlmu_unlock_header(s, taken) < 0 ? -1 : 0;
}
