// isamv3: an indexed database of a name NAME: a data part and up to ten B-tree indexes that change
// together.
//
// Files:
//   NAME.dt          fixed kind: data file (flen3): one 250-byte slot, the 1024-byte user area, the records;
//                    each record slot holds the 4-byte record serial and the record
//   NAME.mp, NAME.st variable kind: store (vlen3) with a 1024-byte user area; each record's data is the
//                    4-byte record serial followed by the record
//   NAME.nx          index file (10 slots): one tree per index made at creation
//   NAME.nx$         index file (10 slots) for the indexes added later; absent until the first is added
// NAME.dt makes a database of the fixed kind, else NAME.st one of the variable kind.
//
// API key list: int16 triples {offset in the record, length, flags}, ended by a single -1. A triple with
// flag 0x20 is a further part of the key before it. Flags of a key: low 4 bits the key type (1 text, 3 int16,
// 4 int32, 5 raw bytes, 2 refused, others the installed comparator), 0x80 duplicates allowed (the index key
// is the record serial followed by the key bytes), 0x40 descending.
//
// Stored key description, at offset 0 of the data part's user area (int16 words): the key count; per key its
// flags (without 0x20), its {offset, length} pairs and -1; then a final -1. Limits: 1 to 10 keys; a key's
// bytes 1 to 100 and not more than the minimum record length; a part's offset not negative, its length at
// most 100.
//
// Record buffers carry 4 hidden bytes in front for the record serial; isam_alloc_record makes them (it also
// keeps their size, so that every read into them is bounded by it).
//
// Every function returns -1 (or null) on failure and leaves the cause in the library's error record (mu.h)
// under "isamv3.cpp".
//
// Changes: an insert, update or delete (and the adding or dropping of an index) holds the data part's and
// the index files' locks and is one change of the data part's journal (ismu.h, journal.h): when it returns,
// it is whole (success) or absent (failure, the database as it was), and a copy that dies in the middle of
// one leaves it to be undone by the next copy that takes the data lock. The variable kind's create makes the
// store, its key description and NAME.nx as one change too; the fixed kind's create removes what it made
// when it fails, but a copy that dies in it may leave files that cannot be opened. A database whose data part
// is read-only (a store left unclean by a program that kept no journal) refuses every change with kReadOnly;
// indexes whose key counts differ from the data part's records are rebuilt from the data part at the open.
#pragma once

#include <cstdint>

#include "isam/btreev33.h"
#include "isam/flen3.h"
#include "isam/vlen3.h"

constexpr int kIsamMaxKeys = 10;
constexpr int kIsamUserArea = 1024;
constexpr int kIsamKeyBuffer = kBtreeKeyBuffer;

// Mode bits of isam_open and isam_set_mode.
constexpr int kIsamReadWrite = 0x01;
constexpr int kIsamReadOnly = 0x02;
constexpr int kIsamWriteNow = 0x04;
constexpr int kIsamHeaderEach = 0x08;
constexpr int kIsamLockOnRead = 0x10;
constexpr int kIsamExclusive = 0x40;
constexpr int kIsamShared = 0x80;

// Key flags.
constexpr int kIsamKeyDuplicates = 0x80;
constexpr int kIsamKeyDescending = 0x40;
constexpr int kIsamKeyFurther = 0x20;
constexpr int kIsamKeySerialFront = 0x10;

// Position states.
constexpr int16_t kIsamAtEnd = -1;
constexpr int16_t kIsamAtBeginning = -2;
constexpr int16_t kIsamPositioned = -3;
constexpr int16_t kIsamNewKey = -4;

// Find modes.
constexpr int kIsamFindBelow = 1;
constexpr int kIsamFindAbove = 2;
constexpr int kIsamFindNotAbove = 3;
constexpr int kIsamFindNotBelow = 4;
constexpr int kIsamFindEqual = 5;
constexpr int kIsamFindComplement = 6;
constexpr int kIsamFindGe = 7;
constexpr int kIsamFindPositionOnly = 0x40;

struct isam_db {
    char* name;
    FlenDesc* data;    // fixed kind: the data file, else null
    vlen_store* store; // variable kind: the store, else null
    FlenDesc* nx;      // NAME.nx
    FlenDesc* added;   // NAME.nx$, null while not open
    FlenDesc* index[kIsamMaxKeys];
    int16_t* data_locked;  // the data part's header-locked flag
    int32_t record_length; // record length + 4: the part of every record that holds all keys
    int16_t current_index;
    int16_t key_count;
    int16_t key_flags[kIsamMaxKeys];
    int16_t* key_parts[kIsamMaxKeys]; // per key its {offset, length} pairs ended by -1
    uint8_t* buffer;                  // the handle's record buffer (serial in the 4 bytes before it)
    uint8_t* scratch;                 // record length + 4 bytes for building keys of a change
    int32_t current;                  // current record, 0 = none
    int16_t read_flag;                // 2: the current record is in the record buffer
    int16_t position;
    int16_t lock_depth; // ismu_lock calls not yet matched by an unlock
};

// Batch of keys read a page at a time.
struct isam_batch {
    int16_t direction; // 1 forward, -1 backward
    int16_t capacity;
    int32_t* records;
    int16_t key_size; // key bytes without the serial
    uint8_t** keys;
    uint8_t* key_area; // capacity slots of key_size bytes, then the last-key buffer
    int16_t count;
    int32_t last; // last record taken, 0 = start afresh
};

// Comparator for user key types (the tree module's).
using isam_comparator = BtreeComparator;

// Databases ---------------------------------------------------------------------------------------------

int isam_init();
void isam_set_comparator(isam_comparator comparator);

// Create a database of the fixed kind (record length) or of the variable kind (limits of the store); 0 or -1.
int isam_create(const char* name, int record_length, const int16_t* keys);
int isam_create_var(const char* name, const int16_t* keys, int min_length, int max_length, int step);
// Makes NAME.nx from the key list and fills the 1024-byte buffer with the stored description; 0 or -1
// (kBadCount key count, kBadPart key length or part).
int isam_create_indexes(const char* name, const int16_t* keys, int16_t* description, int min_length);

// Key list -> stored description (at most kIsamUserArea / 2 words): the key count, or -1 with kBadPart.
int isam_parse_keys(int16_t* description, const int16_t* keys);
// Stored description -> key list: words written, the final -1 included.
int isam_list_keys(const int16_t* description, int16_t* keys);
// Merges the key list of one new key into the database's key list (in and out, room for the result); the
// position of the new key counted from 1, or -1 with kWalk.
int isam_merge_keys(isam_db* db, int16_t* keys, const int16_t* new_key, int into_nx);
// Builds the key part tables from a stored description (kBadCount, kBadPart shape, kMemory); frees them.
int isam_load_keys(isam_db* db, const int16_t* description);
void isam_free_keys(isam_db* db);
// Tree order for a key: the largest order up to 12 whose node fits the limit (0 = 1800).
int isam_choose_order(int key_length, int flags, int limit);

// Opens a database (mode bits above; shared by default); a change cut short is played back first, and
// indexes whose counts differ from the data part's are rebuilt (read-only: refused with kCounts). Null with
// kMemory, kNoDatabase, kLockRefused, kUnclean, kBadCount, kBadPart, kCounts, kWalk, kArgument, kPassedOn.
isam_db* isam_open(const char* name, int mode);
int isam_open_indexes(isam_db* db, const char* name, int mode);
// Closes everything and frees the handle; -1 when any step failed.
int isam_close(isam_db* db);
int isam_flush(isam_db* db);
// Deletes NAME.dt, NAME.nx, NAME.nx$, NAME.mp and NAME.st, and journals left beside them; 0.
int isam_remove(const char* name);
// 1 NAME.dt exists, 2 else NAME.mp exists, 0.
int isam_exists(const char* name);
int isam_set_mode(isam_db* db, int mode);
// Whether a change of the database has written something that its end has yet to make whole (a series of
// operations under one hold of the data lock, ismu.h).
bool isam_change_pending(isam_db* db);
// Whether the database's data part is open read-only (asked for, or found not closed cleanly).
bool isam_read_only(const isam_db* db);
int isam_set_cache(isam_db* db, int index, int kind, int count);
// Adds an index (exclusive use only) and fills it from the records; 0 or -1 (kReadOnly, kNoRoom, kBadCount,
// kBadPart, kKeyTooLong, kLockRefused, kWalk, kPassedOn).
int isam_add_index(isam_db* db, const int16_t* key, int into_nx, void (*progress)(int32_t recno));
// Drops the indexes added after creation (exclusive use only): the description is cut back to the keys of
// NAME.nx, then NAME.nx$ is deleted. 0, or -1 with kReadOnly, kNoAdded, kLockRefused, or kPassedOn when the
// description could not be written back (the added indexes and NAME.nx$ then stay as they were).
int isam_drop_added(isam_db* db);

// A record buffer (size 0 = the database's); null on failure. isam_free_record frees it; 0.
uint8_t* isam_alloc_record(isam_db* db, int size);
int isam_free_record(uint8_t* record);
// Bytes the record buffer holds (without its serial); 0 for null.
int isam_record_capacity(const uint8_t* record);
int32_t isam_max_serial();
const char* isam_error_text();

// Record access -----------------------------------------------------------------------------------------

// Finds, firsts, lasts and steps that read the record they land on check that it is the record the index
// entry names (its key compares equal to the entry's, its serial is the entry's): an entry of a damaged index
// that names another record, or one without data, fails with kOtherRecord.
//
// Finds through the current index by the key fields of the record buffer (modes above). The record length
// found (the buffer then holds the record), 0 when not found, -1 on error (kArgument bad mode).
int isam_find(isam_db* db, uint8_t* record, int mode);
int isam_find_exact(isam_db* db, uint8_t* record);
int isam_find_ge(isam_db* db, uint8_t* record);
// First or last entry of the current index: the record length, 0 for an empty index, -1.
int isam_first(isam_db* db, uint8_t* record);
int isam_last(isam_db* db, uint8_t* record);
// Steps n entries (negative: backward); the record length, 0 when the index is empty, -1.
int isam_skip(isam_db* db, uint8_t* record, int32_t n);
int isam_next(isam_db* db, uint8_t* record);
int isam_prev(isam_db* db, uint8_t* record);
// One step of the current index's tree from the current record (which the tree is positioned on), without
// reading the record: the record number reached, its key's bytes (without the serial) to key_out (when not
// null; key_out holds the index's key bytes); 0 when the step did not move (the end, or the beginning going
// backward: the position state says which); -1 on failure (kNoCurrent without a current record). The record
// reached becomes the current record, unread.
int32_t isam_step_entry(isam_db* db, int direction, uint8_t* key_out);
// The place of the current record in the current index, kept to come back to it (isam_return_to) without a
// search, while the index file is unchanged (one hold of the data lock, ismu.h).
struct isam_place {
    int32_t current;
    int16_t position;
    int16_t index;
    int16_t write_copy;
    BtreePosition tree;
};
void isam_keep_place(const isam_db* db, isam_place* place);
// Back to the place kept: 0; -1 without a code when the index or its file changed since (the caller then
// reads the record again, isam_read). The record buffer is not read again.
int isam_return_to(isam_db* db, const isam_place* place);
// Reads record n (checked against the current index); the record length, 0 for number 0, -1.
int isam_read(isam_db* db, int32_t recno, uint8_t* record);
// Reads record n without a check, bounded by the buffer; the bytes read minus 4 (-4 for a number without
// data), 0 for number 0, -1.
int isam_fetch(isam_db* db, int32_t recno, uint8_t* record);
int16_t isam_position(const isam_db* db);
int32_t isam_current(const isam_db* db);
int isam_select_index(isam_db* db, int index);
int isam_compare_current(isam_db* db, const uint8_t* key);
int32_t isam_count(isam_db* db);
int isam_record_length(isam_db* db, int32_t recno);
int32_t isam_lookup_key(isam_db* db, int index, const uint8_t* key_bytes);

// Inserts (0 when refused as a duplicate, with kDuplicate), updates (the current record, which must have been
// read) and deletes the current record. The variable-kind calls take the record's length.
int isam_insert(isam_db* db, uint8_t* record);
int isam_insert_var(isam_db* db, uint8_t* record, int length);
int isam_update(isam_db* db, uint8_t* record);
int isam_update_var(isam_db* db, uint8_t* record, int length);
int isam_delete(isam_db* db);
int isam_insert_keys(isam_db* db, int32_t recno, const uint8_t* old_record, const uint8_t* new_record);
int isam_replace_key(FlenDesc* tree, int32_t recno, const uint8_t* old_key, const uint8_t* new_key);

// Batches.
isam_batch* isam_new_batch(int capacity);
void isam_free_batch(isam_batch* batch);
int isam_size_batch(isam_db* db, isam_batch* batch);
int isam_fill_batch(isam_db* db, isam_batch* batch);
int32_t isam_batch_current(isam_db* db, isam_batch* batch);

// Internal steps.
// Index key of a record for index i in the buffer (kIsamKeyBuffer bytes); returns where the key begins.
uint8_t* isam_make_key(const isam_db* db, int index, const uint8_t* record, uint8_t* buffer);
// The indexes in update order (those without duplicates, then those with, the current index last);
// returns their number.
int isam_update_order(const isam_db* db, int* order);
void isam_reset_position(isam_db* db);
