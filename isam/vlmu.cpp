// Header lock and record locks of the variable-length store.
#include "isam/vlmu.h"

#include <cstring>

#include "isam/dbbytes.h"
#include "isam/mu.h"
#include "isam/vlen3.h"

namespace {

constexpr const char* kSource = "vlmu.cpp";

// Function ids of this module's reports.
namespace fn {
constexpr int kRecordLock = 0; // the record-lock steps report under no function id of their own
constexpr int kCheckRecord = 424;
constexpr int kLockHeader = 428;
} // namespace fn

bool is_shared(const vlen_store* s) {
    return (s->mode & kVlenShared) != 0;
}
bool is_read_only(const vlen_store* s) {
    return (s->mode & kVlenReadOnly) != 0;
}

uint8_t* table(vlen_store* s) {
    return s->header + vlen_field::kLockTable;
}
int16_t count_of(const vlen_store* s) {
    return vlen_get16(s, vlen_field::kLockCount);
}
void set_count(vlen_store* s, int16_t count) {
    vlen_put16(s, vlen_field::kLockCount, count);
}

bool header_unchanged(const vlen_store* s) {
    return std::memcmp(s->header, s->locked_header, kVlenHeaderSize) == 0;
}

// Plays back what a change cut short left: a header marked as changed by a change that used the journal, or
// a header that cannot be read beside the journal of a making. 1 played back, 0 nothing to play back, -1 it
// could not be played back.
int recover(vlen_store* s, bool read) {
    if (!read) return journal_left(&s->journal) ? journal_recover_making(&s->journal) : 0;
    if (vlen_get16(s, vlen_field::kMark) != kJournalMarkChanged) return 0;
    return journal_recover(&s->journal);
}

} // namespace

int vlmu_lock_header(vlen_store* s) {
    if (is_read_only(s)) {
        // A change cut short is played back also for a copy that only reads, when it can have the lock for
        // that moment (else its writer may be at work).
        bool read = vlen_read_header(s) == 0;
        bool cut = read ? vlen_get16(s, vlen_field::kMark) == kJournalMarkChanged : journal_left(&s->journal);
        if (cut && mu_take_byte(s->map)) {
            recover(s, read);
            read = vlen_read_header(s) == 0;
            mu_unlock_byte(s->map);
        }
        if (!read) return mu_set_error(kSource, fn::kLockHeader, dbcode::kReread, __LINE__);
        return 0;
    }
    if (s->header_locked) return 0;
    if (!mu_take_byte(s->map)) return mu_set_error(kSource, fn::kLockHeader, dbcode::kLockRefused, __LINE__);
    bool read = vlen_read_header(s) == 0;
    if (!read && !journal_left(&s->journal)) {
        mu_unlock_byte(s->map);
        return -1;
    }
    int16_t holder = read ? vlen_get16(s, vlen_field::kExclusiveOwner) : 0;
    if (holder != 0 && holder != mu_owner() && mu_owner_running(holder)) {
        mu_unlock_byte(s->map);
        return mu_set_error(kSource, fn::kLockHeader, dbcode::kExclusive, __LINE__);
    }
    // A header marked by a change cut short: its journal is played back before anything is read.
    int recovered = recover(s, read);
    if (recovered < 0 || (!read && recovered != 1) || (recovered == 1 && vlen_read_header(s) < 0)) {
        mu_unlock_byte(s->map);
        return mu_set_error(kSource, fn::kLockHeader, dbcode::kReread, __LINE__);
    }
    std::memcpy(s->locked_header, s->header, kVlenHeaderSize);
    holder = vlen_get16(s, vlen_field::kExclusiveOwner);
    if (holder != 0 && holder != mu_owner()) {
        if (mu_owner_running(holder)) {
            mu_unlock_byte(s->map);
            return mu_set_error(kSource, fn::kLockHeader, dbcode::kExclusive, __LINE__);
        }
        vlen_put16(s, vlen_field::kExclusiveOwner, 0); // its owner has gone
    }
    ++s->lock_epoch;
    s->header_locked = 1;
    return 1;
}

int vlmu_unlock_header(vlen_store* s, int taken) {
    if (!taken || !s->header_locked) return 0;
    // A header as NAME.mp holds it, after a change that wrote nothing, is not written again.
    if (header_unchanged(s) && !journal_changing(&s->journal)) {
        mu_unlock_byte(s->map);
        s->header_locked = 0;
        return 0;
    }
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
    if (taken < 0) return mu_set_error(kSource, fn::kRecordLock, dbcode::kLockRefused, __LINE__);
    // Only a record in use is locked: a lock on a freed number would refuse its next owner's write.
    vlen_dir_entry e{};
    if (vlen_read_dir(s, recno, &e) < 0)
        return vlmu_fail(s, taken, kSource, fn::kRecordLock, dbcode::kPassedOn, __LINE__);
    if (e.stored == 0) return vlmu_fail(s, taken, kSource, fn::kRecordLock, dbcode::kArgument, __LINE__);
    int16_t count = count_of(s);
    int16_t me = mu_owner();
    // Only the entry that stands in the way is asked whether its owner runs: the record's own entry of
    // another owner, or, in a full table, every entry.
    int holder = mu_table_find(table(s), count, recno, nullptr);
    if (holder != -1 && holder != me && !mu_owner_running(holder))
        mu_table_remove(table(s), &count, recno, holder);
    if (count >= kVlenLockEntries) mu_table_remove_dead(table(s), &count);
    set_count(s, count);
    if (count >= kVlenLockEntries)
        return vlmu_fail(s, taken, kSource, fn::kRecordLock, dbcode::kTableFull, __LINE__);
    int owner = mu_table_add(table(s), &count, recno, me);
    set_count(s, count);
    if (vlmu_unlock_header(s, taken) < 0)
        return mu_set_error(kSource, fn::kRecordLock, dbcode::kUnlockAfter, __LINE__);
    return owner == me ? 0 : -1;
}

int vlmu_check_record(vlen_store* s, int32_t recno) {
    if (!is_shared(s)) return 0;
    int taken = vlmu_lock_header(s);
    if (taken < 0) return mu_set_error(kSource, fn::kCheckRecord, dbcode::kLockRefused, __LINE__);
    int16_t me = mu_owner();
    int owner = mu_table_owner(table(s), count_of(s), recno, me);
    if (owner != me && !mu_owner_running(owner)) owner = me;
    vlmu_release_header(s, taken);
    return owner == me ? 0 : -1;
}

int vlmu_unlock_record(vlen_store* s, int32_t recno) {
    if (!is_shared(s)) return 0;
    int taken = vlmu_lock_header(s);
    if (taken < 0) return mu_set_error(kSource, fn::kRecordLock, dbcode::kLockRefused, __LINE__);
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
    if (vlmu_unlock_header(s, taken) < 0)
        return mu_set_error(kSource, fn::kRecordLock, dbcode::kPassedOn, __LINE__);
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
    std::memset(table(s), 0, kMuTableBytes);
    vlen_put16(s, vlen_field::kLockCount, 0);
    vlen_put16(s, vlen_field::kExclusiveOwner, 0);
    vlen_put16(s, vlen_field::kOpenCount, 1);
    vlen_put16(s, vlen_field::kReserved46, 0);
    return vlmu_unlock_header(s, taken) < 0 ? -1 : 0;
}
