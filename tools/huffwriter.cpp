/*
 * Encodes a text as one Huffman block held in memory. BuildTree derives the node table and a bit
 * code per symbol from the byte frequencies; the encoder then sends each byte's code through
 * BitWriter and notes where lines begin. The header is written after the coding, because it holds
 * the length of the coded data.
 */
#include "tools/huffwriter.h"

#include "engine/textfuncs.h"

#include <array>
#include <limits>
#include <queue>
#include <sstream>
#include <tuple>

namespace {

// One above the largest leaf value, 0x100 for byte 0xFF, so a comparison with this base tells
// inner nodes from leaves.
constexpr uint16_t kInnerBase = 0x101;
constexpr int kSymbols = 257; // the end code (child 0) and the bytes (child byte + 1)

struct Tree {
    std::vector<std::array<uint16_t, 2>> nodes;       // children of inner node n
    std::array<std::vector<uint8_t>, kSymbols> codes; // bits of each child value, from the root
};

Tree BuildTree(std::string_view text) {
    std::array<uint64_t, kSymbols> freq{};
    // The end code occurs once in every block; counting it also keeps the heap from being empty
    // for an empty text.
    freq[0] = 1;
    for (unsigned char c : text) ++freq[c + 1u];

    // Min-heap on (frequency, creation order, child value): deterministic for a given text.
    using Item = std::tuple<uint64_t, int, uint16_t>;
    // The creation order is unique, so ties in frequency are settled before the child value is
    // compared.
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> heap;
    int order = 0;
    for (int s = 0; s < kSymbols; ++s)
        if (freq[s]) heap.emplace(freq[s], order++, static_cast<uint16_t>(s));

    Tree tree;
    // An empty text leaves only the end code. Giving the root that child twice yields a code of
    // one bit, where a lone leaf would have none.
    if (heap.size() == 1) {
        const uint16_t only = std::get<2>(heap.top());
        tree.nodes.push_back({only, only});
    }
    // For "aab" the end code and b (frequency 1 each) join as node 0, then a (2) and node 0 (2)
    // join as node 1, the root. The codes are a = 0, end = 10, b = 11.
    while (heap.size() > 1) {
        const Item a = heap.top();
        heap.pop();
        const Item b = heap.top();
        heap.pop();
        const uint16_t inner = static_cast<uint16_t>(kInnerBase + tree.nodes.size());
        tree.nodes.push_back({std::get<2>(a), std::get<2>(b)});
        heap.emplace(std::get<0>(a) + std::get<0>(b), order++, inner);
    }

    // Codes by a walk from the root (the last node).
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> stack;
    stack.emplace_back(static_cast<uint16_t>(tree.nodes.size() - 1), std::vector<uint8_t>());
    while (!stack.empty()) {
        auto [node, path] = std::move(stack.back());
        stack.pop_back();
        for (uint8_t bit = 0; bit < 2; ++bit) {
            const uint16_t child = tree.nodes[node][bit];
            std::vector<uint8_t> code = path;
            code.push_back(bit);
            if (child >= kInnerBase)
                stack.emplace_back(static_cast<uint16_t>(child - kInnerBase), std::move(code));
            else if (tree.codes[child].empty())
                tree.codes[child] = std::move(code);
        }
    }
    return tree;
}

class BitWriter {
public:
    // The first bit put ends up as the highest bit of its byte. With the codes a = 0, end = 10, b
    // = 11, "aab" and its end code give 001110, padded to 0x38.
    void Put(const std::vector<uint8_t>& bits) {
        for (uint8_t b : bits) {
            current_ = static_cast<uint8_t>(current_ << 1 | b);
            if (++used_ == 8) Flush();
        }
        bitCount_ += bits.size();
    }
    void Align() {
        if (used_ == 0) return;
        // Padding counts as written bits, so that BitCount stays in step with the bytes: with 3
        // bits used, 5 are added.
        bitCount_ += 8u - used_;
        current_ = static_cast<uint8_t>(current_ << (8 - used_));
        Flush();
    }
    uint64_t BitCount() const { return bitCount_; }
    std::string& Bytes() { return bytes_; }

private:
    void Flush() {
        bytes_.push_back(static_cast<char>(current_));
        current_ = 0;
        used_ = 0;
    }
    std::string bytes_;
    uint8_t current_ = 0;
    int used_ = 0;
    uint64_t bitCount_ = 0;
};

} // namespace

std::optional<HuffmanBlock> EncodeHuffmanBlock(std::string_view text, const HuffmanOptions& options) {
    const bool lineMode = options.mode == 1;
    const Tree tree = BuildTree(text);

    HuffmanBlock block;
    BitWriter data;
    bool atLineStart = true;
    for (unsigned char c : text) {
        if (atLineStart) {
            // In line mode each LF is followed by Align, so a line starts on a whole byte and the
            // division is exact.
            const uint64_t position = lineMode ? data.BitCount() / 8 : data.BitCount();
            if (position > std::numeric_limits<uint32_t>::max()) return std::nullopt;
            block.lineStarts.push_back(static_cast<uint32_t>(position));
            atLineStart = false;
        }
        data.Put(tree.codes[c + 1u]);
        if (c == '\n') {
            if (lineMode) data.Align();
            atLineStart = true;
        }
    }
    data.Put(tree.codes[0]);
    // Without this the last bits would stay in the writer's partial byte and be missing from
    // Bytes().
    data.Align();

    // The 19 bytes are the 5-byte signature, two shorts, two longs and the mode. The sum is held
    // in 32 bits, so 65517 extra bytes give 65536 and are refused below instead of wrapping.
    const uint32_t headerSize = 19u + options.extraHeaderBytes;
    // Each node is two shorts. 257 symbols make at most 256 nodes, or 1024 bytes, which fits the
    // 16-bit size field.
    const uint64_t treeBytes = tree.nodes.size() * 4;
    const uint64_t total = headerSize + treeBytes + data.Bytes().size();
    if (headerSize > 0xFFFF || total > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        return std::nullopt;

    std::ostringstream out(std::ios::binary);
    out.write("Aha!\x1A", 5);
    const uint16_t sizes[2] = {static_cast<uint16_t>(headerSize), static_cast<uint16_t>(treeBytes)};
    const uint32_t lengths[2] = {static_cast<uint32_t>(data.Bytes().size()),
                                 static_cast<uint32_t>(text.size())};
    WriteShorts(out, sizes, 2);
    WriteLongs(out, lengths, 2);
    WriteShorts(out, &options.mode, 1);
    out << std::string(options.extraHeaderBytes, '\0');
    for (const auto& node : tree.nodes) WriteShorts(out, node.data(), 2);
    out << data.Bytes();
    block.bytes = std::move(out).str();
    return block;
}
