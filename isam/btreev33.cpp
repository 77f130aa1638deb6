// btreev33: B-tree search, navigation, insert and delete over the nodes of an index file.
#include "isam/btreev33.h"

#include "isam/dbbytes.h"
#include "isam/mu.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// Maps keys to record numbers in a B-tree whose nodes lie in the index file. An entry's child
// leads to the keys after it, a node's left child to the keys before its first entry. Reading
// walks look at cached bytes through RawNode; insert and delete change BtreeNode copies and write
// them back. A descent leaves path, depth and current key in the descriptor, where stepping and
// deleting pick them up. Search key, result and pending flag pass through the recursion in one
// shared State, so operations must not overlap.
constexpr const char* kSource = "btreev33.cpp";
constexpr int kDefaultOrder = 7;

// Module state: one per program; nothing of it outlives one call but the default order and the
// comparator.
struct State {
    // Only the default handed out by btree_set_order; split, delete and rebalance take the order
    // from the descriptor.
    int order = kDefaultOrder;
    BtreeComparator comparator = nullptr;
    // The whole key being looked for, zero-filled behind its end. While inserting,
    // btree_compare_entries may write a fresh serial into it.
    uint8_t search[kBtreeKeyBuffer] = {};
    // Record number of the entry found, inserted or deleted; 0 stands for no such entry, which is
    // why node reads refuse records below 1.
    int32_t result = 0;
    int32_t insert_record = 0;
    // Makes below_leaf create an entry and lets btree_compare_entries hand out serials, so it must
    // be false for every plain search.
    bool insert_mode = false;
    // Work left for the level above. During an insert: an entry still waits to be placed. During a
    // delete: the node just changed has fewer entries than the order and needs rebalancing.
    bool pending = false;
    uint8_t spare_key[kBtreeKeyBuffer] = {};
    // Receives the entry that leaves the root in an insert; its key pointer is set to spare_key by
    // btree_init.
    BtreeEntry spare = {};
    // The key areas of the in-memory nodes: a place is in use from its node's read to the node's end; its
    // memory stays for the next node that takes the place.
    struct Place {
        uint8_t* area = nullptr;
        std::size_t capacity = 0;
        bool used = false;
    };
    Place places[kBtreePlaces] = {};
    int level = 0; // depth of the delete walk
};

State& st() {
    static State s;
    return s;
}

// Counts one level of a recursive walk; a walk deeper than the path is refused.
class LevelGuard {
public:
    // The level is counted up even when the guard refuses, and the destructor counts it down
    // either way, so an early return on !ok() keeps the count balanced.
    LevelGuard() : ok_(++st().level <= kFlenPathSize) {}
    ~LevelGuard() { --st().level; }
    bool ok() const { return ok_; }

private:
    bool ok_;
};

int key_length(const FlenDesc* d) {
    return flen_get16(d, flenslot::kKeyLength);
}
int key_type(const FlenDesc* d) {
    return flen_get16(d, flenslot::kKeyType);
}
int order_of(const FlenDesc* d) {
    return flen_get16(d, flenslot::kOrder);
}
int direction(const FlenDesc* d) {
    return flen_get16(d, flenslot::kDirection);
}
bool duplicates(const FlenDesc* d) {
    return flen_get16(d, flenslot::kDuplicates) != 0;
}
// Bit 0x10 of the key type moves the serial from the last four key bytes to the first four; the
// low four bits choose the comparison. Type 0x11 is thus comparison 1 with the serial in front.
bool serial_in_front(const FlenDesc* d) {
    return key_type(d) & 0x10;
}
int32_t root_of(const FlenDesc* d) {
    return flen_get32(d, flenslot::kRoot);
}
// The mode is kept on the file's main descriptor, not on the single index.
bool shared(const FlenDesc* d) {
    return d->main->mode & kFlenShared;
}

int sign(int v) {
    return (v > 0) - (v < 0);
}

// An unshared file gives 0 without locking. The value must be kept and handed to mu_release_header
// or fail at the end.
int lock_if_shared(FlenDesc* d) {
    return shared(d) ? mu_lock_for_read(d) : 0;
}

// A change holds the header lock in every mode (flen3.h).
int lock_for_change(FlenDesc* d) {
    return mu_lock_header(d);
}

// The offset names a node of this file: after the header slots, wholly before the end offset.
bool node_in_file(const FlenDesc* d, int32_t offset) {
    // 64-bit sums keep an offset near INT32_MAX from wrapping round and passing the end test.
    int64_t start = static_cast<int64_t>(d->main->slots) * kFlenSlotBytes;
    int64_t end = flen_first32(d, flenslot::kEndOffset);
    return offset >= start && static_cast<int64_t>(offset) + btree_record_size(d) <= end;
}

// Compares unsigned bytes and returns their difference, so 0x80 stands after 0x7F; length 0 gives
// equal.
int raw_compare(int length, const uint8_t* a, const uint8_t* b) {
    for (int i = 0; i < length; ++i)
        if (a[i] != b[i]) return a[i] - b[i];
    return 0;
}

// Compared parts of two keys by key type and direction, serials not counted.
int compare_parts(const FlenDesc* d, const uint8_t* a, const uint8_t* b) {
    int start = d->compare_start;
    // Only the bytes from compare_start up to compare_end count; a descending index turns the sign
    // round through its direction.
    return direction(d) * btree_compare_keys(d->compare_end - start, key_type(d), a + start, b + start);
}

// Depth 0 makes the next btree_resync descend anew. The key is left alone, so a step after a
// delete still knows where the removed entry stood.
void clear_position(FlenDesc* d) {
    d->current_index = -1;
    d->depth = 0;
    std::memset(d->path, 0, sizeof d->path);
}

// The entry's child goes with it, so the caller must have no more use for that subtree: it is 0 in
// a leaf, and after a merge it is the node being freed. The count must be at least 1.
void remove_entry(const FlenDesc* d, BtreeNode* n, int index) {
    for (int i = index; i < n->count - 1; ++i) btree_copy_entry(d, &n->entry[i], &n->entry[i + 1]);
    n->entry[n->count - 1].child = 0;
    n->entry[n->count - 1].record = 0;
    --n->count;
}

// Below a leaf: in insert mode the search key becomes the entry that moves up.
void below_leaf(FlenDesc* d, BtreeEntry* up) {
    State& s = st();
    int kl = key_length(d);
    // The missing key becomes the current key, so that a following next or previous step starts
    // from the place where it would stand.
    std::memcpy(d->key, s.search, static_cast<std::size_t>(kl));
    d->current_index = -1;
    if (!s.insert_mode) return;
    std::memcpy(up->key, s.search, static_cast<std::size_t>(kl));
    // A new entry starts in a leaf and has no subtree; btree_split gives it a child only if it
    // moves up as a middle entry.
    up->child = 0;
    up->record = s.insert_record;
    // Counted here, once per new key, and not in the split, which may run on several levels for
    // one insert.
    flen_put32(d, flenslot::kKeyCount, flen_get32(d, flenslot::kKeyCount) + 1);
    s.result = s.insert_record;
    s.pending = true;
}

// Halving search of a node: the index high and whether the last comparison found the key equal.
struct NodeSearch {
    // When nothing is equal, this is the last entry before the key, or -1 when the key precedes
    // them all. The subtree to enter is then the child of entry high, or the node's left child for
    // -1.
    int high;
    // The place of the equal entry; meaningful only when equal is set.
    int middle;
    bool equal;
};

// With keys 10, 20, 30 and the key 25: middle 1 is smaller, so low becomes 2; middle 2 is larger,
// so high becomes 1. The search ends with high 1, and the child of 20 is entered. The key is not
// const because a comparison during an insert may store a serial in it.
NodeSearch search_node(FlenDesc* d, BtreeNode* n, uint8_t* key) {
    int low = 0;
    int high = n->count - 1;
    int middle = 0;
    int c = 1;
    while (high >= low) {
        middle = (low + high) / 2;
        c = btree_compare_entries(d, key, n->entry[middle].key);
        // On an equal key both conditions hold, low passes high and the loop ends with c still 0.
        if (c <= 0) high = middle - 1;
        if (c >= 0) low = middle + 1;
    }
    return {high, middle, n->count > 0 && c == 0};
}

// Whether the serial of the key a stands before that of b (keys whose compared parts are equal).
bool serial_before(const FlenDesc* d, const uint8_t* a, const uint8_t* b) {
    // The serial is a 32-bit number in the first or last four bytes of the key. Descending trees
    // keep larger serials in front.
    int at = serial_in_front(d) ? 0 : key_length(d) - 4;
    int32_t sa = db_get32(a + at), sb = db_get32(b + at);
    return direction(d) > 0 ? sa < sb : sa > sb;
}

// Whether the key a stands before the key b in the tree's order, as the entries of a node must. Keys of a
// type that the installed comparator orders are compared as it compares them now: the folded comparison
// of the layer above may take keys for equal that the tree keeps apart, so equal compared parts pass.
bool in_order(const FlenDesc* d, const uint8_t* a, const uint8_t* b) {
    // Different compared parts decide alone. For types 1, 3, 4 and 5, equal parts are in order
    // only if the index allows duplicates and the serials differ in the right direction; a
    // repeated key without duplicates counts as damage.
    int c = compare_parts(d, a, b);
    if (c != 0) return c < 0;
    int type = key_type(d) & 0x0F;
    bool own_type = type == 1 || type == 3 || type == 4 || type == 5;
    if (!own_type) return true;
    return duplicates(d) && serial_before(d, a, b);
}

// Whether a step from the key a reached the key b after it, as a step into a subtree must; a child that leads
// back (an index damaged from outside) would make a walk go round. Steps compare as the tree is ordered, so
// here the serials of equal keys decide also for the comparator's types.
bool stepped_on(const FlenDesc* d, const uint8_t* a, const uint8_t* b) {
    // Equal keys without duplicates count as no progress, so a child leading back to the same key
    // is caught too.
    int c = compare_parts(d, a, b);
    if (c != 0) return c < 0;
    return duplicates(d) && serial_before(d, a, b);
}

int fail(FlenDesc* d, int taken, int id, int code, int line) {
    return mu_fail(d, taken, kSource, id, code, line);
}

} // namespace

// Gives the place back but keeps its memory for the next node. Every level of a recursive insert
// or delete holds its node's place until it returns, so kBtreePlaces limits how many nodes can be
// in work at once.
BtreeNode::~BtreeNode() {
    State& s = st();
    for (auto& place : s.places)
        if (area != nullptr && place.area == area) place.used = false;
}

// Module set-up and settings -----------------------------------------------------------------------

int btree_init() {
    // An entry holds only a pointer to its key, so spare needs this buffer before anything is
    // copied into it; btree_descend calls this each time.
    st().spare.key = st().spare_key;
    return 0;
}

// Order 0 only asks for the present default. A value outside 1 to kBtreeMaxOrder is an error and
// leaves the default unchanged.
int btree_set_order(int order) {
    constexpr int kId = 212;
    if (order == 0) return st().order;
    if (order < 1 || order > kBtreeMaxOrder) return mu_set_error(kSource, kId, dbcode::kArgument, __LINE__);
    st().order = order;
    return order;
}

// Null asks for the present comparator without changing it, so an installed one can be replaced
// but not removed.
BtreeComparator btree_set_comparator(BtreeComparator comparator) {
    if (comparator != nullptr) st().comparator = comparator;
    return st().comparator;
}

int btree_record_size(const FlenDesc* desc) {
    return flen_get16(desc, flenslot::kBlockSize);
}

// Returns 1 or 0 for an index; a data file is an argument error.
int btree_allows_duplicates(const FlenDesc* desc) {
    constexpr int kId = 229;
    if (flen_is_data(desc)) return mu_set_error(kSource, kId, dbcode::kArgument, __LINE__);
    return duplicates(desc) ? 1 : 0;
}

int btree_places_in_use() {
    int n = 0;
    for (const auto& p : st().places) n += p.used;
    return n;
}

// Comparisons --------------------------------------------------------------------------------------

int btree_compare_keys(int length, int type, const uint8_t* a, const uint8_t* b) {
    // The low four bits choose the comparison; the direction is not applied here but by the
    // callers.
    switch (type & 0x0F) {
    case 1:
        // Text ends at the first zero byte, and what follows does not count: "ab", 0, "x" equals
        // "ab", 0, "y".
        for (int i = 0; i < length; ++i) {
            if (a[i] != b[i]) return a[i] - b[i];
            if (a[i] == 0) return 0;
        }
        return 0;
    case 3:
        // Reads a 16-bit number from the key and ignores further bytes; a key too short for it is
        // compared bytewise.
        if (length >= 2) return sign(db_get16(a) - db_get16(b));
        return raw_compare(length, a, b);
    case 4:
        if (length >= 4) {
            int32_t x = db_get32(a);
            int32_t y = db_get32(b);
            // Compared rather than subtracted, because the difference of two 32-bit values can
            // overflow: INT32_MIN against 1, for instance.
            return (x > y) - (x < y);
        }
        return raw_compare(length, a, b);
    case 5:
        return raw_compare(length, a, b);
    default:
        // The comparator gets the whole type, including the bits above the low four. Without one,
        // the bytes decide.
        if (st().comparator != nullptr)
            return st().comparator(static_cast<int16_t>(length), static_cast<int16_t>(type), a, b);
        return raw_compare(length, a, b);
    }
}

namespace {

// The order of two whole keys of the tree (btree_compare_entries without an insert's new serial).
int entry_order(const FlenDesc* desc, const uint8_t* a, const uint8_t* b) {
    // Equal compared parts are told apart by serial only where duplicates are allowed. With
    // serials 3 and 5 the first key comes before in an ascending tree (-1) and after in a
    // descending one (1). Nothing is written, so the read-only walks use this form.
    int dir = direction(desc);
    int r = btree_compare_keys(desc->compare_end - desc->compare_start, key_type(desc),
                               a + desc->compare_start, b + desc->compare_start);
    if (!duplicates(desc) || r != 0) return dir * r;
    int at = serial_in_front(desc) ? 0 : key_length(desc) - 4;
    int32_t sa = db_get32(a + at), sb = db_get32(b + at);
    return sa < sb ? -dir : sa > sb ? dir : 0;
}

} // namespace

// May change both the key a and the file's serial counter while inserting, so a must be the
// writable search key. Outside insert mode it is the same as entry_order.
int btree_compare_entries(FlenDesc* desc, uint8_t* a, const uint8_t* b) {
    if (!st().insert_mode) return entry_order(desc, a, b);
    int dir = direction(desc);
    int r = btree_compare_keys(desc->compare_end - desc->compare_start, key_type(desc),
                               a + desc->compare_start, b + desc->compare_start);
    if (!duplicates(desc) || r != 0) return dir * r;
    int32_t sa;
    int32_t sb;
    // A serial in front comes with the caller's key and is compared as given; new serials are made
    // only for keys that carry them at the end.
    if (serial_in_front(desc)) {
        sa = db_get32(a);
        sb = db_get32(b);
    } else {
        int at = key_length(desc) - 4;
        // Serial 0 means none given yet. The first equal key met draws the next one: with the
        // counter at 41 the key gets 42, and later comparisons in this descent use 42. A key that
        // meets no equal keeps serial 0.
        if (st().insert_mode && db_get32(a + at) == 0) {
            int32_t serial = flen_get32(desc, flenslot::kSerial) + 1;
            flen_put32(desc, flenslot::kSerial, serial);
            db_put32(a + at, serial);
            return dir; // a new key goes after all equal keys
        }
        sa = db_get32(a + at);
        sb = db_get32(b + at);
    }
    return sa < sb ? -dir : sa > sb ? dir : 0;
}

// Copies the key's bytes, not the pointer: each entry's key points into its own node's area, and a
// shared pointer would let a change in one node spoil the other.
void btree_copy_entry(const FlenDesc* desc, BtreeEntry* to, const BtreeEntry* from) {
    if (to->key != from->key) std::memcpy(to->key, from->key, static_cast<std::size_t>(key_length(desc)));
    to->record = from->record;
    to->child = from->child;
}

// Nodes --------------------------------------------------------------------------------------------

uint8_t* btree_alloc_keys(int size) {
    constexpr int kId = 220;
    State& s = st();
    // At least one byte, so that realloc is not asked for a size of zero.
    const std::size_t bytes = static_cast<std::size_t>(size > 0 ? size : 1);
    for (auto& place : s.places) {
        if (place.used) continue;
        if (place.capacity < bytes) {
            // If realloc fails, the old block stays valid and still belongs to the place, which
            // therefore remains usable for smaller nodes.
            void* grown = std::realloc(place.area, bytes);
            if (grown == nullptr) {
                mu_set_error(kSource, kId, dbcode::kMemory, __LINE__);
                return nullptr;
            }
            place.area = static_cast<uint8_t*>(grown);
            place.capacity = bytes;
        }
        // A reused block still holds an earlier node's keys.
        std::memset(place.area, 0, bytes);
        place.used = true;
        return place.area;
    }
    // All places are held by living nodes: the recursion is deeper than kBtreePlaces allows.
    mu_set_error(kSource, kId, dbcode::kNodePlaces, __LINE__);
    return nullptr;
}

// Marks the places free and keeps their memory. No BtreeNode may be alive then, since its area
// would be handed out a second time.
void btree_free_buffers() {
    for (auto& place : st().places) place.used = false;
}

namespace {

bool give_keys(const FlenDesc* d, BtreeNode* n) {
    int kl = key_length(d);
    // A node that already has an area keeps it, so calling this again on the same node does not
    // use up another place.
    if (n->area == nullptr) {
        n->area = btree_alloc_keys(d->max_entries * kl);
        if (n->area == nullptr) return false;
    }
    for (int i = 0; i < kBtreeMaxEntries; ++i) {
        // Entries beyond the file's maximum get a null key and must not be copied into; that is
        // why the merges and shifts check against max_entries first.
        n->entry[i].key = i < d->max_entries ? n->area + i * kl : nullptr;
        n->entry[i].record = 0;
        n->entry[i].child = 0;
    }
    return true;
}

} // namespace

namespace {

// A node as its bytes stand in the node cache, for the walks that only read: valid until the next access of
// the cache, so a walk keeps one at a time and copies out what it keeps.
struct RawNode {
    const uint8_t* bytes = nullptr;
    int count = 0;
    int kl = 0;
    int32_t left() const { return db_get32(bytes + 1); }
    // A node is a count byte, the four-byte left child, then entries of key, child and record.
    // With 10-byte keys an entry takes 18 bytes: entry 1 has its key at 23, its child at 33 and
    // its record at 37.
    const uint8_t* key(int i) const { return bytes + 5 + i * (kl + 8); }
    int32_t child(int i) const { return db_get32(key(i) + kl); }
    int32_t record(int i) const { return db_get32(key(i) + kl + 4); }
};

// The bytes of a node as the node cache holds them, with its entry count in *count, after the checks of every
// node read: the node lies on a block of the file before its end, and its count is within the order. *read
// tells whether the file gave the bytes now. Null with 239 (damaged) or 0 (passed on) reported.
const uint8_t* checked_node(FlenDesc* desc, int32_t node, int* count, bool* read) {
    constexpr int kId = 218;
    // Checked before the cache is asked, since the offset may come from a damaged child field.
    if (!node_in_file(desc, node)) {
        mu_set_error(kSource, kId, dbcode::kBadNode, __LINE__);
        return nullptr;
    }
    *read = false;
    const uint8_t* bytes = flen_get_node(desc, node, read);
    if (bytes == nullptr) {
        mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        return nullptr;
    }
    *count = static_cast<int8_t>(bytes[0]);
    // The count is read as a signed byte, so 0xFF becomes -1 and is refused like a count above the
    // maximum.
    if (*count < 0 || *count > desc->max_entries) {
        mu_set_error(kSource, kId, dbcode::kBadNode, __LINE__);
        return nullptr;
    }
    return bytes;
}

// Reads a node for a walk, with the checks of btree_read_node; 0, or -1 (239 damaged, 0 passed on).
int read_raw(FlenDesc* desc, int32_t node, RawNode* out) {
    constexpr int kId = 218;
    int count = 0;
    bool read = false;
    const uint8_t* bytes = checked_node(desc, node, &count, &read);
    if (bytes == nullptr) return -1;
    out->bytes = bytes;
    out->count = count;
    out->kl = key_length(desc);
    // A shared file's cached node was checked when it was read (or made by this copy's own change).
    if (!read && shared(desc)) return 0;
    // A record below 1 would look like "not found" or like an error to the callers, which get it
    // as the return value.
    for (int i = 0; i < count; ++i)
        if (out->record(i) < 1) return mu_set_error(kSource, kId, dbcode::kBadNode, __LINE__);
    // The halving searches rely on this order; in an unordered node they could miss an entry that
    // is there. An unshared file is checked on every read, cached or not.
    for (int i = 1; i < count; ++i)
        if (!in_order(desc, out->key(i - 1), out->key(i)))
            return mu_set_error(kSource, kId, dbcode::kBadNode, __LINE__);
    return 0;
}

// The entry i of a node becomes the current key; its compared-end bytes go to key out.
int32_t land_raw(FlenDesc* d, const RawNode& n, int i, uint8_t* key_out) {
    // The path must already end at this node, because the index refers to the path's last node.
    d->current_index = static_cast<int16_t>(i);
    std::memcpy(d->key, n.key(i), static_cast<std::size_t>(n.kl));
    // Only the bytes up to compare_end are given out, so a serial at the end of the key stays
    // inside; a null key_out asks for no key.
    if (key_out != nullptr) std::memcpy(key_out, n.key(i), static_cast<std::size_t>(d->compare_end));
    return n.record(i);
}

// The halving search of a node (as search_node).
NodeSearch search_raw(const FlenDesc* d, const RawNode& n, const uint8_t* key) {
    int low = 0;
    int high = n.count - 1;
    int middle = 0;
    int c = 1;
    while (high >= low) {
        middle = (low + high) / 2;
        // Uses entry_order and not btree_compare_entries, so a search leaves the key and the
        // serial counter alone.
        c = entry_order(d, key, n.key(middle));
        if (c <= 0) high = middle - 1;
        if (c >= 0) low = middle + 1;
    }
    return {high, middle, n.count > 0 && c == 0};
}

// How many entries of a node stand at or before the key (before only, with strict) in the tree's order: the
// entries stand in order (read_raw), so the range is halved.
int count_before(const FlenDesc* d, const RawNode& n, const uint8_t* key, bool strict) {
    // With keys 10, 20, 30 and the key 20 this gives 2, the index of the first entry above, and
    // with strict 1, the number of entries below. btree_next uses the first form, btree_prev the
    // second.
    int low = 0, high = n.count;
    while (low < high) {
        int middle = (low + high) / 2;
        int c = entry_order(d, n.key(middle), key);
        if (strict ? c < 0 : c <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// The place of the current key in the path's last node when it is known and still there, else -1.
int known_place(const FlenDesc* d, const RawNode& n) {
    // The index is only a hint: the node may have changed since it was set. All key bytes, serial
    // included, must still match; otherwise the callers fall back on count_before.
    int i = d->current_index;
    if (i < 0 || i >= n.count) return -1;
    return std::memcmp(n.key(i), d->key, static_cast<std::size_t>(n.kl)) == 0 ? i : -1;
}

// The descent of a search (btree_descend without inserting), over the nodes as they stand in the cache.
int32_t descend_search(FlenDesc* desc) {
    constexpr int kId = 225;
    State& s = st();
    RawNode n;
    int32_t node = desc->path[0];
    for (;;) {
        if (read_raw(desc, node, &n) != 0) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        NodeSearch found = search_raw(desc, n, s.search);
        // The search stops at the node holding the key, which need not be a leaf; the path then
        // ends there.
        if (found.equal) {
            s.result = n.record(found.middle);
            std::memcpy(desc->key, s.search, static_cast<std::size_t>(n.kl));
            // The key as the entry stands (a search key equal to it may differ after its compared part).
            if (std::memcmp(desc->key, n.key(found.middle), static_cast<std::size_t>(n.kl)) == 0)
                desc->current_index = static_cast<int16_t>(found.middle);
            return 0;
        }
        // The key lies between entry high and the next one, so only this subtree can hold it.
        int32_t child = found.high < 0 ? n.left() : n.child(found.high);
        // A leaf without the key: the result stays 0 and the index -1, but the path and the key
        // mark the place where it would stand.
        if (child == 0) {
            std::memcpy(desc->key, s.search, static_cast<std::size_t>(n.kl));
            return 0;
        }
        // The path has a fixed size. The test also stops a damaged tree whose children lead round
        // in a circle.
        if (desc->depth >= kFlenPathSize) return mu_set_error(kSource, kId, dbcode::kNodePlaces, __LINE__);
        desc->path[desc->depth++] = child;
        node = child;
    }
}

} // namespace

// Copies the node out of the cache, so that it can be changed, and held while other nodes are
// read. The order of the keys is checked only after the copy, so on failure out may already be
// filled and must not be used.
int btree_read_node(FlenDesc* desc, int32_t node, BtreeNode* out) {
    constexpr int kId = 218;
    int count = 0;
    bool read = false;
    const uint8_t* bytes = checked_node(desc, node, &count, &read);
    if (bytes == nullptr) return -1;
    // The node's bytes stay valid until the next access of the node cache; taking key areas does none.
    int kl = key_length(desc);
    if (!give_keys(desc, out)) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    out->count = static_cast<int16_t>(count);
    out->left = db_get32(bytes + 1);
    for (int i = 0; i < count; ++i) {
        const uint8_t* e = bytes + 5 + i * (kl + 8);
        std::memcpy(out->entry[i].key, e, static_cast<std::size_t>(kl));
        out->entry[i].child = db_get32(e + kl);
        out->entry[i].record = db_get32(e + kl + 4);
        if (out->entry[i].record < 1) return mu_set_error(kSource, kId, dbcode::kBadNode, __LINE__);
    }
    // Nodes the file gave now are checked for the order of their keys; the cache holds only checked ones.
    if (read || !shared(desc))
        for (int i = 1; i < count; ++i)
            if (!in_order(desc, out->entry[i - 1].key, out->entry[i].key))
                return mu_set_error(kSource, kId, dbcode::kBadNode, __LINE__);
    return 0;
}

int btree_write_node(FlenDesc* desc, int32_t offset, const BtreeNode* node) {
    constexpr int kId = 219;
    // Refused before the cache is touched, so a bad count or offset changes nothing.
    if (!node_in_file(desc, offset) || node->count < 0 || node->count > desc->max_entries)
        return mu_set_error(kSource, kId, dbcode::kBadNode, __LINE__);
    uint8_t* bytes = flen_get_node_for_write(desc, offset);
    if (bytes == nullptr) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    int kl = key_length(desc);
    int size = btree_record_size(desc);
    // The bytes behind the last entry become zero instead of keeping entries that were moved away.
    std::memset(bytes, 0, static_cast<std::size_t>(size));
    bytes[0] = static_cast<uint8_t>(node->count);
    db_put32(bytes + 1, node->left);
    for (int i = 0; i < node->count; ++i) {
        uint8_t* e = bytes + 5 + i * (kl + 8);
        std::memcpy(e, node->entry[i].key, static_cast<std::size_t>(kl));
        db_put32(e + kl, node->entry[i].child);
        db_put32(e + kl + 4, node->entry[i].record);
    }
    // In these modes the node goes to the file at once; otherwise the changed bytes stay in the
    // cache for a later flush. A short write counts as failure.
    if (desc->main->mode & (kFlenWriteNow | kFlenHeaderEach | kFlenShared)) {
        if (flen_write(desc, offset, bytes) != size)
            return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    }
    flen_first_put16(desc, flenslot::kHeaderMark, kFlenMarkChanged);
    return 0;
}

// The key area is taken before the slot, so running out of places or memory does not use up a slot
// in the file. The node gets its offset from the return value and is not written here.
int32_t btree_new_node(FlenDesc* desc, BtreeNode* node) {
    if (!give_keys(desc, node)) return -1;
    node->count = 0;
    node->left = 0;
    return flen_alloc_slot(desc);
}

// Descent and search -------------------------------------------------------------------------------

int btree_insert_at(FlenDesc* desc, BtreeNode* node, BtreeEntry* up, int32_t offset) {
    constexpr int kId = 225;
    State& s = st();
    // In insert mode this comparison may give the search key its serial, which the levels below
    // then use.
    NodeSearch found = search_node(desc, node, s.search);
    // The key exists already: its record is returned and nothing is inserted. btree_insert's
    // caller thus gets the old record number instead of the new one.
    if (found.equal) {
        s.result = node->entry[found.middle].record;
        std::memcpy(desc->key, s.search, static_cast<std::size_t>(key_length(desc)));
        s.pending = false;
        return 0;
    }
    int32_t child = found.high < 0 ? node->left : node->entry[found.high].child;
    // Each level has its own buffer for the entry coming up from below, because split copies into
    // it while the parent's own entry is filled separately.
    uint8_t child_key[kBtreeKeyBuffer];
    BtreeEntry child_up{child_key, 0, 0};
    if (child == 0) {
        below_leaf(desc, &child_up);
    } else {
        if (desc->depth >= kFlenPathSize) return mu_set_error(kSource, kId, dbcode::kNodePlaces, __LINE__);
        desc->path[desc->depth++] = child;
        BtreeNode below;
        if (btree_read_node(desc, child, &below) != 0)
            return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        if (btree_insert_at(desc, &below, &child_up, child) != 0)
            return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    }
    // The entry from below belongs right behind the one whose child was entered, hence high + 1;
    // with high -1 it becomes the first. If this node splits as well, its middle entry goes into
    // up and pending stays set for the level above.
    if (s.insert_mode && s.pending) {
        if (btree_split(desc, node, &child_up, found.high + 1, up) != 0)
            return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        if (btree_write_node(desc, offset, node) != 0)
            return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    }
    return 0;
}

int btree_split(FlenDesc* desc, BtreeNode* node, const BtreeEntry* entry, int position, BtreeEntry* up) {
    constexpr int kId = 226;
    State& s = st();
    // Up to 2h entries fit. With order 2, a node 10, 20, 30, 40 and a new 25 at position 2 give
    // 10, 20, 25, 30, 40: the node keeps 10 and 20, the new right node gets 30 and 40, and 25
    // moves up.
    int h = order_of(desc);
    int c = node->count;
    if (position < 0 || position > c) return mu_set_error(kSource, kId, dbcode::kArgument, __LINE__);
    if (c < 2 * h) {
        // Shifted from the end, so that no entry is overwritten before it has been moved. The
        // caller writes the node.
        for (int i = c; i > position; --i) btree_copy_entry(desc, &node->entry[i], &node->entry[i - 1]);
        btree_copy_entry(desc, &node->entry[position], entry);
        ++node->count;
        s.pending = false;
        return 0;
    }
    BtreeNode right;
    int32_t right_offset = btree_new_node(desc, &right);
    // Nothing has been moved yet, so a failure here leaves the node as it was.
    if (right_offset < 0) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    // The 2h + 1 entries in key order, the new one at its place.
    int kl = key_length(desc);
    // The entries are gathered in separate memory because the node they come from is overwritten
    // below.
    uint8_t keys[kBtreeMaxEntries + 1][kFlenMaxKey];
    BtreeEntry all[kBtreeMaxEntries + 1];
    for (int i = 0; i <= 2 * h; ++i) {
        const BtreeEntry* from = i < position ? &node->entry[i] : i == position ? entry : &node->entry[i - 1];
        all[i].key = keys[i];
        std::memcpy(keys[i], from->key, static_cast<std::size_t>(kl));
        all[i].record = from->record;
        all[i].child = from->child;
    }
    for (int i = 0; i < h; ++i) btree_copy_entry(desc, &node->entry[i], &all[i]);
    for (int i = h; i < 2 * h; ++i) node->entry[i].child = node->entry[i].record = 0;
    node->count = static_cast<int16_t>(h);
    for (int i = 0; i < h; ++i) btree_copy_entry(desc, &right.entry[i], &all[h + 1 + i]);
    right.count = static_cast<int16_t>(h);
    // The keys below the middle entry's child lie between it and the right node's first key, so
    // that child becomes the right node's left child.
    right.left = all[h].child;
    btree_copy_entry(desc, up, &all[h]);
    // The middle entry now leads to the new node, whose keys all follow it. Pending is still set,
    // which tells the caller to place it.
    up->child = right_offset;
    // The right node is written before the caller writes the shortened left one, which no longer
    // holds these entries.
    if (btree_write_node(desc, right_offset, &right) != 0)
        return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    return 0;
}

int32_t btree_descend(FlenDesc* desc, const uint8_t* key, int32_t record, int keep_serial) {
    constexpr int kId = 213;
    State& s = st();
    // Sets the key pointer of the spare entry, which is used below for the root.
    btree_init();
    s.result = 0;
    s.insert_record = record;
    s.pending = false;
    int kl = key_length(desc);
    std::memset(s.search, 0, sizeof s.search);
    // With keep_serial the whole key is looked for, to find one particular entry among equal ones;
    // without it only the part up to compare_end is taken.
    std::memcpy(s.search, key, static_cast<std::size_t>(keep_serial ? kl : desc->compare_end));
    if (duplicates(desc) && !keep_serial) {
        // A key with its serial at the end is looked for in front of all equal keys: serial 0
        // ascending, the largest serial descending (while inserting, 0 asks for a new serial).
        bool largest = !s.insert_mode && !serial_in_front(desc) && direction(desc) < 0;
        db_put32(s.search + desc->compare_end, largest ? INT32_MAX : 0);
    }
    clear_position(desc);
    int32_t root = root_of(desc);
    // The root is the first path element even in an empty tree, where it is 0; callers that read
    // the path test the root beforehand.
    desc->path[0] = root;
    desc->depth = 1;
    // The key was copied into s.search before this, so it may be the descriptor's own key.
    std::memset(desc->key, 0, static_cast<std::size_t>(kl));
    if (!s.insert_mode) {
        if (root != 0 && descend_search(desc) != 0)
            return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        if (root == 0) below_leaf(desc, &s.spare);
        return s.result;
    }
    BtreeNode work;
    if (root != 0) {
        if (btree_read_node(desc, root, &work) != 0)
            return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        if (btree_insert_at(desc, &work, &s.spare, root) != 0)
            return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    } else {
        // In an empty tree the new key itself becomes the spare entry, from which the first root
        // is made.
        below_leaf(desc, &s.spare);
    }
    // An entry is left over at the top: the root was split or the tree was empty. A new root takes
    // it as its single entry with the old root as left child (0 for an empty tree). Growing only
    // at the top keeps all leaves at the same depth.
    if (s.insert_mode && s.pending) {
        if (root != 0 && btree_write_node(desc, root, &work) != 0)
            return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        BtreeNode top;
        int32_t top_offset = btree_new_node(desc, &top);
        if (top_offset < 0) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        top.count = 1;
        top.left = root;
        btree_copy_entry(desc, &top.entry[0], &s.spare);
        if (btree_write_node(desc, top_offset, &top) != 0)
            return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        // The header points to the new root only after that node has been written.
        flen_put32(desc, flenslot::kRoot, top_offset);
        s.pending = false;
    }
    return s.result;
}

// Appends to the present path rather than starting a new one: btree_end clears the position first,
// while btree_next adds the way into a subtree to the nodes already above it.
int32_t btree_descend_first(FlenDesc* desc, int32_t node, uint8_t* key_out) {
    constexpr int kId = 215;
    RawNode n;
    for (;;) {
        if (desc->depth >= kFlenPathSize) return mu_set_error(kSource, kId, dbcode::kNodePlaces, __LINE__);
        desc->path[desc->depth++] = node;
        if (read_raw(desc, node, &n) != 0) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        // The landing needs an entry 0, so an empty node is treated as damage.
        if (n.count == 0) return mu_set_error(kSource, kId, dbcode::kBadNode, __LINE__);
        if (n.left() == 0) return land_raw(desc, n, 0, key_out);
        node = n.left();
    }
}

// The mirror of btree_descend_first: it follows the child of the last entry until there is none,
// and lands on the greatest key of the subtree.
int32_t btree_descend_last(FlenDesc* desc, int32_t node, uint8_t* key_out) {
    constexpr int kId = 216;
    RawNode n;
    for (;;) {
        if (desc->depth >= kFlenPathSize) return mu_set_error(kSource, kId, dbcode::kNodePlaces, __LINE__);
        desc->path[desc->depth++] = node;
        if (read_raw(desc, node, &n) != 0) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        if (n.count == 0) return mu_set_error(kSource, kId, dbcode::kBadNode, __LINE__);
        int last = n.count - 1;
        if (n.child(last) == 0) return land_raw(desc, n, last, key_out);
        node = n.child(last);
    }
}

int32_t btree_find(FlenDesc* desc, const uint8_t* key) {
    constexpr int kId = 200;
    int taken = lock_if_shared(desc);
    if (taken < 0) return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
    if (root_of(desc) == 0) return fail(desc, taken, kId, dbcode::kEmptyTree, __LINE__);
    // A copy, because the descent and the step overwrite desc->key, and key may point there.
    uint8_t wanted[kBtreeKeyBuffer] = {};
    std::memcpy(wanted, key, static_cast<std::size_t>(desc->compare_end));
    st().insert_mode = false;
    int32_t r = btree_descend(desc, key, 0, 0);
    if (r < 0) return fail(desc, taken, kId, dbcode::kPassedOn, __LINE__);
    // Among duplicates the search stands in front of the equal keys and normally matches none
    // itself. With A/1, A/4, B/2 a search for A/0 ends before A/1 and the step lands on it. A key
    // stored with serial 0 is found directly.
    if (r == 0 && duplicates(desc)) {
        int32_t next = btree_next(desc, nullptr);
        if (next < 0) return fail(desc, taken, kId, dbcode::kPassedOn, __LINE__);
        // The step may land on a greater key or, at the end of the tree, on the last entry again;
        // only equal compared parts make it a hit.
        r = compare_parts(desc, desc->key, wanted) == 0 ? next : 0;
    }
    mu_release_header(desc, taken);
    return r;
}

int32_t btree_search(FlenDesc* desc, const uint8_t* key, uint8_t* key_out, int with_serial) {
    constexpr int kId = 204;
    State& s = st();
    int taken = lock_if_shared(desc);
    if (taken < 0) return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
    if (root_of(desc) == 0) {
        // An empty tree sets the error but returns 0, not -1.
        mu_set_error(kSource, kId, dbcode::kEmptyTree, __LINE__);
        mu_release_header(desc, taken);
        return 0;
    }
    s.insert_mode = false;
    // The record found is not used; the descent serves to lay the path from the root to the key's
    // place.
    if (btree_descend(desc, key, 0, 0) < 0) return fail(desc, taken, kId, dbcode::kPassedOn, __LINE__);
    RawNode n;
    // Looks for the entry from the deepest node upwards. If a leaf holds 10, 20 and the key is 25,
    // the leaf has nothing to offer and the parent's 30 is the answer. Dropping the depth on the
    // way keeps the path ending at the node landed on.
    while (desc->depth > 0) {
        if (read_raw(desc, desc->path[desc->depth - 1], &n) != 0)
            return fail(desc, taken, kId, dbcode::kWalk, __LINE__);
        // The first entry that the key does not exceed: the entries stand in order (read_raw), so the range
        // is halved.
        int low = 0, high = n.count;
        while (low < high) {
            int middle = (low + high) / 2;
            // With the serial counted, the search key has the one set by the descent, not one
            // taken from the caller's key.
            int c = with_serial ? entry_order(desc, s.search, n.key(middle))
                                : compare_parts(desc, s.search, n.key(middle));
            if (c <= 0)
                high = middle;
            else
                low = middle + 1;
        }
        if (low < n.count) {
            int32_t r = land_raw(desc, n, low, key_out);
            mu_release_header(desc, taken);
            return r;
        }
        --desc->depth;
    }
    // Every key is smaller than the one sought, and the last entry is returned instead. The caller
    // must look at the key to tell this from a real hit.
    int32_t r = btree_last(desc, key_out);
    if (r < 0) return fail(desc, taken, kId, dbcode::kWalk, __LINE__);
    mu_release_header(desc, taken);
    return r;
}

int32_t btree_find_ge(FlenDesc* desc, const uint8_t* key, uint8_t* key_out) {
    return btree_search(desc, key, key_out, 0);
}

// Navigation ---------------------------------------------------------------------------------------

namespace {

// The first or last entry of the tree (by the descent given), under the function id of the caller.
int32_t btree_end(FlenDesc* desc, uint8_t* key_out, int id,
                  int32_t (*descend)(FlenDesc*, int32_t, uint8_t*)) {
    int taken = lock_if_shared(desc);
    if (taken < 0) return mu_set_error(kSource, id, dbcode::kLockRefused, __LINE__);
    if (root_of(desc) == 0) {
        // Empty is reported as an error, yet the return value is 0.
        mu_set_error(kSource, id, dbcode::kEmptyTree, __LINE__);
        mu_release_header(desc, taken);
        return 0;
    }
    // The descent appends to the path, so it has to start from depth 0.
    clear_position(desc);
    std::memset(desc->key, 0, static_cast<std::size_t>(key_length(desc)));
    int32_t r = descend(desc, root_of(desc), key_out);
    if (r < 0) return fail(desc, taken, id, dbcode::kPassedOn, __LINE__);
    mu_release_header(desc, taken);
    return r;
}

} // namespace

// The number passed on is the function id under which errors are reported.
int32_t btree_first(FlenDesc* desc, uint8_t* key_out) {
    return btree_end(desc, key_out, 206, btree_descend_first);
}

int32_t btree_last(FlenDesc* desc, uint8_t* key_out) {
    return btree_end(desc, key_out, 207, btree_descend_last);
}

int btree_resync(FlenDesc* desc) {
    FlenDesc* main = desc->main;
    int16_t counter = flen_first16(desc, flenslot::kWriteCounter);
    // The stored path may be trusted only while the write counter is the one seen last, no
    // repositioning is asked for and a path exists. Otherwise nodes may have been split, merged or
    // freed since.
    if (main->write_copy == counter && !desc->reposition && desc->depth > 0) return 0;
    main->write_copy = counter;
    desc->reposition = 0;
    // Copied first, because the descent clears desc->key.
    uint8_t current[kBtreeKeyBuffer] = {};
    std::memcpy(current, desc->key, static_cast<std::size_t>(key_length(desc)));
    st().insert_mode = false;
    // Searches with the serial, so the same one of several equal keys is found again. If it has
    // gone, the path ends where it stood, and the steps work from there.
    return btree_descend(desc, current, 0, 1) < 0 ? -1 : 0;
}

int32_t btree_next(FlenDesc* desc, uint8_t* key_out) {
    constexpr int kId = 208;
    int taken = lock_if_shared(desc);
    if (taken < 0) return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
    // Unlike btree_first and btree_last, a step in an empty tree is an error with a failing
    // result.
    if (root_of(desc) == 0) return fail(desc, taken, kId, dbcode::kEmptyTree, __LINE__);
    if (btree_resync(desc) != 0) return fail(desc, taken, kId, dbcode::kPassedOn, __LINE__);
    RawNode n;
    if (read_raw(desc, desc->path[desc->depth - 1], &n) != 0)
        return fail(desc, taken, kId, dbcode::kPassedOn, __LINE__);
    // i: the last entry that is not above the current key (-1 when none).
    int i = known_place(desc, n);
    // The index is unknown, for instance after a restored position or a search that found nothing;
    // the place is then found by key.
    if (i < 0) i = count_before(desc, n, desc->key, false) - 1;
    // The next key is the smallest one in the subtree behind entry i, if there is one. With i -1
    // that is the node's left child.
    int32_t child = i < 0 ? n.left() : n.child(i);
    int32_t r;
    if (child != 0) {
        uint8_t before[kBtreeKeyBuffer];
        std::memcpy(before, desc->key, static_cast<std::size_t>(key_length(desc)));
        r = btree_descend_first(desc, child, key_out);
        // The landing must lie after the starting key; otherwise a damaged child has led back and
        // a loop over btree_next would not end.
        if (r >= 0 && !stepped_on(desc, before, desc->key))
            r = mu_set_error(kSource, kId, dbcode::kBadNode, __LINE__);
    } else if (i + 1 < n.count) {
        // In a leaf the next entry is simply the neighbour.
        r = land_raw(desc, n, i + 1, key_out);
    } else {
        // The leaf is used up, so the way leads upwards to the first node that has an entry above
        // the current key. desc->key still holds the starting key, since nothing has been landed
        // on yet.
        for (;;) {
            if (--desc->depth == 0) {
                // No greater key exists, so the last entry is returned once more. A loop must
                // recognise the end by the repeated record, as btree_locate does.
                r = btree_last(desc, key_out);
                break;
            }
            if (read_raw(desc, desc->path[desc->depth - 1], &n) != 0) {
                r = -1;
                break;
            }
            int j = count_before(desc, n, desc->key, false); // the first entry above the current key
            if (j < n.count) {
                r = land_raw(desc, n, j, key_out);
                break;
            }
        }
    }
    if (r < 0) return fail(desc, taken, kId, dbcode::kPassedOn, __LINE__);
    mu_release_header(desc, taken);
    return r;
}

int32_t btree_prev(FlenDesc* desc, uint8_t* key_out) {
    constexpr int kId = 203;
    int taken = lock_if_shared(desc);
    if (taken < 0) return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
    if (root_of(desc) == 0) return fail(desc, taken, kId, dbcode::kEmptyTree, __LINE__);
    if (btree_resync(desc) != 0) return fail(desc, taken, kId, dbcode::kPassedOn, __LINE__);
    RawNode n;
    if (read_raw(desc, desc->path[desc->depth - 1], &n) != 0)
        return fail(desc, taken, kId, dbcode::kPassedOn, __LINE__);
    // i: the first entry that is not below the current key (the count when none).
    int i = known_place(desc, n);
    // Strictly smaller entries are counted, so i is the current entry itself, or the first one
    // above a key that is missing.
    if (i < 0) i = count_before(desc, n, desc->key, true);
    // The keys just before entry i are in the child of the entry in front of it, or in the left
    // child when i is 0.
    int32_t child = i == 0 ? n.left() : n.child(i - 1);
    int32_t r;
    if (child != 0) {
        uint8_t before[kBtreeKeyBuffer];
        std::memcpy(before, desc->key, static_cast<std::size_t>(key_length(desc)));
        r = btree_descend_last(desc, child, key_out);
        // The arguments change places against btree_next: here the key landed on must stand before
        // the starting one.
        if (r >= 0 && !stepped_on(desc, desc->key, before))
            r = mu_set_error(kSource, kId, dbcode::kBadNode, __LINE__);
    } else if (i > 0) {
        r = land_raw(desc, n, i - 1, key_out);
    } else {
        for (;;) {
            if (--desc->depth == 0) {
                // Before the first key there is nothing, so the first entry is returned again, as
                // btree_next repeats the last.
                r = btree_first(desc, key_out);
                if (r < 0) mu_set_error(kSource, kId, dbcode::kWalk, __LINE__);
                break;
            }
            if (read_raw(desc, desc->path[desc->depth - 1], &n) != 0) {
                r = -1;
                break;
            }
            // The strict count minus one; -1 means this node has no smaller key and the climb goes
            // on.
            int j = count_before(desc, n, desc->key, true) - 1; // the last entry below the current key
            if (j >= 0) {
                r = land_raw(desc, n, j, key_out);
                break;
            }
        }
    }
    if (r < 0) return fail(desc, taken, kId, dbcode::kPassedOn, __LINE__);
    mu_release_header(desc, taken);
    return r;
}

int32_t btree_locate(FlenDesc* desc, const uint8_t* key, int32_t record) {
    constexpr int kId = 205;
    int taken = lock_if_shared(desc);
    if (taken < 0) return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
    uint8_t wanted[kBtreeKeyBuffer] = {};
    std::memcpy(wanted, key, static_cast<std::size_t>(desc->compare_end));
    // Lands on the first of the equal keys, from which the walk below goes forward. A search that
    // fails also ends in result 0.
    int32_t e = btree_find(desc, wanted);
    int32_t result = 0;
    if (e > 0 && !duplicates(desc)) {
        // Without duplicates there is one candidate, which either carries the record or not.
        result = e == record ? record : 0;
    } else if (e > 0) {
        // Each step must move forward in the tree's order; a damaged tree that leads back stops it.
        uint8_t before[kBtreeKeyBuffer] = {};
        int kl = key_length(desc);
        int32_t previous = e;
        for (;;) {
            // On a match the descriptor stays on exactly this entry, so btree_delete with a null
            // key can then remove it.
            if (e == record) {
                result = record;
                break;
            }
            std::memcpy(before, desc->key, static_cast<std::size_t>(kl));
            int32_t n = btree_next(desc, nullptr);
            // The walk ends on an error, on the record repeated at the end of the tree, or on
            // leaving the run of equal keys.
            if (n < 0 || n == previous || compare_parts(desc, desc->key, wanted) != 0) break;
            if (btree_compare_entries(desc, desc->key, before) <= 0) break;
            previous = e = n;
        }
    }
    mu_release_header(desc, taken);
    return result;
}

int btree_save_position(const FlenDesc* desc, BtreePosition* position) {
    // The index in the node is not saved; a restored position finds it again by key.
    position->depth = desc->depth;
    std::memcpy(position->path, desc->path, sizeof position->path);
    std::memcpy(position->key, desc->key, static_cast<std::size_t>(key_length(desc)));
    return 0;
}

int btree_restore_position(FlenDesc* desc, const BtreePosition* position) {
    constexpr int kNoId = 0; // reports under no function id of its own
    // The depth is later used to index the path, so a value outside it is refused before anything
    // is changed.
    if (position->depth < 0 || position->depth > kFlenPathSize)
        return mu_set_error(kSource, kNoId, dbcode::kArgument, __LINE__);
    desc->depth = position->depth;
    // Unknown on purpose: known_place gives -1, and the next step searches the node by key.
    desc->current_index = -1;
    std::memcpy(desc->path, position->path, sizeof desc->path);
    std::memcpy(desc->key, position->key, static_cast<std::size_t>(key_length(desc)));
    return 0;
}

// Insert -------------------------------------------------------------------------------------------

int32_t btree_insert(FlenDesc* desc, const uint8_t* key, int32_t record) {
    constexpr int kId = 209;
    State& s = st();
    // Refused before the lock is taken, so nothing has to be released.
    if (desc->main->mode & kFlenReadOnly) return mu_set_error(kSource, kId, dbcode::kReadOnly, __LINE__);
    int taken = lock_for_change(desc);
    if (taken < 0) return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
    // The descent sets a position of its own, so an outstanding request to reposition no longer
    // applies.
    desc->reposition = 0;
    s.insert_mode = true;
    int32_t r = btree_descend(desc, key, record, 0);
    // Switched off before the result is looked at, so that after a failure too later comparisons
    // hand out no serials.
    s.insert_mode = false;
    s.pending = false;
    if (r < 0) return fail(desc, taken, kId, dbcode::kPassedOn, __LINE__);
    // The tree has already been changed at this point; the separate code tells that only the
    // unlocking failed.
    if (mu_unlock_header(desc, taken) != 0) return mu_set_error(kSource, kId, dbcode::kUnlockAfter, __LINE__);
    // The new record number, or that of the entry that already had this key.
    return r;
}

// Delete -------------------------------------------------------------------------------------------

int btree_delete_at(FlenDesc* desc, BtreeNode* node, int32_t offset) {
    constexpr int kId = 221;
    State& s = st();
    // No node, so nothing to delete and nothing to rebalance above.
    if (offset == 0) {
        s.pending = false;
        return 0;
    }
    LevelGuard level;
    if (!level.ok()) return mu_set_error(kSource, kId, dbcode::kNodePlaces, __LINE__);
    // Insert mode is off here, so the search compares the full key with its serial and meets
    // exactly one of several equal entries.
    NodeSearch found = search_node(desc, node, s.search);
    if (!found.equal) {
        int32_t child = found.high < 0 ? node->left : node->entry[found.high].child;
        // The key is not in the tree: result stays 0 and no node is written.
        if (child == 0) {
            s.pending = false;
            return 0;
        }
        BtreeNode below;
        if (btree_read_node(desc, child, &below) != 0)
            return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        if (btree_delete_at(desc, &below, child) != 0)
            return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        if (s.pending) {
            // The child entered is the one behind entry high, and high is also the index that
            // btree_rebalance expects, with -1 for the left child. The rebalancing changes this
            // node as well, so it is written afterwards.
            if (btree_rebalance(desc, node, child, found.high) != 0)
                return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
            if (btree_write_node(desc, offset, node) != 0)
                return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        }
        return 0;
    }
    int m = found.middle;
    s.result = node->entry[m].record;
    flen_put32(desc, flenslot::kKeyCount, flen_get32(desc, flenslot::kKeyCount) - 1);
    // The subtree just before entry m. Its greatest key is the direct predecessor and can take the
    // entry's place without disturbing the order.
    int32_t left = m == 0 ? node->left : node->entry[m - 1].child;
    if (left != 0) {
        // Only leaves lose entries: the predecessor moves up into this node and its leaf becomes
        // shorter. If that leaves the child too small, it is rebalanced under index m - 1, the
        // entry it hangs from.
        if (btree_take_predecessor(desc, left, node, m) != 0)
            return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        if (s.pending && btree_rebalance(desc, node, left, m - 1) != 0)
            return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    } else {
        remove_entry(desc, node, m);
        // With order 2, a leaf going from two entries to one is too small. The level above repairs
        // it; in the root this is allowed.
        s.pending = node->count < order_of(desc);
    }
    if (btree_write_node(desc, offset, node) != 0)
        return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    return 0;
}

int btree_take_predecessor(FlenDesc* desc, int32_t offset, BtreeNode* holder, int index) {
    constexpr int kId = 224;
    State& s = st();
    LevelGuard level;
    if (!level.ok()) return mu_set_error(kSource, kId, dbcode::kNodePlaces, __LINE__);
    BtreeNode c;
    if (btree_read_node(desc, offset, &c) != 0)
        return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    // There is no last entry to take in an empty node.
    if (c.count == 0) return mu_set_error(kSource, kId, dbcode::kBadNode, __LINE__);
    BtreeEntry& last = c.entry[c.count - 1];
    if (last.child == 0) {
        // The entry in the holder keeps its own child, whose keys still follow the new key; only
        // key and record are replaced.
        int32_t child = holder->entry[index].child;
        btree_copy_entry(desc, &holder->entry[index], &last);
        holder->entry[index].child = child;
        last.record = 0;
        --c.count;
        s.pending = c.count < order_of(desc);
        // The holder is not written here but by btree_delete_at, once the recursion is back.
        if (btree_write_node(desc, offset, &c) != 0)
            return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        return 0;
    }
    int32_t child = last.child;
    if (btree_take_predecessor(desc, child, holder, index) != 0)
        return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    if (s.pending) {
        // The way down went through the last child, so its index is count - 1.
        if (btree_rebalance(desc, &c, child, c.count - 1) != 0)
            return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        if (btree_write_node(desc, offset, &c) != 0)
            return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    }
    return 0;
}

// Brings a node that has too few entries back to size. The index names the parent entry whose
// child it is, -1 for the left child. A neighbour with entries to spare gives some through the
// separator; otherwise both nodes and the separator become one. The parent is changed in memory
// only and the caller must write it.
int btree_rebalance(FlenDesc* desc, BtreeNode* parent, int32_t child, int index) {
    constexpr int kId = 223;
    State& s = st();
    int h = order_of(desc);
    BtreeNode a;
    if (btree_read_node(desc, child, &a) != 0) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    BtreeNode b;
    if (index + 1 < parent->count) {
        // A has a right sibling B behind the separator S = parent entry index + 1.
        BtreeEntry& sep = parent->entry[index + 1];
        // Kept apart because the separator entry is overwritten or removed below.
        int32_t b_offset = sep.child;
        if (btree_read_node(desc, b_offset, &b) != 0)
            return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        // Moves about half of what the neighbour has above the order. Order 2: with 4 entries in
        // B, t is 1, so A grows from 1 to 2 and B keeps 3. With 2 entries in B, t is 0, and the
        // merge gives 1 + 1 + 2 = 4 entries, a full node.
        int t = (b.count - h + 1) / 2;
        int at = a.count;
        // Entries beyond the maximum have no key memory, so the sum is tested before anything is
        // copied.
        if (at + 1 + (t > 0 ? t - 1 : b.count) > desc->max_entries)
            return mu_set_error(kSource, kId, dbcode::kBadNode, __LINE__);
        btree_copy_entry(desc, &a.entry[at], &sep);
        // The separator comes down to the end of A. The keys between it and B's first entry are
        // those below B's left child, which it therefore takes along.
        a.entry[at].child = b.left;
        if (t > 0) {
            for (int i = 0; i < t - 1; ++i) btree_copy_entry(desc, &a.entry[at + 1 + i], &b.entry[i]);
            // Saved before the entry becomes the separator. These keys lie between the new
            // separator and B's remaining entries, so the subtree becomes B's left child.
            int32_t moved_child = b.entry[t - 1].child;
            btree_copy_entry(desc, &sep, &b.entry[t - 1]);
            sep.child = b_offset;
            b.left = moved_child;
            for (int i = 0; i < b.count - t; ++i) btree_copy_entry(desc, &b.entry[i], &b.entry[i + t]);
            for (int i = b.count - t; i < b.count; ++i) b.entry[i].child = b.entry[i].record = 0;
            b.count = static_cast<int16_t>(b.count - t);
            a.count = static_cast<int16_t>(at + t);
            // The parent keeps its number of entries, so nothing is left to do further up.
            s.pending = false;
            if (btree_write_node(desc, b_offset, &b) != 0 || btree_write_node(desc, child, &a) != 0)
                return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
            return 0;
        }
        for (int i = 0; i < b.count; ++i) btree_copy_entry(desc, &a.entry[at + 1 + i], &b.entry[i]);
        a.count = static_cast<int16_t>(at + 1 + b.count);
        // From here on sep refers to whatever has moved into its place, so only the saved b_offset
        // may be used.
        remove_entry(desc, parent, index + 1);
        if (flen_free_slot(desc, b_offset) != 0)
            return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        // The merge took an entry from the parent, which may now be too small itself.
        s.pending = parent->count < h;
        if (btree_write_node(desc, child, &a) != 0)
            return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        return 0;
    }
    // A is the parent's last child: its left sibling B lies before the separator S = entry index.
    if (index < 0 || index >= parent->count) return mu_set_error(kSource, kId, dbcode::kBadNode, __LINE__);
    BtreeEntry& sep = parent->entry[index];
    int32_t b_offset = index > 0 ? parent->entry[index - 1].child : parent->left;
    if (btree_read_node(desc, b_offset, &b) != 0)
        return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    // The same share as for a right sibling. Order 2, B = 10, 20, 30, 40, separator 50, A = 60: t
    // is 1, A becomes 50, 60, the separator 40, and B keeps 10, 20, 30.
    int t = (b.count + 1 - h) / 2;
    if (t > 0) {
        int at = a.count;
        if (at + t > desc->max_entries) return mu_set_error(kSource, kId, dbcode::kBadNode, __LINE__);
        // Makes room for t entries at the front, from the end downwards so that none is
        // overwritten unread.
        for (int i = at - 1; i >= 0; --i) btree_copy_entry(desc, &a.entry[i + t], &a.entry[i]);
        btree_copy_entry(desc, &a.entry[t - 1], &sep);
        // A's old left child holds the keys between the separator and A's first key, so it goes
        // behind the separator.
        a.entry[t - 1].child = a.left;
        for (int j = 0; j < t - 1; ++j) btree_copy_entry(desc, &a.entry[j], &b.entry[b.count - (t - 1) + j]);
        BtreeEntry& moved = b.entry[b.count - t];
        // The subtree behind the entry that moves up holds the keys between it and A's new first
        // entry.
        a.left = moved.child;
        btree_copy_entry(desc, &sep, &moved);
        sep.child = child;
        for (int i = b.count - t; i < b.count; ++i) b.entry[i].child = b.entry[i].record = 0;
        b.count = static_cast<int16_t>(b.count - t);
        a.count = static_cast<int16_t>(at + t);
        s.pending = false;
        if (btree_write_node(desc, child, &a) != 0 || btree_write_node(desc, b_offset, &b) != 0)
            return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        return 0;
    }
    // The right node is emptied into the left one, so B stays and A is freed. Order 2: B = 10, 20,
    // separator 30 and A = 40 become 10, 20, 30, 40.
    int bc = b.count;
    if (bc + 1 + a.count > desc->max_entries) return mu_set_error(kSource, kId, dbcode::kBadNode, __LINE__);
    btree_copy_entry(desc, &b.entry[bc], &sep);
    // As the separator comes down, A's left child becomes its subtree.
    b.entry[bc].child = a.left;
    for (int i = 0; i < a.count; ++i) btree_copy_entry(desc, &b.entry[bc + 1 + i], &a.entry[i]);
    b.count = static_cast<int16_t>(bc + 1 + a.count);
    // The removed separator was the entry that pointed to A, so no reference to the freed node
    // remains in the parent.
    remove_entry(desc, parent, index);
    if (flen_free_slot(desc, child) != 0) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    s.pending = parent->count < h;
    if (btree_write_node(desc, b_offset, &b) != 0)
        return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    return 0;
}

int32_t btree_delete(FlenDesc* desc, const uint8_t* key) {
    constexpr int kId = 210;
    State& s = st();
    if (desc->main->mode & kFlenReadOnly) return mu_set_error(kSource, kId, dbcode::kReadOnly, __LINE__);
    int taken = lock_for_change(desc);
    if (taken < 0) return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
    int32_t root = root_of(desc);
    if (root == 0) {
        mu_release_header(desc, taken);
        return 0;
    }
    // With a key, the first equal entry is looked up and becomes the current one. A null key
    // deletes the entry that desc->key already names, for example the one found by btree_locate.
    if (key != nullptr) {
        int32_t r = btree_find(desc, key);
        // Not found gives 0 and a failed search -1; in both cases nothing has been changed.
        if (r == 0 || r == -1) {
            mu_release_header(desc, taken);
            return r;
        }
    }
    s.insert_mode = false;
    std::memset(s.search, 0, sizeof s.search);
    // The whole current key with its serial, so that of several equal keys only this one is
    // removed.
    std::memcpy(s.search, desc->key, static_cast<std::size_t>(key_length(desc)));
    s.result = 0;
    s.pending = false;
    s.level = 0;
    // Merging may free nodes on the old path, so it must not be used again. The key remains, and
    // the next step descends to the place of the removed entry.
    clear_position(desc);
    BtreeNode work;
    if (btree_read_node(desc, root, &work) != 0) return fail(desc, taken, kId, dbcode::kPassedOn, __LINE__);
    if (btree_delete_at(desc, &work, root) != 0) return fail(desc, taken, kId, dbcode::kWalk, __LINE__);
    if (s.pending) {
        s.pending = false;
        // The root may fall below the order but not stay empty. After a merge its left child is
        // the joined node and becomes the new root. When the last key is deleted, the left child
        // is 0 and the tree is empty again.
        if (work.count == 0) {
            flen_put32(desc, flenslot::kRoot, work.left);
            if (flen_free_slot(desc, root) != 0) return fail(desc, taken, kId, dbcode::kPassedOn, __LINE__);
        } else if (btree_write_node(desc, root, &work) != 0) {
            return fail(desc, taken, kId, dbcode::kPassedOn, __LINE__);
        }
    }
    clear_position(desc);
    if (mu_unlock_header(desc, taken) != 0) return mu_set_error(kSource, kId, dbcode::kUnlockAfter, __LINE__);
    return s.result;
}

// Mode changes -------------------------------------------------------------------------------------

int btree_set_mode(FlenDesc* main, int mode) {
    constexpr int kId = 201;
    // Any index of the file may be passed; the mode belongs to the main descriptor.
    main = main->main;
    // Mode 0 only asks for the present mode.
    if (mode == 0) return main->mode;
    if (!(mode & (kFlenExclusive | kFlenShared)))
        return mu_set_error(kSource, kId, dbcode::kArgument, __LINE__);
    mode |= kFlenWriteNow;
    bool data = flen_is_data(main);
    // The index's changed data is flushed before the way of sharing changes.
    if (!data && flen_flush_member(main) != 0) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    int me = mu_owner();
    if ((mode & kFlenShared) && (main->mode & kFlenExclusive)) {
        // Only the registered exclusive owner may open the file to others.
        if (flen_first16(main, flenslot::kExclusiveOwner) != me)
            return mu_set_error(kSource, kId, dbcode::kExclusive, __LINE__);
        int taken = mu_lock_header(main);
        if (taken < 0) return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
        flen_first_put16(main, flenslot::kExclusiveOwner, 0);
        bool failed = false;
        if (!data) {
            // The members stand in an array from main on. A failure with one does not stop the
            // rest: the mode still changes, but -1 is returned.
            for (int i = 0; i < main->slots; ++i)
                if (main[i].initialized && flen_set_cache(&main[i], 2, 1) != 0) failed = true;
            if (failed) mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        }
        if (mu_unlock_header(main, taken) != 0)
            return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
        main->mode = static_cast<uint16_t>(mode | kFlenShared);
        return failed ? -1 : main->mode;
    }
    if ((mode & kFlenExclusive) && (main->mode & kFlenShared)) {
        int taken = mu_lock_header(main);
        if (taken < 0) return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
        if (data && flen_first16(main, flenslot::kOpenCount) > 1) {
            // Record locks of other running copies forbid exclusive use.
            uint8_t* table = main->slot + flenslot::kLockTable;
            int count = flen_get16(main, flenslot::kLockCount);
            // The bound on i keeps a damaged count from reading past the table. Entries of this
            // owner, and of owners that no longer run, do not stand in the way.
            for (int i = 0; i < count && i < kMuTableEntries; ++i) {
                int owner = db_get16(table + i * kMuEntryBytes + 4);
                if (owner != me && mu_owner_running(owner))
                    return mu_fail(main, taken, kSource, kId, dbcode::kLockRefused, __LINE__);
            }
        }
        int owner = flen_first16(main, flenslot::kExclusiveOwner);
        if (owner == me) {
            mu_release_header(main, taken);
            return 0;
        }
        // Tested and set under the same header lock, so two copies cannot both become owner.
        if (owner != 0) return mu_fail(main, taken, kSource, kId, dbcode::kExclusive, __LINE__);
        flen_first_put16(main, flenslot::kExclusiveOwner, me);
        main->mode = static_cast<uint16_t>((mode & ~kFlenShared) | kFlenWriteNow);
        if (mu_unlock_header(main, taken) != 0)
            return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
        return main->mode;
    }
    // No change between shared and exclusive: the shared bit stays as it was and the other bits
    // are replaced by those asked for.
    main->mode = static_cast<uint16_t>((main->mode & kFlenShared) | mode);
    return main->mode;
}
