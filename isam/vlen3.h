// Variable-length record store: numbered records of varying length in two files, NAME.mp (map) and NAME.st
// (store). Record numbers are handed out and reused; freed areas are reused per size class. Several running
// copies share a store through the header lock and the record lock table of vlmu.
//
// Every operation returns -1 (or a null handle) on failure and leaves the cause in the library's error record
// under the module name "vlen3.cpp". Integers in both files are little-endian.
//
// Size classes: every area has a size that is a class: a multiple of the step between the minimum and the
// maximum. A record's stored length is its data length + 2; vlen_round_size maps it to its class.
//
// NAME.mp: a 234-byte header, then one free-chain head per class, then the directory.
//
//   offset size field
//        0    4 magic 310
//        4    4 highest record number given out so far
//        8    4 head of the list of freed record numbers (0 = empty)
//       12    4 number of freed record numbers
//       16    4 end of data: offset in NAME.st where the next new area is appended
//       20    4 delete-heap bytes: total class size of all freed areas on the chains
//       24    2 header mark: 42 closed cleanly, 38 while a change is under way
//       26    4 reserved, 0
//       30    2 minimum size (smallest class)
//       32    2 maximum size (largest class)
//       34    2 size step
//       36    4 directory base: ((maximum - minimum + 1) / step + 1) * 4 + 234
//       40    2 user-area size
//       42    4 record serial counter (kept for the indexed layer; the store never changes it)
//       46    2 reserved; 0 after vlmu_reset
//       48    2 open count (a copy that died without closing stays counted: nothing relies on the count
//                 but the last closer's clearing of the lock table, and the entries of copies that no longer
//                 run are passed over by every use)
//       50    2 exclusive owner (owner id, 0 = none)
//       52    2 lock count
//       54  180 lock table: 30 entries of {int32 record number, int16 owner id}
//
//   From offset 234: one int32 per class (minimum, minimum + step, ..., maximum): the NAME.st offset of the
//   first freed area of that class, 0 = none.
//   Directory: the entry of record n (n >= 1) at directory base + 6 * (n - 1): {int32 area offset, int16
//   stored length}. Given out but never written: {0, 0}; freed: {next freed number, 0}.
//
// NAME.st: offset 0: int16 {minimum, maximum, step}; offset 6: the user area; then the areas in the order
// they were appended. A live area: int16 class size, the data, spare bytes up to the class size. A freed area
// begins with int16 stored length, "\033del\033", int32 offset of the next freed area of its class.
//
// Every change (a new number, a write, a delete, the user area, a switch of mode, a record lock, open and
// close) holds the header lock from its first write to its end, in every mode, and writes through the
// store's journal (journal.h). It ends with the header's write-back: from then on it is whole. A change that
// fails is undone as a whole by the call that took the lock (or, inside an indexed database's change, by the
// database's change); a change cut short by the death of its process is played back by the next copy that
// takes the lock, and the store is as it was before that change. A failed write-back is a failed change: it
// is undone, the lock given up and -1 returned (kUnlockAfter).
#pragma once

#include <cstdint>
#include <vector>

#include "isam/journal.h"
#include "platform/dos/dos.h"

constexpr int kVlenHeaderSize = 234;
constexpr int kVlenMaxArea = 32767; // the largest area a size field (int16) can give
constexpr int kVlenLockEntries = 30;
constexpr int32_t kVlenMagic = 310;
constexpr int16_t kVlenMarkClean = 42;
constexpr int16_t kVlenMarkChanged = 38;

// Header field offsets in the map file (see the table above).
namespace vlen_field {
constexpr int kMagic = 0;
constexpr int kHighest = 4;
constexpr int kFreedHead = 8;
constexpr int kFreedCount = 12;
constexpr int kEndOfData = 16;
constexpr int kDeleteHeap = 20;
constexpr int kMark = 24;
constexpr int kMinimum = 30;
constexpr int kMaximum = 32;
constexpr int kStep = 34;
constexpr int kDirBase = 36;
constexpr int kUserSize = 40;
constexpr int kSerial = 42;
constexpr int kReserved46 = 46;
constexpr int kOpenCount = 48;
constexpr int kExclusiveOwner = 50;
constexpr int kLockCount = 52;
constexpr int kLockTable = 54;
} // namespace vlen_field

// Mode word bits.
constexpr uint16_t kVlenReadWrite = 0x01;
constexpr uint16_t kVlenReadOnly = 0x02;
constexpr uint16_t kVlenHeaderAlways = 0x04;
constexpr uint16_t kVlenFlushEach = 0x08;
constexpr uint16_t kVlenLockOnRead = 0x10;
constexpr uint16_t kVlenExclusive = 0x40;
constexpr uint16_t kVlenShared = 0x80;

// Error codes: the library's (mu.h), kMapOpen to kBadHandle among them.

struct vlen_store {
    uint8_t header[kVlenHeaderSize]; // the map header, read and written whole
    vlen_store* self;                // equals the handle's own address while it is valid
    int16_t header_locked;           // 1 while this program holds the byte lock on NAME.mp
    int map;                         // handle of NAME.mp
    int store;                       // handle of NAME.st
    uint16_t mode;
    bool unclean;      // found with a mark other than 42: stays read-only whatever mode is set later
    DbJournal journal; // of NAME.mp (file 0) and NAME.st (file 1); an indexed database's index files join it
    uint8_t locked_header[kVlenHeaderSize]; // the header as NAME.mp held it when this copy took the lock
    uint32_t lock_epoch;                    // the times this copy took the header lock
    // The directory entry last read or written under the lock held now (taking of the lock lock_epoch): it
    // stands for the file's while the lock is held.
    int32_t dir_recno;
    uint8_t dir_raw[6];
    uint32_t dir_epoch;
    // Likewise the bytes of the area last read whole (a record read under the lock, which a change of the
    // record then overwrites), until the next write to NAME.st.
    int32_t area_offset;
    std::vector<uint8_t> area_raw;
    uint32_t area_epoch;
    // And the two class chain heads last read or written (their offsets in NAME.mp): a move reads the head
    // of the record's new class and of its old one, and writes both.
    struct KeptHead {
        int64_t at;
        uint8_t raw[4];
        uint32_t epoch;
    };
    KeptHead heads[2];
    int next_head; // the place the next head read goes to
    // And the mark of the freed area that a move's journal read whole before it takes the area, until the
    // next write to NAME.st.
    int32_t mark_offset;
    uint8_t mark_raw[11];
    uint32_t mark_epoch;
};

constexpr int kVlenMapFile = 0;   // NAME.mp's number in the store's journal
constexpr int kVlenStoreFile = 1; // NAME.st's

struct vlen_info_record {
    int16_t minimum;
    int16_t maximum;
    int16_t step;
    int32_t highest;
    int32_t freed_count;
    int32_t delete_heap;
    int32_t end_of_data;
    int16_t mode;
    int16_t lock_count;
    int16_t open_count;
};

// Directory entry of one record number.
struct vlen_dir_entry {
    int32_t offset;
    int16_t stored; // data length + 2; 0 = no data
};

// Little-endian access to the header image.
int32_t vlen_get32(const vlen_store* s, int offset);
int16_t vlen_get16(const vlen_store* s, int offset);
void vlen_put32(vlen_store* s, int offset, int32_t value);
void vlen_put16(vlen_store* s, int offset, int16_t value);

// Creates NAME.mp and NAME.st, closed and clean. The limits are corrected: maximum + 2; a minimum below 9
// becomes 11; a maximum below the minimum or above 30000 becomes 10000; a step of 0 or above 1024 becomes 10;
// the minimum is raised to a multiple of the step (and to at least 11, so that a freed area's mark fits), the
// maximum to its class. An existing NAME.st (without its NAME.mp) is truncated. 0; -1 with kExists (a store
// of that name exists), kLockRefused (another copy is at work on NAME.mp), kMemory, kCreate, kShortWrite,
// kHeads, kArgument (negative user-area size).
//
// The making is one change: NAME.mp is made exclusively (two copies making one name never share a file) and
// held locked, both files are recorded in its journal as made by the change, and NAME.mp's header is its
// last write. A making that fails removes what it made; one cut short by the death of its process leaves its
// journal, whose playback (by the next copy that opens or makes the store) removes what it made. An empty
// NAME.mp that nobody holds is taken over: a making that died before its first write left it.
int vlen_create(const char* name, int minimum, int maximum, int step, int user_size);

// vlen_create in steps, so that a caller can make further files within the same change (isamv3 makes the
// index file so, joined to the store's journal): vlen_begin_create makes both files but for NAME.mp's
// header, with the user area given (null: zeros), and returns the handle, locked, or null (codes as
// vlen_create); vlen_end_create writes the header, the change's last write, and closes and frees the handle
// (0, or -1: the making is undone); vlen_abort_create undoes the making (every file it made is removed) and
// frees the handle.
vlen_store* vlen_begin_create(const char* name, int minimum, int maximum, int step, int user_size,
                              const void* user_area);
int vlen_end_create(vlen_store* s);
void vlen_abort_create(vlen_store* s);

// What a change cut short left of a store that cannot be opened goes, when no copy holds NAME.mp's lock: a
// journal left beside it is played back (a making that died: what it made is removed), an empty NAME.mp (a
// making that died before its first write) is removed. 1 something was done, 0 nothing to do, -1 failed
// (kLockRefused: another copy holds the lock).
int vlen_recover(const char* name);

// Opens a store; a change cut short is played back first (whatever the mode). Mode bits without 0x80 and 0x40
// get 0x80 (shared); with 0x40 (and not read-only) this copy is recorded as the store's exclusive owner,
// refused while other running copies hold record locks (kLockRefused) or the store exclusively (kExclusive).
// A store whose header mark is not 42 (left so by a program that kept no journal) opens read-only
// (kStoreUnclean recorded). Null with kMemory, kMapOpen, kStoreOpen, kLockRefused, kExclusive, kReread,
// kStoreDamaged (damaged header).
vlen_store* vlen_open(const char* name, int mode);

// Mode 0: the mode word. 0x80 on an exclusive store: back to shared, result 0. 0x40 on a shared store: to
// exclusive, result the new mode word. Otherwise the mode word keeps its 0x80 and takes the bits. -1 with
// kArgument (bad bits), kExclusive (another exclusive owner), kLockRefused (lock refused, write-back failed,
// another owner holds locks).
int vlen_set_mode(vlen_store* s, int mode);
int vlen_mode(const vlen_store* s);

// 0, and the handle is freed; -1 when the lock cannot be had or the header cannot be written back (the
// store stays open).
int vlen_close(vlen_store* s);
// Writes the header with mark 42 unless the store is read-only or shared. 0 or -1.
int vlen_flush(vlen_store* s);

// A new record number (freed numbers first, newest first); 0 when read-only; -1 on failure (kUnlockAfter:
// the write-back failed).
int32_t vlen_new_recno(vlen_store* s);
// Writes the record's data; returns len, 0 when read-only, -1 with kTooLong, kRecordLocked (locked by
// another owner), kArgument (number not given out, or freed), kSeek, kShortRead, kShortWrite, kLockRefused,
// kUnlockAfter, kStoreDamaged.
int vlen_write(vlen_store* s, int32_t recno, const void* data, int len);
// Reads at most max_len bytes (0 = no limit) of the record's data into buf; with a null buf returns the data
// length. 0 for a number out of range or without data; -1 on failure (kRecordLocked when reading with record
// locks and another owner holds the record).
int vlen_read(vlen_store* s, int32_t recno, void* buf, int max_len);
// Deletes the record: the data length it had, 0 when it had none or the store is read-only, -1 on failure
// (kRecordLocked when another owner holds its lock, kUnlockAfter the write-back failed).
int vlen_delete(vlen_store* s, int32_t recno);

// For a caller that holds the lock and is about to delete the record within a change of its own (isamv3):
// saves in the journal what vlen_delete of it will overwrite, so that the change's journal is written once.
// 0, or -1.
int vlen_presave_delete(vlen_store* s, int32_t recno);

// The user area (user-area size bytes). The size, or -1; writing a read-only store gives -1 with kReadOnly.
int vlen_read_user(vlen_store* s, void* buf);
int vlen_write_user(vlen_store* s, const void* buf);

// Highest record number minus the freed ones, from the header as last read.
int32_t vlen_count(const vlen_store* s);
// Fills rec (a new record when null; the caller deletes it); null on failure.
vlen_info_record* vlen_info(vlen_store* s, vlen_info_record* rec);

// Internal steps, exposed for the indexed layer and the tests.
int vlen_write_header(vlen_store* s, int clean);
// The header with mark 42 as the last write of the change under way, which then ends (journal_finish); 0, or
// -1 with kShortWrite (the change is then undone).
int vlen_write_header_end(vlen_store* s);
int vlen_read_header(vlen_store* s);
int64_t vlen_seek_dir(const vlen_store* s, int32_t recno);
int vlen_read_dir(vlen_store* s, int32_t recno, vlen_dir_entry* entry);
int vlen_write_dir(vlen_store* s, int32_t recno, const vlen_dir_entry* entry);
int64_t vlen_seek_head(const vlen_store* s, int size);
int vlen_read_head(vlen_store* s, int size, int32_t* head);
int vlen_write_head(vlen_store* s, int size, int32_t head);
int32_t vlen_read_link(vlen_store* s, int32_t offset);
int vlen_free_area(vlen_store* s, int32_t offset, int32_t link, int stored);
int32_t vlen_reclaim(vlen_store* s, int stored);
int32_t vlen_next_recno(const vlen_store* s);
int vlen_free_recno(vlen_store* s, int32_t recno);
int vlen_round_size(const vlen_store* s, int size);
// True when the handle passes its self-check (no error is recorded).
bool vlen_valid(const vlen_store* s);
