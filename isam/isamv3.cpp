// isamv3: indexed databases: key descriptions, create, open, close, indexes, and record access.
#include "isam/isamv3.h"

#include <cstring>
#include <limits>
#include <new>
#include <string>

#include "isam/dbbytes.h"
#include "isam/ismu.h"
#include "isam/journal.h"
#include "isam/mu.h"
#include "isam/vlmu.h"
#include "platform/dos/dos.h"

namespace {

constexpr const char* kSource = "isamv3.cpp";
constexpr int kDescriptionWords = kIsamUserArea / 2;
constexpr int kMaxKeyBytes = 100;
constexpr int kIndexSlots = 10;
constexpr int kNodeLimit = 1800;      // the node size a tree's order is chosen to stay within
constexpr int kOwnBuffers = 1;        // cache kind: node buffers of the tree's own (flen3.h)
constexpr int kAddedIndexBuffers = 5; // node buffers of an added index
constexpr int kRecordHead = 12;       // capacity (4), reserved (4), serial (4) in front of a record buffer

// Function ids of this module's reports.
namespace fn {
constexpr int kNone = 0; // a helper's report, under no function of its own
constexpr int kCreate = 300;
constexpr int kParseKeys = 301;
constexpr int kOpen = 302; // isam_open, isam_open_indexes
constexpr int kLoadKeys = 304;
constexpr int kClose = 305;
constexpr int kEndChange = 306; // the final unlock of isam_set_mode and of inserts, updates and deletes
constexpr int kFlush = 307;
constexpr int kFindSearch = 308; // the tree search of a find
constexpr int kUpdate = 309;
constexpr int kRead = 310;
constexpr int kFirst = 312;
constexpr int kLast = 313;
constexpr int kLastRead = 315;
constexpr int kSkip = 316;
constexpr int kSelectIndex = 317;
constexpr int kDelete = 318;
constexpr int kFind = 319;
constexpr int kCreateIndexes = 320;
constexpr int kInsertKeys = 322; // isam_insert_keys, isam_replace_key
constexpr int kInsertKeysLock = 323;
constexpr int kAddIndex = 326; // isam_add_index, isam_merge_keys, the user-area read of isam_drop_added
constexpr int kDropAdded = 327;
constexpr int kRecordLength = 328;
constexpr int kCreateVar = 329;
constexpr int kInsertVar = 330;   // isam_insert_var, and the lock of isam_set_mode
constexpr int kSetModeLock = 330; // the lock of isam_set_mode
constexpr int kUpdateVar = 331;
constexpr int kSetModeSteps = 332; // isam_set_mode's steps; isam_set_cache for all indexes
constexpr int kSetCache = 333;
constexpr int kAllocRecord = 334;
constexpr int kFetch = 336;
constexpr int kNewBatch = 341;
constexpr int kFillBatch = 343;
} // namespace fn

// Trees ----------------------------------------------------------------------------------------------

int key_length(const FlenDesc* t) {
    return flen_get16(t, flenslot::kKeyLength);
}
int key_type(const FlenDesc* t) {
    return flen_get16(t, flenslot::kKeyType);
}
// With this type bit a tree's keys begin with the record's 4-byte serial, so that two records with
// the same user bytes still make different whole keys. index_shapes and isam_add_index set the bit
// for indexes that take duplicates.
bool serial_front(const FlenDesc* t) {
    return (key_type(t) & kIsamKeySerialFront) != 0;
}
int direction(const FlenDesc* t) {
    return flen_get16(t, flenslot::kDirection);
}
int key_offset(const FlenDesc* t) {
    return serial_front(t) ? 4 : 0;
}
// The stored key length counts the serial. A 14-byte user key in a tree that takes duplicates is
// stored 18 bytes long: offset 4, and 18 - 4 = 14 bytes here.
int key_bytes(const FlenDesc* t) {
    return key_length(t) - key_offset(t);
}
// The member count is kept in the first descriptor of a file, so the argument must be the start of
// the file's descriptor array and not a tree inside it. A null file counts as having no trees.
int32_t tree_count(FlenDesc* file) {
    return file ? flen_first32(file, flenslot::kMemberCount) : 0;
}
// A root of 0 means no node has been made yet. Callers test this before btree_find and take an
// empty tree as "no entry".
bool tree_empty(const FlenDesc* t) {
    return flen_get32(t, flenslot::kRoot) == 0;
}

FlenDesc* current_tree(const isam_db* db) {
    return db->index[db->current_index];
}

// Compares the user parts of two whole index keys of a tree, serials not counted, in the tree's order.
int compare_user_parts(const FlenDesc* t, const uint8_t* a, const uint8_t* b) {
    int off = key_offset(t);
    // The plain comparison is turned by the direction: in a descending tree a result of 1 becomes
    // -1. A negative value therefore means "earlier in the walk" whichever way the tree runs,
    // which is what the cases of isam_find rely on.
    return direction(t) * btree_compare_keys(key_bytes(t), key_type(t), a + off, b + off);
}

// Record buffers ---------------------------------------------------------------------------------------

uint8_t* serial_of(uint8_t* record) {
    // Record pointers in this module stand just after the 4-byte serial, so the serial and the
    // data can be read and written as one run of bytes. This holds for buffers made by
    // isam_alloc_record, which puts the serial in front of the data.
    return record - 4;
}
const uint8_t* serial_of(const uint8_t* record) {
    return record - 4;
}

// An open handle has either a store (records of varying length) or a data file (fixed length), and
// the helpers below choose by which pointer is set. The indexes take their read-only state from
// this answer in isam_open and isam_set_mode.
bool data_read_only(const isam_db* db) {
    if (db->store) return (db->store->mode & kVlenReadOnly) != 0;
    return (db->data->mode & kFlenReadOnly) != 0;
}

bool shared_data(const isam_db* db) {
    if (db->store) return (db->store->mode & kVlenShared) != 0;
    return (db->data->mode & kFlenShared) != 0;
}

// The block size includes the 4-byte serial: a database made with 100-byte records has 104-byte
// blocks, and callers take 4 off to get the user's length.
int fixed_record_size(const isam_db* db) {
    return flen_get16(db->data, flenslot::kBlockSize);
}

// The part of a record that holds its keys, with zeros after the record's length: the same bytes that a
// later read of the stored record puts in the handle's buffer.
const uint8_t* key_image(isam_db* db, const uint8_t* record, int length) {
    // A length larger than the buffer's capacity is cut to it, so the copy below can't read past
    // the caller's record.
    int room = isam_record_capacity(record);
    if (length > room) length = room;
    // Both sizes count the serial. With a record_length of 44 and a 10-byte record, have is 14 and
    // want is 44: 14 bytes are copied and the other 30 stay zero. A key part beyond the end of a
    // short record is thus made of zeros.
    std::size_t have = static_cast<std::size_t>(length) + 4;
    std::size_t want = static_cast<std::size_t>(db->record_length);
    uint8_t* out = serial_of(db->scratch);
    std::memset(out, 0, want);
    std::memcpy(out, serial_of(record), have < want ? have : want);
    // The result is the handle's scratch buffer, so the next call, or a scan by fill_tree,
    // overwrites it. The inserts and updates may hold on to it until keep_in_buffer because the
    // key changes in between leave scratch alone.
    return db->scratch;
}

// Called once a change has been written, so that the buffer again equals the stored key part of
// the current record. Until then it still holds the old record, from which the old keys are built
// and to which reposition goes back.
void keep_in_buffer(isam_db* db, const uint8_t* image) {
    std::memcpy(serial_of(db->buffer), serial_of(image), static_cast<std::size_t>(db->record_length));
}

// Reads the key part of record n (record length + 4 bytes from its serial on, zeros after its data), without
// record locks; the data length (0: no record there), or -1.
int read_key_part(isam_db* db, int32_t recno, uint8_t* record) {
    uint8_t* at = serial_of(record);
    std::memset(at, 0, static_cast<std::size_t>(db->record_length));
    if (db->store) {
        // The lock-on-read bit is taken off for this one read and the whole mode is put back
        // whatever the outcome. Otherwise a scan of the data part would leave a lock on every
        // record it passes.
        uint16_t mode = db->store->mode;
        db->store->mode = static_cast<uint16_t>(mode & ~kVlenLockOnRead);
        int r = vlen_read(db->store, recno, at, db->record_length);
        db->store->mode = mode;
        return r;
    }
    int size = fixed_record_size(db);
    // The raw read needs room for a whole slot, while the caller's buffer is sure to have room for
    // the key part alone; hence the slot of its own.
    uint8_t* slot = new (std::nothrow) uint8_t[size];
    if (!slot) return mu_set_error(kSource, fn::kNone, dbcode::kMemory, __LINE__);
    int r = flen_read_raw(db->data, recno, slot);
    // A freed slot still has its full size and is told from a live record by the delete mark in
    // its first bytes. It is reported as 0, the same answer that a store gives for a number
    // without a record.
    if (r == size && std::memcmp(slot, kFlenDeleteMark, sizeof kFlenDeleteMark) != 0) {
        std::memcpy(at, slot, static_cast<std::size_t>(db->record_length < size ? db->record_length : size));
    } else if (r == size) {
        r = 0; // a freed slot
    }
    delete[] slot;
    return r;
}

// Highest record number of the data part (live and freed).
int32_t record_span(isam_db* db) {
    if (db->store) return vlen_get32(db->store, vlen_field::kHighest);
    // Slots are numbered from 1 without gaps, so live and freed slots together give the last
    // number: 7 live and 3 freed means that records 1 to 10 must be looked at.
    return flen_get32(db->data, flenslot::kLiveCount) + flen_get32(db->data, flenslot::kFreedCount);
}

// Fills a tree with the key of every record of the data part; 0, or -1 (the scan stops at the first
// failure).
int fill_tree(isam_db* db, int index, void (*progress)(int32_t)) {
    FlenDesc* t = db->index[index];
    int32_t span = record_span(db);
    for (int32_t n = 1; n <= span; ++n) {
        // The scan reads into scratch and not into the handle's buffer, so the current record's
        // key part survives it.
        int r = read_key_part(db, n, db->scratch);
        if (r < 0) return -1;
        if (r == 0) continue;
        uint8_t buffer[kIsamKeyBuffer];
        // btree_insert gives back the number now stored under the key. A number other than n means
        // that the key was refused because another record has it, so two records with equal keys
        // in an index without duplicates end the fill with -1.
        if (btree_insert(t, isam_make_key(db, index, db->scratch, buffer), n) != n) return -1;
        if (progress) progress(n);
    }
    return 0;
}

// Every index built again from the data part (the database's data and index locks held): the index files'
// nodes are given up from the first node on (each file's end offset back to its header's end) and every
// record's key is inserted again. Written through the database's journal, so that a rebuild cut short
// leaves the indexes as they were.
int rebuild_indexes(isam_db* db) {
    for (FlenDesc* file : {db->nx, db->added}) {
        if (file == nullptr) continue;
        // With the end offset back at the end of the header, new nodes are laid over the old ones.
        // The buffers are dropped next, since they would still hold nodes of the old trees.
        flen_first_put32(file, flenslot::kEndOffset, file->slots * kFlenSlotBytes);
        flen_drop_buffers(file);
    }
    // All trees are emptied before the first one is filled. The trees of a file share its node
    // space, and a root left in place would point into nodes that the first fill is overwriting.
    for (int i = 0; i < db->key_count; ++i) {
        FlenDesc* t = db->index[i];
        flen_put32(t, flenslot::kRoot, 0);
        flen_put32(t, flenslot::kLiveCount, 0);
        flen_put32(t, flenslot::kFreedCount, 0);
        flen_put32(t, flenslot::kFreedHead, 0);
        flen_put32(t, flenslot::kKeyCount, 0);
        // The walk state in memory belongs to the nodes just given up, so it is cleared with the
        // stored fields.
        t->depth = 0;
        t->reposition = 1;
    }
    for (int i = 0; i < db->key_count; ++i)
        if (fill_tree(db, i, nullptr) != 0) return -1;
    return 0;
}

// After a change was undone, the current index's tree is positioned on the current record again.
void reposition(isam_db* db) {
    // The key is built from the handle's buffer, which holds the current record when read_flag is
    // 2. In the other cases there is no key to search with, and the tree is left where it stands.
    if (db->current == 0 || db->read_flag != 2 || tree_empty(current_tree(db))) return;
    uint8_t buffer[kIsamKeyBuffer];
    btree_find(current_tree(db), isam_make_key(db, db->current_index, db->buffer, buffer));
}

// Description walking --------------------------------------------------------------------------------

// Checks a stored description and calls part(key, flags, offset, length, first) for every part; the key
// count, or -1 with 345 (count) or 344 (shape).
template <typename Part>
int walk_description(const int16_t* d, Part part) {
    // The layout is a count, then for each key its flags, pairs of offset and length, and -1, and
    // after the last key one more -1. The callback runs while the check is still going on, so a
    // caller may have been given parts of a description that is refused later and must test the
    // result before using what it gathered.
    int count = d[0];
    if (count < 1 || count > kIsamMaxKeys)
        return mu_set_error(kSource, fn::kLoadKeys, dbcode::kBadCount, __LINE__);
    int w = 1;
    for (int k = 0; k < count; ++k) {
        if (w >= kDescriptionWords) return mu_set_error(kSource, fn::kLoadKeys, dbcode::kBadPart, __LINE__);
        int flags = d[w++];
        int bytes = 0;
        bool first = true;
        while (w < kDescriptionWords && d[w] != -1) {
            if (w + 1 >= kDescriptionWords)
                return mu_set_error(kSource, fn::kLoadKeys, dbcode::kBadPart, __LINE__);
            int off = d[w], len = d[w + 1];
            // A length of 0 is let through for a single part; the sum over the key must still come
            // to between 1 and 100 bytes.
            if (off < 0 || len < 0 || len > kMaxKeyBytes)
                return mu_set_error(kSource, fn::kLoadKeys, dbcode::kBadPart, __LINE__);
            bytes += len;
            part(k, flags, off, len, first);
            first = false;
            w += 2;
        }
        // At this point first is still true when the key had no parts at all, and w is past the
        // end when its closing -1 was missing.
        if (w >= kDescriptionWords || first || bytes < 1 || bytes > kMaxKeyBytes)
            return mu_set_error(kSource, fn::kLoadKeys, dbcode::kBadPart, __LINE__);
        ++w; // the -1 after the parts
    }
    if (w >= kDescriptionWords || d[w] != -1)
        return mu_set_error(kSource, fn::kLoadKeys, dbcode::kBadPart, __LINE__);
    return count;
}

// The user area of a database's data part is 1024 bytes; a data part from outside with another size is
// refused as damaged before anything is read into the 1024-byte buffers.
bool user_area_fits(const isam_db* db) {
    if (db->store) return vlen_get16(db->store, vlen_field::kUserSize) == kIsamUserArea;
    return static_cast<uint16_t>(flen_get16(db->data, flenslot::kUserSize)) == kIsamUserArea;
}

// Fills all kDescriptionWords words of the caller's array, turning the stored bytes into numbers
// word by word. Callers hold the data part's lock, so that the description can't change between
// this read and what they do with it.
int read_user_area(isam_db* db, int16_t* words) {
    if (!user_area_fits(db))
        return mu_set_error(kSource, fn::kNone, db->store ? dbcode::kStoreDamaged : dbcode::kBadHeader,
                            __LINE__);
    uint8_t raw[kIsamUserArea];
    int r = db->store ? vlen_read_user(db->store, raw) : flen_read_user(db->data, raw);
    if (r != kIsamUserArea) return -1;
    for (int i = 0; i < kDescriptionWords; ++i) words[i] = db_get16(raw + 2 * i);
    return 0;
}

int write_user_area(isam_db* db, const int16_t* words) {
    if (!user_area_fits(db))
        return mu_set_error(kSource, fn::kNone, db->store ? dbcode::kStoreDamaged : dbcode::kBadHeader,
                            __LINE__);
    uint8_t raw[kIsamUserArea];
    for (int i = 0; i < kDescriptionWords; ++i) db_put16(raw + 2 * i, words[i]);
    int r = db->store ? vlen_write_user(db->store, raw) : flen_write_user(db->data, raw);
    return r == kIsamUserArea ? 0 : -1;
}

// Each index's tree must have the shape its key description gives.
bool trees_match_keys(const isam_db* db) {
    for (int i = 0; i < db->key_count; ++i) {
        const FlenDesc* t = db->index[i];
        int flags = db->key_flags[i];
        bool dup = flags & kIsamKeyDuplicates;
        int bytes = 0;
        for (const int16_t* p = db->key_parts[i]; *p != -1; p += 2) bytes += p[1];
        int type = key_type(t);
        // For key parts of 10 and 4 bytes with duplicates the tree must have a key length of 14 +
        // 4 = 18, the serial in front and the duplicates mark set. Opening a tree with another
        // shape would make every search compare the wrong bytes.
        if (key_length(t) != bytes + (dup ? 4 : 0)) return false;
        // The low four bits of the flags give the way the bytes are compared and must agree
        // between tree and description.
        if ((type & 0x0F) != (flags & 0x0F) || ((type & kIsamKeySerialFront) != 0) != dup) return false;
        if ((flen_get16(t, flenslot::kDuplicates) != 0) != dup) return false;
        if (direction(t) != ((flags & kIsamKeyDescending) ? -1 : 1)) return false;
    }
    return true;
}

// Gives up memory alone. The files must have been closed before, because the descriptors can't be
// reached once the handle is gone.
void free_handle(isam_db* db) {
    isam_free_keys(db);
    isam_free_record(db->buffer);
    isam_free_record(db->scratch);
    delete[] db->name;
    delete db;
}

bool locks_on_read_mode(const isam_db* db) {
    if (db->store) return (db->store->mode & kVlenLockOnRead) != 0;
    return (db->data->mode & kFlenLockOnRead) != 0;
}

int data_count(isam_db* db) {
    if (db->store) return vlen_count(db->store);
    return flen_count(db->data);
}

// The journal lives inside the store or data descriptor. The index files that joined it must leave
// before that descriptor is closed, or they would go on pointing into freed memory.
DbJournal* data_journal(isam_db* db) {
    return db->store ? &db->store->journal : db->data->journal;
}

// The index files write through the data part's journal while the data part's lock is held (ismu.h).
void join_journal(isam_db* db) {
    const uint32_t* epoch = db->store ? &db->store->lock_epoch : &db->data->lock_epoch;
    // A file that has already joined is passed over, so isam_add_index can call this again for the
    // one file it has just made.
    for (FlenDesc* f : {db->nx, db->added})
        if (f != nullptr && f->joined == nullptr) flen_join(f, data_journal(db), db->data_locked, epoch);
}

void leave_journal(isam_db* db) {
    for (FlenDesc* f : {db->nx, db->added})
        if (f != nullptr) flen_leave(f);
}

} // namespace

// Databases ----------------------------------------------------------------------------------------------

int isam_init() {
    return btree_init();
}

void isam_set_comparator(isam_comparator comparator) {
    btree_set_comparator(comparator);
}

// Turns a key list (offset, length, flags for each part, ended by -1) into the stored description.
// A part with the "further" flag continues the key before it. The list {0,10,f, 10,4,further,
// 20,8,g, -1} becomes {2, f,0,10,10,4,-1, g,20,8,-1, -1}. The result is the key count, which is 0
// for an empty list; callers check the count themselves. The array must have room for
// kDescriptionWords words.
int isam_parse_keys(int16_t* d, const int16_t* keys) {
    constexpr int kId = fn::kParseKeys;
    int w = 1, count = 0;
    bool open = false;
    for (int i = 0; keys[i] != -1; i += 3) {
        if (i >= 3 * kDescriptionWords) return mu_set_error(kSource, kId, dbcode::kBadPart, __LINE__);
        int off = keys[i], len = keys[i + 1], flags = keys[i + 2];
        if (off < 0 || len < 0 || len > kMaxKeyBytes)
            return mu_set_error(kSource, kId, dbcode::kBadPart, __LINE__);
        // One part takes at most four words: the -1 of the key before, the flags, the offset and
        // the length. After the first part w is even, so with 512 words the last value let through
        // is 506. It grows to 510 at most, and the two closing -1 words land in 510 and 511.
        if (w + 4 >= kDescriptionWords) return mu_set_error(kSource, kId, dbcode::kBadPart, __LINE__);
        if (flags & kIsamKeyFurther) {
            // A continuing part needs a key to continue, so it can't come first.
            if (!open) return mu_set_error(kSource, kId, dbcode::kBadPart, __LINE__);
        } else {
            if (open) d[w++] = -1;
            d[w++] = static_cast<int16_t>(flags & ~kIsamKeyFurther);
            ++count;
            open = true;
        }
        d[w++] = static_cast<int16_t>(off);
        d[w++] = static_cast<int16_t>(len);
    }
    if (open) d[w++] = -1;
    d[w] = -1;
    d[0] = static_cast<int16_t>(count);
    return count;
}

// The reverse of isam_parse_keys: the first part of a key carries its flags and the others the
// "further" flag alone. The caller's array needs three words for each part and one for the closing
// -1. The result counts all words written, the -1 included.
int isam_list_keys(const int16_t* d, int16_t* keys) {
    int k = 0;
    int count = d[0];
    int w = 1;
    for (int key = 0; key < count && w < kDescriptionWords; ++key) {
        int flags = d[w++];
        bool first = true;
        while (w + 1 < kDescriptionWords && d[w] != -1) {
            keys[k++] = d[w];
            keys[k++] = d[w + 1];
            keys[k++] = static_cast<int16_t>(first ? flags : kIsamKeyFurther);
            first = false;
            w += 2;
        }
        ++w;
    }
    keys[k++] = -1;
    return k;
}

// Puts a new key into a key list at the place its tree will have among the indexes, and returns
// that place counted from 1. The order must stay "trees of NAME.nx, then trees of NAME.nx$",
// because isam_open_indexes gives out the trees in that order. With two trees in NAME.nx and one
// added, a key for NAME.nx goes in before the third key and gets 3; a key for NAME.nx$ goes to the
// end and gets 4.
int isam_merge_keys(isam_db* db, int16_t* keys, const int16_t* new_key, int into_nx) {
    constexpr int kId = fn::kAddIndex;
    int nx_trees = tree_count(db->nx);
    int words = 0, listed = 0, insert_at = -1;
    for (; keys[words] != -1; words += 3) {
        if (words >= 3 * kDescriptionWords) return mu_set_error(kSource, kId, dbcode::kWalk, __LINE__);
        // Continuing parts are not counted, so listed is the number of keys and not the number of
        // parts.
        if (!(keys[words + 2] & kIsamKeyFurther)) {
            if (listed == nx_trees) insert_at = words; // the first key of NAME.nx$
            ++listed;
        }
    }
    if (listed < nx_trees) return mu_set_error(kSource, kId, dbcode::kWalk, __LINE__);
    int new_words = 0;
    while (new_key[new_words] != -1) new_words += 3;
    // The check covers the old words, the new words and the closing -1, all before anything is
    // moved, so a refusal leaves the list as it was.
    if (words + new_words + 1 > 3 * kDescriptionWords)
        return mu_set_error(kSource, kId, dbcode::kWalk, __LINE__);
    int position;
    if (db->added && into_nx) {
        if (insert_at < 0) insert_at = words;
        position = nx_trees + 1;
    } else {
        insert_at = words;
        position = listed + 1;
    }
    // The move takes the closing -1 along (words + 1), which keeps the list ended when the key is
    // put in at the very end.
    std::memmove(keys + insert_at + new_words, keys + insert_at,
                 static_cast<std::size_t>(words + 1 - insert_at) * sizeof(int16_t));
    std::memcpy(keys + insert_at, new_key, static_cast<std::size_t>(new_words) * sizeof(int16_t));
    return position;
}

// Replaces the handle's key tables by those of a description. The first walk checks it and counts
// the parts; then all tables are allocated; the old ones go when nothing can fail any more. On -1
// the handle thus still has its former keys.
int isam_load_keys(isam_db* db, const int16_t* d) {
    int16_t flags[kIsamMaxKeys] = {};
    int parts[kIsamMaxKeys] = {};
    int count = walk_description(d, [&](int k, int f, int, int, bool) {
        flags[k] = static_cast<int16_t>(f);
        ++parts[k];
    });
    if (count < 0) return -1;
    int16_t* tables[kIsamMaxKeys] = {};
    for (int k = 0; k < count; ++k) {
        // Two words for each part and one for the -1 that ends the table: a key of two parts takes
        // 5 words.
        tables[k] = new (std::nothrow) int16_t[2 * parts[k] + 1];
        if (!tables[k]) {
            for (int j = 0; j < k; ++j) delete[] tables[j];
            return mu_set_error(kSource, fn::kLoadKeys, dbcode::kMemory, __LINE__);
        }
    }
    int fill[kIsamMaxKeys] = {};
    walk_description(d, [&](int k, int, int off, int len, bool) {
        tables[k][fill[k]++] = static_cast<int16_t>(off);
        tables[k][fill[k]++] = static_cast<int16_t>(len);
    });
    isam_free_keys(db);
    for (int k = 0; k < count; ++k) {
        tables[k][fill[k]] = -1;
        db->key_parts[k] = tables[k];
        db->key_flags[k] = flags[k];
    }
    db->key_count = static_cast<int16_t>(count);
    return 0;
}

// Clears all slots and not just the first key_count, and leaves null pointers behind, so it may be
// called on a handle without keys and more than once.
void isam_free_keys(isam_db* db) {
    for (int k = 0; k < kIsamMaxKeys; ++k) {
        delete[] db->key_parts[k];
        db->key_parts[k] = nullptr;
    }
    db->key_count = 0;
}

// Looks for the highest order whose nodes stay within the limit: if orders 5 to 8 fit and 9 does
// not, the answer is 8. A limit of 0 stands for kNodeLimit. The serial of a key that takes
// duplicates is added here, so length must be the user part alone when the duplicates flag is set.
int isam_choose_order(int length, int flags, int limit) {
    if (limit == 0) limit = kNodeLimit;
    int l = length + ((flags & kIsamKeyDuplicates) ? 4 : 0);
    for (int order = 5; order <= 11; ++order)
        if (flen_node_size(order, l) > limit) return order - 1;
    return 12;
}

namespace {

// Parses the key list into the description and gives each key's tree its key length (the serial included)
// and type. The key count, or -1 (345 count, 344 a key's length or part).
int index_shapes(const int16_t* keys, int16_t* d, int min_length, int* lengths, int* types) {
    constexpr int kId = fn::kCreateIndexes;
    if (isam_parse_keys(d, keys) < 0) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    int count = d[0];
    if (count < 1 || count > kIsamMaxKeys) return mu_set_error(kSource, kId, dbcode::kBadCount, __LINE__);
    for (int k = 0; k < count; ++k) lengths[k] = types[k] = 0;
    if (walk_description(d, [&](int k, int f, int, int len, bool first) {
            lengths[k] += len;
            if (first) types[k] = f;
        }) < 0)
        return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    for (int k = 0; k < count; ++k) {
        // A key may not be longer than the shortest record the database takes. The test is made on
        // the user bytes, before the serial is added below.
        if (lengths[k] < 1 || lengths[k] > kMaxKeyBytes || lengths[k] > min_length)
            return mu_set_error(kSource, kId, dbcode::kBadPart, __LINE__);
        // From here on length and type describe the tree and no longer the description: 14 user
        // bytes with duplicates give 18 and the bit for the serial in front.
        if (types[k] & kIsamKeyDuplicates) {
            lengths[k] += 4;
            types[k] |= kIsamKeySerialFront;
        }
    }
    return count;
}

// Makes NAME.nx with one tree per key. Within a database's making (within) the file is recorded in its
// journal as made, and the making's abort removes it; else a failure removes it here. 0 or -1.
int make_indexes(const char* name, int count, const int* lengths, const int* types, DbJournal* within) {
    constexpr int kId = fn::kCreateIndexes;
    std::string path = std::string(name) + ".nx";
    // Creating the file makes the tree of key 0; the loop below adds those of keys 1 and up in the
    // same order as the description, since the place in the file is what ties a tree to its key.
    if (flen_create_within(path.c_str(), lengths[0], types[0], 0, kIndexSlots, within) != 0)
        return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    bool ok = true;
    if (count > 1) {
        FlenDesc* nx = flen_open(path.c_str(), kIsamExclusive | kIsamReadWrite);
        ok = nx != nullptr;
        for (int k = 1; k < count && ok; ++k) {
            btree_set_order(isam_choose_order(lengths[k], types[k], kNodeLimit));
            ok = flen_add_tree(nx, lengths[k], types[k]) >= 0;
        }
        // The close is part of the making: a failure there also counts as a failed file. A file
        // that was opened is closed before it is removed.
        if (nx != nullptr && flen_close(nx) != 0) ok = false;
    }
    if (!ok) {
        if (within == nullptr) dos::remove_file(path.c_str());
        return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    }
    return 0;
}

void description_bytes(const int16_t* d, uint8_t* raw) {
    for (int i = 0; i < kDescriptionWords; ++i) db_put16(raw + 2 * i, d[i]);
}

} // namespace

// Makes just the index file for a key list. The description comes back in d, which needs
// kDescriptionWords words; storing it in the data part is left to the caller.
int isam_create_indexes(const char* name, const int16_t* keys, int16_t* d, int min_length) {
    int lengths[kIsamMaxKeys], types[kIsamMaxKeys];
    int count = index_shapes(keys, d, min_length, lengths, types);
    if (count < 0) return -1;
    return make_indexes(name, count, lengths, types, nullptr);
}

// Makes the fixed kind: the key list is checked first, so a bad one leaves no file behind; then
// come the data file, the index file and last the description in the data file's user area. Each
// later failure removes the files made so far.
int isam_create(const char* name, int record_length, const int16_t* keys) {
    constexpr int kId = fn::kCreate;
    if (!name || !keys || record_length < 1) return mu_set_error(kSource, kId, dbcode::kArgument, __LINE__);
    isam_init();
    int16_t d[kDescriptionWords] = {};
    int lengths[kIsamMaxKeys], types[kIsamMaxKeys];
    int count = index_shapes(keys, d, record_length, lengths, types);
    if (count < 0) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    std::string path = std::string(name) + ".dt";
    // The four extra bytes of a block hold the record's serial.
    if (flen_create(path.c_str(), record_length + 4, kFlenDataKeyType, kIsamUserArea, 1) != 0)
        return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    if (make_indexes(name, count, lengths, types, nullptr) != 0) {
        dos::remove_file(path.c_str());
        return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    }
    FlenDesc* data = flen_open(path.c_str(), kIsamExclusive | kIsamReadWrite);
    uint8_t raw[kIsamUserArea];
    description_bytes(d, raw);
    int written = data ? flen_write_user(data, raw) : -1;
    int closed = data ? flen_close(data) : -1;
    // The data file is closed before the result is judged, so that both files can be removed if
    // the description was not written in full.
    if (written != kIsamUserArea || closed != 0) {
        dos::remove_file(path.c_str());
        dos::remove_file((std::string(name) + ".nx").c_str());
        return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    }
    return 0;
}

// Makes the kind with records of varying length. min_length also limits the key lengths, as
// record_length does in isam_create; the maximum grows by the 4 bytes of the serial.
int isam_create_var(const char* name, const int16_t* keys, int min_length, int max_length, int step) {
    constexpr int kId = fn::kCreateVar;
    if (!name || !keys) return mu_set_error(kSource, kId, dbcode::kArgument, __LINE__);
    isam_init();
    int16_t d[kDescriptionWords] = {};
    int lengths[kIsamMaxKeys], types[kIsamMaxKeys];
    int count = index_shapes(keys, d, min_length, lengths, types);
    if (count < 0) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    uint8_t raw[kIsamUserArea];
    description_bytes(d, raw);
    // One change makes the store, with the key description in its user area, and the index file; the store's
    // header is its last write.
    vlen_store* s = vlen_begin_create(name, min_length, max_length + 4, step, kIsamUserArea, raw);
    if (!s) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    if (make_indexes(name, count, lengths, types, &s->journal) != 0) {
        vlen_abort_create(s);
        return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    }
    if (vlen_end_create(s) != 0) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    return 0;
}

// Needs db->key_count, so isam_load_keys must have run. NAME.nx$ is opened just when the
// description names more keys than NAME.nx has trees; the two counts must then add up exactly. On
// -1 the files opened so far stay in the handle, for the caller to close.
int isam_open_indexes(isam_db* db, const char* name, int mode) {
    constexpr int kId = fn::kOpen;
    std::string base(name);
    db->nx = flen_open((base + ".nx").c_str(), mode);
    if (!db->nx) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    int in_nx = tree_count(db->nx);
    if (in_nx > db->key_count) return mu_set_error(kSource, kId, dbcode::kWalk, __LINE__);
    // The entries point into the descriptor arrays of the two files. They own nothing and go stale
    // when a file is closed.
    for (int i = 0; i < in_nx; ++i) db->index[i] = &db->nx[i];
    if (db->key_count > in_nx) {
        db->added = flen_open((base + ".nx$").c_str(), mode);
        if (!db->added) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        int in_added = tree_count(db->added);
        if (in_nx + in_added != db->key_count) return mu_set_error(kSource, kId, dbcode::kWalk, __LINE__);
        for (int i = 0; i < in_added; ++i) db->index[in_nx + i] = &db->added[i];
    }
    return 0;
}

// Opens the data part first, because its user area says which keys exist, then the index files,
// and checks that the two agree. All this happens under the data part's lock. A handle comes back
// without a current record and with index 0 selected; null means that everything opened on the way
// has been closed.
isam_db* isam_open(const char* name, int mode) {
    constexpr int kId = fn::kOpen;
    if (!name) {
        mu_set_error(kSource, kId, dbcode::kArgument, __LINE__);
        return nullptr;
    }
    isam_init();
    isam_db* db = new (std::nothrow) isam_db{};
    if (!db) {
        mu_set_error(kSource, kId, dbcode::kMemory, __LINE__);
        return nullptr;
    }
    // Every failure closes what was opened and frees the handle; called with no lock held.
    auto give_up = [&](int code, int line) -> isam_db* {
        // The index files leave the journal and are closed before the data part, whose descriptor
        // holds that journal. The error is set last, after the closes, which may report something
        // of their own.
        leave_journal(db);
        if (db->added) flen_close(db->added);
        if (db->nx) flen_close(db->nx);
        if (db->store) vlen_close(db->store);
        if (db->data) flen_close(db->data);
        db->lock_depth = 0;
        free_handle(db);
        mu_set_error(kSource, kId, code, line);
        return nullptr;
    };
    auto drop_and_give_up = [&](int bits, int code, int line) -> isam_db* {
        ismu_drop(db, bits);
        return give_up(code, line);
    };

    std::string base(name);
    if (dos::exists((base + ".dt").c_str())) {
        db->data = flen_open((base + ".dt").c_str(), mode);
        if (!db->data) return give_up(dbcode::kPassedOn, __LINE__);
        // A data file without the clean mark was not closed in order and is refused.
        if (flen_first16(db->data, flenslot::kHeaderMark) != kFlenMarkClean)
            return give_up(dbcode::kUnclean, __LINE__);
        // A pointer to the lock flag, not its value: join_journal hands it to the index files,
        // which can then see at each write whether the data part is locked.
        db->data_locked = &db->data->header_locked;
    } else if (dos::exists((base + ".st").c_str())) {
        db->store = vlen_open(name, mode);
        if (!db->store) return give_up(dbcode::kPassedOn, __LINE__);
        db->data_locked = &db->store->header_locked;
    } else {
        // A making of the store that died leaves NAME.mp without NAME.st: it goes now, so that the name is
        // free.
        vlen_recover(name);
        return give_up(dbcode::kNoDatabase, __LINE__);
    }
    // A read-only data part (asked for, or a store not closed cleanly) keeps the indexes read-only too.
    int index_mode = (mode & ~kIsamLockOnRead);
    if (data_read_only(db)) index_mode = (index_mode & ~kIsamReadWrite) | kIsamReadOnly;

    int bits = ismu_lock(db, kIsmuData);
    if (bits < 0) return give_up(dbcode::kLockRefused, __LINE__);
    int16_t d[kDescriptionWords];
    if (read_user_area(db, d) != 0 || isam_load_keys(db, d) != 0)
        return drop_and_give_up(bits, dbcode::kPassedOn, __LINE__);
    if (isam_open_indexes(db, name, index_mode) != 0)
        return drop_and_give_up(bits, dbcode::kPassedOn, __LINE__);
    join_journal(db);
    if (!trees_match_keys(db)) return drop_and_give_up(bits, dbcode::kWalk, __LINE__);

    db->name = new (std::nothrow) char[base.size() + 1];
    if (!db->name) return drop_and_give_up(bits, dbcode::kMemory, __LINE__);
    std::memcpy(db->name, base.c_str(), base.size() + 1);
    db->current_index = 0;
    int min_record = db->store ? vlen_get16(db->store, vlen_field::kMinimum) : fixed_record_size(db) - 4;
    int extent = 0;
    for (int i = 0; i < db->key_count; ++i)
        for (const int16_t* p = db->key_parts[i]; *p != -1; p += 2)
            if (p[0] + p[1] > extent) extent = p[0] + p[1];
    // The key part of a record reaches to the end of its shortest record or of its furthest key
    // part, whichever is more, and the serial adds 4. With a store minimum of 20 and a part at
    // offset 30 of length 10, the extent is 40 and record_length 44.
    db->record_length = (min_record > extent ? min_record : extent) + 4;
    // Every key part lies within the part of a record that every buffer holds.
    int largest = db->store ? vlen_get16(db->store, vlen_field::kMaximum) : fixed_record_size(db) - 4;
    if (db->record_length > largest + 4 || (db->data && extent > largest))
        return drop_and_give_up(bits, dbcode::kBadPart, __LINE__);
    // buffer can take a whole record of this database; scratch has room for the key part, which is
    // all that key_image and fill_tree put there.
    db->buffer = isam_alloc_record(db, 0);
    db->scratch = isam_alloc_record(nullptr, db->record_length);
    if (!db->buffer || !db->scratch) return drop_and_give_up(bits, dbcode::kMemory, __LINE__);

    // Indexes whose counts differ from the data part's (left so by a program that changed the files without
    // a journal) are built again from the data part, unless the database is read-only.
    int32_t records = data_count(db);
    bool differ = false;
    for (int i = 0; i < db->key_count; ++i) {
        int32_t keys = flen_count(db->index[i]);
        if (keys < 0) return drop_and_give_up(bits, dbcode::kPassedOn, __LINE__);
        // Every record has one entry in every index, so each tree's count must equal the data
        // part's.
        if (keys != records) differ = true;
    }
    if (differ) {
        if (data_read_only(db)) return drop_and_give_up(bits, dbcode::kCounts, __LINE__);
        int index_bits = ismu_lock(db, kIsmuIndex);
        if (index_bits < 0) return drop_and_give_up(bits, dbcode::kLockRefused, __LINE__);
        // The bits of both locks are joined, so that one unlock or one drop ends them together and
        // the rebuild is kept or undone as one change.
        bits |= index_bits;
        if (rebuild_indexes(db) != 0) return drop_and_give_up(bits, dbcode::kCounts, __LINE__);
        --db->lock_depth; // the two locks end as one
    }
    if (ismu_unlock(db, bits) != 0) return give_up(dbcode::kLockRefused, __LINE__);
    isam_reset_position(db);
    return db;
}

// Goes on after a failure, so that each part gets its close and the handle is freed in every case;
// the result is then -1. The handle may not be used again, whatever is returned.
int isam_close(isam_db* db) {
    constexpr int kId = fn::kClose;
    if (!db) return mu_set_error(kSource, kId, dbcode::kArgument, __LINE__);
    int result = 0;
    // The index files leave the data part's journal before the data part goes; each part's close is a change
    // of its own. The index files close under the data part's lock, which every other copy's use of them
    // holds (ismu.h); the data part's close takes it for itself.
    leave_journal(db);
    // A read-only database is closed without a lock. A refused lock doesn't stop the close either:
    // bits is then negative, and the drop below is passed over.
    int bits = data_read_only(db) ? 0 : ismu_lock(db, kIsmuData);
    if (db->added && flen_close(db->added) != 0)
        result = mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    if (db->nx && flen_close(db->nx) != 0) result = mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    db->added = db->nx = nullptr;
    if (bits > 0) ismu_drop(db, bits);
    if (db->store && vlen_close(db->store) != 0)
        result = mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    if (db->data && flen_close(db->data) != 0)
        result = mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    free_handle(db);
    return result;
}

// Tries all parts even when one fails, so a failure in the data part doesn't keep the index files
// from being written.
int isam_flush(isam_db* db) {
    constexpr int kId = fn::kFlush;
    int result = 0;
    if (db->store && vlen_flush(db->store) != 0)
        result = mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    if (db->data && flen_flush(db->data) != 0)
        result = mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    if (flen_flush(db->nx) != 0) result = mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    if (db->added && flen_flush(db->added) != 0)
        result = mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    return result;
}

// Removes the files of both kinds and of the added indexes. Missing files are passed over, and the
// result is 0 in any case.
int isam_remove(const char* name) {
    for (const char* ext : {".dt", ".nx", ".nx$", ".mp", ".st"}) {
        std::string path = std::string(name) + ext;
        if (dos::exists(path.c_str())) dos::remove_file(path.c_str());
        journal_discard(path.c_str()); // a journal left beside a file goes with it
    }
    return 0;
}

int isam_exists(const char* name) {
    std::string base(name);
    if (dos::exists((base + ".dt").c_str())) return 1;
    if (dos::exists((base + ".mp").c_str())) return 2;
    return 0;
}

// Passes a mode change on to the parts it concerns. The write-now bit is for the index files and
// takes the data part out again, unless the header, shared or exclusive bits, tested last, bring
// in both. Returns m on success.
int isam_set_mode(isam_db* db, int m) {
    bool data_part = false, index_files = false;
    if (m & (kIsamReadWrite | kIsamReadOnly | kIsamLockOnRead)) data_part = true;
    if (m & kIsamWriteNow) {
        index_files = true;
        data_part = false;
    }
    if (m & (kIsamHeaderEach | kIsamShared | kIsamExclusive)) data_part = index_files = true;
    int bits = ismu_lock(db, kIsmuData);
    if (bits < 0) return mu_set_error(kSource, fn::kInsertVar, dbcode::kLockRefused, __LINE__);
    if (data_part) {
        int r = db->store ? vlen_set_mode(db->store, m) : btree_set_mode(db->data, m);
        if (r < 0) return ismu_fail(db, bits, kSource, fn::kSetModeSteps, dbcode::kPassedOn, __LINE__);
    }
    if (index_files) {
        int im = m;
        // The index files know no record locks: a request to lock on reading becomes plain read
        // and write for them. The next line takes writing away again when the data part can't be
        // written.
        if (im & kIsamLockOnRead) im = (im & ~kIsamLockOnRead) | kIsamReadWrite;
        if (data_read_only(db)) im = (im & ~kIsamReadWrite) | kIsamReadOnly;
        if (btree_set_mode(db->nx, im) < 0)
            return ismu_fail(db, bits, kSource, fn::kSetModeSteps, dbcode::kPassedOn, __LINE__);
        if (db->added && btree_set_mode(db->added, im) < 0)
            return ismu_fail(db, bits, kSource, fn::kSetModeSteps, dbcode::kPassedOn, __LINE__);
    }
    if (!data_read_only(db)) {
        int16_t d[kDescriptionWords];
        // The key tables are loaded anew from the stored description while the lock is held. If
        // there are now fewer keys than before, the selected index may be gone; the handle then
        // falls back to index 0 without a current record.
        if (read_user_area(db, d) != 0 || isam_load_keys(db, d) != 0)
            return ismu_fail(db, bits, kSource, fn::kSetModeSteps, dbcode::kPassedOn, __LINE__);
        if (db->current_index >= db->key_count) {
            db->current_index = 0;
            isam_reset_position(db);
        }
    }
    if (ismu_unlock(db, bits) != 0)
        return mu_set_error(kSource, fn::kEndChange, dbcode::kLockRefused, __LINE__);
    return m;
}

bool isam_change_pending(isam_db* db) {
    return db != nullptr && journal_changing(data_journal(db));
}

bool isam_read_only(const isam_db* db) {
    return db != nullptr && data_read_only(db);
}

// Without a handle the call goes to flen_set_cache without a tree. With one, the data part may not
// be shared. Index -1 means all indexes; a failure part of the way leaves the trees before it with
// the new setting.
int isam_set_cache(isam_db* db, int index, int kind, int count) {
    if (!db)
        return flen_set_cache(nullptr, kind, count) == 0
                   ? 0
                   : mu_set_error(kSource, fn::kSetCache, dbcode::kPassedOn, __LINE__);
    if (shared_data(db)) return mu_set_error(kSource, fn::kSetCache, dbcode::kReadOnly, __LINE__);
    if (index == -1) {
        for (int i = 0; i < db->key_count; ++i)
            if (flen_set_cache(db->index[i], kind, count) != 0)
                return mu_set_error(kSource, fn::kSetModeSteps, dbcode::kPassedOn, __LINE__);
        return 0;
    }
    if (index < 0 || index >= db->key_count)
        return mu_set_error(kSource, fn::kSetCache, dbcode::kBadIndex, __LINE__);
    return flen_set_cache(db->index[index], kind, count) == 0
               ? 0
               : mu_set_error(kSource, fn::kSetCache, dbcode::kPassedOn, __LINE__);
}

// Adds one index to a database opened exclusively, into NAME.nx or NAME.nx$, and fills it from the
// records. Whatever goes wrong after the lock, the handle's trees and key tables are put back with
// the files. Success or a failed fill leaves no current record.
int isam_add_index(isam_db* db, const int16_t* key, int into_nx, void (*progress)(int32_t)) {
    constexpr int kId = fn::kAddIndex;
    bool exclusive = db->store ? (db->store->mode & kVlenExclusive) : (db->data->mode & kFlenExclusive);
    if (!exclusive) return mu_set_error(kSource, kId, dbcode::kReadOnly, __LINE__);
    if (db->key_count + 1 >= kIsamMaxKeys) return mu_set_error(kSource, kId, dbcode::kNoRoom, __LINE__);
    int16_t one[kDescriptionWords] = {};
    if (isam_parse_keys(one, key) != 1) return mu_set_error(kSource, kId, dbcode::kBadCount, __LINE__);
    int length = 0, flags = one[1];
    // one holds a single key, so its parts begin at word 2, after the count and the flags, and end
    // at the first -1.
    for (int w = 2; one[w] != -1; w += 2) length += one[w + 1];
    if (length < 1) return mu_set_error(kSource, kId, dbcode::kBadPart, __LINE__);
    if (flags & kIsamKeyDuplicates) {
        length += 4;
        flags |= kIsamKeySerialFront;
    }
    if (length > kMaxKeyBytes) return mu_set_error(kSource, kId, dbcode::kKeyTooLong, __LINE__);
    for (int w = 2; one[w] != -1; w += 2)
        if (one[w] + one[w + 1] + 4 > db->record_length)
            return mu_set_error(kSource, kId, dbcode::kBadPart, __LINE__);

    // One change of the database: the new tree, its entries and the description, or none of them.
    int bits = ismu_lock(db, kIsmuData | kIsmuIndex);
    if (bits < 0) return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
    int16_t d[kDescriptionWords];
    if (read_user_area(db, d) != 0) return ismu_fail(db, bits, kSource, kId, dbcode::kPassedOn, __LINE__);
    int16_t list[3 * kDescriptionWords + 1];
    // The stored description is turned back into a key list, the new key is merged in, and the
    // list is parsed again further down. The description is thus built by the same code that
    // checks it.
    isam_list_keys(d, list);
    int position = isam_merge_keys(db, list, key, into_nx);
    if (position < 0) {
        ismu_drop(db, bits);
        return -1;
    }

    btree_set_order(isam_choose_order(length, flags, kNodeLimit));
    FlenDesc* file = nullptr;
    bool made_added = false;
    std::string added_path = std::string(db->name) + ".nx$";
    if (into_nx || db->added) {
        file = into_nx ? db->nx : db->added;
        if (flen_add_tree(file, length, flags) < 0)
            return ismu_fail(db, bits, kSource, kId, dbcode::kPassedOn, __LINE__);
    } else {
        // A NAME.nx$ beside a database without added indexes is a leftover: it goes first.
        if (dos::exists(added_path.c_str())) dos::remove_file(added_path.c_str());
        if (flen_create_within(added_path.c_str(), length, flags, 0, kIndexSlots, data_journal(db)) != 0)
            return ismu_fail(db, bits, kSource, kId, dbcode::kPassedOn, __LINE__);
        file = flen_open(added_path.c_str(), kIsamExclusive | kIsamReadWrite);
        if (!file) return ismu_fail(db, bits, kSource, kId, dbcode::kPassedOn, __LINE__);
        db->added = file;
        made_added = true;
        join_journal(db);
        // The lock above was taken while there was no NAME.nx$, so the new file is locked here on
        // its own. Its bit joins the others so that the unlock or drop at the end covers it.
        if (mu_lock_header(file) != 1) {
            ismu_drop(db, bits);
            db->added = nullptr;
            flen_close(file);
            return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
        }
        bits |= kIsmuAdded;
    }
    // A new tree is the last one in its file, both in an existing file and in one just made.
    FlenDesc* tree = &file[tree_count(file) - 1];

    // Put the new tree at its place among the indexes.
    int at = position - 1;
    FlenDesc* saved[kIsamMaxKeys];
    // The order of the trees is copied before it is changed. A failure can then restore it at once
    // instead of working the shift backwards.
    std::memcpy(saved, db->index, sizeof saved);
    int old_count = db->key_count;
    int16_t merged[kDescriptionWords] = {};
    bool ok = isam_parse_keys(merged, list) == old_count + 1 && isam_load_keys(db, merged) == 0;
    if (ok) {
        // Moves the later indexes up by one, from the end down so that none is overwritten. With 3
        // indexes and at = 2, index 2 moves to 3 and the new tree takes 2.
        for (int i = old_count; i > at; --i) db->index[i] = db->index[i - 1];
        db->index[at] = tree;
        // The key tables must already be the merged ones here, since fill_tree builds its keys by
        // index number. The description is written after the fill, when the tree has all its
        // entries.
        ok = fill_tree(db, at, progress) == 0 && write_user_area(db, merged) == 0;
        if (!ok) mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    } else {
        mu_set_error(kSource, kId, dbcode::kWalk, __LINE__);
    }
    // The unlock writes the change, so its failure is a failure of the whole call. The locks are
    // gone by then, which is why bits becomes 0 and the drop below is not made.
    if (ok && ismu_unlock(db, bits) != 0) {
        // The change was undone: the files are as before; so are the descriptors below.
        ok = false;
        bits = 0;
    }
    if (!ok) {
        std::memcpy(db->index, saved, sizeof saved);
        // The descriptors first, then the files' bytes (ismu_drop).
        if (made_added) {
            db->added = nullptr;
            bits &= ~kIsmuAdded;
            flen_leave(file);
            flen_close(file);
        } else {
            // The new tree is the last one (the image may have been read again without it).
            flen_first_put32(file, flenslot::kMemberCount, static_cast<int32_t>(tree - file) + 1);
            flen_drop_tree(file);
        }
        if (bits != 0) {
            ismu_drop(db, bits);
        } else {
            // The files went back to their former state without this code's drop, so the headers
            // in memory are read again to agree with them.
            flen_read_header(db->nx);
            if (db->added) flen_read_header(db->added);
        }
        int16_t back[kDescriptionWords];
        // Brings back the key tables from the description as it now stands in the data part,
        // replacing the merged ones.
        if (read_user_area(db, back) == 0) isam_load_keys(db, back);
    }
    isam_reset_position(db);
    // Done once the index is sure to stay; on a failure the tree's descriptor is no longer in use.
    if (ok) flen_set_cache(tree, kOwnBuffers, kAddedIndexBuffers);
    return ok ? 0 : -1;
}

// Removes all indexes of NAME.nx$ at once. The indexes of NAME.nx come first in the description,
// so it is enough to cut it after them.
int isam_drop_added(isam_db* db) {
    constexpr int kId = fn::kDropAdded;
    bool exclusive = db->store ? (db->store->mode & kVlenExclusive) : (db->data->mode & kFlenExclusive);
    if (!exclusive) return mu_set_error(kSource, kId, dbcode::kReadOnly, __LINE__);
    int in_nx = tree_count(db->nx);
    if (in_nx >= db->key_count || !db->added) return mu_set_error(kSource, kId, dbcode::kNoAdded, __LINE__);
    int bits = ismu_lock(db, kIsmuData);
    if (bits < 0) return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
    int16_t d[kDescriptionWords];
    if (read_user_area(db, d) != 0)
        return ismu_fail(db, bits, kSource, fn::kAddIndex, dbcode::kPassedOn, __LINE__);
    // Cut the description after the keys of NAME.nx.
    int w = 1;
    // Steps over the flags, the pairs and the closing -1 of every key that stays. For {2,
    // f,0,10,-1, g,20,8,-1, -1} and one key to keep, w goes 1, 2, 4, 5; word 5 becomes -1 and the
    // count 1. Words after the cut stay and are not looked at by walk_description.
    for (int k = 0; k < in_nx; ++k) {
        ++w;
        while (d[w] != -1) w += 2;
        ++w;
    }
    d[w] = -1;
    d[0] = static_cast<int16_t>(in_nx);
    // The description is written back first: while it names the added keys, NAME.nx$ stays.
    if (write_user_area(db, d) != 0) return ismu_fail(db, bits, kSource, kId, dbcode::kPassedOn, __LINE__);
    if (ismu_unlock(db, bits) != 0) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    // The handle follows after the shorter description has been stored. The file is removed last,
    // when neither the description nor the handle names it.
    isam_load_keys(db, d);
    flen_leave(db->added);
    if (flen_close(db->added) != 0) mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    db->added = nullptr;
    for (int i = in_nx; i < kIsamMaxKeys; ++i) db->index[i] = nullptr;
    dos::remove_file((std::string(db->name) + ".nx$").c_str());
    if (db->current_index >= db->key_count) db->current_index = 0;
    isam_reset_position(db);
    return 0;
}

// Makes a zeroed record buffer and returns a pointer to the data behind its 12-byte head. For a
// fixed database size is ignored: 104-byte blocks give a capacity of 100 and a block of 112 bytes.
// For a store, 0 asks for the largest record and a small size is raised to the minimum plus 4.
// Without a handle, size must be positive.
uint8_t* isam_alloc_record(isam_db* db, int size) {
    constexpr int kId = fn::kAllocRecord;
    if (!db) {
        if (size <= 0) {
            mu_set_error(kSource, kId, dbcode::kMemory, __LINE__);
            return nullptr;
        }
    } else if (db->data) {
        size = fixed_record_size(db) - 4;
    } else {
        int least = vlen_get16(db->store, vlen_field::kMinimum) + 4;
        if (size == 0) size = vlen_get16(db->store, vlen_field::kMaximum);
        if (size < least) size = least;
    }
    uint8_t* block = new (std::nothrow) uint8_t[static_cast<std::size_t>(size) + kRecordHead]();
    if (!block) {
        mu_set_error(kSource, kId, dbcode::kMemory, __LINE__);
        return nullptr;
    }
    db_put32(block, size);
    return block + kRecordHead;
}

// The block begins 12 bytes before the pointer that callers hold, so a record buffer must be given
// back here and not deleted directly. Null is allowed.
int isam_free_record(uint8_t* record) {
    if (record) delete[](record - kRecordHead);
    return 0;
}

// Reads the capacity that isam_alloc_record stored at the start of the head. It counts data bytes
// without the serial and is what the length checks of the changes rely on.
int isam_record_capacity(const uint8_t* record) {
    return record ? db_get32(record - kRecordHead) : 0;
}

// Doubles v up to 2^30 and returns 2^30 - 1 + 2^30 = 2^31 - 1, the largest 32-bit number. It is
// worked out once and then kept.
int32_t isam_max_serial() {
    static const int32_t largest = [] {
        int64_t v = 1;
        while (v * 2 <= std::numeric_limits<int32_t>::max()) v *= 2;
        return static_cast<int32_t>(v - 1 + v);
    }();
    return largest;
}

const char* isam_error_text() {
    return mu_error_text();
}

// Record access ------------------------------------------------------------------------------------------

uint8_t* isam_make_key(const isam_db* db, int index, const uint8_t* record, uint8_t* buffer) {
    const FlenDesc* t = db->index[index];
    bool front = serial_front(t);
    if (!record) return front ? buffer : buffer + 4;
    // The user bytes are laid down from buffer + 4 in both cases, and the 4 bytes in front are
    // filled when the tree wants the serial. The key therefore starts at buffer or at buffer + 4,
    // and callers must use the returned pointer, not the buffer they passed. The buffer needs
    // kIsamKeyBuffer bytes and must outlive the pointer.
    uint8_t* at = buffer + 4;
    for (const int16_t* p = db->key_parts[index]; *p != -1; p += 2) {
        std::memcpy(at, record + p[0], static_cast<std::size_t>(p[1]));
        at += p[1];
    }
    if (front) {
        std::memcpy(buffer, serial_of(record), 4);
        return buffer;
    }
    return buffer + 4;
}

// Order in which a change goes through the indexes: first those without duplicates, which can
// refuse a key, then the others, and the current index last. A refusal thus tends to come before
// much work is done, and isam_delete finds the current index's key at count - 1. With 4 indexes,
// index 1 current and duplicates in 0 and 3, the order is 2, 0, 3, 1.
int isam_update_order(const isam_db* db, int* order) {
    int n = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < db->key_count; ++i) {
            if (i == db->current_index) continue;
            bool dup = serial_front(db->index[i]);
            if (dup == (pass == 1)) order[n++] = i;
        }
    order[n++] = db->current_index;
    return n;
}

// Leaves the handle without a current record. The key part in the buffer is zeroed as well, so no
// later key is built from a record that is no longer current.
void isam_reset_position(isam_db* db) {
    db->current = 0;
    db->read_flag = 0;
    db->position = kIsamPositioned;
    if (db->buffer) std::memset(serial_of(db->buffer), 0, static_cast<std::size_t>(db->record_length));
}

// Makes a record current, with its data when record is given, else by number alone. It neither
// takes the data part's lock nor moves the tree; callers do both. Record number 0, the answer of
// an empty tree, returns 0 and leaves the handle as it was. The result is the data length without
// the serial.
int isam_fetch(isam_db* db, int32_t recno, uint8_t* record) {
    constexpr int kId = fn::kFetch;
    if (recno == 0) return 0;
    if (recno < 0)
        return mu_set_error(kSource, kId,
                            mu_error.code == dbcode::kLockRefused ? dbcode::kLockRefused : dbcode::kArgument,
                            __LINE__);
    int got;
    if (record) {
        uint8_t* at = serial_of(record);
        int room = isam_record_capacity(record) + 4;
        if (db->store) {
            got = vlen_read(db->store, recno, at, room);
            if (got < 0) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        } else {
            // A fixed record is read whole into the handle's buffer, which has room for it, and
            // then copied as far as the caller's buffer reaches. Reading straight into a smaller
            // buffer would run past its end.
            got = flen_read(db->data, recno, serial_of(db->buffer));
            if (got < 0) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
            if (got > room) got = room;
            if (record != db->buffer) std::memcpy(at, serial_of(db->buffer), static_cast<std::size_t>(got));
        }
        if (record != db->buffer) {
            uint8_t* keep = serial_of(db->buffer);
            std::size_t want = static_cast<std::size_t>(db->record_length);
            std::size_t have = got < 0 ? 0 : static_cast<std::size_t>(got);
            std::memset(keep, 0, want);
            // The handle keeps the key part of what was read, with zeros after a short record.
            // Later calls build the old keys of an update or delete from it.
            std::memcpy(keep, at, have < want ? have : want);
        } else if (got < db->record_length) {
            std::memset(serial_of(db->buffer) + (got > 0 ? got : 0), 0,
                        static_cast<std::size_t>(db->record_length - (got > 0 ? got : 0)));
        }
        // The value 2 says that the buffer holds the current record; updates and deletes demand
        // it. When no data was asked for, the flag goes to 0 below and the record must be read
        // before it can be changed.
        db->read_flag = 2;
    } else {
        got = db->store ? vlen_read(db->store, recno, nullptr, 0) : fixed_record_size(db);
        if (got < 0) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        db->read_flag = 0;
    }
    db->current = recno;
    return got - 4;
}

namespace {

// Whether the record just fetched into the handle's buffer is the one the tree's entry names: its key, built
// from the record, compares equal to the entry's key, and its serial is the entry's. An index damaged from
// outside can name another record, or one without data; a walk that went on from such an entry could come
// back to it for ever. (Equal, not the same bytes: an update that leaves a key comparing equal leaves the
// entry's bytes as they were.)
bool entry_matches(isam_db* db, const FlenDesc* t) {
    uint8_t buffer[kIsamKeyBuffer] = {};
    const uint8_t* key = isam_make_key(db, db->current_index, db->buffer, buffer);
    int off = key_offset(t);
    // The serial is compared byte for byte, since it names one particular record; the user part is
    // compared by the rules of the key type.
    if (off > 0 && std::memcmp(key, t->key, static_cast<std::size_t>(off)) != 0) return false;
    return btree_compare_keys(key_bytes(t), key_type(t), key + off, t->key + off) == 0;
}

} // namespace

// Searches the current index for the key built from record and reads the entry's record into it.
// Returns the data length, 0 when no entry fits the mode, or -1. The former position is given up
// at the start, so after "not found" there is no current record.
int isam_find(isam_db* db, uint8_t* record, int mode) {
    constexpr int kId = fn::kFind;
    int m = mode & ~kIsamFindPositionOnly;
    bool position_only = mode & kIsamFindPositionOnly;
    if (m < kIsamFindBelow || m > kIsamFindGe) return mu_set_error(kSource, kId, dbcode::kArgument, __LINE__);
    if (!record) return mu_set_error(kSource, kId, dbcode::kArgument, __LINE__);
    isam_reset_position(db);
    FlenDesc* t = current_tree(db);
    bool above = m == kIsamFindAbove;
    bool ascending = direction(t) > 0;
    // This overwrites the serial in the caller's record. The lowest or highest serial puts the
    // search key at one end of the entries with the same user bytes. In an ascending tree, "above"
    // uses the highest and the other modes 0; a descending tree takes them the other way round.
    db_put32(serial_of(record), above == ascending ? isam_max_serial() : 0);
    uint8_t buffer[kIsamKeyBuffer] = {};
    uint8_t* key =
        isam_make_key(db, db->current_index, key_image(db, record, isam_record_capacity(record)), buffer);
    int length = key_length(t);
    if (m == kIsamFindComplement)
        for (int i = 0; i < length; ++i) key[i] = static_cast<uint8_t>(~key[i]);

    int bits = ismu_lock(db, kIsmuData);
    if (bits < 0) return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
    uint8_t found_key[kIsamKeyBuffer] = {};
    int32_t r = above ? btree_search(t, key, found_key, 1) : btree_find_ge(t, key, found_key);
    if (r < 0) return ismu_fail(db, bits, kSource, fn::kFindSearch, dbcode::kPassedOn, __LINE__);
    bool found = false;
    if (r > 0) {
        int c = compare_user_parts(t, found_key, key);
        auto step = [&](bool forward) {
            // At the first or last entry the tree gives back the record it already stands on. That
            // is reported as 0 (no move), apart from -1 for a failure and 1 for a real step, which
            // also updates r.
            int32_t s = forward ? btree_next(t, nullptr) : btree_prev(t, nullptr);
            if (s < 0) return -1;
            if (s == r) return 0;
            r = s;
            return 1;
        };
        int moved = 1;
        switch (m) {
        case kIsamFindBelow:
            // The search may end on an entry at or after the key, and then one step back is
            // needed. With keys 10, 20, 30 and a search below 20, the tree stands on 20, c is 0,
            // and the step reaches 10. Below 10 the step doesn't move, so nothing is found.
            found = c < 0 || (moved = step(false)) == 1;
            break;
        case kIsamFindAbove:
            if (c > 0)
                found = true;
            else if (c == 0)
                found = (moved = step(true)) == 1;
            break;
        case kIsamFindNotAbove:
            found = c <= 0 || (moved = step(false)) == 1;
            break;
        case kIsamFindNotBelow:
            found = c >= 0;
            break;
        case kIsamFindEqual:
            found = c == 0;
            break;
        default:
            found = true;
        }
        if (moved < 0) return ismu_fail(db, bits, kSource, kId, dbcode::kPassedOn, __LINE__);
    }
    if (!found) {
        if (ismu_release(db, bits) != 0) return mu_set_error(kSource, kId, dbcode::kLockRelease, __LINE__);
        return 0;
    }
    db->position = kIsamPositioned;
    int got = isam_fetch(db, r, position_only ? nullptr : record);
    // The test is for -1 and not for any negative value: isam_fetch takes the 4 bytes of the
    // serial off the length, so a store number without data gives 0 - 4 = -4. When the data was
    // asked for, entry_matches judges that case.
    if (got == -1) return ismu_fail(db, bits, kSource, kId, dbcode::kPassedOn, __LINE__);
    if (!position_only && !entry_matches(db, t)) {
        db->read_flag = 0; // not the entry's record: nothing may change it
        return ismu_fail(db, bits, kSource, kId, dbcode::kOtherRecord, __LINE__);
    }
    if (ismu_release(db, bits) != 0) return mu_set_error(kSource, kId, dbcode::kLockRelease, __LINE__);
    return got;
}

int isam_find_exact(isam_db* db, uint8_t* record) {
    return isam_find(db, record, kIsamFindEqual);
}

int isam_find_ge(isam_db* db, uint8_t* record) {
    return isam_find(db, record, kIsamFindGe);
}

namespace {

// Goes to one end of the current index. An empty index gives record number 0: the result is 0, the
// position says beginning or end, and the current record stays as it was.
int first_or_last(isam_db* db, uint8_t* record, bool first) {
    int id = first ? fn::kFirst : fn::kLast;
    int bits = ismu_lock(db, kIsmuData);
    if (bits < 0) return mu_set_error(kSource, id, dbcode::kLockRefused, __LINE__);
    FlenDesc* t = current_tree(db);
    int32_t r = first ? btree_first(t, nullptr) : btree_last(t, nullptr);
    if (r < 0) return ismu_fail(db, bits, kSource, id, dbcode::kPassedOn, __LINE__);
    db->position = first ? kIsamAtBeginning : kIsamAtEnd;
    int got = isam_fetch(db, r, record);
    if (got == -1)
        return ismu_fail(db, bits, kSource, first ? fn::kFirst : fn::kLastRead, dbcode::kPassedOn, __LINE__);
    if (r != 0 && record && !entry_matches(db, t)) {
        db->read_flag = 0; // not the entry's record: nothing may change it
        return ismu_fail(db, bits, kSource, id, dbcode::kOtherRecord, __LINE__);
    }
    if (ismu_release(db, bits) != 0) return mu_set_error(kSource, id, dbcode::kLockRelease, __LINE__);
    return got;
}

} // namespace

int isam_first(isam_db* db, uint8_t* record) {
    return first_or_last(db, record, true);
}

int isam_last(isam_db* db, uint8_t* record) {
    return first_or_last(db, record, false);
}

// Moves n entries through the current index, backwards when n is negative. Without a current
// record it goes to the first entry whatever n is, and n = 0 reads the current record again. Going
// too far stops on the outermost entry.
int isam_skip(isam_db* db, uint8_t* record, int32_t n) {
    constexpr int kId = fn::kSkip;
    if (db->current == 0) {
        int got = isam_first(db, record);
        // An index without entries: every step is at its end.
        if (got == 0 && db->current == 0) db->position = n < 0 ? kIsamAtBeginning : kIsamAtEnd;
        return got;
    }
    if (n == 0) return isam_read(db, db->current, record);
    int bits = ismu_lock(db, kIsmuData);
    if (bits < 0) return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
    FlenDesc* t = current_tree(db);
    int32_t reached = db->current, previous = -1;
    // Counted in 64 bits, because the most negative n has no positive counterpart in 32 bits.
    int64_t steps = n < 0 ? -static_cast<int64_t>(n) : n;
    for (int64_t i = 0; i < steps; ++i) {
        int32_t r = n > 0 ? btree_next(t, nullptr) : btree_prev(t, nullptr);
        if (r < 0) return ismu_fail(db, bits, kSource, kId, dbcode::kPassedOn, __LINE__);
        reached = r;
        // Two steps with the same answer mean that the end is reached. From the first of the
        // records 5, 8, 9, a skip of 10 sees 8, 9, 9 and stops on 9 after three steps.
        if (r == previous) break;
        previous = r;
    }
    // The end is reported when there was no move at all. The skip that arrives at the last record
    // is an ordinary move; the next one, from there, sets the position to the end.
    if (reached == db->current) {
        db->position = n > 0 ? kIsamAtEnd : kIsamAtBeginning;
    } else {
        // The comparison must come before isam_fetch, which replaces the buffer. It sets the key
        // last read against the key of the entry reached, so a program can see where a group of
        // equal keys ends.
        db->position = isam_compare_current(db, t->key) == 0 ? kIsamPositioned : kIsamNewKey;
    }
    int got = isam_fetch(db, reached, record);
    if (got == -1) return ismu_fail(db, bits, kSource, kId, dbcode::kPassedOn, __LINE__);
    if (record && !entry_matches(db, t)) {
        db->read_flag = 0; // not the entry's record: nothing may change it
        return ismu_fail(db, bits, kSource, kId, dbcode::kOtherRecord, __LINE__);
    }
    if (ismu_release(db, bits) != 0) return mu_set_error(kSource, kId, dbcode::kLockRelease, __LINE__);
    return got;
}

int isam_next(isam_db* db, uint8_t* record) {
    return isam_skip(db, record, 1);
}

// Moves one entry without touching the data part's records, for walks that need keys alone.
// Returns the new record number, 0 at the end (the current record then stays), or -1. key_out
// receives the user bytes without the serial and needs room for key_bytes of them.
int32_t isam_step_entry(isam_db* db, int direction, uint8_t* key_out) {
    constexpr int kId = fn::kSkip;
    if (db->current == 0) return mu_set_error(kSource, kId, dbcode::kNoCurrent, __LINE__);
    int bits = ismu_lock(db, kIsmuData);
    if (bits < 0) return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
    FlenDesc* t = current_tree(db);
    int32_t r = direction > 0 ? btree_next(t, nullptr) : btree_prev(t, nullptr);
    if (r < 0) return ismu_fail(db, bits, kSource, kId, dbcode::kPassedOn, __LINE__);
    if (r == db->current) {
        db->position = direction > 0 ? kIsamAtEnd : kIsamAtBeginning;
        r = 0;
    } else {
        db->current = r;
        // The buffer no longer belongs to the current record, so it must be read before it can be
        // changed.
        db->read_flag = 0;
        db->position = kIsamPositioned;
        if (key_out) std::memcpy(key_out, t->key + key_offset(t), static_cast<std::size_t>(key_bytes(t)));
    }
    if (ismu_release(db, bits) != 0) return mu_set_error(kSource, kId, dbcode::kLockRelease, __LINE__);
    return r;
}

// Notes the place in the current index together with the write counter of its file. isam_return_to
// uses the counter to tell whether the noted tree position still holds.
void isam_keep_place(const isam_db* db, isam_place* place) {
    const FlenDesc* t = current_tree(db);
    place->current = db->current;
    place->position = db->position;
    place->index = db->current_index;
    place->write_copy = t->main->write_copy;
    btree_save_position(t, &place->tree);
}

int isam_return_to(isam_db* db, const isam_place* place) {
    FlenDesc* t = current_tree(db);
    // The place is good for the same index and as long as nothing was written to its file: both
    // the counter this handle knows and the one in the header must still be the noted one. The
    // refusal sets no error, so the caller can simply search for its record again.
    if (place->index != db->current_index || place->current == 0 ||
        place->write_copy != t->main->write_copy ||
        flen_first16(t, flenslot::kWriteCounter) != place->write_copy)
        return -1;
    if (btree_restore_position(t, &place->tree) != 0) return -1;
    db->current = place->current;
    db->position = place->position;
    // The data is not read again, so a change needs a read first.
    db->read_flag = 0;
    return 0;
}

int isam_prev(isam_db* db, uint8_t* record) {
    return isam_skip(db, record, -1);
}

// Reads a record by number and then puts the current index on its entry, so that isam_next goes on
// from there. Without a buffer for the data just the number becomes current, and the tree stays
// where it is.
int isam_read(isam_db* db, int32_t recno, uint8_t* record) {
    constexpr int kId = fn::kRead;
    if (recno == 0) return 0;
    int bits = ismu_lock(db, kIsmuData);
    if (bits < 0) return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
    int got = isam_fetch(db, recno, record);
    if (got == -1) return ismu_fail(db, bits, kSource, kId, dbcode::kPassedOn, __LINE__);
    if (record) {
        db->position = kIsamPositioned;
        FlenDesc* t = current_tree(db);
        uint8_t buffer[kIsamKeyBuffer] = {};
        int32_t entry =
            tree_empty(t) ? 0 : btree_find(t, isam_make_key(db, db->current_index, db->buffer, buffer));
        // The index must lead from the record's key back to the same record. If it doesn't, the
        // position is cleared and a record lock that the read may have taken is given back, so
        // that a refused read leaves no lock behind.
        if (entry != recno) {
            isam_reset_position(db);
            if (locks_on_read_mode(db)) ismu_unlock_recno(db, recno);
            ismu_unlock(db, bits);
            return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        }
        db->read_flag = 2;
    }
    db->current = recno;
    if (ismu_unlock(db, bits) != 0) return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
    return got;
}

int16_t isam_position(const isam_db* db) {
    return db->position;
}

int32_t isam_current(const isam_db* db) {
    return db->current;
}

// Changes the index and keeps the current record: its key is built from the handle's buffer and
// searched in the new tree. The buffer must therefore hold the current record; if the search ends
// on another one, the former index is selected again and -1 returned. Without a current record no
// search is made.
int isam_select_index(isam_db* db, int index) {
    constexpr int kId = fn::kSelectIndex;
    if (index < 0 || index >= db->key_count) return mu_set_error(kSource, kId, dbcode::kBadIndex, __LINE__);
    db->position = kIsamPositioned;
    int previous = db->current_index;
    db->current_index = static_cast<int16_t>(index);
    FlenDesc* t = current_tree(db);
    if (db->current != 0) {
        int bits = ismu_lock(db, kIsmuData);
        if (bits < 0) {
            db->current_index = static_cast<int16_t>(previous);
            return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
        }
        // An empty tree has nothing to search, so r keeps the current number and the selection
        // goes through.
        int32_t r = db->current;
        if (!tree_empty(t)) {
            uint8_t buffer[kIsamKeyBuffer] = {};
            r = btree_find(t, isam_make_key(db, index, db->buffer, buffer));
        }
        ismu_drop(db, bits);
        if (r != db->current) {
            db->current_index = static_cast<int16_t>(previous);
            return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        }
    }
    return 0;
}

// Compares the user part of the record last read with a whole key of the current index, so key
// must have the serial in front where the tree has it. The result is not turned by the tree's
// direction, unlike that of compare_user_parts.
int isam_compare_current(isam_db* db, const uint8_t* key) {
    FlenDesc* t = current_tree(db);
    uint8_t buffer[kIsamKeyBuffer] = {};
    const uint8_t* mine = isam_make_key(db, db->current_index, db->buffer, buffer);
    int off = key_offset(t);
    return btree_compare_keys(key_bytes(t), key_type(t), mine + off, key + off);
}

int32_t isam_count(isam_db* db) {
    return data_count(db);
}

// Fixed records all have the same length, so recno is not looked at for them. For a store, 0 means
// the current record. The length comes from a read without a buffer and has the serial taken off;
// a number without a record gives 0.
int isam_record_length(isam_db* db, int32_t recno) {
    constexpr int kId = fn::kRecordLength;
    if (db->data) return fixed_record_size(db) - 4;
    if (recno == 0) {
        if (db->current == 0) return mu_set_error(kSource, kId, dbcode::kNoCurrent, __LINE__);
        recno = db->current;
    }
    int r = vlen_read(db->store, recno, nullptr, 0);
    if (r < 0) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    return r == 0 ? 0 : r - 4;
}

// Finds the record for a user key without making it current. bytes must hold the full user part of
// the key. Returns the record number, or 0 when there is none or when the lock or the search
// failed; -1 stands for a bad index number.
int32_t isam_lookup_key(isam_db* db, int index, const uint8_t* bytes) {
    if (index < 0 || index >= db->key_count)
        return mu_set_error(kSource, fn::kNone, dbcode::kBadIndex, __LINE__);
    FlenDesc* t = db->index[index];
    uint8_t key[kIsamKeyBuffer] = {};
    std::memcpy(key + key_offset(t), bytes, static_cast<std::size_t>(key_bytes(t)));
    BtreePosition saved;
    bool mine = index == db->current_index;
    // The search moves the tree. For the current index its place is put back afterwards, so that
    // the caller's walk goes on undisturbed.
    if (mine) btree_save_position(t, &saved);
    int bits = ismu_lock(db, kIsmuData);
    if (bits < 0) return 0;
    uint8_t found[kIsamKeyBuffer] = {};
    int32_t r = tree_empty(t) ? 0 : btree_find_ge(t, key, found);
    // The search gives an entry at or after the key, so the user parts are compared once more and
    // any other key counts as not found.
    if (r > 0 && btree_compare_keys(key_bytes(t), key_type(t), found + key_offset(t), bytes) != 0) r = 0;
    ismu_drop(db, bits);
    if (mine) btree_restore_position(t, &saved);
    return r < 0 ? 0 : r;
}

// Changes
// ----------------------------------------------------------------------------------------------------

int isam_replace_key(FlenDesc* t, int32_t recno, const uint8_t* old_key, const uint8_t* new_key) {
    // Changes one entry of one tree: without old_key it inserts, with it the old entry goes and
    // the new one comes in. Keys that compare equal leave the tree alone. On a duplicate the old
    // entry is put back, so the tree is as it was and the caller has just the other indexes to
    // undo.
    constexpr int kId = fn::kInsertKeys;
    int length = key_length(t);
    uint8_t fresh[kIsamKeyBuffer] = {};
    std::memcpy(fresh, new_key, static_cast<std::size_t>(length));
    int32_t r = recno;
    if (old_key) {
        uint8_t old[kIsamKeyBuffer] = {};
        std::memcpy(old, old_key, static_cast<std::size_t>(length));
        if (btree_compare_entries(t, old, fresh) == 0) return 0;
        // btree_delete gives the record number that the entry held, and the new key is stored
        // under that number.
        r = btree_delete(t, old);
        if (r < 0) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        if (r == 0) return mu_set_error(kSource, kId, dbcode::kOldKeyMissing, __LINE__);
    }
    int32_t stored = btree_insert(t, fresh, r);
    if (stored < 0) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    // Another number means that the key is already there for another record, and nothing was
    // inserted.
    if (stored != r) {
        if (old_key) {
            uint8_t old[kIsamKeyBuffer] = {};
            std::memcpy(old, old_key, static_cast<std::size_t>(length));
            if (btree_insert(t, old, r) != r) return mu_set_error(kSource, kId, dbcode::kPutBack, __LINE__);
        }
        return mu_set_error(kSource, kId, dbcode::kDuplicate, __LINE__);
    }
    return 0;
}

// Brings all indexes from the old record's keys to the new one's; without old_record it inserts.
// All keys are built before the first tree is touched. After a duplicate the trees are back as
// before and mu_error.code is kDuplicate, which the callers test to tell a refused key from a
// failure.
int isam_insert_keys(isam_db* db, int32_t recno, const uint8_t* old_record, const uint8_t* new_record) {
    constexpr int kId = fn::kInsertKeys;
    int order[kIsamMaxKeys];
    int count = isam_update_order(db, order);
    uint8_t old_keys[kIsamMaxKeys][kIsamKeyBuffer];
    uint8_t new_keys[kIsamMaxKeys][kIsamKeyBuffer];
    const uint8_t* olds[kIsamMaxKeys] = {};
    const uint8_t* news[kIsamMaxKeys] = {};
    for (int k = 0; k < count; ++k) {
        std::memset(old_keys[k], 0, kIsamKeyBuffer);
        std::memset(new_keys[k], 0, kIsamKeyBuffer);
        if (old_record) olds[k] = isam_make_key(db, order[k], old_record, old_keys[k]);
        news[k] = isam_make_key(db, order[k], new_record, new_keys[k]);
    }
    // Keys that all compare equal to the old ones leave the indexes as they are: nothing to lock.
    if (old_record) {
        bool same = true;
        for (int k = 0; k < count && same; ++k) {
            FlenDesc* t = db->index[order[k]];
            uint8_t a[kIsamKeyBuffer] = {}, b[kIsamKeyBuffer] = {};
            std::memcpy(a, olds[k], static_cast<std::size_t>(key_length(t)));
            std::memcpy(b, news[k], static_cast<std::size_t>(key_length(t)));
            same = btree_compare_entries(t, a, b) == 0;
        }
        if (same) return 0;
    }
    int bits = ismu_lock(db, kIsmuIndex);
    if (bits < 0) return mu_set_error(kSource, fn::kInsertKeysLock, dbcode::kLockRefused, __LINE__);
    for (int k = 0; k < count; ++k) {
        if (isam_replace_key(db->index[order[k]], recno, olds[k], news[k]) == 0) continue;
        // A failure other than a duplicate can't be worked back tree by tree, so the change is
        // dropped through the lock.
        if (mu_error.code != dbcode::kDuplicate) {
            ismu_drop(db, bits);
            return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        }
        // Refused as a duplicate: the indexes done so far go back.
        for (int j = k - 1; j >= 0; --j) {
            FlenDesc* t = db->index[order[j]];
            bool back = old_record ? isam_replace_key(t, recno, news[j], olds[j]) == 0
                                   : btree_delete(t, news[j]) == recno;
            if (!back) {
                ismu_drop(db, bits);
                return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
            }
        }
        // The trees are again as they were, so the lock ends normally. The duplicate code is set
        // after the unlock, as the last report the caller sees.
        if (ismu_unlock(db, bits) != 0) return mu_set_error(kSource, kId, dbcode::kUnlockAfter, __LINE__);
        return mu_set_error(kSource, kId, dbcode::kDuplicate, __LINE__);
    }
    if (ismu_unlock(db, bits) != 0) return mu_set_error(kSource, kId, dbcode::kUnlockAfter, __LINE__);
    return 0;
}

namespace {

bool changes_refused(isam_db* db, int id) {
    if (data_read_only(db)) {
        mu_set_error(kSource, id, dbcode::kReadOnly, __LINE__);
        return true;
    }
    return false;
}

// A change that failed: when this call holds the data lock (bits has it), the database's change is undone
// as a whole (ismu_drop); inside an outer holder's lock the outer holder undoes it. The current index's tree
// is positioned on the current record again. -1 with the code under the id (0: the cause stays).
int undo_change(isam_db* db, int bits, int id, int code, int line) {
    ismu_drop(db, bits);
    reposition(db);
    return mu_set_error(kSource, id, code, line);
}

// The end of a change: ismu_unlock; when its write-back fails, the change is undone: -1 with 16.
int end_change(isam_db* db, int bits, int id) {
    if (ismu_unlock(db, bits) == 0) return 0;
    reposition(db);
    return mu_set_error(kSource, id, dbcode::kUnlockAfter, __LINE__);
}

// The start of a fixed-kind change of a record: the kind, the mode and the record buffer checked, the data
// part and the index files locked. The lock bits, or -1.
int begin_fixed_change(isam_db* db, const uint8_t* record, int id) {
    if (!db->data) return mu_set_error(kSource, id, dbcode::kWrongKind, __LINE__);
    if (changes_refused(db, id)) return -1;
    // The write takes a whole block from the caller's buffer, so a smaller buffer is refused
    // before anything is locked.
    if (!record || isam_record_capacity(record) < fixed_record_size(db) - 4)
        return mu_set_error(kSource, id, dbcode::kArgument, __LINE__);
    int bits = ismu_lock(db, kIsmuData | kIsmuIndex);
    if (bits < 0) return mu_set_error(kSource, id, dbcode::kLockRefused, __LINE__);
    return bits;
}

} // namespace

// Adds a record of the given length to a store and makes it current. Number, serial, data and
// index entries are one change under both locks: any failure undoes them all. Returns the length,
// 0 when an index without duplicates refused a key, and -1 for other failures.
int isam_insert_var(isam_db* db, uint8_t* record, int length) {
    constexpr int kId = fn::kInsertVar;
    if (!db->store) return mu_set_error(kSource, kId, dbcode::kWrongKind, __LINE__);
    if (changes_refused(db, kId)) return -1;
    if (!record || length < 0 || length > isam_record_capacity(record))
        return mu_set_error(kSource, kId, dbcode::kArgument, __LINE__);
    int bits = ismu_lock(db, kIsmuData | kIsmuIndex);
    if (bits < 0) return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
    vlen_store* s = db->store;
    int32_t n = vlen_new_recno(s);
    if (n <= 0) return undo_change(db, bits, kId, dbcode::kPassedOn, __LINE__);
    // The counter is raised under the lock, so no two records get the same serial. The new serial
    // is also written into the caller's buffer and stays there.
    int32_t serial = vlen_get32(s, vlen_field::kSerial) + 1;
    vlen_put32(s, vlen_field::kSerial, serial);
    db_put32(serial_of(record), serial);
    if (vlen_write(s, n, serial_of(record), length + 4) != length + 4)
        return undo_change(db, bits, fn::kEndChange, dbcode::kPassedOn, __LINE__);
    const uint8_t* image = key_image(db, record, length);
    if (isam_insert_keys(db, n, nullptr, image) != 0) {
        // The code is taken before undo_change, which sets a report of its own.
        bool duplicate = mu_error.code == dbcode::kDuplicate;
        undo_change(db, bits, fn::kEndChange, duplicate ? dbcode::kDuplicate : dbcode::kPassedOn, __LINE__);
        return duplicate ? 0 : -1;
    }
    if (end_change(db, bits, 306) != 0) return -1;
    // The buffer and the current record change after the write-back has succeeded. Until then they
    // describe the former record, which undo_change needs to put the tree back on it.
    keep_in_buffer(db, image);
    db->current = n;
    db->read_flag = 2;
    db->position = kIsamPositioned;
    return length;
}

// The same change as isam_insert_var for fixed records: the slot comes from the data file and the
// whole block is written. The results are alike: the data length, 0 for a duplicate key, -1 for a
// failure.
int isam_insert(isam_db* db, uint8_t* record) {
    constexpr int kId = fn::kEndChange;
    int bits = begin_fixed_change(db, record, kId);
    if (bits < 0) return -1;
    int size = fixed_record_size(db);
    int32_t n = flen_alloc_slot(db->data);
    if (n <= 0) return undo_change(db, bits, kId, dbcode::kPassedOn, __LINE__);
    int32_t serial = flen_get32(db->data, flenslot::kSerial) + 1;
    flen_put32(db->data, flenslot::kSerial, serial);
    db_put32(serial_of(record), serial);
    if (flen_write(db->data, n, serial_of(record)) != size)
        return undo_change(db, bits, kId, dbcode::kPassedOn, __LINE__);
    const uint8_t* image = key_image(db, record, size - 4);
    if (isam_insert_keys(db, n, nullptr, image) != 0) {
        bool duplicate = mu_error.code == dbcode::kDuplicate;
        undo_change(db, bits, kId, duplicate ? dbcode::kDuplicate : dbcode::kPassedOn, __LINE__);
        return duplicate ? 0 : -1;
    }
    if (end_change(db, bits, kId) != 0) return -1;
    keep_in_buffer(db, image);
    db->current = n;
    db->read_flag = 2;
    db->position = kIsamPositioned;
    return size - 4;
}

namespace {

// The checks before a change of the current record.
int check_current(isam_db* db, int id) {
    if (db->current == 0) return mu_set_error(kSource, id, dbcode::kNoCurrent, __LINE__);
    // The old keys are built from the handle's buffer, so a record that was reached without
    // reading it can't be changed or deleted.
    if (db->read_flag != 2) return mu_set_error(kSource, id, dbcode::kNotRead, __LINE__);
    return 0;
}

// 0 when no other running copy holds the current record's lock.
bool held_by_other(isam_db* db) {
    if (!shared_data(db)) return false;
    if (db->store) return vlmu_check_record(db->store, db->current) != 0;
    int16_t count = flen_get16(db->data, flenslot::kLockCount);
    int owner = mu_table_owner(db->data->slot + flenslot::kLockTable, count, db->current, mu_owner());
    // A lock counts when its owner is someone else and still running; one left by a program that
    // has ended doesn't stand in the way.
    return owner != mu_owner() && mu_owner_running(owner);
}

} // namespace

// Changes the current record of a store; the new length may differ from the old. The index entries
// go first, then the data, in one change. A duplicate key gives -1 here, whereas isam_update
// returns 0 for it.
int isam_update_var(isam_db* db, uint8_t* record, int length) {
    constexpr int kId = fn::kUpdateVar;
    if (check_current(db, kId) < 0) return -1;
    if (!db->store) return mu_set_error(kSource, kId, dbcode::kWrongKind, __LINE__);
    if (changes_refused(db, kId)) return -1;
    if (!record || length < 0 || length > isam_record_capacity(record))
        return mu_set_error(kSource, kId, dbcode::kArgument, __LINE__);
    // The index files are locked by the key changes, when there are any.
    int bits = ismu_lock(db, kIsmuData);
    if (bits < 0) return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
    if (held_by_other(db)) return undo_change(db, bits, kId, dbcode::kRecordLocked, __LINE__);
    const uint8_t* image = key_image(db, record, length);
    // db->buffer still has the record as it was read and gives the old keys, image gives the new
    // ones. The caller must therefore make its changes in a buffer of its own.
    if (isam_insert_keys(db, db->current, db->buffer, image) != 0)
        return undo_change(db, bits, kId, dbcode::kPassedOn, __LINE__);
    if (vlen_write(db->store, db->current, serial_of(record), length + 4) != length + 4)
        return undo_change(db, bits, kId, dbcode::kPassedOn, __LINE__);
    if (end_change(db, bits, kId) != 0) return -1;
    keep_in_buffer(db, image);
    return length;
}

int isam_update(isam_db* db, uint8_t* record) {
    constexpr int kId = fn::kUpdate;
    if (check_current(db, kId) < 0) return -1;
    int bits = begin_fixed_change(db, record, kId);
    if (bits < 0) return -1;
    int size = fixed_record_size(db);
    if (held_by_other(db)) return undo_change(db, bits, kId, dbcode::kRecordLocked, __LINE__);
    const uint8_t* image = key_image(db, record, size - 4);
    // The trees change before the block is written, so a refused key is known before the old data
    // is touched.
    if (isam_insert_keys(db, db->current, db->buffer, image) != 0) {
        bool duplicate = mu_error.code == dbcode::kDuplicate;
        undo_change(db, bits, kId, duplicate ? dbcode::kDuplicate : dbcode::kPassedOn, __LINE__);
        return duplicate ? 0 : -1;
    }
    if (flen_write(db->data, db->current, serial_of(record)) != size)
        return undo_change(db, bits, kId, dbcode::kPassedOn, __LINE__);
    if (end_change(db, bits, 306) != 0) return -1;
    keep_in_buffer(db, image);
    db->position = kIsamPositioned;
    return size - 4;
}

// Deletes the current record with its entries in all indexes. First every index is asked for the
// record's key and must answer with this record; the deleting starts when all have agreed. A
// refusal in that first round has changed nothing in the files.
int isam_delete(isam_db* db) {
    constexpr int kId = fn::kDelete;
    if (check_current(db, kId) < 0) return -1;
    if (changes_refused(db, kId)) return -1;
    int bits = ismu_lock(db, kIsmuData | kIsmuIndex);
    if (bits < 0) return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
    int32_t n = db->current;
    if (held_by_other(db)) return ismu_fail(db, bits, kSource, kId, dbcode::kRecordLocked, __LINE__);
    int order[kIsamMaxKeys];
    int count = isam_update_order(db, order);
    uint8_t keys[kIsamMaxKeys][kIsamKeyBuffer];
    const uint8_t* key[kIsamMaxKeys];
    for (int k = 0; k < count; ++k) {
        std::memset(keys[k], 0, kIsamKeyBuffer);
        // The pointers kept here lead into the keys array, which must live until the last search
        // below.
        key[k] = isam_make_key(db, order[k], db->buffer, keys[k]);
        FlenDesc* t = db->index[order[k]];
        int32_t r = tree_empty(t) ? 0 : btree_find(t, key[k]);
        if (r < 0) return ismu_fail(db, bits, kSource, kId, dbcode::kPassedOn, __LINE__);
        if (r == 0) return ismu_fail(db, bits, kSource, kId, dbcode::kNoCurrent, __LINE__);
        if (r != n) return ismu_fail(db, bits, kSource, kId, dbcode::kOtherRecord, __LINE__);
    }
    // What the store's delete will overwrite goes into the journal with the indexes' first write.
    if (db->store && vlen_presave_delete(db->store, n) != 0)
        return undo_change(db, bits, kId, dbcode::kPassedOn, __LINE__);
    for (int k = 0; k < count; ++k)
        if (btree_delete(db->index[order[k]], key[k]) != n)
            return undo_change(db, bits, kId, dbcode::kPassedOn, __LINE__);
    // The two kinds report success differently: the store with a value above 0, the data file with
    // 0.
    int gone = db->store ? (vlen_delete(db->store, n) > 0 ? 0 : -1) : flen_free_slot(db->data, n);
    if (gone != 0) return undo_change(db, bits, kId, dbcode::kPassedOn, __LINE__);
    // The entry that followed the deleted one in the current index becomes current, unread.
    FlenDesc* t = current_tree(db);
    // The key at count - 1 is that of the current index, which isam_update_order puts last. The
    // search with the deleted key leads to its neighbour, and it must run before the lock ends.
    int32_t next = tree_empty(t) ? 0 : btree_search(t, key[count - 1], nullptr, 1);
    if (end_change(db, bits, 306) != 0) return -1;
    if (next > 0) db->current = next;
    // The buffer still holds the deleted record, so the new current one must be read before it can
    // be changed.
    db->read_flag = 0;
    return 0;
}

// Batches ------------------------------------------------------------------------------------------------

isam_batch* isam_new_batch(int capacity) {
    constexpr int kId = fn::kNewBatch;
    if (capacity < 1 || capacity > std::numeric_limits<int16_t>::max()) {
        mu_set_error(kSource, kId, dbcode::kArgument, __LINE__);
        return nullptr;
    }
    // One block holds the batch, then the key pointers, then the record numbers; with 8-byte
    // pointers a capacity of 100 adds 800 + 400 bytes. The pointers come first because they need
    // the stricter alignment. The room for the keys themselves is made by isam_size_batch, when
    // the index is known.
    std::size_t bytes = sizeof(isam_batch) + capacity * (sizeof(int32_t) + sizeof(uint8_t*));
    uint8_t* block = new (std::nothrow) uint8_t[bytes]();
    if (!block) {
        mu_set_error(kSource, kId, dbcode::kMemory, __LINE__);
        return nullptr;
    }
    isam_batch* b = new (block) isam_batch{};
    b->capacity = static_cast<int16_t>(capacity);
    b->keys = reinterpret_cast<uint8_t**>(block + sizeof(isam_batch));
    b->records = reinterpret_cast<int32_t*>(block + sizeof(isam_batch) + capacity * sizeof(uint8_t*));
    b->direction = 1;
    return b;
}

// The keys have a block of their own and go first, since their address is stored in the batch. The
// lists lie in the batch's block and need no delete of their own. Null is allowed.
void isam_free_batch(isam_batch* b) {
    if (!b) return;
    delete[] b->key_area;
    delete[] reinterpret_cast<uint8_t*>(b);
}

namespace {

// The place after the last key slot, where the whole key of the entry fetched last is kept, serial
// included. It depends on key_size, so it has to be read before isam_size_batch fits the batch to
// another index.
uint8_t* last_key(isam_batch* b) {
    return b->key_area + static_cast<std::size_t>(b->capacity) * b->key_size;
}

} // namespace

// Fits the key room to the current index and clears it, the remembered last key included. The room
// is made anew when the key size differs; otherwise the pointers stay, perhaps in another order
// after a backward fill, but still one for each slot. Returns the key size or -1.
int isam_size_batch(isam_db* db, isam_batch* b) {
    FlenDesc* t = current_tree(db);
    int size = key_bytes(t);
    if (size != b->key_size || !b->key_area) {
        delete[] b->key_area;
        b->key_area =
            new (std::nothrow) uint8_t[static_cast<std::size_t>(b->capacity) * size + kIsamKeyBuffer];
        if (!b->key_area) {
            // With the size at 0 and no key room, the next call tries to allocate again.
            b->key_size = 0;
            return -1;
        }
        b->key_size = static_cast<int16_t>(size);
        for (int i = 0; i < b->capacity; ++i) b->keys[i] = b->key_area + static_cast<std::size_t>(i) * size;
    }
    std::memset(b->key_area, 0, static_cast<std::size_t>(b->capacity) * size + kIsamKeyBuffer);
    return size;
}

// Fetches the next block of entries in the batch's direction, with keys and record numbers but no
// data, and returns their count. With a capacity of 2 and 5 entries, successive calls give 2, 2, 1
// and 0. A batch whose last is 0 begins at the first entry, or at the last one when it goes
// backward.
int isam_fill_batch(isam_db* db, isam_batch* b) {
    constexpr int kId = fn::kFillBatch;
    FlenDesc* t = current_tree(db);
    uint8_t last[kIsamKeyBuffer] = {};
    // The remembered key is copied out first, because isam_size_batch clears the room it lies in.
    if (b->last && b->key_area) std::memcpy(last, last_key(b), static_cast<std::size_t>(key_length(t)));
    if (isam_size_batch(db, b) < 0) return mu_set_error(kSource, kId, dbcode::kMemory, __LINE__);
    int bits = ismu_lock(db, kIsmuData | kIsmuIndex);
    if (bits < 0) return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
    bool forward = b->direction >= 0;
    bool exhausted = false; // the block ended at the last entry (first, going backward) before
    if (b->last) {
        int32_t r = tree_empty(t) ? 0 : btree_search(t, last, nullptr, 1);
        if (r < 0) return ismu_fail(db, bits, kSource, kId, dbcode::kPassedOn, __LINE__);
        db->current = r;
        db->position = kIsamPositioned;
        // When the search finds the remembered entry itself, it was part of the block before and
        // one step leads past it. If that step doesn't move, the block before ended at the last
        // entry and this one is empty.
        if (r != 0 && r == b->last) {
            if ((forward ? isam_next(db, nullptr) : isam_prev(db, nullptr)) == -1)
                return ismu_fail(db, bits, kSource, kId, dbcode::kPassedOn, __LINE__);
            exhausted = db->current == r;
        }
    } else if ((forward ? isam_first(db, nullptr) : isam_last(db, nullptr)) == -1) {
        return ismu_fail(db, bits, kSource, kId, dbcode::kPassedOn, __LINE__);
    }
    b->count = 0;
    // An empty index ends the fill at once: there is no current record.
    while (!exhausted && db->current != 0 && b->count < b->capacity) {
        // Number and key are taken before the step, since the tree's key changes with it. After a
        // full block the handle thus stands one entry further on, while last still names the entry
        // stored last; the next call goes by last.
        b->records[b->count] = db->current;
        std::memcpy(b->keys[b->count], t->key + key_offset(t), static_cast<std::size_t>(b->key_size));
        std::memcpy(last_key(b), t->key, static_cast<std::size_t>(key_length(t)));
        b->last = db->current;
        ++b->count;
        int32_t before = db->current;
        if ((forward ? isam_next(db, nullptr) : isam_prev(db, nullptr)) == -1)
            return ismu_fail(db, bits, kSource, kId, dbcode::kPassedOn, __LINE__);
        // No move means the end of the index. Without this test the outermost entry would be
        // stored again until the block is full.
        if (db->current == before) break;
    }
    if (!forward) {
        // A backward block was collected from back to front and is turned round, so that callers
        // get it in index order either way. The pointers are exchanged, not the key bytes; last
        // still names the entry fetched last, now at the front.
        for (int i = 0, j = b->count - 1; i < j; ++i, --j) {
            std::swap(b->records[i], b->records[j]);
            std::swap(b->keys[i], b->keys[j]);
        }
    }
    ismu_drop(db, bits);
    return b->count;
}

// Makes the next fill go on from the current record. The key comes from the handle's buffer, so
// the record must have been read. Without a current record last becomes 0, and the next fill
// begins at the end of the index that its direction starts from.
int32_t isam_batch_current(isam_db* db, isam_batch* b) {
    if (db->current == 0) {
        b->last = 0;
        return 0;
    }
    if (isam_size_batch(db, b) < 0) return -1;
    uint8_t buffer[kIsamKeyBuffer] = {};
    FlenDesc* t = current_tree(db);
    // Written after isam_size_batch, which has just cleared this place and settled where it lies.
    std::memcpy(last_key(b), isam_make_key(db, db->current_index, db->buffer, buffer),
                static_cast<std::size_t>(key_length(t)));
    b->last = db->current;
    return db->current;
}
