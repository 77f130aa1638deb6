// Variable-length record store (see vlen3.h for the file formats).
#include "isam/vlen3.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "isam/dbbytes.h"
#include "isam/mu.h"
#include "isam/vlmu.h"

namespace {

constexpr const char* kSource = "vlen3.cpp";
// Follows the stored length in a freed area. vlen_free_area writes these five bytes and read_mark
// compares them, so a chain that leads into live data is refused as damaged.
constexpr unsigned char kDeleteMark[5] = {0x1B, 'd', 'e', 'l', 0x1B};
// 2 + 5 + 4 = 11 bytes. It is also the least size an area needs before it can go on a chain.
constexpr int kFreedMarkSize = 11; // int16 stored length, the mark, int32 link
// vlen_create puts minimum, maximum and step here as three 16-bit values, so the user area starts
// behind these six bytes.
constexpr int kStoreUserOffset = 6;

// Function ids of this module's reports.
namespace fn {
constexpr int kNone = 0; // the self-check, and the lock of a new record number
constexpr int kCreate = 400;
constexpr int kOpen = 401;
constexpr int kRead = 402;
constexpr int kWrite = 403;
constexpr int kDelete = 404;
constexpr int kClose = 405; // vlen_close, vlen_flush
constexpr int kNewRecno = 407;
constexpr int kInfo = 408;
constexpr int kSeekDir = 409;
constexpr int kReadLink = 410;
constexpr int kFreeArea = 411;
constexpr int kWriteHead = 412;
constexpr int kReadHead = 413;
constexpr int kSeekHead = 414;
constexpr int kWriteDir = 415;
constexpr int kReadDir = 416;
constexpr int kWriteHeader = 417;
constexpr int kReadHeader = 418;
constexpr int kSetMode = 425;
constexpr int kReadUser = 426;
constexpr int kWriteUser = 427;
} // namespace fn

int minimum_of(const vlen_store* s) {
    return vlen_get16(s, vlen_field::kMinimum);
}
int maximum_of(const vlen_store* s) {
    return vlen_get16(s, vlen_field::kMaximum);
}
int step_of(const vlen_store* s) {
    return vlen_get16(s, vlen_field::kStep);
}
int user_size_of(const vlen_store* s) {
    return vlen_get16(s, vlen_field::kUserSize);
}
int32_t highest_of(const vlen_store* s) {
    return vlen_get32(s, vlen_field::kHighest);
}
int32_t end_of(const vlen_store* s) {
    return vlen_get32(s, vlen_field::kEndOfData);
}
int32_t data_start(const vlen_store* s) {
    return kStoreUserOffset + user_size_of(s);
}

bool read_only(const vlen_store* s) {
    return (s->mode & kVlenReadOnly) != 0;
}

// The one directory entry kept under the lock (vlen_store): nobody else writes NAME.mp while it is held.
bool cached_dir(const vlen_store* s, int32_t recno) {
    return s->header_locked && s->dir_epoch == s->lock_epoch && s->dir_recno == recno;
}
void keep_dir(vlen_store* s, int32_t recno, const uint8_t* raw) {
    if (!s->header_locked) return;
    s->dir_recno = recno;
    std::memcpy(s->dir_raw, raw, sizeof s->dir_raw);
    s->dir_epoch = s->lock_epoch;
}

// Writes to NAME.mp and NAME.st go through the store's journal.
int64_t write_map(vlen_store* s, int64_t at, const void* data, std::size_t n) {
    return journal_write(&s->journal, kVlenMapFile, at, data, n);
}
int64_t write_store(vlen_store* s, int64_t at, const void* data, std::size_t n) {
    s->area_epoch = s->lock_epoch - 1;
    s->mark_epoch = s->lock_epoch - 1;
    return journal_write(&s->journal, kVlenStoreFile, at, data, n);
}
// Whether the area kept under the lock starts at offset and holds at least n bytes.
bool cached_area(const vlen_store* s, int32_t offset, int n) {
    return s->header_locked && s->area_epoch == s->lock_epoch && s->area_offset == offset &&
           static_cast<int>(s->area_raw.size()) >= n;
}
bool shared(const vlen_store* s) {
    return (s->mode & kVlenShared) != 0;
}

int32_t directory_base(int min, int max, int step) {
    uint16_t quotient = static_cast<uint16_t>((max - min + 1) / step);
    return (static_cast<int32_t>(quotient) + 1) * 4 + kVlenHeaderSize;
}

// The header fields that every other field's use rests on. A header that fails is refused as damaged.
bool header_sane(const vlen_store* s) {
    int min = minimum_of(s), max = maximum_of(s), st = step_of(s);
    if (st < 1 || st > 1024 || min < 1 || max < min) return false;
    if (vlen_get32(s, vlen_field::kDirBase) != directory_base(min, max, st)) return false;
    if (user_size_of(s) < 0) return false;
    int32_t high = highest_of(s), freed = vlen_get32(s, vlen_field::kFreedCount),
            head = vlen_get32(s, vlen_field::kFreedHead);
    if (high < 0 || freed < 0 || freed > high || head < 0 || head > high) return false;
    if ((head == 0) != (freed == 0)) return false;
    if (end_of(s) < data_start(s)) return false;
    int locks = vlen_get16(s, vlen_field::kLockCount);
    return locks >= 0 && locks <= kVlenLockEntries;
}

// An area of class size `size` at `offset` lies wholly inside the data part written so far.
bool area_in_range(const vlen_store* s, int32_t offset, int size) {
    // The sum is made in 64 bits because an offset close to the int32 limit plus a size would
    // otherwise overflow and could pass the test.
    return offset >= data_start(s) && static_cast<int64_t>(offset) + size <= end_of(s);
}

// Takes the stored length, which is the data length plus the two bytes of the size field, not the
// length the caller of vlen_write gave.
int class_size(const vlen_store* s, int stored) {
    return vlen_round_size(s, stored);
}

// Areas smaller than a freed area's mark cannot go on a chain: deleting such a record gives up its space.
bool chainable(int size) {
    return size >= kFreedMarkSize;
}

// Reads the mark of a freed area; -1 (reported) when the area is out of range or carries no mark.
int read_mark(vlen_store* s, int32_t offset, int size, int16_t* stored, int32_t* link) {
    if (!area_in_range(s, offset, size) || !chainable(size))
        return mu_set_error(kSource, fn::kReadLink, dbcode::kStoreDamaged, __LINE__);
    uint8_t mark[kFreedMarkSize];
    if (s->header_locked && s->mark_epoch == s->lock_epoch && s->mark_offset == offset)
        std::memcpy(mark, s->mark_raw, sizeof mark);
    else if (dos::read_at(s->store, offset, mark, sizeof mark) != kFreedMarkSize)
        return mu_set_error(kSource, fn::kReadLink, dbcode::kShortRead, __LINE__);
    if (std::memcmp(mark + 2, kDeleteMark, sizeof kDeleteMark) != 0)
        return mu_set_error(kSource, fn::kReadLink, dbcode::kStoreDamaged, __LINE__);
    int32_t next = db_get32(mark + 7);
    if (next != 0 && !area_in_range(s, next, size))
        return mu_set_error(kSource, fn::kReadLink, dbcode::kStoreDamaged, __LINE__);
    *stored = db_get16(mark);
    *link = next;
    return 0;
}

// Takes an area of the stored length's class (see vlen_reclaim); its offset, or -1.
int32_t reclaim(vlen_store* s, int stored) {
    int c = class_size(s, stored);
    int32_t head = 0;
    if (vlen_get32(s, vlen_field::kDeleteHeap) != 0 && chainable(c)) {
        if (vlen_read_head(s, c, &head) < 0) return -1;
    }
    if (head != 0) {
        int16_t mark_stored = 0;
        int32_t link = 0;
        if (read_mark(s, head, c, &mark_stored, &link) < 0) return -1;
        if (vlen_write_head(s, c, link) < 0) return -1;
        int32_t heap = vlen_get32(s, vlen_field::kDeleteHeap);
        if (heap < c) {
            std::fputs("Weirdness has occurred in delete heap count\n", stdout);
            std::fputs("\n", stdout);
            std::fputc(7, stdout);
            std::fflush(stdout);
        }
        vlen_put32(s, vlen_field::kDeleteHeap, heap - c);
        return head;
    }
    int32_t end = end_of(s);
    if (end > std::numeric_limits<int32_t>::max() - c)
        return mu_set_error(kSource, fn::kWrite, dbcode::kArgument, __LINE__);
    vlen_put32(s, vlen_field::kEndOfData, end + c);
    return end;
}

// Writes a whole area: class size, data, zeroed spare bytes; with last, as the change's last write (the
// change then ends with it).
int write_area(vlen_store* s, int32_t offset, int size, const void* data, int len, bool last = false) {
    uint8_t area[kVlenMaxArea];
    if (size < 2 || size > kVlenMaxArea)
        return mu_set_error(kSource, fn::kWrite, dbcode::kArgument, __LINE__);
    std::memset(area, 0, static_cast<std::size_t>(size));
    db_put16(area, static_cast<int16_t>(size));
    if (len > 0) std::memcpy(area + 2, data, static_cast<std::size_t>(len));
    s->area_epoch = s->lock_epoch - 1;
    s->mark_epoch = s->lock_epoch - 1;
    int64_t n =
        last ? journal_finish(&s->journal, kVlenStoreFile, offset, area, static_cast<std::size_t>(size))
             : write_store(s, offset, area, static_cast<std::size_t>(size));
    if (n != size) return mu_set_error(kSource, fn::kWrite, dbcode::kShortWrite, __LINE__);
    return 0;
}

// Puts the area of a record that no longer uses it on its class chain; 0 or -1. Areas too small for the
// freed mark are given up.
int chain_area(vlen_store* s, int32_t offset, int stored) {
    int c = class_size(s, stored);
    if (!chainable(c)) return 0;
    int32_t head = 0;
    if (vlen_read_head(s, c, &head) < 0) return -1;
    if (vlen_free_area(s, offset, head, stored) < 0) return -1;
    if (vlen_write_head(s, c, offset) < 0) return -1;
    vlen_put32(s, vlen_field::kDeleteHeap, vlen_get32(s, vlen_field::kDeleteHeap) + c);
    return 0;
}

int self_check(const vlen_store* s, int again) {
    if (vlen_valid(s)) return 0;
    mu_set_error(kSource, fn::kNone, dbcode::kBadHandle, __LINE__);
    if (again) mu_set_error(kSource, again, dbcode::kBadHandle, __LINE__);
    return -1;
}

// Header image saved at the start of a change and put back when the change fails: the files' bytes are put
// back by the abort of the change (journal.h), by this call when it holds the lock, else by the outer holder.
struct Snapshot {
    uint8_t image[kVlenHeaderSize];
    // Must be taken after the header lock and before the first field changes. It covers the header
    // image alone: directory entries, heads and areas already written need their own undo.
    explicit Snapshot(const vlen_store* s) { std::memcpy(image, s->header, sizeof image); }
    void restore(vlen_store* s) const { std::memcpy(s->header, image, sizeof image); }
};

int fail_change(vlen_store* s, int taken, const Snapshot& snap, int function, int code, int line) {
    snap.restore(s);
    vlmu_release_header(s, taken);
    return mu_set_error(kSource, function, code, line);
}

// The old bytes of a range the change is about to overwrite go into the journal before its next write
// (journal_save): a change that overwrites several ranges writes the journal once. 0, or -1.
int presave(vlen_store* s, int file, int64_t at, int n) {
    if (at < 0) return -1;
    return journal_save(&s->journal, file, at, static_cast<std::size_t>(n));
}

// The old bytes of an area the change overwrites whole, taken from the area kept under the lock when it is
// there.
int presave_area(vlen_store* s, int32_t offset, int size) {
    if (cached_area(s, offset, size))
        return journal_save_known(&s->journal, kVlenStoreFile, offset, s->area_raw.data(),
                                  static_cast<std::size_t>(size));
    return presave(s, kVlenStoreFile, offset, size);
}

// The old bytes of a freed area that the change is about to take, read whole; its mark is kept under the lock
// for the taking's check of it.
int presave_freed(vlen_store* s, int32_t offset, int size) {
    // An area that is no freed one is left to the taking's check, which reports it.
    std::vector<uint8_t> old(static_cast<std::size_t>(size));
    if (!chainable(size) || !area_in_range(s, offset, size) ||
        dos::read_at(s->store, offset, old.data(), old.size()) != size)
        return presave(s, kVlenStoreFile, offset, size);
    if (journal_save_known(&s->journal, kVlenStoreFile, offset, old.data(), old.size()) < 0) return -1;
    if (s->header_locked) {
        s->mark_offset = offset;
        std::memcpy(s->mark_raw, old.data(), sizeof s->mark_raw);
        s->mark_epoch = s->lock_epoch;
    }
    return 0;
}

// The old bytes of the head of a class chain, read (or taken from the head kept under the lock) and checked.
int presave_head(vlen_store* s, int size) {
    int32_t head = 0;
    if (vlen_read_head(s, size, &head) < 0) return -1;
    uint8_t raw[4];
    db_put32(raw, head);
    return journal_save_known(&s->journal, kVlenMapFile, vlen_seek_head(s, size), raw, sizeof raw);
}

// The old bytes of the record's directory entry, taken from the entry kept under the lock when it is there.
int presave_dir(vlen_store* s, int32_t recno) {
    int64_t at = vlen_seek_dir(s, recno);
    if (at < 0) return -1;
    if (cached_dir(s, recno)) return journal_save_known(&s->journal, kVlenMapFile, at, s->dir_raw, 6);
    return presave(s, kVlenMapFile, at, 6);
}

// What a write into another class overwrites: the area it takes from its class chain (with the chain head),
// the directory entry, and the old area's mark with the head of its class.
int presave_move(vlen_store* s, int32_t recno, int stored, const vlen_dir_entry& old) {
    int c = class_size(s, stored);
    int32_t head = 0;
    if (vlen_get32(s, vlen_field::kDeleteHeap) != 0 && chainable(c) && vlen_read_head(s, c, &head) < 0)
        return -1;
    uint8_t raw[4];
    db_put32(raw, head);
    int64_t head_at = vlen_seek_head(s, c);
    if (head != 0 && (head_at < 0 || journal_save_known(&s->journal, kVlenMapFile, head_at, raw, 4) < 0 ||
                      presave_freed(s, head, c) < 0))
        return -1;
    if (presave_dir(s, recno) < 0) return -1;
    int oc = old.stored != 0 ? class_size(s, old.stored) : 0;
    if (oc != 0 && chainable(oc) &&
        (presave_area(s, old.offset, kFreedMarkSize) < 0 || presave_head(s, oc) < 0))
        return -1;
    return 0;
}

// What a delete overwrites: the directory entry, the area's mark and the head of its class.
int presave_delete(vlen_store* s, int32_t recno, const vlen_dir_entry& e) {
    int c = class_size(s, e.stored);
    if (presave_dir(s, recno) < 0) return -1;
    if (!chainable(c)) return 0;
    return presave_area(s, e.offset, kFreedMarkSize) < 0 || presave_head(s, c) < 0 ? -1 : 0;
}

// Resets both handles, so a second call does nothing, and a handle whose opening failed halfway
// can be passed too.
void close_handles(vlen_store* s) {
    if (s->store >= 0) dos::close_file(s->store);
    if (s->map >= 0) dos::close_file(s->map);
    s->store = s->map = dos::kNoHandle;
}

void free_handle(vlen_store* s) {
    s->self = nullptr;
    delete s;
}

// All fields start as zero, including `self`, so the handle does not pass vlen_valid until
// vlen_open sets it.
vlen_store* new_handle() {
    vlen_store* s = new (std::nothrow) vlen_store{};
    if (!s) return nullptr;
    s->map = s->store = dos::kNoHandle;
    return s;
}

} // namespace

int32_t vlen_get32(const vlen_store* s, int offset) {
    return db_get32(s->header + offset);
}
int16_t vlen_get16(const vlen_store* s, int offset) {
    return db_get16(s->header + offset);
}
void vlen_put32(vlen_store* s, int offset, int32_t value) {
    db_put32(s->header + offset, value);
}
void vlen_put16(vlen_store* s, int offset, int16_t value) {
    db_put16(s->header + offset, value);
}

// The handle holds its own address, so a null pointer, a half-opened handle or a copy of the
// structure is refused.
bool vlen_valid(const vlen_store* s) {
    return s != nullptr && s->self == s;
}

// Gives the size class: at least the minimum, otherwise the next multiple of the step. With min 20
// and step 10, 5 gives 20, 27 gives 30 and 30 stays 30.
int vlen_round_size(const vlen_store* s, int size) {
    int min = minimum_of(s), st = step_of(s);
    if (size < min) return min;
    if (st <= 0) return size;
    int rest = size % st;
    return rest ? size + st - rest : size;
}

namespace {

// Claims NAME.mp for a new store and locks it: made only when no file of that name exists; an empty NAME.mp
// that nobody holds locked and that has no journal beside it is taken over (its making died before its first
// write), and a journal left beside it by a making that died is played back first (which removes what that
// making made). The locked handle, or -1 with 10 (a store of that name exists), 13 (another copy is at work
// on it), 7.
int claim_map(const std::string& map_path, DbJournal* journal) {
    journal_init(journal, map_path.c_str());
    journal_set_header(journal, kVlenHeaderSize, vlen_field::kMark);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!dos::exists(map_path.c_str()) && journal_left(journal) && journal_recover_making(journal) < 0)
            return mu_set_error(kSource, fn::kCreate, dbcode::kCreate, __LINE__);
        int h = dos::create_new(map_path.c_str(), 0666);
        if (h < 0) {
            if (!dos::exists(map_path.c_str()))
                return mu_set_error(kSource, fn::kCreate, dbcode::kCreate, __LINE__);
            h = dos::open_shared(map_path.c_str());
            if (h < 0) return mu_set_error(kSource, fn::kCreate, dbcode::kExists, __LINE__);
            if (dos::handle_size(h) != 0) {
                dos::close_file(h);
                return mu_set_error(kSource, fn::kCreate, dbcode::kExists, __LINE__);
            }
        }
        if (mu_lock_byte(h) != 0) {
            dos::close_file(h);
            return mu_set_error(kSource, fn::kCreate, dbcode::kLockRefused, __LINE__);
        }
        if (dos::handle_size(h) != 0) {
            mu_unlock_byte(h);
            dos::close_file(h);
            return mu_set_error(kSource, fn::kCreate, dbcode::kExists, __LINE__);
        }
        if (!journal_left(journal)) return h;
        // A making that died: its journal removes what it made, NAME.mp too; then once more. A journal that
        // names no making (left beside a store whose NAME.mp was removed) goes.
        int r = journal_recover_making(journal);
        if (r == 0) journal_remove(journal);
        mu_unlock_byte(h);
        dos::close_file(h);
        if (r < 0) return mu_set_error(kSource, fn::kCreate, dbcode::kCreate, __LINE__);
    }
    return mu_set_error(kSource, fn::kCreate, dbcode::kLockRefused, __LINE__);
}

} // namespace

vlen_store* vlen_begin_create(const char* name, int min, int max, int step, int user_size,
                              const void* user_area) {
    if (!name || user_size < 0 || user_size > std::numeric_limits<int16_t>::max()) {
        mu_set_error(kSource, fn::kCreate, dbcode::kArgument, __LINE__);
        return nullptr;
    }
    std::string base(name);
    std::string map_path = base + ".mp", store_path = base + ".st";
    vlen_store* s = new_handle();
    if (!s) {
        mu_set_error(kSource, fn::kCreate, dbcode::kMemory, __LINE__);
        return nullptr;
    }
    s->map = claim_map(map_path, &s->journal);
    if (s->map < 0) {
        free_handle(s);
        return nullptr;
    }
    s->self = s;
    s->header_locked = 1;
    s->mode = kVlenReadWrite;
    journal_add_file(&s->journal, s->map, map_path.c_str());
    if (journal_file_made(&s->journal, kVlenMapFile) != 0) {
        vlen_abort_create(s);
        return nullptr;
    }
    // NAME.st is made anew; one that exists without its NAME.mp (which this copy holds now) is cut to nothing
    // and taken.
    s->store = dos::create_new(store_path.c_str(), 0666);
    if (s->store < 0 && dos::exists(store_path.c_str())) {
        s->store = dos::open_shared(store_path.c_str());
        if (s->store >= 0 && dos::set_size(s->store, 0) != 0) {
            dos::close_file(s->store);
            s->store = dos::kNoHandle;
        }
    }
    if (s->store < 0) {
        s->store = dos::kNoHandle;
        vlen_abort_create(s);
        mu_set_error(kSource, fn::kCreate, dbcode::kCreate, __LINE__);
        return nullptr;
    }
    journal_add_file(&s->journal, s->store, store_path.c_str());
    if (journal_file_made(&s->journal, kVlenStoreFile) != 0) {
        vlen_abort_create(s);
        return nullptr;
    }

    // Correct the limits.
    max += 2;
    int min_test = min < 9 ? 0 : min;
    if (min < 9) min = 11;
    if (max < min_test || max > 30000) max = 10000;
    if (step <= 0 || step > 1024) step = 10;
    if (min % step != 0) min = min < step ? step : (min / step + 1) * step;
    // The smallest area must hold a freed area's mark.
    while (min < kFreedMarkSize) min += step;
    vlen_put16(s, vlen_field::kMinimum, static_cast<int16_t>(min));
    vlen_put16(s, vlen_field::kStep, static_cast<int16_t>(step));
    max = vlen_round_size(s, max);
    vlen_put32(s, vlen_field::kMagic, kVlenMagic);
    vlen_put16(s, vlen_field::kMaximum, static_cast<int16_t>(max));
    vlen_put32(s, vlen_field::kDirBase, directory_base(min, max, step));
    vlen_put16(s, vlen_field::kUserSize, static_cast<int16_t>(user_size));
    vlen_put32(s, vlen_field::kEndOfData, kStoreUserOffset + user_size);

    std::vector<uint8_t> start(static_cast<std::size_t>(kStoreUserOffset + user_size), 0);
    db_put16(start.data(), static_cast<int16_t>(min));
    db_put16(start.data() + 2, static_cast<int16_t>(max));
    db_put16(start.data() + 4, static_cast<int16_t>(step));
    if (user_area && user_size > 0) std::memcpy(start.data() + kStoreUserOffset, user_area, user_size);
    std::vector<uint8_t> heads(static_cast<std::size_t>((max - min) / step + 1) * 4, 0);
    if (write_store(s, 0, start.data(), start.size()) != static_cast<int64_t>(start.size())) {
        vlen_abort_create(s);
        mu_set_error(kSource, fn::kCreate, dbcode::kShortWrite, __LINE__);
        return nullptr;
    }
    if (write_map(s, kVlenHeaderSize, heads.data(), heads.size()) != static_cast<int64_t>(heads.size())) {
        vlen_abort_create(s);
        mu_set_error(kSource, fn::kCreate, dbcode::kHeads, __LINE__);
        return nullptr;
    }
    return s;
}

int vlen_end_create(vlen_store* s) {
    if (self_check(s, 0) < 0) return -1;
    // The header is the making's last write: from its end on the store exists whole.
    if (vlen_write_header_end(s) < 0) {
        vlen_abort_create(s);
        return -1;
    }
    mu_unlock_byte(s->map);
    close_handles(s);
    free_handle(s);
    return 0;
}

void vlen_abort_create(vlen_store* s) {
    if (!vlen_valid(s)) return;
    journal_abort(&s->journal); // removes what the making made
    mu_unlock_byte(s->map);
    close_handles(s);
    free_handle(s);
}

int vlen_recover(const char* name) {
    if (!name) return mu_set_error(kSource, fn::kOpen, dbcode::kArgument, __LINE__);
    std::string map_path = std::string(name) + ".mp";
    DbJournal journal;
    journal_init(&journal, map_path.c_str());
    int h = dos::open_shared(map_path.c_str());
    if (h < 0) return journal_left(&journal) && journal_recover_making(&journal) < 0 ? -1 : 0;
    if (mu_lock_byte(h) != 0) {
        dos::close_file(h);
        return mu_set_error(kSource, fn::kOpen, dbcode::kLockRefused, __LINE__);
    }
    int r = 0;
    if (journal_left(&journal)) {
        r = journal_recover_making(&journal);
    } else if (dos::handle_size(h) == 0) {
        // A making that died before its first write.
        r = dos::remove_file(map_path.c_str()) == 0 ? 1 : -1;
    }
    mu_unlock_byte(h);
    dos::close_file(h);
    return r;
}

int vlen_create(const char* name, int min, int max, int step, int user_size) {
    vlen_store* s = vlen_begin_create(name, min, max, step, user_size, nullptr);
    if (!s) return -1;
    return vlen_end_create(s);
}

vlen_store* vlen_open(const char* name, int mode) {
    if (!name) {
        mu_set_error(kSource, fn::kOpen, dbcode::kArgument, __LINE__);
        return nullptr;
    }
    vlen_store* s = new_handle();
    if (!s) {
        mu_set_error(kSource, fn::kOpen, dbcode::kMemory, __LINE__);
        return nullptr;
    }
    std::string base(name);
    std::string map_path = base + ".mp", store_path = base + ".st";
    s->map = dos::open_shared(map_path.c_str());
    if (s->map < 0) {
        free_handle(s);
        mu_set_error(kSource, fn::kOpen, dbcode::kMapOpen, __LINE__);
        return nullptr;
    }
    journal_init(&s->journal, map_path.c_str());
    journal_set_header(&s->journal, kVlenHeaderSize, vlen_field::kMark);
    journal_add_file(&s->journal, s->map, map_path.c_str());
    journal_header_known(&s->journal, kVlenMapFile, s->locked_header);
    // The lock is taken in every mode here, so that a change cut short is played back first.
    s->mode = kVlenReadWrite;
    int taken = vlmu_lock_header(s);
    if (taken < 0) {
        // A damaged header keeps its own cause; anything else is a refused lock.
        mu_set_error(kSource, fn::kOpen,
                     mu_error.code == dbcode::kStoreDamaged ? dbcode::kPassedOn : dbcode::kLockRefused,
                     __LINE__);
        close_handles(s);
        free_handle(s);
        return nullptr;
    }
    vlen_put16(s, vlen_field::kOpenCount, static_cast<int16_t>(vlen_get16(s, vlen_field::kOpenCount) + 1));
    if (vlen_get32(s, vlen_field::kMagic) != kVlenMagic)
        mu_set_error(kSource, fn::kOpen, dbcode::kBadMark, __LINE__);
    if (vlen_get16(s, vlen_field::kMark) != kVlenMarkClean) {
        mu_set_error(kSource, fn::kOpen, dbcode::kStoreUnclean, __LINE__);
        s->unclean = true;
    }
    s->self = s;
    s->store = dos::open_shared(store_path.c_str());
    if (s->store >= 0) journal_add_file(&s->journal, s->store, store_path.c_str());
    if (s->store < 0) {
        vlmu_release_header(s, taken);
        close_handles(s);
        free_handle(s);
        mu_set_error(kSource, fn::kOpen, dbcode::kStoreOpen, __LINE__);
        return nullptr;
    }
    if (s->unclean) {
        s->mode = kVlenReadOnly;
        vlmu_release_header(s, taken);
        return s;
    }
    int m = mode;
    if (!(m & (kVlenShared | kVlenExclusive))) m |= kVlenShared;
    // Exclusive use is a switch from shared use, which records this copy as the exclusive owner (refused
    // while other running copies hold record locks); a read-only store is never exclusive.
    if (!(m & kVlenReadOnly)) s->mode = kVlenShared;
    if (vlen_set_mode(s, m) < 0) {
        vlmu_release_header(s, taken);
        close_handles(s);
        free_handle(s);
        return nullptr;
    }
    vlen_put16(s, vlen_field::kMark, kVlenMarkClean);
    // A read-only opener is not counted: its write-back writes nothing, and only the byte lock is released.
    if (read_only(s))
        vlmu_release_header(s, taken);
    else if (vlmu_unlock_header(s, taken) < 0)
        mu_set_error(kSource, fn::kOpen, dbcode::kUnlockAfter, __LINE__);
    return s;
}

int vlen_set_mode(vlen_store* s, int m) {
    if (!s) return mu_set_error(kSource, fn::kSetMode, dbcode::kArgument, __LINE__);
    if (m == 0) return s->mode;
    if (!(m & (kVlenShared | kVlenExclusive)))
        return mu_set_error(kSource, fn::kSetMode, dbcode::kArgument, __LINE__);
    if (s->unclean) {
        // A store that was not closed cleanly is never changed.
        s->mode = static_cast<uint16_t>((s->mode & kVlenShared) | m | kVlenReadOnly);
        return s->mode;
    }
    int16_t me = mu_owner();
    if ((m & kVlenShared) && (s->mode & kVlenExclusive)) {
        int taken = vlmu_lock_header(s);
        if (taken < 0) return mu_set_error(kSource, fn::kSetMode, dbcode::kLockRefused, __LINE__);
        if (vlen_get16(s, vlen_field::kExclusiveOwner) != me)
            return vlmu_fail(s, taken, kSource, fn::kSetMode, dbcode::kExclusive, __LINE__);
        vlen_put16(s, vlen_field::kExclusiveOwner, 0);
        if (vlmu_unlock_header(s, taken) < 0)
            return mu_set_error(kSource, fn::kSetMode, dbcode::kLockRefused, __LINE__);
        s->mode = static_cast<uint16_t>(m | kVlenShared);
        return 0;
    }
    if ((m & kVlenExclusive) && (s->mode & kVlenShared)) {
        if (m & kVlenReadOnly) return mu_set_error(kSource, fn::kSetMode, dbcode::kArgument, __LINE__);
        int taken = vlmu_lock_header(s);
        if (taken < 0) return mu_set_error(kSource, fn::kSetMode, dbcode::kLockRefused, __LINE__);
        if (vlen_get16(s, vlen_field::kOpenCount) > 1) {
            int count = vlen_get16(s, vlen_field::kLockCount);
            for (int i = 0; i < count; ++i) {
                const uint8_t* e = s->header + vlen_field::kLockTable + 6 * i;
                int16_t owner = db_get16(e + 4);
                if (db_get32(e) != 0 && owner != me && mu_owner_running(owner))
                    return vlmu_fail(s, taken, kSource, fn::kSetMode, dbcode::kLockRefused, __LINE__);
            }
        }
        int16_t holder = vlen_get16(s, vlen_field::kExclusiveOwner);
        if (holder != 0 && holder != me && mu_owner_running(holder))
            return vlmu_fail(s, taken, kSource, fn::kSetMode, dbcode::kExclusive, __LINE__);
        vlen_put16(s, vlen_field::kExclusiveOwner, me);
        s->mode = static_cast<uint16_t>((m & ~kVlenShared) | kVlenHeaderAlways);
        if (vlmu_unlock_header(s, taken) < 0)
            return mu_set_error(kSource, fn::kSetMode, dbcode::kLockRefused, __LINE__);
        return s->mode;
    }
    int word = (s->mode & kVlenShared) | m;
    if (m & kVlenFlushEach) word |= kVlenHeaderAlways;
    s->mode = static_cast<uint16_t>(word);
    return s->mode;
}

int vlen_mode(const vlen_store* s) {
    return s ? s->mode : -1;
}

int vlen_close(vlen_store* s) {
    if (self_check(s, fn::kClose) < 0) return -1;
    if (read_only(s)) {
        close_handles(s);
        free_handle(s);
        return 0;
    }
    if (vlmu_lock_header(s) < 0) return mu_set_error(kSource, fn::kClose, dbcode::kLockRefused, __LINE__);
    if (vlen_get16(s, vlen_field::kOpenCount) > 1) {
        vlmu_unlock_record(s, 0);
        int16_t count = vlen_get16(s, vlen_field::kLockCount);
        mu_table_remove_dead(s->header + vlen_field::kLockTable, &count);
        vlen_put16(s, vlen_field::kLockCount, count);
    } else {
        std::memset(s->header + vlen_field::kLockTable, 0, kVlenLockEntries * 6);
        vlen_put16(s, vlen_field::kLockCount, 0);
    }
    int16_t count = vlen_get16(s, vlen_field::kOpenCount);
    vlen_put16(s, vlen_field::kOpenCount, static_cast<int16_t>(count > 0 ? count - 1 : 0));
    vlen_put16(s, vlen_field::kExclusiveOwner, 0);
    // The journal file kept beside the store between changes goes (nobody holds it open outside a change).
    journal_remove(&s->journal);
    // The close's write-back also ends a lock held for an outer series of operations.
    if (vlmu_unlock_header(s, 1) < 0) return -1;
    close_handles(s);
    free_handle(s);
    return 0;
}

int vlen_flush(vlen_store* s) {
    if (self_check(s, fn::kClose) < 0) return -1;
    if (read_only(s) || shared(s)) return 0;
    int taken = vlmu_lock_header(s);
    if (taken < 0) return mu_set_error(kSource, fn::kClose, dbcode::kLockRefused, __LINE__);
    return vlmu_unlock_header(s, taken) < 0
               ? mu_set_error(kSource, fn::kClose, dbcode::kUnlockAfter, __LINE__)
               : 0;
}

int32_t vlen_next_recno(const vlen_store* s) {
    int32_t head = vlen_get32(s, vlen_field::kFreedHead);
    if (head != 0) return head;
    int32_t high = highest_of(s);
    return high < std::numeric_limits<int32_t>::max() ? high + 1 : -1;
}

int vlen_free_recno(vlen_store* s, int32_t recno) {
    vlen_dir_entry e{vlen_get32(s, vlen_field::kFreedHead), 0};
    if (vlen_write_dir(s, recno, &e) < 0) return -1;
    vlen_put32(s, vlen_field::kFreedHead, recno);
    vlen_put32(s, vlen_field::kFreedCount, vlen_get32(s, vlen_field::kFreedCount) + 1);
    return 0;
}

namespace {

// The end of a change of new_recno, write or delete: the header's write-back (a failure undoes the change
// and gives the lock up: -1 with 16), then the flush asked for by mode bit 0x08.
int end_change(vlen_store* s, int taken, int function) {
    if (vlmu_unlock_header(s, taken) < 0)
        return mu_set_error(kSource, function, dbcode::kUnlockAfter, __LINE__);
    if ((s->mode & kVlenFlushEach) && vlen_flush(s) < 0) return -1;
    return 0;
}

} // namespace

int32_t vlen_new_recno(vlen_store* s) {
    if (self_check(s, 0) < 0) return -1;
    if (read_only(s)) return 0;
    int taken = vlmu_lock_header(s);
    if (taken < 0) return mu_set_error(kSource, fn::kNone, dbcode::kLockRefused, __LINE__);
    Snapshot snap(s);
    int32_t n = vlen_next_recno(s);
    if (n < 0) return fail_change(s, taken, snap, fn::kNewRecno, dbcode::kArgument, __LINE__);
    if (n == vlen_get32(s, vlen_field::kFreedHead)) {
        vlen_dir_entry e{};
        if (vlen_read_dir(s, n, &e) < 0)
            return fail_change(s, taken, snap, fn::kNewRecno, dbcode::kPassedOn, __LINE__);
        if (e.stored != 0 || e.offset < 0 || e.offset > highest_of(s) || e.offset == n)
            return fail_change(s, taken, snap, fn::kNewRecno, dbcode::kStoreDamaged, __LINE__);
        vlen_put32(s, vlen_field::kFreedHead, e.offset);
        vlen_put32(s, vlen_field::kFreedCount, vlen_get32(s, vlen_field::kFreedCount) - 1);
        if ((e.offset == 0) != (vlen_get32(s, vlen_field::kFreedCount) == 0))
            return fail_change(s, taken, snap, fn::kNewRecno, dbcode::kStoreDamaged, __LINE__);
    }
    vlen_dir_entry fresh{0, 0};
    if (vlen_write_dir(s, n, &fresh) < 0)
        return fail_change(s, taken, snap, fn::kNewRecno, dbcode::kPassedOn, __LINE__);
    if (end_change(s, taken, fn::kNewRecno) < 0) return -1;
    return n;
}

int vlen_write(vlen_store* s, int32_t recno, const void* data, int len) {
    if (self_check(s, 0) < 0) return -1;
    if (read_only(s)) return 0;
    if (len < 0 || (len > 0 && !data)) return mu_set_error(kSource, fn::kWrite, dbcode::kArgument, __LINE__);
    int stored = len + 2;
    if (stored > maximum_of(s)) return mu_set_error(kSource, fn::kWrite, dbcode::kTooLong, __LINE__);
    int taken = vlmu_lock_header(s);
    if (taken < 0) return mu_set_error(kSource, fn::kWrite, dbcode::kLockRefused, __LINE__);
    Snapshot snap(s);
    if (recno < 1 || recno > highest_of(s))
        return fail_change(s, taken, snap, fn::kWrite, dbcode::kArgument, __LINE__);
    if (shared(s) && vlmu_check_record(s, recno) != 0)
        return fail_change(s, taken, snap, fn::kWrite, dbcode::kRecordLocked, __LINE__);
    vlen_dir_entry old{};
    if (vlen_read_dir(s, recno, &old) < 0)
        return fail_change(s, taken, snap, fn::kWrite, dbcode::kPassedOn, __LINE__);
    // A freed number is not written: its entry carries the freed list.
    if (old.stored == 0 && (old.offset != 0 || recno == vlen_get32(s, vlen_field::kFreedHead)))
        return fail_change(s, taken, snap, fn::kWrite, dbcode::kArgument, __LINE__);

    int size = class_size(s, stored);
    if (old.stored == stored) {
        // In place: when nothing else was written in this change and the header stays as it is, the area's
        // write is the whole change, and needs no journal when it lies within one page.
        bool alone = !journal_changing(&s->journal) && !(s->mode & kVlenLockOnRead) &&
                     std::memcmp(s->header, s->locked_header, kVlenHeaderSize) == 0;
        if (!alone && cached_area(s, old.offset, size) && presave_area(s, old.offset, size) < 0)
            return fail_change(s, taken, snap, fn::kWrite, dbcode::kPassedOn, __LINE__);
        if (write_area(s, old.offset, size, data, len, alone) < 0)
            return fail_change(s, taken, snap, fn::kWrite, dbcode::kPassedOn, __LINE__);
    } else if (old.stored != 0 && class_size(s, old.stored) == size) {
        if (presave_area(s, old.offset, size) < 0 || presave_dir(s, recno) < 0)
            return fail_change(s, taken, snap, fn::kWrite, dbcode::kPassedOn, __LINE__);
        if (write_area(s, old.offset, size, data, len) < 0)
            return fail_change(s, taken, snap, fn::kWrite, dbcode::kPassedOn, __LINE__);
        vlen_dir_entry e{old.offset, static_cast<int16_t>(stored)};
        if (vlen_write_dir(s, recno, &e) < 0)
            return fail_change(s, taken, snap, fn::kWrite, dbcode::kPassedOn, __LINE__);
    } else {
        if (presave_move(s, recno, stored, old) < 0)
            return fail_change(s, taken, snap, fn::kWrite, dbcode::kPassedOn, __LINE__);
        int32_t at = reclaim(s, stored);
        if (at < 0) return fail_change(s, taken, snap, fn::kWrite, dbcode::kPassedOn, __LINE__);
        if (write_area(s, at, size, data, len) < 0)
            return fail_change(s, taken, snap, fn::kWrite, dbcode::kPassedOn, __LINE__);
        vlen_dir_entry e{at, static_cast<int16_t>(stored)};
        if (vlen_write_dir(s, recno, &e) < 0)
            return fail_change(s, taken, snap, fn::kWrite, dbcode::kPassedOn, __LINE__);
        if (old.stored != 0 && chain_area(s, old.offset, old.stored) < 0)
            return fail_change(s, taken, snap, fn::kWrite, dbcode::kPassedOn, __LINE__);
    }
    if ((s->mode & kVlenLockOnRead) && vlmu_unlock_record(s, recno) < 0)
        return fail_change(s, taken, snap, fn::kWrite, dbcode::kPassedOn, __LINE__);
    if (end_change(s, taken, fn::kWrite) < 0) return -1;
    return len;
}

int vlen_read(vlen_store* s, int32_t recno, void* buf, int max_len) {
    if (self_check(s, 0) < 0) return -1;
    if (max_len < 0) return mu_set_error(kSource, fn::kRead, dbcode::kArgument, __LINE__);
    if (recno < 1 || recno > highest_of(s)) return 0;
    int taken = 0;
    if (shared(s)) {
        taken = vlmu_lock_header(s);
        if (taken < 0) return mu_set_error(kSource, fn::kRead, dbcode::kLockRefused, __LINE__);
        if (recno > highest_of(s)) {
            vlmu_release_header(s, taken);
            return 0;
        }
    }
    vlen_dir_entry e{};
    if (vlen_read_dir(s, recno, &e) < 0)
        return vlmu_fail(s, taken, kSource, fn::kRead, dbcode::kPassedOn, __LINE__);
    if (e.stored == 0) {
        vlmu_release_header(s, taken);
        return 0;
    }
    int length = e.stored - 2;
    if (buf) {
        if (max_len != 0 && max_len < length) length = max_len;
        // Under the lock the area is read whole and kept: a change of the record overwrites it next.
        const int size = class_size(s, e.stored);
        bool whole = false;
        if (s->header_locked) {
            s->area_raw.resize(static_cast<std::size_t>(size));
            whole = dos::read_at(s->store, e.offset, s->area_raw.data(), s->area_raw.size()) == size;
            s->area_offset = e.offset;
            s->area_epoch = whole ? s->lock_epoch : s->lock_epoch - 1;
            if (whole) std::memcpy(buf, s->area_raw.data() + 2, static_cast<std::size_t>(length));
        }
        if (!whole && dos::read_at(s->store, static_cast<int64_t>(e.offset) + 2, buf, length) != length)
            return vlmu_fail(s, taken, kSource, fn::kRead, dbcode::kShortRead, __LINE__);
    }
    if (s->mode & kVlenLockOnRead) {
        if (vlmu_lock_record(s, recno) != 0)
            return vlmu_fail(s, taken, kSource, fn::kRead, dbcode::kRecordLocked, __LINE__);
        // A lock whose write-back fails is undone with it: the record is not locked.
        if (vlmu_unlock_header(s, taken) < 0)
            return mu_set_error(kSource, fn::kRead, dbcode::kUnlockAfter, __LINE__);
    } else {
        vlmu_release_header(s, taken);
    }
    return length;
}

int vlen_presave_delete(vlen_store* s, int32_t recno) {
    if (self_check(s, 0) < 0 || !s->header_locked) return -1;
    vlen_dir_entry e{};
    if (vlen_read_dir(s, recno, &e) < 0) return -1;
    return e.stored == 0 ? 0 : presave_delete(s, recno, e);
}

int vlen_delete(vlen_store* s, int32_t recno) {
    if (self_check(s, 0) < 0) return -1;
    if (read_only(s)) return 0;
    int taken = vlmu_lock_header(s);
    if (taken < 0) return mu_set_error(kSource, fn::kDelete, dbcode::kLockRefused, __LINE__);
    Snapshot snap(s);
    if (shared(s) && vlmu_unlock_record(s, recno) != 0)
        return fail_change(s, taken, snap, fn::kDelete, dbcode::kRecordLocked, __LINE__);
    if (recno < 1 || recno > highest_of(s)) {
        vlmu_release_header(s, taken);
        return 0;
    }
    vlen_dir_entry e{};
    if (vlen_read_dir(s, recno, &e) < 0)
        return fail_change(s, taken, snap, fn::kDelete, dbcode::kPassedOn, __LINE__);
    if (e.stored == 0) {
        vlmu_release_header(s, taken);
        return 0;
    }
    if (presave_delete(s, recno, e) < 0)
        return fail_change(s, taken, snap, fn::kDelete, dbcode::kPassedOn, __LINE__);
    if (vlen_free_recno(s, recno) < 0)
        return fail_change(s, taken, snap, fn::kDelete, dbcode::kPassedOn, __LINE__);
    if (chain_area(s, e.offset, e.stored) < 0)
        return fail_change(s, taken, snap, fn::kDelete, dbcode::kPassedOn, __LINE__);
    if (end_change(s, taken, fn::kDelete) < 0) return -1;
    return e.stored - 2;
}

int vlen_read_user(vlen_store* s, void* buf) {
    if (self_check(s, 0) < 0) return -1;
    if (!buf) return mu_set_error(kSource, fn::kReadUser, dbcode::kArgument, __LINE__);
    int taken = 0;
    if (shared(s)) {
        taken = vlmu_lock_header(s);
        if (taken < 0) return mu_set_error(kSource, fn::kReadUser, dbcode::kLockRefused, __LINE__);
    }
    int size = user_size_of(s);
    if (dos::read_at(s->store, kStoreUserOffset, buf, size) != size) {
        vlmu_release_header(s, taken);
        return -1;
    }
    if (shared(s)) vlmu_unlock_header(s, taken);
    return size;
}

int vlen_write_user(vlen_store* s, const void* buf) {
    if (self_check(s, 0) < 0) return -1;
    if (!buf) return mu_set_error(kSource, fn::kWriteUser, dbcode::kArgument, __LINE__);
    if (read_only(s)) return mu_set_error(kSource, fn::kWriteUser, dbcode::kReadOnly, __LINE__);
    // A change: the lock in every mode.
    int taken = vlmu_lock_header(s);
    if (taken < 0) return mu_set_error(kSource, fn::kWriteUser, dbcode::kLockRefused, __LINE__);
    int size = user_size_of(s);
    if (write_store(s, kStoreUserOffset, buf, size) != size) {
        vlmu_release_header(s, taken);
        return -1;
    }
    if (vlmu_unlock_header(s, taken) < 0)
        return mu_set_error(kSource, fn::kWriteUser, dbcode::kUnlockAfter, __LINE__);
    return size;
}

int32_t vlen_count(const vlen_store* s) {
    if (!s) return -1;
    return highest_of(s) - vlen_get32(s, vlen_field::kFreedCount);
}

vlen_info_record* vlen_info(vlen_store* s, vlen_info_record* rec) {
    if (!s) return nullptr;
    if (shared(s)) {
        int taken = vlmu_lock_header(s);
        if (taken < 0) {
            mu_set_error(kSource, fn::kInfo, dbcode::kLockRefused, __LINE__);
            return nullptr;
        }
        vlmu_release_header(s, taken);
    }
    if (!rec) {
        rec = new (std::nothrow) vlen_info_record{};
        if (!rec) {
            mu_set_error(kSource, fn::kInfo, dbcode::kMemory, __LINE__);
            return nullptr;
        }
    }
    rec->minimum = static_cast<int16_t>(minimum_of(s));
    rec->maximum = static_cast<int16_t>(maximum_of(s));
    rec->step = static_cast<int16_t>(step_of(s));
    rec->highest = highest_of(s);
    rec->freed_count = vlen_get32(s, vlen_field::kFreedCount);
    rec->delete_heap = vlen_get32(s, vlen_field::kDeleteHeap);
    rec->end_of_data = end_of(s);
    rec->mode = static_cast<int16_t>(s->mode);
    rec->lock_count = vlen_get16(s, vlen_field::kLockCount);
    rec->open_count = vlen_get16(s, vlen_field::kOpenCount);
    return rec;
}

int vlen_write_header(vlen_store* s, int clean) {
    if (read_only(s)) return 0;
    vlen_put16(s, vlen_field::kMark, clean ? kVlenMarkClean : kVlenMarkChanged);
    if (write_map(s, 0, s->header, kVlenHeaderSize) != kVlenHeaderSize)
        return mu_set_error(kSource, fn::kWriteHeader, dbcode::kShortWrite, __LINE__);
    return 0;
}

int vlen_write_header_end(vlen_store* s) {
    if (read_only(s)) return 0;
    vlen_put16(s, vlen_field::kMark, kVlenMarkClean);
    if (journal_finish(&s->journal, kVlenMapFile, 0, s->header, kVlenHeaderSize) != kVlenHeaderSize)
        return mu_set_error(kSource, fn::kWriteHeader, dbcode::kShortWrite, __LINE__);
    return 0;
}

int vlen_read_header(vlen_store* s) {
    if (dos::read_at(s->map, 0, s->header, kVlenHeaderSize) != kVlenHeaderSize)
        return mu_set_error(kSource, fn::kReadHeader, dbcode::kShortRead, __LINE__);
    if (!header_sane(s)) return mu_set_error(kSource, fn::kReadHeader, dbcode::kStoreDamaged, __LINE__);
    return 0;
}

int64_t vlen_seek_dir(const vlen_store* s, int32_t recno) {
    if (recno < 1) return mu_set_error(kSource, fn::kSeekDir, dbcode::kSeek, __LINE__);
    return static_cast<int64_t>(vlen_get32(s, vlen_field::kDirBase)) + 6 * static_cast<int64_t>(recno - 1);
}

int vlen_read_dir(vlen_store* s, int32_t recno, vlen_dir_entry* entry) {
    *entry = vlen_dir_entry{0, 0};
    if (recno < 1 || recno > highest_of(s)) return 0;
    int64_t at = vlen_seek_dir(s, recno);
    if (at < 0) return -1;
    uint8_t raw[6];
    if (cached_dir(s, recno)) {
        std::memcpy(raw, s->dir_raw, sizeof raw);
    } else {
        if (dos::read_at(s->map, at, raw, sizeof raw) != 6)
            return mu_set_error(kSource, fn::kReadDir, dbcode::kShortRead, __LINE__);
        keep_dir(s, recno, raw);
    }
    vlen_dir_entry e{db_get32(raw), db_get16(raw + 4)};
    if (e.stored < 0 || e.stored == 1 || e.stored > maximum_of(s))
        return mu_set_error(kSource, fn::kReadDir, dbcode::kStoreDamaged, __LINE__);
    if (e.stored >= 2 && !area_in_range(s, e.offset, class_size(s, e.stored)))
        return mu_set_error(kSource, fn::kReadDir, dbcode::kStoreDamaged, __LINE__);
    *entry = e;
    return 0;
}

int vlen_write_dir(vlen_store* s, int32_t recno, const vlen_dir_entry* entry) {
    int64_t at = vlen_seek_dir(s, recno);
    if (at < 0) return -1;
    uint8_t raw[6];
    db_put32(raw, entry->offset);
    db_put16(raw + 4, entry->stored);
    s->dir_epoch = s->lock_epoch - 1; // not known while the write is under way
    if (write_map(s, at, raw, sizeof raw) != 6)
        return mu_set_error(kSource, fn::kWriteDir, dbcode::kShortWrite, __LINE__);
    keep_dir(s, recno, raw);
    if (recno > highest_of(s)) vlen_put32(s, vlen_field::kHighest, highest_of(s) + 1);
    return 0;
}

int64_t vlen_seek_head(const vlen_store* s, int size) {
    int c = vlen_round_size(s, size);
    if (c > maximum_of(s)) return mu_set_error(kSource, fn::kSeekHead, dbcode::kSeek, __LINE__);
    int index = (c - minimum_of(s)) / step_of(s);
    return kVlenHeaderSize + 4 * static_cast<int64_t>(index);
}

namespace {

// The kept head at offset at under the lock held now, or null.
vlen_store::KeptHead* kept_head(vlen_store* s, int64_t at) {
    if (!s->header_locked) return nullptr;
    for (vlen_store::KeptHead& h : s->heads)
        if (h.epoch == s->lock_epoch && h.at == at) return &h;
    return nullptr;
}

void keep_head(vlen_store* s, int64_t at, const uint8_t* raw) {
    if (!s->header_locked) return;
    vlen_store::KeptHead* h = kept_head(s, at);
    if (h == nullptr) {
        h = &s->heads[s->next_head];
        s->next_head = (s->next_head + 1) % 2;
    }
    h->at = at;
    std::memcpy(h->raw, raw, sizeof h->raw);
    h->epoch = s->lock_epoch;
}

} // namespace

int vlen_read_head(vlen_store* s, int size, int32_t* head) {
    int64_t at = vlen_seek_head(s, size);
    if (at < 0) return -1;
    uint8_t raw[4];
    if (const vlen_store::KeptHead* h = kept_head(s, at)) {
        std::memcpy(raw, h->raw, sizeof raw);
    } else {
        if (dos::read_at(s->map, at, raw, sizeof raw) != 4)
            return mu_set_error(kSource, fn::kReadHead, dbcode::kShortRead, __LINE__);
        keep_head(s, at, raw);
    }
    int32_t value = db_get32(raw);
    if (value != 0 && !area_in_range(s, value, vlen_round_size(s, size)))
        return mu_set_error(kSource, fn::kReadHead, dbcode::kStoreDamaged, __LINE__);
    *head = value;
    return 0;
}

int vlen_write_head(vlen_store* s, int size, int32_t head) {
    int64_t at = vlen_seek_head(s, size);
    if (at < 0) return -1;
    uint8_t raw[4];
    db_put32(raw, head);
    // Not known while the write is under way.
    if (vlen_store::KeptHead* h = kept_head(s, at)) h->epoch = s->lock_epoch - 1;
    if (write_map(s, at, raw, sizeof raw) != 4)
        return mu_set_error(kSource, fn::kWriteHead, dbcode::kShortWrite, __LINE__);
    keep_head(s, at, raw);
    return 0;
}

int32_t vlen_read_link(vlen_store* s, int32_t offset) {
    int16_t stored = 0;
    int32_t link = 0;
    uint8_t size_field[2];
    if (offset < data_start(s) || dos::read_at(s->store, offset, size_field, 2) != 2)
        return mu_set_error(kSource, fn::kReadLink, dbcode::kShortRead, __LINE__);
    if (read_mark(s, offset, vlen_round_size(s, db_get16(size_field)), &stored, &link) < 0) return -1;
    return link;
}

int vlen_free_area(vlen_store* s, int32_t offset, int32_t link, int stored) {
    uint8_t mark[kFreedMarkSize];
    db_put16(mark, static_cast<int16_t>(stored));
    std::memcpy(mark + 2, kDeleteMark, sizeof kDeleteMark);
    db_put32(mark + 7, link);
    if (write_store(s, offset, mark, sizeof mark) != kFreedMarkSize)
        return mu_set_error(kSource, fn::kFreeArea, dbcode::kShortWrite, __LINE__);
    return 0;
}

int32_t vlen_reclaim(vlen_store* s, int stored) {
    return reclaim(s, stored);
}
