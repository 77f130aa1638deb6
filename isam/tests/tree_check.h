// Test support: an independent check of a B-tree in an index file, read raw from the file's bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "isam/tests/dbfixture.h"

namespace treecheck {

using Bytes = std::vector<uint8_t>;

struct Entry {
    Bytes key;
    int32_t record;
};

// The order of two whole stored keys: below, equal to or above 0.
using Compare = std::function<int(const Bytes&, const Bytes&)>;

// Walks the tree of the slot from its root and checks its shape: every node offset lies on a block of the
// file before its end offset and is reached once; the root holds 1 to 2 x order entries and every other node
// at least order; leaves and inner children are not mixed and all leaves lie at one depth; the keys stand in
// order (when compare is given); the key count equals the entries and the live count the nodes; the freed
// chain holds marked blocks that are no live nodes, as many as the freed count says; and in a file of one
// tree every block before the end offset is live or freed. "" when the tree is sound, else its first fault;
// the entries in key order go to out.
inline std::string check(const Bytes& file, int slot, const Compare& compare, std::vector<Entry>* out) {
    if (file.size() < 250) return "file shorter than a header slot";
    auto first = dbtest::decode_slot(file, 0);
    if (file.size() < static_cast<std::size_t>(first.slot_count) * 250) return "header slots missing";
    auto s = dbtest::decode_slot(file, slot);
    int kl = s.key_length;
    int32_t header = first.slot_count * 250;
    int32_t end = first.end_offset;
    if (end > static_cast<int64_t>(file.size())) return "end offset past the file's end";
    if (s.root == 0 && (s.key_count != 0 || s.live != 0)) return "empty tree with keys or nodes";
    std::set<int32_t> seen;
    int leaf_depth = -1;
    std::string error;
    std::function<void(int32_t, int, bool)> walk = [&](int32_t at, int depth, bool is_root) {
        if (!error.empty()) return;
        if (depth > 10) {
            error = "tree deeper than its path";
            return;
        }
        if (at < header || at + s.block_size > end) {
            error = "node offset out of place: " + std::to_string(at);
            return;
        }
        if (!seen.insert(at).second) {
            error = "node reached twice: " + std::to_string(at);
            return;
        }
        if (dbtest::starts_with_delete_mark(file, static_cast<std::size_t>(at))) {
            error = "a freed block in the tree: " + std::to_string(at);
            return;
        }
        auto n = dbtest::decode_node(file, at, kl);
        if (n.count > 2 * s.order || (is_root ? n.count < 1 : n.count < s.order)) {
            error = "fill of node " + std::to_string(at) + ": " + std::to_string(n.count);
            return;
        }
        bool leaf = n.left == 0;
        for (const auto& e : n.entries)
            if ((e.child == 0) != leaf) error = "leaf and inner children mixed";
        if (leaf) {
            if (leaf_depth < 0) leaf_depth = depth;
            if (leaf_depth != depth) error = "leaves at different depths";
        }
        if (!leaf) walk(n.left, depth + 1, false);
        for (const auto& e : n.entries) {
            out->push_back({e.key, e.record});
            if (!leaf) walk(e.child, depth + 1, false);
        }
    };
    if (s.root != 0) walk(s.root, 0, true);
    if (!error.empty()) return error;
    if (compare)
        for (std::size_t i = 1; i < out->size(); ++i)
            if (compare((*out)[i - 1].key, (*out)[i].key) >= 0)
                return "keys out of order at " + std::to_string(i);
    if (static_cast<std::size_t>(s.key_count) != out->size()) return "key count differs from the entries";
    if (static_cast<std::size_t>(s.live) != seen.size()) return "live count differs from the nodes";
    int freed = 0;
    for (int32_t at = s.freed_head; at != 0 && freed <= s.freed; ++freed) {
        if (at < header || at + s.block_size > end) return "freed chain leaves the file";
        if (!dbtest::starts_with_delete_mark(file, static_cast<std::size_t>(at)) || seen.count(at))
            return "freed chain holds a live node";
        at = dbtest::le32(file, static_cast<std::size_t>(at) + 5);
    }
    if (freed != s.freed) return "freed chain length differs from the freed count";
    if (first.member_count == 1 && (end - header) / s.block_size != s.live + s.freed) return "nodes lost";
    return "";
}

} // namespace treecheck
