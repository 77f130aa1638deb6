// Morphology books: one loaded morphology program, the code that inflects the words of one language and
// one word class.
//
// The image format and the rules by which an image is accepted are in morph/mimage.h. Loading reads the
// whole image into memory at once (never more than the stream holds, nor than the limit given to Read),
// checks it there and gives every block its own copy of the words it spans.
//
// The form slots of a book: the forms of variant 0 first, then those of variant 1, and so on.
#pragma once

#include <cstdint>
#include <fstream>
#include <istream>
#include <string_view>
#include <vector>

#include "engine/sstring.h"
#include "morph/mimage.h"

class MEnviron;

// Opens path for reading as a byte stream when it names a regular file; false, with in left closed, for
// anything else (a pipe would block the reader, a directory reads as a file without end) and when the
// file cannot be opened.
bool OpenRegularFile(std::ifstream& in, const char* path);

// One code block: its instruction words, its byte offset in the image and its word count.
struct MProgram {
    std::vector<uint16_t> words;
    uint32_t offset = 0;
    uint16_t count = 0;
};

struct MCode {
    int16_t number = 0;
    MProgram program;
};

struct MRule {
    sString name; // never filled from an image
    MProgram program;
};

struct MVariant {
    sString name; // a key of the resource texts: the label of the row
    int16_t formCount = 0;
};

struct MComponent {
    sString name;
};

class MBook {
public:
    static constexpr int kBookOk = 0;
    static constexpr int kBookNoFile = 1; // ReadFile: the file cannot be opened
    static constexpr int kBookBad = 2;    // bad magic, or an image refused (morph/mimage.h)
    static constexpr int kMaxBookForms = kImageMaxForms;
    static constexpr uint32_t kHeaderBytes = kImageHeaderBytes;

    MBook() = default;
    // An empty book, then ReadFile(path) / Read(in); the result is not kept.
    explicit MBook(const char* path);
    explicit MBook(std::istream& in);
    MBook(const MBook&) = delete;
    MBook& operator=(const MBook&) = delete;

    // Empties the book (counts 0); name, file path, extra and image start stay.
    void Init();
    void Free();

    // Reads an image at the stream's position; at most limit bytes from there belong to it.
    // kBookOk or kBookBad (empty book).
    int Read(std::istream& in, uint64_t limit = UINT64_MAX);
    // Reads the 28-byte header; false when the stream is cut short.
    static bool ReadHeader(std::istream& in, MBookHeader& header);
    // Remembers path as the file path and reads the image at the start of that file: kBookOk,
    // kBookNoFile (also when path names no regular file), or kBookBad.
    int ReadFile(const char* path);

    void SetName(const char* text) { name_.Set(text); }
    const char* GetName() const { return name_.Text(); }
    const char* GetFilePath() const { return filePath_.Text(); }
    int16_t GetExtra() const { return extra_; }

    int16_t CodeCount() const { return static_cast<int16_t>(codes_.size()); }
    int16_t RuleCount() const { return static_cast<int16_t>(rules_.size()); }
    int16_t ComponentCount() const { return static_cast<int16_t>(components_.size()); }
    int16_t VariantCount() const { return static_cast<int16_t>(variants_.size()); }
    // Block i (index, not number) / rule i / component i; null outside.
    const MCode* GetCode(int i) const;
    const MRule* GetRule(int i) const;
    const MComponent* GetComponent(int i) const;
    // The text at byte offset of the string table; null when the offset lies outside it.
    const char* StringAt(uint16_t offset) const {
        return offset < stringBytes_ ? strings_.data() + offset : nullptr;
    }
    int StringBytes() const { return stringBytes_; }

    // Form count of variant i; 0 outside 0 .. VariantCount() - 1.
    int16_t FormCount(int i) const;
    int16_t TotalForms() const;
    // Slot of form j of variant i: the form counts of variants 0 .. i - 1, plus j.
    int FormSlot(int i, int j) const;
    // Name of variant i ("" when it has none); null outside.
    const char* VariantName(int i) const;
    // Position 0 .. 15 of the lowest set bit of mask; -1 for 0.
    static int LowestBit(uint16_t mask);

    // The interpreter (minterp.cpp): runs the whole book on env, storing one form per (variant, form)
    // from slot cursor on. Returns an MRunResult.
    int16_t Execute(MEnviron& env, int cursor) const;
    // Runs the book from the environment's first free slot; 0 without running when the environment lacks
    // free slots for all the book's forms.
    int16_t Run(MEnviron& env) const;

private:
    int ReadImage(std::istream& in, uint64_t limit);
    // program := the words of block, the image being the bytes of a whole image.
    static void ReadProgram(MProgram& program, const MImageBlock& block, std::string_view image);

    sString name_;
    sString filePath_;
    std::vector<MCode> codes_;
    std::vector<MRule> rules_;
    std::vector<MVariant> variants_;
    std::vector<MComponent> components_;
    std::vector<char> strings_; // string bytes plus one NUL that bounds the last text
    int stringBytes_ = 0;
    int16_t extra_ = 0;
    int32_t imageStart_ = 0;
};
