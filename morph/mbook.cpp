/*
 * Loads a morphology book from a stream and answers lookups on it by index. Read empties the book,
 * lets ReadImage check and copy the image, and empties it again on refusal, so a partly loaded
 * book is never left behind. ReadImage goes from the header to the table and strings, then walks
 * the table with one cursor to fill components, variants, code blocks and rule blocks in that
 * order. Block offsets count from the image start, which must therefore be set before ReadProgram
 * is called.
 */
#include "morph/mbook.h"

#include <cstring>
#include <fstream>

#include "engine/textfuncs.h"

namespace {

// Reads n little-endian 16-bit words; false when the stream is cut short.
bool ReadWords(std::istream& in, uint16_t* words, uint32_t n) {
    // An empty read succeeds without touching the stream or the pointer, which may be null for an
    // empty vector.
    if (n == 0) return true;
    ReadShorts(in, words, static_cast<int>(n));
    return !in.fail();
}

bool SeekTo(std::istream& in, uint64_t pos) {
    in.seekg(static_cast<std::streamoff>(pos));
    return !in.fail();
}

} // namespace

MBook::MBook(const char* path) {
    ReadFile(path);
}

MBook::MBook(std::istream& in) {
    Read(in);
}

void MBook::Init() {
    codes_.clear();
    rules_.clear();
    variants_.clear();
    components_.clear();
    strings_.clear();
    stringBytes_ = 0;
}

void MBook::Free() {
    // The vectors release the blocks' words, the names and the string table.
    codes_ = {};
    rules_ = {};
    variants_ = {};
    components_ = {};
    strings_ = {};
    Init();
}

bool MBook::ReadHeader(std::istream& in, MBookHeader& h) {
    uint32_t longs[4] = {};
    uint16_t shorts[6] = {};
    ReadLongs(in, longs, 4);
    ReadShorts(in, shorts, 6);
    // One test covers both reads, because a failed stream stays failed; h is filled only after it,
    // so a short header leaves h unchanged.
    if (in.fail()) return false;
    h.magic = longs[0];
    h.codeWords = longs[1];
    h.tableWords = longs[2];
    h.stringBytes = longs[3];
    h.codeCount = shorts[0];
    h.ruleCount = shorts[1];
    h.componentCount = shorts[2];
    h.variantCount = shorts[3];
    h.extra = shorts[4];
    h.reserved = shorts[5];
    return true;
}

bool MBook::ReadProgram(MProgram& program, uint32_t offset, uint16_t count, std::istream& in) {
    // Reset first, so a failed seek or read leaves no words from an earlier block.
    program = MProgram{};
    if (count == 0) {
        program.offset = offset;
        return true;
    }
    std::vector<uint16_t> words(count);
    // The sum is made in 64 bits, so a large offset cannot wrap round to an earlier position.
    if (!SeekTo(in, static_cast<uint64_t>(imageStart_) + offset) || !ReadWords(in, words.data(), count))
        return false;
    program.words = std::move(words);
    program.offset = offset;
    program.count = count;
    return true;
}

int MBook::Read(std::istream& in, uint64_t limit) {
    Free();
    int result = ReadImage(in, limit);
    if (result != kBookOk) Free();
    return result;
}

int MBook::ReadImage(std::istream& in, uint64_t limit) {
    std::streamoff start = in.tellg();
    // tellg gives -1 on failure, and a start above INT32_MAX would not fit imageStart_.
    if (start < 0 || start > INT32_MAX) return kBookBad;
    imageStart_ = static_cast<int32_t>(start);

    MBookHeader h;
    if (!ReadHeader(in, h)) return kBookBad;
    static const unsigned char kMagic[4] = {'M', 'O', 'R', 'F'};
    // The bytes are taken from the lowest up, so 'M' is the low byte of the number whatever the
    // host's byte order.
    unsigned char magic[4] = {static_cast<unsigned char>(h.magic), static_cast<unsigned char>(h.magic >> 8),
                              static_cast<unsigned char>(h.magic >> 16),
                              static_cast<unsigned char>(h.magic >> 24)};
    if (std::memcmp(magic, kMagic, 4) != 0) return kBookBad;

    // For example, 1 component, 2 variants, 3 code blocks and 4 rule blocks need 1 + 4 + 9 + 12 =
    // 26 words. This equality is what keeps the cursor t below inside the table.
    const uint64_t tableSum =
        uint64_t{h.componentCount} + 2u * h.variantCount + 3u * h.codeCount + 3u * h.ruleCount;
    if (h.tableWords != tableSum || h.tableWords > 32767 || h.stringBytes > 65535) return kBookBad;
    const uint64_t codeEnd = kHeaderBytes + 2 * uint64_t{h.codeWords};
    const uint64_t imageBytes = codeEnd + 2 * uint64_t{h.tableWords} + h.stringBytes;
    // Sizes are compared with the limit before any buffer is allocated from them.
    if (imageBytes > limit) return kBookBad;

    std::vector<uint16_t> table(h.tableWords);
    if (!SeekTo(in, start + codeEnd) || !ReadWords(in, table.data(), h.tableWords)) return kBookBad;
    strings_.assign(h.stringBytes + 1, '\0');
    if (!SeekTo(in, start + codeEnd + 2 * tableSum)) return kBookBad;
    in.read(strings_.data(), h.stringBytes);
    if (in.fail()) return kBookBad;
    // Leaves out the added NUL, so StringAt refuses the offset just past the stored bytes.
    stringBytes_ = static_cast<int>(h.stringBytes);
    extra_ = static_cast<int16_t>(h.extra);

    std::size_t t = 0;
    auto nameAt = [&](sString& name) {
        uint16_t offset = table[t++];
        if (offset >= h.stringBytes) return false;
        name.Set(strings_.data() + offset);
        return true;
    };

    components_.resize(h.componentCount);
    for (MComponent& c : components_)
        if (!nameAt(c.name)) return kBookBad;
    variants_.resize(h.variantCount);
    for (MVariant& v : variants_)
        if (!nameAt(v.name)) return kBookBad;
    int totalForms = 0;
    // A second pass is needed because the table holds all variant names before the first form
    // count.
    for (MVariant& v : variants_) {
        v.formCount = static_cast<int16_t>(table[t++]);
        totalForms += v.formCount;
        // A stored count above 32767 turns negative in the cast and is refused here.
        if (v.formCount < 0 || totalForms > kMaxBookForms) return kBookBad;
    }

    uint64_t blockWords = 0;
    auto readBlock = [&](MProgram& program) {
        uint32_t offset = table[t] | (uint32_t{table[t + 1]} << 16);
        uint16_t count = table[t + 2];
        t += 3;
        if (count == 0) return ReadProgram(program, offset, 0, in);
        blockWords += count;
        // With 10 code words codeEnd is 28 + 20 = 48: a block at offset 40 may hold 4 words (40 +
        // 8 = 48) but not 5. The running total also bounds the words copied when blocks overlap.
        if (offset < kHeaderBytes || offset + 2 * uint64_t{count} > codeEnd || blockWords > h.codeWords)
            return false;
        return ReadProgram(program, offset, count, in);
    };
    codes_.resize(h.codeCount);
    for (std::size_t i = 0; i < codes_.size(); ++i) {
        // For i = 0 the unsigned subtraction wraps, and the cast turns it into -1.
        codes_[i].number = static_cast<int16_t>(i - 1);
        if (!readBlock(codes_[i].program)) return kBookBad;
    }
    rules_.resize(h.ruleCount);
    for (MRule& r : rules_)
        if (!readBlock(r.program)) return kBookBad;
    return kBookOk;
}

int MBook::ReadFile(const char* path) {
    filePath_.Set(path);
    Free();
    if (path == nullptr) return kBookNoFile;
    std::ifstream in(path, std::ios::binary);
    if (!in) return kBookNoFile;
    return Read(in);
}

const MCode* MBook::GetCode(int i) const {
    return i >= 0 && i < static_cast<int>(codes_.size()) ? &codes_[i] : nullptr;
}

const MRule* MBook::GetRule(int i) const {
    return i >= 0 && i < static_cast<int>(rules_.size()) ? &rules_[i] : nullptr;
}

const MComponent* MBook::GetComponent(int i) const {
    return i >= 0 && i < static_cast<int>(components_.size()) ? &components_[i] : nullptr;
}

const char* MBook::StringAt(uint16_t offset) const {
    return offset < stringBytes_ ? strings_.data() + offset : nullptr;
}

int16_t MBook::FormCount(int i) const {
    return i >= 0 && i < static_cast<int>(variants_.size()) ? variants_[i].formCount : 0;
}

int16_t MBook::TotalForms() const {
    int total = 0;
    for (const MVariant& v : variants_) total += v.formCount;
    // Fits 16 bits, since loading refuses a total above kMaxBookForms.
    return static_cast<int16_t>(total);
}

int MBook::FormSlot(int i, int j) const {
    // With form counts 6 and 4, form 2 of variant 1 is slot 6 + 2 = 8. j is not checked against
    // the variant's form count.
    int slot = j;
    for (int v = 0; v < i && v < static_cast<int>(variants_.size()); ++v) slot += variants_[v].formCount;
    return slot;
}

const char* MBook::VariantName(int i) const {
    return i >= 0 && i < static_cast<int>(variants_.size()) ? variants_[i].name.Text() : nullptr;
}

int MBook::LowestBit(uint16_t mask) {
    for (int bit = 0; bit < 16; ++bit)
        if (mask & (1u << bit)) return bit;
    return -1;
}
