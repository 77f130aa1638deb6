/*
 * Loads a book image from a stream or file into memory and answers lookups on it. The constructors
 * and ReadFile all end in Read, which empties the book, lets ReadImage do the work and empties it
 * again on failure, so a book holds a whole image or no blocks at all. ReadImage checks the header
 * and size before allocating, then fills the string table, names, codes and rules from one parsed
 * layout. The lookups only test their index against those vectors, so they work on an empty book
 * too.
 */
#include "morph/mbook.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

bool OpenRegularFile(std::ifstream& in, const char* path) {
    std::error_code ec;
    // The null test comes first because a path cannot be built from null. With ec given, a missing
    // file yields false instead of an exception.
    if (path == nullptr || !std::filesystem::is_regular_file(path, ec)) return false;
    in.open(path, std::ios::binary);
    return in.is_open();
}

// A failed load is not reported here; it leaves the book empty.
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
    unsigned char bytes[kImageHeaderBytes];
    in.read(reinterpret_cast<char*>(bytes), sizeof bytes);
    if (in.fail()) return false;
    h = DecodeImageHeader(bytes);
    return true;
}

void MBook::ReadProgram(MProgram& program, const MImageBlock& block, std::string_view image) {
    program = MProgram{};
    program.offset = block.offset;
    program.count = block.count;
    program.words.resize(block.count);
    // Block offsets count bytes from the image's start and words take two bytes: offset 100 with
    // count 3 reads at 100, 102 and 104.
    for (uint16_t i = 0; i < block.count; ++i) program.words[i] = ImageWord(image, block.offset + 2u * i);
}

int MBook::Read(std::istream& in, uint64_t limit) {
    Free();
    int result = ReadImage(in, limit);
    if (result != kBookOk) Free();
    return result;
}

int MBook::ReadImage(std::istream& in, uint64_t limit) {
    const std::streamoff start = in.tellg();
    // tellg gives -1 on a failed stream. The upper bound keeps the cast to int32_t exact.
    if (start < 0 || start > INT32_MAX) return kBookBad;
    imageStart_ = static_cast<int32_t>(start);

    MBookHeader h;
    uint64_t size = 0;
    if (!ReadHeader(in, h) || CheckImageHeader(h, size) != kImageOk) return kBookBad;
    // Nothing is allocated for bytes that the stream does not hold.
    in.seekg(0, std::ios::end);
    const std::streamoff end = in.tellg();
    // end < start is tested first, so the unsigned difference cannot wrap. The size includes the
    // header, which is why the read restarts at start.
    if (end < start || size > limit || size > static_cast<uint64_t>(end - start)) return kBookBad;
    std::string image(static_cast<std::size_t>(size), '\0');
    in.seekg(start);
    in.read(image.data(), static_cast<std::streamsize>(size));
    if (in.fail()) return kBookBad;

    MImageLayout layout;
    if (ParseImageLayout(image, layout) != kImageOk) return kBookBad;
    strings_.assign(layout.strings.begin(), layout.strings.end());
    // The added zero ends a name that runs to the table's end; stringBytes_ leaves it out. It must
    // be added before addresses into strings_ are taken, since growth may move the buffer.
    strings_.push_back('\0');
    stringBytes_ = static_cast<int>(layout.strings.size());
    extra_ = static_cast<int16_t>(h.extra);

    components_.resize(layout.componentNames.size());
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i].name.Set(strings_.data() + layout.componentNames[i]);
    variants_.resize(layout.variantNames.size());
    for (std::size_t i = 0; i < variants_.size(); ++i) {
        variants_[i].name.Set(strings_.data() + layout.variantNames[i]);
        variants_[i].formCount = layout.formCounts[i];
    }
    codes_.resize(layout.codes.size());
    for (std::size_t i = 0; i < codes_.size(); ++i) {
        // Numbers start one below the index: codes_[0] gets -1, codes_[1] gets 0.
        codes_[i].number = static_cast<int16_t>(i - 1);
        ReadProgram(codes_[i].program, layout.codes[i], image);
    }
    rules_.resize(layout.rules.size());
    for (std::size_t i = 0; i < rules_.size(); ++i) ReadProgram(rules_[i].program, layout.rules[i], image);
    return kBookOk;
}

int MBook::ReadFile(const char* path) {
    filePath_.Set(path);
    // Emptied before the path is tried, so a file that cannot be opened does not leave the
    // previous book's contents.
    Free();
    if (path == nullptr) return kBookNoFile;
    std::ifstream in;
    if (!OpenRegularFile(in, path)) return kBookNoFile;
    return Read(in);
}

// The pointer lasts until the next Read or Free.
const MCode* MBook::GetCode(int i) const {
    return i >= 0 && i < static_cast<int>(codes_.size()) ? &codes_[i] : nullptr;
}

const MRule* MBook::GetRule(int i) const {
    return i >= 0 && i < static_cast<int>(rules_.size()) ? &rules_[i] : nullptr;
}

const MComponent* MBook::GetComponent(int i) const {
    return i >= 0 && i < static_cast<int>(components_.size()) ? &components_[i] : nullptr;
}

int16_t MBook::FormCount(int i) const {
    return i >= 0 && i < static_cast<int>(variants_.size()) ? variants_[i].formCount : 0;
}

int16_t MBook::TotalForms() const {
    int total = 0;
    for (const MVariant& v : variants_) total += v.formCount;
    return static_cast<int16_t>(total);
}

// Flattens variant i and form j into one running index: with form counts 3, 2 and 4, FormSlot(2,
// 1) is 3 + 2 + 1 = 6. j is not checked against the variant's count.
int MBook::FormSlot(int i, int j) const {
    int slot = j;
    for (int v = 0; v < i && v < static_cast<int>(variants_.size()); ++v) slot += variants_[v].formCount;
    return slot;
}

const char* MBook::VariantName(int i) const {
    return i >= 0 && i < static_cast<int>(variants_.size()) ? variants_[i].name.Text() : nullptr;
}

// Mask 0x0C gives 2; an empty mask gives -1.
int MBook::LowestBit(uint16_t mask) {
    for (int bit = 0; bit < 16; ++bit)
        if (mask & (1u << bit)) return bit;
    return -1;
}
