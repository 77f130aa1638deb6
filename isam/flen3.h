// flen3: files of equal-sized blocks behind a header of 250-byte slots.
//
// A data file (key type 6) has one header slot, a user area and numbered records of one size. An
// index file has up to ten slots, one per B-tree (btreev33.h), and after them the nodes of all its
// trees, addressed by their file offsets. Integers are little-endian.
//
// Header slot (250 bytes; "first" marks fields kept in slot 0 only):
//   off width field
//     0  4  first mark 310 (first)
//     4  4  header size: 250 for a data file, slot count x 250 for an index file (first)
//     8  4  member count: 1 for a data file; trees added so far (first)
//    12  4  end offset: where the next appended block goes (first; 0 in the other slots)
//    16  2  user-area size, unsigned (data file)
//    18  2  header mark: 42 after a clean write, 38 while changed (first); every change ends with 42
//             on disk (a file found with 38 was left so by a program that kept no journal)
//    20  2  slot count (first; 0 in the other slots)
//    22  2  reserved, 0
//    24  4  live count: records in use (data file) or nodes in use (tree)
//    28  4  freed count: blocks on the chain of freed blocks
//    32  4  freed-chain head: record number or node offset of the last freed block; 0 = none
//    36  4  key count of the tree
//    40  4  root node offset; 0 = empty tree
//    44  4  serial counter
//    48  2  duplicates: 1 when the tree allows equal keys
//    50  2  direction: +1 ascending, -1 descending
//    52  2  key length as stored, serial included
//    54  2  key type: 6 = data file; a tree's key type, with 0x10 when the serial is in front
//    56  2  order of the tree
//    58  2  block size: record size (data file) or node size (tree)
//    60  2  write counter (first)
//    62  2  reserved, 0
//    64  2  open count: copies that have the file open shared or exclusive (first); a copy that died
//             without closing stays counted, which nothing relies on (exclusive owners and lock-table
//             entries of copies that no longer run are passed over)
//    66  2  exclusive owner: owner id, 0 = none (first)
//    68  2  lock count: entries in use in the lock table
//    70 180 lock table: 30 x {record number int32, owner id int16} (mu.h)
//
// Data file: the slot, the user area, then record n (n from 1) at (n - 1) x record size + user-area
// size + 250. Index file: the slots, then the nodes of all trees in the order they were appended; a
// tree's node size is (key length + 8) x order x 2 + 6.
// Freed block: bytes 0..4 "\033del\033", bytes 5..8 the previous chain head (int32), the rest zero.
//
// Every header read from a file is checked before use (slot count 1..10 and equal to the one the file
// was opened with, header size, member count, end offset, lock counts 0..30, block sizes, a data file's
// live and freed counts against its end offset and its freed-chain head, and each tree's key length
// 1..100, order 1..12, node size, direction, duplicates flag and key type, unchanged since the open); a
// damaged header is refused with kBadHeader and the header image stays as it was.
// Node offsets are checked against the header and the end offset, record numbers against 1.
#pragma once

#include <cstdint>

struct DbJournal;
struct FlenNodeCache;

// Mode word of the main descriptor.
constexpr uint16_t kFlenCreating = 0x01;   // set while a file is being created; tested nowhere
constexpr uint16_t kFlenReadOnly = 0x02;   // nothing is written, no lock is taken
constexpr uint16_t kFlenWriteNow = 0x04;   // nodes are written at once; set by every mode change
constexpr uint16_t kFlenHeaderEach = 0x08; // kept; every change ends with the header written with mark 42
constexpr uint16_t kFlenLockOnRead = 0x10; // data records are locked when read, unlocked when written
constexpr uint16_t kFlenExclusive = 0x40;
constexpr uint16_t kFlenShared = 0x80;

constexpr int kFlenSlotBytes = 250;
constexpr int kFlenMaxSlots = 10;
constexpr int kFlenDataKeyType = 6;
constexpr int kFlenFirstMark = 310;
constexpr int kFlenMarkClean = 42;
constexpr int kFlenMarkChanged = 38;
constexpr int kFlenPathSize = 10;
constexpr int kFlenMaxKey = 100;
constexpr int kFlenMinBlock = 9;

// Field offsets of a header slot.
namespace flenslot {
constexpr int kFirstMark = 0;
constexpr int kHeaderSize = 4;
constexpr int kMemberCount = 8;
constexpr int kEndOffset = 12;
constexpr int kUserSize = 16;
constexpr int kHeaderMark = 18;
constexpr int kSlotCount = 20;
constexpr int kLiveCount = 24;
constexpr int kFreedCount = 28;
constexpr int kFreedHead = 32;
constexpr int kKeyCount = 36;
constexpr int kRoot = 40;
constexpr int kSerial = 44;
constexpr int kDuplicates = 48;
constexpr int kDirection = 50;
constexpr int kKeyLength = 52;
constexpr int kKeyType = 54;
constexpr int kOrder = 56;
constexpr int kBlockSize = 58;
constexpr int kWriteCounter = 60;
constexpr int kOpenCount = 64;
constexpr int kExclusiveOwner = 66;
constexpr int kLockCount = 68;
constexpr int kLockTable = 70;
} // namespace flenslot

constexpr char kFlenDeleteMark[5] = {'\033', 'd', 'e', 'l', '\033'};

struct FlenDesc;

// One node buffer: its head (node offset 0 = empty, -1 = holds nothing valid) and its node area.
struct FlenBuffer {
    int32_t node;
    FlenDesc* owner;
    uint16_t stamp;
    int16_t changed;
    uint8_t* area;
};

// Descriptor of one header slot of an open file; element 0 of a file's array is its main
// descriptor. Data files use only slot, write_copy, self, handle, main, mode, header_size and
// header_locked.
struct FlenDesc {
    uint8_t* slot;      // this descriptor's slot in the header image
    int16_t write_copy; // the write counter as this copy last knew it
    FlenDesc* self;
    int handle;
    FlenDesc* main;
    uint16_t mode; // meaningful in the main descriptor
    int32_t header_size;
    int16_t depth; // path entries in use
    int32_t path[kFlenPathSize];
    int16_t current_index; // where the current key stands in the path's last node, -1 when not known
    uint8_t* key;          // the tree's current key, key-length bytes
    int16_t compare_end;
    int16_t compare_start;
    int16_t max_entries;   // 2 x order
    int16_t reposition;    // set when this tree got a new node or the file changed
    int16_t header_locked; // main descriptor: 1 while this copy holds the header lock
    FlenBuffer* buffers;
    int16_t* buffer_count;
    int16_t cache_kind; // 1 own buffers, 2 the shared pool
    // Main descriptor: the header image (slots x 250 bytes) and its slot count.
    uint8_t* image;
    int16_t slots;
    // The shape of the tree or data file as set up, checked against every reread header.
    int16_t shape_key_length;
    int16_t shape_key_type;
    int16_t shape_order;
    int16_t shape_block;
    int16_t shape_duplicates;
    int16_t shape_direction;
    uint16_t shape_user;
    bool initialized; // set up as a data file or tree
    bool counted;     // main descriptor: this copy counted itself in the open count
    bool creating;    // main descriptor: the file is being made (no other copy uses it: no locks)
    // Main descriptor: the file's journal (journal.h) and the file's number in it; while the file belongs to
    // an indexed database, that database's journal and the file's number there, in force while
    // *joined_lock is set (the database's data lock is held).
    DbJournal* journal;
    int16_t journal_file;
    DbJournal* joined;
    int16_t joined_file;
    const int16_t* joined_lock;
    // Main descriptor: the header image as the file held it when this copy took the lock (a write-back that
    // would write the same writes nothing); whether the image is the file's as of write_copy; the times this
    // copy took the lock; and, while joined, the database's data lock's count of takings, as seen at the
    // last check of the file's write counter.
    uint8_t* locked_image;
    bool image_current;
    uint32_t lock_epoch;
    const uint32_t* joined_epoch;
    uint32_t seen_epoch;
    // Main descriptor of a shared index file: the nodes read or written since the write counter last changed.
    FlenNodeCache* nodes;
};

// Header fields of a slot (descriptor's own slot, or the file's first slot).
int32_t flen_get32(const FlenDesc* desc, int offset);
int16_t flen_get16(const FlenDesc* desc, int offset);
void flen_put32(FlenDesc* desc, int offset, int32_t value);
void flen_put16(FlenDesc* desc, int offset, int value);
int32_t flen_first32(const FlenDesc* desc, int offset);
int16_t flen_first16(const FlenDesc* desc, int offset);
void flen_first_put32(FlenDesc* desc, int offset, int32_t value);
void flen_first_put16(FlenDesc* desc, int offset, int value);
bool flen_is_data(const FlenDesc* desc);

// Creates a data file (key type 6: record size, user-area size; slot count taken as 1) or an index
// file with its first tree (key length, key type and flags 0x80 duplicates, 0x40 descending, 0x10
// serial in front; slot count 1..10), and closes it again. The file is made only when no file of the
// name exists (two copies never make one file), and removed again when a later step fails. 0, or -1: kExists
// path exists, kDescriptors, kCreate, kClose, kHeaderWrite, kMemory/kUserWrite user area, kArgument bad size
// or slot count; tree failures as flen_add_tree (recorded there, kPassedOn here). A copy that dies while
// making it may leave a file that cannot be opened; isam_create_var makes a whole database or none.
int flen_create(const char* path, int size_or_key_length, int key_type, int user_size, int slot_count);

// As flen_create, the file made as part of a database's change (journal.h): it joins that change's journal
// as a file the change made, so that the change's abort, or the playback of its journal, removes it; an
// empty file of the name (left by such a making that died) is taken.
int flen_create_within(const char* path, int size_or_key_length, int key_type, int user_size, int slot_count,
                       DbJournal* within);

// Opens a file (mode bits above; neither 0x40 nor 0x80 gives 0x80) and returns its main descriptor,
// or null: kNoFile no such file, kOpen, kShortHeader, kBadHeader damaged header, kOpenMemory, kLockRefused
// header lock, kReread a journal left beside the file cannot be played back, kPassedOn tree set-up or mode
// switch. A change cut short is played back first (mu_lock_header). A first mark other than 310 records
// kBadMark and goes on; a header mark other than 42 records kUnclean and opens the file read-only (mode
// 0x82).
FlenDesc* flen_open(const char* path, int mode);

// Closes the file: writes changed node buffers, counts the copy out (clearing the exclusive owner),
// drops this copy's record locks and node buffers, and writes the header back once. 0, or -1: kArgument not
// the main descriptor, kLockRefused, kPassedOn a buffer's write, kUnlockAfter the write-back, kClose the
// handle's close. The descriptors
// are freed unless the lock cannot be had or a buffer cannot be written.
int flen_close(FlenDesc* main);

// Writes changed node buffers and the header with mark 42; a data file drops this copy's record locks.
// Nothing for a read-only file, and nothing (no lock taken) when there is nothing to write: no changed node
// buffer, no record lock of this copy (every change has written its header back already). 0, or -1
// (kLockRefused, kPassedOn).
int flen_flush(FlenDesc* main);

// Adds a tree in the next free slot; its tree number (0 for the first), or -1: kNotMain, kReadOnly,
// kNoTreeSlot, kKeyTooLong, kKeyType key type 2, kArgument bad key length or type, kPassedOn.
int flen_add_tree(FlenDesc* main, int key_length, int key_type);

// Takes the file's last tree out again, the undo of flen_add_tree: its descriptor is released (off the
// open trees, buffers and key freed), its slot zeroed and the member count lowered; the nodes it got stay
// in the file unused. The first tree is never dropped. 0, or -1 (under flen_add_tree's id): kNotMain,
// kReadOnly, kArgument no tree but the first.
int flen_drop_tree(FlenDesc* main);

// (key length + 8) x order x 2 + 6.
int flen_node_size(int order, int key_length);

// Live records of a data file or keys of a tree, from a fresh header when shared; -1 (kLockRefused,
// kUnlockAfter).
int32_t flen_count(FlenDesc* desc);

// Write the whole header with the mark (nothing for a read-only file), or reread and check it (a header
// read with other bytes than the image held empties the cache of a shared file's nodes). 0, or -1: kSeek,
// kShortWrite; kShortRead, kBadHeader damaged.
int flen_write_header(FlenDesc* desc, int mark);
int flen_read_header(FlenDesc* desc);
// Brings the header image up to date at the first use of a lock: when the image is the file's as this copy
// last saw it and the file's header mark and write counter (with the fields between them) are still as the
// image has them, nothing else is read and the image, and the cached nodes of a shared file, stay; else
// flen_read_header. Every change of a header counts a write, and a change cut short sets the mark, so that
// a change by another copy is seen at once. 0, or -1 as flen_read_header.
int flen_refresh_header(FlenDesc* desc);

// Changes and the journal ----------------------------------------------------------------------------
//
// Every change of a file (allocating, freeing or writing a block, the user area, a new tree, the tree
// changes of btreev33, a switch of mode, the record locks, a flush, a close) holds the file's header lock
// from its first write to its end, in every mode but read-only, and writes through the file's journal
// (journal.h). It ends with the header's write-back when the lock is given up (mu_unlock_header: the
// change is whole from then on); giving the lock up without it (mu_release_header, mu_fail) undoes the
// change. A change cut short by the death of its process is played back by the next holder of the lock
// (mu_lock_header), and the file is then as it was before that change. Inside an indexed database's change
// the file is joined to the database's journal, and the database's change ends or undoes it (isamv3.h).

// The header as the last write of the change under way: written, and the change ended (journal_finish); in
// a joined file only written, the database ending its change. 0, or -1 with kShortWrite (the change is then
// undone).
int flen_write_header_end(FlenDesc* desc, int mark);
// Undoes the change under way of the file's own journal, then reads the header again and empties the node
// buffers of its trees. 0, or -1 when the old bytes could not be written back (the journal stays, for the
// next holder of the lock).
int flen_abort(FlenDesc* main);
// Plays back the journal of a change cut short that marked the file (journal_recover), or, for a file whose
// header cannot be read, that of a making cut short (journal_recover_making): 1 played back (the node buffers
// of its trees emptied), 0 there was none (or the file is joined to its database's journal, which serves it),
// -1 it could not be played back.
int flen_recover(FlenDesc* main);
int flen_recover_making(FlenDesc* main);
// Joins the file to a database's journal, in force while *lock is set (the database's data lock; *epoch,
// when given, counts its takings) / leaves it again.
void flen_join(FlenDesc* main, DbJournal* journal, const int16_t* lock, const uint32_t* epoch);
void flen_leave(FlenDesc* main);
// Empties the node buffers that hold nodes of the file's trees (after the file's bytes were put back).
void flen_drop_buffers(FlenDesc* main);

// User area of a data file: the user-area size, or -1 (kNotData, kUserReadOnly, kLockRefused, kSeek,
// kShortWrite, kShortRead, kUnlockAfter). A null buffer makes flen_read_user return the size without reading.
int flen_write_user(FlenDesc* desc, const void* buffer);
int flen_read_user(FlenDesc* desc, void* buffer);

// A new block: a record number or node offset, or -1 (kReadOnly, kLockRefused, kMemory, kPassedOn, kBadHeader
// bad chain head, kUnlockAfter).
int32_t flen_alloc_slot(FlenDesc* desc);
// Frees a block onto its chain; 0 or -1 (kUserReadOnly, kLockRefused, kUnlockAfter, kMemory, kShortWrite,
// kArgument, kPassedOn).
int flen_free_slot(FlenDesc* desc, int32_t number);

// One block under the header lock and the record locks; the block size, or -1. Read: kLockRefused,
// kPassedOn. Write: kReadOnly, kRecordLocked by another running owner, kUnlockAfter, kPassedOn.
int flen_read(FlenDesc* desc, int32_t number, void* buffer);
int flen_write(FlenDesc* desc, int32_t number, const void* buffer);

// The plain transfers; the block size, or -1: kArgument number out of range, kSeek, kShortRead,
// kShortWrite.
int flen_read_raw(FlenDesc* desc, int32_t number, void* buffer);
int flen_write_raw(FlenDesc* desc, int32_t number, const void* buffer);

// File offset of a block; -1 when it lies outside the 32-bit range or before the blocks.
int64_t flen_slot_offset(const FlenDesc* desc, int32_t number);

// Node cache (used by btreev33). A node's bytes for reading (*read, when given, tells whether they came
// from the file now), or a node area for the caller to fill; null on failure (kPassedOn, kArgument, kMemory).
// A file that is not shared keeps its nodes in the buffers below. A shared index file keeps every node it
// read or wrote, up to 16 MB, for as long as its header is unchanged (flen_refresh_header): a node written
// goes to the file at once (btreev33), and one whose write fails is dropped.
uint8_t* flen_get_node(FlenDesc* desc, int32_t node, bool* read = nullptr);
uint8_t* flen_get_node_for_write(FlenDesc* desc, int32_t node);

// Sets a tree's cache (kind 1 own buffers, 2 the shared pool; kind and count 0 = the defaults); a
// null descriptor only sets the defaults; a shared file always gets one pooled buffer. 0 or -1
// (kPassedOn, kMemory, kArgument).
int flen_set_cache(FlenDesc* desc, int kind, int count);
// Bytes a cache would take, or -1 (kArgument).
int32_t flen_cache_size(FlenDesc* desc, int kind, int count);
// Writes the changed buffers of every tree of the descriptor's file; 0 or -1.
int flen_flush_member(FlenDesc* desc);
// Writes the changed buffers of an array up to its first empty buffer; with reset the use counter
// restarts. 0 or -1.
int flen_flush_cache(FlenBuffer* buffers, int count, int reset);

// Internal steps.
FlenDesc* flen_alloc_desc(int slot_count, int key_type);
void flen_free_desc(FlenDesc* main);
void flen_init_data(FlenDesc* desc, int mode);
int flen_init_tree(FlenDesc* desc, int mode);
FlenBuffer* flen_alloc_cache(int node_size, int count);
void flen_free_cache(FlenBuffer* buffers);

// Program-wide cache state, for inspection.
int flen_open_tree_count();
int flen_default_cache_kind();
int flen_default_cache_count();
