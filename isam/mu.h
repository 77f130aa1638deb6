// mu: what every module of the record database shares, and the multi-user protocol of the
// fixed-length block files (flen3).
//
// Conventions of the whole library
// - A function that returns a count, a size, a number or 0 for success returns -1 for failure; a
//   function that returns a pointer returns null for failure. Record number 0 means "none" and is a
//   normal result, not a failure.
// - Every failure is reported with mu_set_error(source, function id, code, line). A function that
//   fails because a function it called failed reports code 0, which leaves the deeper cause in the
//   error record. Source is the file name of the reporting module's source ("flen3.cpp",
//   "btreev33.cpp", "mu.cpp", "vlen3.cpp", ...); the line is __LINE__ of the report. Codes are the
//   named ones of namespace dbcode below; the header contracts name them (kMemory for dbcode::kMemory).
// - Function ids: flen3 100-125, btreev33 200-229, mu 230-233, isamv3 300-343, ismu 340,
//   vlen3 400-418 and 425-427, vlmu 423, 424, 428.
// - Functions that take the header lock for their own work release it on every path before they
//   return; mu_fail releases and reports in one step.
//
// Owner ids: mu_owner() is this running copy's id, 1..32767, unique among the copies running on the
// machine (platform/dos). It is written into headers as exclusive owner and in lock-table entries.
// An entry or an exclusive ownership whose owner no longer runs (mu_owner_running false) counts as
// free: the header lock clears such an exclusive owner, a record lock replaces such an entry, a write
// or an unlock of such a record goes ahead. When no id can be had, mu_owner() is 0 and every byte
// lock (so every header lock) is refused.
//
// Lock table (in the headers of the block files and of the variable-length store): 30 entries of
// 6 bytes at the table's start, {record number: int32 LE, owner id: int16 LE}; the first `count`
// entries are in use, in no particular order. The table functions take the table's bytes and its
// count in host form (the caller loads and stores the count field); a count outside 0..30 is taken
// as clamped to that range.
#pragma once

#include <cstdint>

struct FlenDesc;

// The error record -------------------------------------------------------------------------------

// One per program: the last failure reported with a code other than 0. All fields start as 0
// (null source). Never cleared.
struct MuError {
    const char* source;
    int16_t function;
    int16_t code;
    int16_t line;
};
extern MuError mu_error;

// Error codes of the whole library.
namespace dbcode {
constexpr int kPassedOn = 0;        // a called function failed; its cause stays in the record
constexpr int kSeek = 1;            // seeking failed
constexpr int kShortRead = 2;       // a read returned fewer bytes than asked for
constexpr int kReread = 3;          // rereading the header under the lock (or read-only) failed
constexpr int kWriteBack = 4;       // writing the header back when unlocking failed
constexpr int kShortWrite = 5;      // a write wrote fewer bytes than asked for
constexpr int kMemory = 6;          // out of memory
constexpr int kCreate = 7;          // creating a file failed
constexpr int kOpen = 8;            // opening a file failed
constexpr int kClose = 9;           // closing a file failed
constexpr int kExists = 10;         // the file to be created exists already
constexpr int kNoDatabase = 11;     // neither data file nor store exists
constexpr int kLockRefused = 13;    // a lock was refused (10 tries of the header lock, ...)
constexpr int kLockRelease = 14;    // releasing the header after a granted record lock failed
constexpr int kRecordLocked = 15;   // the record is locked by another owner
constexpr int kUnlockAfter = 16;    // writing back and releasing the header after an operation failed
constexpr int kTableFull = 18;      // the lock table is full (30 entries)
constexpr int kExclusive = 19;      // the file is held exclusively by another owner
constexpr int kArgument = 20;       // an argument is out of range (mode, order, size, descriptor kind)
constexpr int kReadOnly = 21;       // the operation changes a file open read-only
constexpr int kBadMark = 22;        // the first mark is not 310 (recorded; the open goes on)
constexpr int kWalk = 23;           // a B-tree walk failed
constexpr int kUserWrite = 101;     // writing a new data file's zeroed user area failed
constexpr int kNodeBuffers = 105;   // setting up a tree's node buffers at its opening failed
constexpr int kHeaderWrite = 115;   // writing a new data file's header failed
constexpr int kDescriptors = 117;   // allocating the descriptors of a new file failed
constexpr int kNoFile = 126;        // the file to be opened does not exist
constexpr int kNotMain = 127;       // the descriptor is not its file's main descriptor
constexpr int kNotData = 128;       // the file is not a data file
constexpr int kUserReadOnly = 129;  // the file is open read-only (user-area write, freeing a slot)
constexpr int kNoTreeSlot = 131;    // the index file has no free tree slot
constexpr int kKeyTooLong = 135;    // a key, with its serial, is longer than 100 bytes
constexpr int kShortHeader = 137;   // none of 10 reads of the first 250 bytes returned 250 bytes
constexpr int kOpenMemory = 138;    // out of memory while opening
constexpr int kUnclean = 142;       // the header mark is not 42; the file is opened read-only
constexpr int kKeyType = 143;       // key type 2 cannot be used for a tree
constexpr int kBadHeader = 144;     // a block file's header is damaged (counts, sizes, shapes)
constexpr int kNodePlaces = 236;    // all 20 node places in use, or a tree deeper than 10 levels
constexpr int kEmptyTree = 238;     // the tree is empty
constexpr int kBadNode = 239;       // a tree node is damaged (count, offset or child out of range)
constexpr int kBadPart = 344;       // a key part lies outside the record, or a key list is malformed
constexpr int kBadCount = 345;      // a key list has no key or more than 10
constexpr int kNoRoom = 346;        // there is no room for another index
constexpr int kNoCurrent = 348;     // there is no current record
constexpr int kNotRead = 349;       // the current record has not been read
constexpr int kBadIndex = 351;      // the index number is out of range
constexpr int kOtherRecord = 352;   // an index entry does not match its record
constexpr int kOldKeyMissing = 354; // the old key's entry is missing (replacing a key)
constexpr int kPutBack = 355;       // putting the old key back failed (replacing a key)
constexpr int kDuplicate = 357;     // the key exists already in an index without duplicates; undone
constexpr int kNoAdded = 358;       // there is no added index
constexpr int kWrongKind = 359;     // an operation of the other kind of database (fixed or variable)
constexpr int kCounts = 362;        // an index holds another number of entries than the data part records
constexpr int kMapOpen = 432;       // opening a store's map file failed
constexpr int kStoreOpen = 433;     // opening a store's data file failed
constexpr int kHeads = 434;         // writing the size-class heads of a new store failed
constexpr int kStoreUnclean = 435;  // the store was not closed cleanly; it is opened read-only
constexpr int kStoreDamaged = 436;  // a store's header field, directory entry or chain link fails its check
constexpr int kTooLong = 437;       // the record is longer than the store's maximum
constexpr int kBadHandle = 439;     // a store handle failed its self-check
} // namespace dbcode

// When code is not 0, stores the four values in the error record; always returns -1.
int mu_set_error(const char* source, int function, int code, int line);
// The number of reports stored in the error record so far: a caller that compares it before and after a
// call knows whether the record holds that call's cause.
uint32_t mu_error_reports();

// The error record as "Error %4d (line %4d, %s)" (code, line, source) in one static 65-byte buffer,
// overwritten by the next call.
const char* mu_error_text();

// Writes "Error %d: line %d of %s\n" (code, line, source) to standard output; the characters written.
int mu_print_error();

// This copy's owner id (see above); 0 only when no id can be had.
int16_t mu_owner();

// True when the owner of the id still runs (always for this copy's own id).
bool mu_owner_running(int owner);

// Called after each refused try of a lock that may not wait (a lock pause setting of 0): returns at once.
void mu_yield();

// How long a busy lock is waited for: this many of the platform's lock pauses (2 s at its default of 2 ms).
constexpr int kMuLockWaitPauses = 1000;

// Takes byte 0 of the open file (mu_lock_byte), waiting while another copy holds it: tried again at once for
// 300 us, then after pauses that grow from 10 us to the platform's lock pause, for kMuLockWaitPauses
// pauses at most. With a lock pause of 0 (tests), ten tries follow each other with mu_yield between. A copy
// that dies drops its locks with its handles, so a lock it held is had at the next try. True when taken.
bool mu_take_byte(int handle);

// Non-blocking lock of byte 0 of the open file (an open-file-description lock: two handles of one
// process conflict like two programs); 0, or -1 at once when another handle holds it or this copy
// has no owner id. Unlock: 0 or -1.
int mu_lock_byte(int handle);
int mu_unlock_byte(int handle);

// Lock table -------------------------------------------------------------------------------------

constexpr int kMuTableEntries = 30;
constexpr int kMuEntryBytes = 6;
constexpr int kMuTableBytes = kMuTableEntries * kMuEntryBytes; // 180

// The owner id of the record's entry, with its place in *index; -1 with *index = count when none.
// index may be null.
int mu_table_find(const uint8_t* table, int count, int32_t record, int* index);

// Appends {record, owner} unless the record has an entry (the caller checks the limit of 30);
// returns the owner id of the record's entry (the new one or the one found).
int mu_table_add(uint8_t* table, int16_t* count, int32_t record, int owner);

// Removes the record's entry when the owner holds it; returns the owner id found (the given owner when
// the record has no entry). Removing place i moves the last entry into it (the last place keeps its
// bytes, outside the count); a removed last entry is zeroed.
int mu_table_remove(uint8_t* table, int16_t* count, int32_t record, int owner);

// The owner id of the record's entry, or the default.
int mu_table_owner(const uint8_t* table, int count, int32_t record, int default_owner);

// Removes every entry of the owner (owner 0: zeroes all entries in use); returns the new count.
int mu_table_remove_owner(uint8_t* table, int16_t* count, int owner);

// Removes every entry whose owner no longer runs (never this copy's); returns the new count.
int mu_table_remove_dead(uint8_t* table, int16_t* count);

// Header lock of a block file (descriptors of flen3.h; any descriptor of the file) ------------------

// 1 when this call took the lock (byte 0 taken, mu_take_byte; the header brought up to date,
// flen_refresh_header; a change cut short played back (journal.h); no other running exclusive owner), 0
// when nothing had to be taken (read-only file: the header is only reread, after playing back a change cut
// short when the lock can be had for that moment; or this copy holds the lock already), -1 on failure:
// kLockRefused when the lock is not had (mu_take_byte), kReread when the reread or the playback failed,
// kExclusive when another running copy is the exclusive owner. After a failure no lock is held. An exclusive
// owner that no longer runs is cleared in the header image.
int mu_lock_header(FlenDesc* desc);
// The header lock for a read that changes nothing: as mu_lock_header, but an index file joined to a database
// whose data lock this copy holds takes no lock of its own (every change of the database's files is made
// under that lock, ismu.h) and returns 0, its header brought up to date at the first read of each taking of
// the data lock (flen_refresh_header).
int mu_lock_for_read(FlenDesc* desc);

// When taken is not 0: when the header image is as the file held it at the taking of the lock and no
// change of the file is under way, only releases the lock (nothing is written and no write counted);
// otherwise counts a write, writes the header back with mark 42 as the last write of the change (flen3.h)
// and releases the lock. 0, or -1 with kWriteBack when the write failed: the change is then undone, the
// header image read again, and the lock given up all the same.
int mu_unlock_header(FlenDesc* desc, int taken);

// Counts a write and writes the header back with mark 42, keeping the lock, unless the image is as the file
// held it at the taking of the lock: the write-back of an index file inside its database's change (ismu).
// 0, or -1 with kWriteBack.
int mu_write_back(FlenDesc* desc);

// When taken is not 0, releases the lock without writing; a change of the file under way is undone first
// (flen_abort). Always 0.
int mu_release_header(FlenDesc* desc, int taken);

// mu_release_header, then mu_set_error; -1.
int mu_fail(FlenDesc* desc, int taken, const char* source, int function, int code, int line);

// Takes the header lock and keeps it until mu_end_hold; 0 or -1.
int mu_hold_header(FlenDesc* desc);
// When the header-locked flag is set, mu_unlock_header with taken 1; 0 or -1.
int mu_end_hold(FlenDesc* desc);

// Record locks in the lock table of the descriptor's header slot. In a file that is not shared,
// mu_lock_record does nothing and returns 0. Lock: 0, or -1 with kPassedOn (header lock failed),
// kTableFull (also for a record in it), kRecordLocked (held by another running owner) or kLockRelease
// (write-back failed).
// Whether an owner runs is asked only of the record's own entry of another owner, and of every entry when
// the table is full.
int mu_lock_record(FlenDesc* desc, int32_t record);

// Removes this copy's entry of the record (record 0: all of this copy's entries); 0, or -1 without a
// code when another running owner holds the record, or when the header lock or write-back fails.
int mu_unlock_record(FlenDesc* desc, int32_t record);

// Clears the lock state of the header: lock table, write counter, lock count, exclusive owner; open
// count 1; 0 or -1.
int mu_reset(FlenDesc* desc);

// Inserts (pointer, key) into a program-wide list in ascending key order; a key already in the list
// leaves it unchanged; 0, or -1 when memory runs out. Nothing in the library reads the list.
int mu_keyed_add(void* pointer, int16_t key);
// Number of entries in that list and the key and pointer at a place (for inspection).
int mu_keyed_count();
int16_t mu_keyed_key(int place);
void* mu_keyed_pointer(int place);
