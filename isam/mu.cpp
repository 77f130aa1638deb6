// mu: error record, owner id, byte lock, lock table and the header lock of the block files.
#include "isam/mu.h"

#include "isam/dbbytes.h"
#include "isam/flen3.h"
#include "isam/journal.h"
#include "platform/dos/dos.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <new>
#include <thread>
#include <utility>
#include <vector>

// Lets several programs share a block file by guarding its header with a byte lock and keeping
// record locks in a table inside that header. A change runs in a fixed order: mu_lock_header takes
// the byte and rereads the header, the caller edits it in memory, and mu_unlock_header writes it
// back before freeing the byte. The value mu_lock_header returns is passed on as taken, so a
// nested call that got 0 neither writes nor releases. Failures go through mu_set_error into one
// shared record. A separate list keeps pointers sorted by a small key.
MuError mu_error = {nullptr, 0, 0, 0};

namespace {

constexpr const char* kSource = "mu.cpp";
constexpr int kLockTries = 10; // tries of a lock that may not wait (lock pause 0)
// A change holds the lock for tens of microseconds, and a pause is had in no less than about 60 (the
// system's timer slack): a busy lock is tried again at once for this long before the first pause.
constexpr std::chrono::microseconds kLockSpinTime{300};
constexpr int kLockFirstWait = 10; // microseconds

// Never destroyed, so that a database closed from a static object's destructor still finds it.
std::vector<std::pair<void*, int16_t>>& keyed_list() {
    static auto& list = *new std::vector<std::pair<void*, int16_t>>;
    return list;
}

// Lock counts come from a file header, so they are forced into 0 to kMuTableEntries before they
// steer a loop or an address in the table.
int clamp_count(int count) {
    return std::clamp(count, 0, kMuTableEntries);
}

uint8_t* entry_at(uint8_t* table, int place) {
    return table + place * kMuEntryBytes;
}
const uint8_t* entry_at(const uint8_t* table, int place) {
    return table + place * kMuEntryBytes;
}

// Removes the entry at place i: the last entry moves into it (its old place keeps its bytes, outside the
// count); a removed last entry is zeroed.
void remove_place(uint8_t* table, int16_t* count, int place) {
    int last = clamp_count(*count) - 1;
    if (place != last)
        std::memcpy(entry_at(table, place), entry_at(table, last), kMuEntryBytes);
    else
        std::memset(entry_at(table, last), 0, kMuEntryBytes);
    *count = static_cast<int16_t>(last);
}

} // namespace

namespace {
uint32_t g_reports = 0;
} // namespace

uint32_t mu_error_reports() {
    return g_reports;
}

int mu_set_error(const char* source, int function, int code, int line) {
    if (code != 0) {
        ++g_reports;
        mu_error.source = source;
        mu_error.function = static_cast<int16_t>(function);
        mu_error.code = static_cast<int16_t>(code);
        mu_error.line = static_cast<int16_t>(line);
    }
    return -1;
}

const char* mu_error_text() {
    // One static buffer serves every call, so the next call overwrites the text; anything beyond
    // 64 characters is cut off.
    static char text[65];
    std::snprintf(text, sizeof text, "Error %4d (line %4d, %s)", mu_error.code, mu_error.line,
                  mu_error.source != nullptr ? mu_error.source : "");
    return text;
}

int mu_print_error() {
    return std::printf("Error %d: line %d of %s\n", mu_error.code, mu_error.line,
                       mu_error.source != nullptr ? mu_error.source : "");
}

int16_t mu_owner() {
    return dos::owner_id();
}

bool mu_owner_running(int owner) {
    // Owner 0 means no owner and counts as not running, like any number out of range, without
    // asking the platform.
    if (owner < 1 || owner > dos::kMaxOwnerId) return false;
    return owner == mu_owner() || dos::owner_running(static_cast<int16_t>(owner));
}

void mu_yield() {
    dos::lock_pause();
}

int mu_lock_byte(int handle) {
    // A program without an owner id may not lock, since its 0 would read as "no owner" in the
    // header.
    if (mu_owner() == 0) return -1;
    return dos::lock_byte0(handle);
}

int mu_unlock_byte(int handle) {
    return dos::unlock_byte0(handle);
}

// Lock table ---------------------------------------------------------------------------------------

int mu_table_find(const uint8_t* table, int count, int32_t record, int* index) {
    // Returns the owner of the record's entry, or -1 when there is none; index then receives the
    // count, which is the place after the last entry.
    count = clamp_count(count);
    for (int i = 0; i < count; ++i) {
        const uint8_t* e = entry_at(table, i);
        if (db_get32(e) == record) {
            if (index != nullptr) *index = i;
            return db_get16(e + 4);
        }
    }
    if (index != nullptr) *index = count;
    return -1;
}

int mu_table_add(uint8_t* table, int16_t* count, int32_t record, int owner) {
    // An existing entry is left alone and its owner returned, so the caller compares the result
    // with its own id. Locks are not counted: locking a record twice makes one entry, and one
    // removal frees it. A full table gives -1.
    int found = mu_table_find(table, *count, record, nullptr);
    if (found != -1) return found;
    int place = clamp_count(*count);
    if (place >= kMuTableEntries) return -1;
    uint8_t* e = entry_at(table, place);
    db_put32(e, record);
    db_put16(e + 4, owner);
    *count = static_cast<int16_t>(place + 1);
    return owner;
}

int mu_table_remove(uint8_t* table, int16_t* count, int32_t record, int owner) {
    int place = 0;
    int found = mu_table_find(table, *count, record, &place);
    // A missing entry counts as removed, so the caller's own id comes back. Any other id returned
    // means that owner holds the record and the entry was kept.
    if (found == -1) return owner;
    if (found == owner) remove_place(table, count, place);
    return found;
}

int mu_table_owner(const uint8_t* table, int count, int32_t record, int default_owner) {
    int found = mu_table_find(table, count, record, nullptr);
    return found == -1 ? default_owner : found;
}

int mu_table_remove_owner(uint8_t* table, int16_t* count, int owner) {
    *count = static_cast<int16_t>(clamp_count(*count));
    // Owner 0 stands for everyone and empties the used part of the table.
    if (owner == 0) {
        std::memset(table, 0, static_cast<std::size_t>(*count) * kMuEntryBytes);
        *count = 0;
        return 0;
    }
    int i = 0;
    while (i < *count) {
        if (db_get16(entry_at(table, i) + 4) == owner)
            remove_place(table, count, i); // the moved-in entry is looked at next
        else
            ++i;
    }
    return *count;
}

int mu_table_remove_dead(uint8_t* table, int16_t* count) {
    *count = static_cast<int16_t>(clamp_count(*count));
    int i = 0;
    while (i < *count) {
        // As in mu_table_remove_owner, i stays put after a removal so that the entry moved in is
        // tested too.
        if (!mu_owner_running(db_get16(entry_at(table, i) + 4)))
            remove_place(table, count, i);
        else
            ++i;
    }
    return *count;
}

// Header lock --------------------------------------------------------------------------------------

bool mu_take_byte(int handle) {
    if (mu_lock_byte(handle) == 0) return true;
    const int pause = dos::lock_pause_setting();
    if (pause <= 0) {
        for (int attempt = 1; attempt < kLockTries; ++attempt) {
            mu_yield();
            if (mu_lock_byte(handle) == 0) return true;
        }
        mu_yield();
        return false;
    }
    // Another copy's change holds the lock for microseconds: it is tried again at once for a while, then
    // after pauses that grow up to the platform's pause, for as long as kMuLockWaitPauses pauses last.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::microseconds(int64_t{pause} * kMuLockWaitPauses);
    const Clock::time_point spin_end = Clock::now() + kLockSpinTime;
    do {
        std::this_thread::yield();
        if (mu_lock_byte(handle) == 0) return true;
    } while (Clock::now() < spin_end);
    int wait = kLockFirstWait;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::microseconds(wait));
        if (mu_lock_byte(handle) == 0) return true;
        if (Clock::now() >= deadline) return false;
        wait = std::min(2 * wait, pause);
    }
}

namespace {

int header_bytes(const FlenDesc* main) {
    return main->slots * kFlenSlotBytes;
}

bool header_unchanged(const FlenDesc* main) {
    return std::memcmp(main->image, main->locked_image, static_cast<std::size_t>(header_bytes(main))) == 0;
}

// Plays back what a change cut short left, under the lock: a first slot marked as changed by a change that
// used the journal, or a header that cannot be read beside the journal of a making. 1 played back (the header
// then read again), 0 nothing to play back, -1 it could not be played back or the header then read.
int recover(FlenDesc* main, bool read) {
    int r = 0;
    if (!read)
        r = journal_left(main->journal) ? flen_recover_making(main) : 0;
    else if (flen_first16(main, flenslot::kHeaderMark) == kJournalMarkChanged)
        r = flen_recover(main);
    if (r == 1 && flen_read_header(main) != 0) return -1;
    return r;
}

} // namespace

int mu_lock_header(FlenDesc* desc) {
    constexpr int kId = 232;
    FlenDesc* main = desc->main;
    if (main->mode & kFlenReadOnly) {
        // A change that was cut short is played back also for a copy that only reads, when it can have the
        // lock for that moment (else its writer may be at work).
        bool read = flen_read_header(main) == 0;
        bool cut = read ? flen_first16(main, flenslot::kHeaderMark) == kJournalMarkChanged && !main->joined
                        : journal_left(main->journal);
        if (cut && mu_take_byte(main->handle)) {
            read = recover(main, read) >= 0 && flen_read_header(main) == 0;
            mu_unlock_byte(main->handle);
        }
        if (!read) return mu_set_error(kSource, kId, dbcode::kReread, __LINE__);
        return 0;
    }
    if (main->header_locked) return 0;
    if (!mu_take_byte(main->handle)) return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
    // A joined index file whose header was brought up to date under the data lock held now is as read.
    bool fresh = main->joined != nullptr && main->joined_lock != nullptr && *main->joined_lock != 0 &&
                 main->joined_epoch != nullptr && main->seen_epoch == *main->joined_epoch &&
                 main->image_current;
    bool read = fresh || flen_refresh_header(main) == 0;
    if (main->joined_epoch != nullptr && main->joined_lock != nullptr && *main->joined_lock != 0 && read)
        main->seen_epoch = *main->joined_epoch;
    if (!read && !journal_left(main->journal)) {
        mu_unlock_byte(main->handle);
        return mu_set_error(kSource, kId, dbcode::kReread, __LINE__);
    }
    // A file that a running copy holds exclusively is not this copy's to touch, nor to play back.
    int owner = read ? flen_first16(main, flenslot::kExclusiveOwner) : 0;
    if (owner != 0 && owner != mu_owner() && mu_owner_running(owner)) {
        mu_unlock_byte(main->handle);
        return mu_set_error(kSource, kId, dbcode::kExclusive, __LINE__);
    }
    int recovered = main->joined != nullptr ? 0 : recover(main, read);
    if (recovered < 0 || (!read && recovered != 1)) {
        mu_unlock_byte(main->handle);
        return mu_set_error(kSource, kId, dbcode::kReread, __LINE__);
    }
    std::memcpy(main->locked_image, main->image, static_cast<std::size_t>(header_bytes(main)));
    owner = flen_first16(main, flenslot::kExclusiveOwner);
    if (owner != 0 && owner != mu_owner()) {
        if (mu_owner_running(owner)) {
            mu_unlock_byte(main->handle);
            return mu_set_error(kSource, kId, dbcode::kExclusive, __LINE__);
        }
        flen_first_put16(main, flenslot::kExclusiveOwner, 0); // its owner died: the file is free
    }
    ++main->lock_epoch;
    main->header_locked = 1;
    return 1;
}

int mu_lock_for_read(FlenDesc* desc) {
    constexpr int kId = 232;
    FlenDesc* main = desc->main;
    // An index file of a database whose data lock this copy holds: every change of the database's files is
    // made under that lock, which stands for this file's own for a read; the header is brought up to date
    // once for each taking of the data lock.
    if (!main->header_locked && !(main->mode & kFlenReadOnly) && main->joined != nullptr &&
        main->joined_lock != nullptr && *main->joined_lock != 0) {
        if (main->joined_epoch == nullptr || main->seen_epoch != *main->joined_epoch ||
            !main->image_current) {
            if (flen_refresh_header(main) != 0) return mu_set_error(kSource, kId, dbcode::kReread, __LINE__);
            if (main->joined_epoch != nullptr) main->seen_epoch = *main->joined_epoch;
        }
        return 0;
    }
    return mu_lock_header(desc);
}

int mu_unlock_header(FlenDesc* desc, int taken) {
    constexpr int kId = 233;
    if (taken == 0) return 0;
    FlenDesc* main = desc->main;
    // A header as the file holds it, after a change that wrote nothing, is not written again.
    if (header_unchanged(main) && !journal_changing(main->journal)) {
        mu_unlock_byte(main->handle);
        main->header_locked = 0;
        return 0;
    }
    int16_t counter = static_cast<int16_t>(flen_first16(main, flenslot::kWriteCounter) + 1);
    flen_first_put16(main, flenslot::kWriteCounter, counter);
    desc->write_copy = counter;
    main->write_copy = counter;
    if (flen_write_header_end(desc, kFlenMarkClean) != 0) {
        // The change is undone (or its journal left for the next holder): the image is read again, and the
        // lock given up.
        main->image_current = false;
        flen_read_header(main);
        mu_unlock_byte(main->handle);
        main->header_locked = 0;
        return mu_set_error(kSource, kId, dbcode::kWriteBack, __LINE__);
    }
    mu_unlock_byte(main->handle);
    main->header_locked = 0;
    return 0;
}

int mu_write_back(FlenDesc* desc) {
    constexpr int kId = 233;
    FlenDesc* main = desc->main;
    if (header_unchanged(main)) return 0;
    int16_t counter = static_cast<int16_t>(flen_first16(main, flenslot::kWriteCounter) + 1);
    flen_first_put16(main, flenslot::kWriteCounter, counter);
    desc->write_copy = counter;
    main->write_copy = counter;
    if (flen_write_header(desc, kFlenMarkClean) != 0) {
        main->image_current = false;
        return mu_set_error(kSource, kId, dbcode::kWriteBack, __LINE__);
    }
    std::memcpy(main->locked_image, main->image, static_cast<std::size_t>(header_bytes(main)));
    return 0;
}

int mu_release_header(FlenDesc* desc, int taken) {
    if (taken == 0) return 0;
    FlenDesc* main = desc->main;
    if (journal_changing(main->journal))
        flen_abort(main); // a change under way is undone
    else if (!header_unchanged(main))
        main->image_current = false; // the image holds what the file does not: read it next time
    mu_unlock_byte(main->handle);
    main->header_locked = 0;
    return 0;
}

int mu_fail(FlenDesc* desc, int taken, const char* source, int function, int code, int line) {
    mu_release_header(desc, taken);
    return mu_set_error(source, function, code, line);
}

int mu_hold_header(FlenDesc* desc) {
    // Folds "taken now" and "already held" into 0, so the caller cannot tell them apart;
    // mu_end_hold goes by the flag instead.
    return mu_lock_header(desc) < 0 ? -1 : 0;
}

int mu_end_hold(FlenDesc* desc) {
    if (!desc->main->header_locked) return 0;
    return mu_unlock_header(desc, 1);
}

// Record locks -------------------------------------------------------------------------------------

int mu_lock_record(FlenDesc* desc, int32_t record) {
    constexpr int kId = 230;
    if (!(desc->main->mode & kFlenShared)) return 0;
    int taken = mu_lock_header(desc);
    if (taken < 0) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    uint8_t* table = desc->slot + flenslot::kLockTable;
    int16_t count = flen_get16(desc, flenslot::kLockCount);
    int me = mu_owner();
    // Only the entry that stands in the way is asked whether its owner runs: the record's own entry of
    // another owner, or, in a full table, every entry.
    int holder = mu_table_find(table, count, record, nullptr);
    if (holder != -1 && holder != me && !mu_owner_running(holder))
        mu_table_remove(table, &count, record, holder);
    if (count >= kMuTableEntries) mu_table_remove_dead(table, &count);
    flen_put16(desc, flenslot::kLockCount, count);
    if (count >= kMuTableEntries) return mu_fail(desc, taken, kSource, kId, dbcode::kTableFull, __LINE__);
    int owner = mu_table_add(table, &count, record, me);
    flen_put16(desc, flenslot::kLockCount, count);
    if (owner != me) return mu_fail(desc, taken, kSource, kId, dbcode::kRecordLocked, __LINE__);
    if (mu_unlock_header(desc, taken) != 0) return mu_set_error(kSource, kId, dbcode::kLockRelease, __LINE__);
    return 0;
}

int mu_unlock_record(FlenDesc* desc, int32_t record) {
    bool shared = desc->main->mode & kFlenShared;
    int taken = 0;
    if (shared) {
        taken = mu_lock_header(desc);
        if (taken < 0) return -1;
    }
    uint8_t* table = desc->slot + flenslot::kLockTable;
    int16_t count = flen_get16(desc, flenslot::kLockCount);
    int me = mu_owner();
    int result = 0;
    // Record 0 releases all locks of this owner.
    if (record == 0) {
        mu_table_remove_owner(table, &count, me);
    } else {
        int owner = mu_table_remove(table, &count, record, me);
        // Only a running owner's lock makes the call fail. The header is still written back below
        // if this call took the lock.
        if (owner != me) {
            if (mu_owner_running(owner))
                result = -1;
            else
                mu_table_remove(table, &count, record, owner); // a dead owner's lock is free
        }
    }
    flen_put16(desc, flenslot::kLockCount, count);
    if (mu_unlock_header(desc, taken) != 0) return -1;
    return result;
}

int mu_reset(FlenDesc* desc) {
    int taken = mu_lock_header(desc);
    if (taken < 0) return -1;
    std::memset(desc->slot + flenslot::kLockTable, 0, kMuTableBytes);
    flen_put16(desc, flenslot::kLockCount, 0);
    // When this call took the header lock, the unlock below raises the counter, so the file ends
    // up with 1.
    flen_first_put16(desc, flenslot::kWriteCounter, 0);
    flen_first_put16(desc, flenslot::kExclusiveOwner, 0);
    flen_first_put16(desc, flenslot::kOpenCount, 1);
    return mu_unlock_header(desc, taken) != 0 ? -1 : 0;
}

// Keyed list ---------------------------------------------------------------------------------------

int mu_keyed_add(void* pointer, int16_t key) {
    auto& list = keyed_list();
    // Finds the first key not below the new one, which keeps the list ascending: with 3 and 7
    // present, 5 goes in before 7. A key already present keeps its first pointer, and the call
    // still returns 0.
    auto place = std::find_if(list.begin(), list.end(), [key](const auto& e) { return e.second >= key; });
    if (place != list.end() && place->second == key) return 0;
    try {
        list.insert(place, {pointer, key});
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return 0;
}

int mu_keyed_count() {
    return static_cast<int>(keyed_list().size());
}

int16_t mu_keyed_key(int place) {
    auto& list = keyed_list();
    // A place out of range gives 0, which a stored key may also be, so callers should bound the
    // place by mu_keyed_count.
    return place >= 0 && place < static_cast<int>(list.size()) ? list[place].second : 0;
}

void* mu_keyed_pointer(int place) {
    auto& list = keyed_list();
    return place >= 0 && place < static_cast<int>(list.size()) ? list[place].first : nullptr;
}
