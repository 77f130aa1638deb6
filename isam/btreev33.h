// btreev33: B-trees kept in the index files of flen3.
//
// Each tree owns one header slot of its file and any number of nodes (blocks of the file addressed by
// their offsets). A tree maps keys of up to 100 bytes to record numbers (int32). Keys compare by key
// type, ascending or descending; a tree may allow equal keys, told apart by a 4-byte signed serial
// inside the key: at its end (the tree stores keys 4 bytes longer than the caller's part) or, with key
// type flag 0x10, in its first 4 bytes (the caller supplies it).
//
// Node (node-size bytes, little-endian):
//   off            width              field
//     0            1                  entry count n, 0..2 x order
//     1            4                  leftmost child (subtree below the first key); 0 in a leaf
//     5            n x (key len + 8)  entries in key order: key, child (subtree between this key and
//                                     the next; 0 in a leaf), record number
//     5 + n x (key len + 8)           unused (written as zeros)
// All leaves are at one depth; every node but the root holds at least order entries.
//
// Key types (low 4 bits; flag 0x10 does not change the comparison):
//   1 text: at most the compared length, stopping after a 0 byte, as unsigned bytes
//   2 not allowed for trees
//   3 signed 16-bit LE, 4 signed 32-bit LE
//   5 raw bytes over the compared length, as unsigned bytes
//   0, 6..15 the installed comparator (raw bytes while none is installed)
//
// A tree descriptor (flen3.h) carries a position: the path from the root (up to 10 nodes) and the
// current key. Key out buffers receive the compared-end bytes of the entry's key (the user part for
// keys with the serial at the end, else the whole key); a null key out receives nothing.
//
// Reads check every node before use: its offset lies among the file's blocks, its count is within
// 0..2 x order, its record numbers are 1 or more, its keys stand in the tree's order (strictly, serials
// included, for the key types the module compares itself; for the comparator's types keys that compare
// equal pass), a walk is at most 10 levels deep. A step into a subtree must land after the key it starts
// from (serials deciding between equal keys). A damaged node fails with kBadNode, a walk deeper than
// 10 levels or needing more than 20 in-memory nodes with kNodePlaces. Insert and delete take the header lock
// in every mode but read-only (flen3.h: a change holds it to its end), the reading operations in a shared
// file; each releases it before it returns.
#pragma once

#include "isam/flen3.h"

#include <cstdint>

constexpr int kBtreeMaxOrder = 12;
constexpr int kBtreeMaxEntries = 2 * kBtreeMaxOrder;
constexpr int kBtreeKeyBuffer = 104; // a key of up to 100 bytes and room for 4 more
constexpr int kBtreePlaces = 20;

// Comparator for the key types the module does not compare itself: (compared length, the full key
// type word, key a, key b) -> below, equal to or above 0.
using BtreeComparator = int16_t (*)(int16_t length, int16_t type, const uint8_t* a, const uint8_t* b);

// One entry of an in-memory node: its key area, record number and child.
struct BtreeEntry {
    uint8_t* key;
    int32_t record;
    int32_t child;
};

// In-memory node. Its key area takes one of the module's 20 places from the read (or
// btree_new_node) until the node is destroyed or btree_free_buffers runs.
struct BtreeNode {
    int16_t count = 0;
    int32_t left = 0;
    BtreeEntry entry[kBtreeMaxEntries] = {};
    uint8_t* area = nullptr;
    BtreeNode() = default;
    BtreeNode(const BtreeNode&) = delete;
    BtreeNode& operator=(const BtreeNode&) = delete;
    ~BtreeNode();
};

// A saved position: depth, path and current key.
struct BtreePosition {
    int16_t depth;
    int32_t path[kFlenPathSize];
    uint8_t key[kFlenMaxKey];
};

// Module set-up (points the spare entry at its key area); always 0.
int btree_init();

// 0 returns the default order for new trees (7 at start); 1..12 becomes the default and is returned;
// other values: -1 with kArgument.
int btree_set_order(int order);

// Installs the comparator when it is not null; returns the one installed (null when none).
BtreeComparator btree_set_comparator(BtreeComparator comparator);

// The tree's node size.
int btree_record_size(const FlenDesc* desc);

// The duplicates flag; -1 with kArgument for a data file.
int btree_allows_duplicates(const FlenDesc* desc);

// Comparison of two keys over length bytes by key type (sign or byte difference).
int btree_compare_keys(int length, int type, const uint8_t* a, const uint8_t* b);

// Order of the tree: the compared parts by key type times the direction, then the serials. While an
// insert runs, a key a with the serial at the end and serial 0 gets a new serial from the tree's
// serial counter and counts as above b.
int btree_compare_entries(FlenDesc* desc, uint8_t* a, const uint8_t* b);

// The record number of an entry whose key equals the key (0 when none); -1 with kEmptyTree for an empty
// tree, or on failure.
int32_t btree_find(FlenDesc* desc, const uint8_t* key);

// Positions on the first entry whose key is not below the key (serial compared when with_serial),
// or on the last entry when all are below; its record number, 0 with kEmptyTree for an empty tree, -1
// on failure (kWalk for a failed node read).
int32_t btree_search(FlenDesc* desc, const uint8_t* key, uint8_t* key_out, int with_serial);
int32_t btree_find_ge(FlenDesc* desc, const uint8_t* key, uint8_t* key_out);

// Position on the first or last entry; its record number, 0 with kEmptyTree for an empty tree, -1 on
// failure.
int32_t btree_first(FlenDesc* desc, uint8_t* key_out);
int32_t btree_last(FlenDesc* desc, uint8_t* key_out);

// Step from the current position (re-found first when the file changed). At the end the position
// stays on the last (first) entry and its record number is returned again. -1 with kEmptyTree for an empty
// tree, or on failure. Without a position (after a delete) the step starts from the current key.
int32_t btree_next(FlenDesc* desc, uint8_t* key_out);
int32_t btree_prev(FlenDesc* desc, uint8_t* key_out);

// The record number when an entry with that key and that record number exists, else 0.
int32_t btree_locate(FlenDesc* desc, const uint8_t* key, int32_t record);

// Re-finds the current key when the file changed or the tree got a new node; 0 or -1.
int btree_resync(FlenDesc* desc);

// Copy the position out of or into the descriptor; 0, or -1 for a saved depth out of range.
int btree_save_position(const FlenDesc* desc, BtreePosition* position);
int btree_restore_position(FlenDesc* desc, const BtreePosition* position);

// Inserts (key, record); the record number now stored under the key (the one already there when the
// tree holds an equal key: then nothing changes); -1 on failure.
int32_t btree_insert(FlenDesc* desc, const uint8_t* key, int32_t record);

// Deletes the entry of the key, or with a null key the entry at the current position; its record
// number, 0 when there is no such entry, -1 on failure. Leaves the tree without a position.
int32_t btree_delete(FlenDesc* desc, const uint8_t* key);

// Switches a file between shared and exclusive use (mode 0 returns the mode word); the new mode word,
// or -1 (kArgument bad mode, kExclusive another running owner holds it exclusively, kLockRefused lock or
// write-back, kPassedOn).
int btree_set_mode(FlenDesc* main, int mode);

// Internal steps, each under its own function id.
int32_t btree_descend(FlenDesc* desc, const uint8_t* key, int32_t record, int keep_serial);
int32_t btree_descend_first(FlenDesc* desc, int32_t node, uint8_t* key_out);
int32_t btree_descend_last(FlenDesc* desc, int32_t node, uint8_t* key_out);
int btree_read_node(FlenDesc* desc, int32_t node, BtreeNode* out);
uint8_t* btree_alloc_keys(int size);
void btree_free_buffers();
void btree_copy_entry(const FlenDesc* desc, BtreeEntry* to, const BtreeEntry* from);
int btree_insert_at(FlenDesc* desc, BtreeNode* node, BtreeEntry* up, int32_t offset);
int btree_split(FlenDesc* desc, BtreeNode* node, const BtreeEntry* entry, int position, BtreeEntry* up);
int32_t btree_new_node(FlenDesc* desc, BtreeNode* node);
int btree_write_node(FlenDesc* desc, int32_t offset, const BtreeNode* node);
int btree_delete_at(FlenDesc* desc, BtreeNode* node, int32_t offset);
int btree_take_predecessor(FlenDesc* desc, int32_t offset, BtreeNode* holder, int index);
int btree_rebalance(FlenDesc* desc, BtreeNode* parent, int32_t child, int index);

// Places in use (for inspection).
int btree_places_in_use();
