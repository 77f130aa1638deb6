/*
 * Tests how an MBook loads a binary image and how it refuses a broken one. The hand-written image
 * kSmallBook is the fixed point: it is loaded as it stands, compared with what AssembleMorphology
 * and BuildImage make from source text, read from the middle of a stream, and patched to give bad
 * images. RunBook then runs loaded books, which shows that the table entries lead to the right
 * code words. The byte positions used here follow one layout: a 28-byte header, the code words,
 * the table words, then the strings. A refused image must leave the book empty, whatever it held
 * before.
 */
#include "morph/mbook.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "morph/mopcodes.h"
#include "morph/tests/support/bookmaker.h"
#include "tools/mrfasm.h"

namespace {

// One component "stam", one variant "N_mv" of two forms, one code block (number -1):
//   0 ENTER 0 | 2 TESTARG form, mask 2, to 8 | 5 PUSHSTR "en" | 7 APPENDW | 8 LEAVE | 9 RET
const unsigned char kSmallBook[] = {
    'M',  'O',  'R',  'F',              // magic
    0x0A, 0x00, 0x00, 0x00,             // code words 10
    0x06, 0x00, 0x00, 0x00,             // table words 6
    0x0D, 0x00, 0x00, 0x00,             // string bytes 13
    0x01, 0x00,                         // code count
    0x00, 0x00,                         // rule count
    0x01, 0x00,                         // component count
    0x01, 0x00,                         // variant count
    0x07, 0x00,                         // extra
    0x00, 0x00,                         // reserved
    0x02, 0x01, 0x00, 0x00,             // ENTER 0
    0x02, 0x02, 0x02, 0x00, 0x08, 0x00, // TESTARG 2, 2, 8
    0x01, 0x03, 0x0A, 0x00,             // PUSHSTR 10
    0x1C, 0x00,                         // APPENDW
    0x04, 0x00,                         // LEAVE
    0x01, 0x00,                         // RET
    0x00, 0x00,                         // component name at 0
    0x05, 0x00,                         // variant name at 5
    0x02, 0x00,                         // two forms
    0x1C, 0x00, 0x00, 0x00, 0x0A, 0x00, // code block: offset 28, 10 words
    's',  't',  'a',  'm',  0,    'N',  '_', 'm', 'v', 0, 'e', 'n', 0,
};

// The explicit length is needed because the image contains zero bytes; a string made from the
// pointer alone would end after five bytes.
std::string SmallBookBytes() {
    return std::string(reinterpret_cast<const char*>(kSmallBook), sizeof kSmallBook);
}

TEST(MBookTest, HandWrittenImageGivesItsForms) {
    int result = -1;
    auto book = BookFromBytes(SmallBookBytes(), &result);
    ASSERT_EQ(result, MBook::kBookOk);
    EXPECT_EQ(book->GetExtra(), 7);
    EXPECT_EQ(book->ComponentCount(), 1);
    EXPECT_STREQ(book->GetComponent(0)->name.Text(), "stam");
    EXPECT_EQ(book->VariantCount(), 1);
    EXPECT_STREQ(book->VariantName(0), "N_mv");
    EXPECT_EQ(book->TotalForms(), 2);
    ASSERT_EQ(book->CodeCount(), 1);
    EXPECT_EQ(book->GetCode(0)->number, -1);
    // The offset counts bytes from the start of the image, so the first block begins right behind
    // the header. The length beside it counts 16-bit words.
    EXPECT_EQ(book->GetCode(0)->program.offset, 28u);
    EXPECT_EQ(book->GetCode(0)->program.count, 10);
    // String operands are byte offsets into the string table. With their ending zeros "stam" fills
    // 0 to 4 and "N_mv" 5 to 9, so "en" begins at 10.
    EXPECT_STREQ(book->StringAt(10), "en");

    // TESTARG compares its mask 2 with the bit of the current form. Form 0 has bit 1 and jumps to
    // LEAVE at word 8; form 1 has bit 2 and goes on to append "en".
    RunOutcome out = RunBook(*book, "boek");
    EXPECT_EQ(out.result, kRunOk);
    EXPECT_EQ(out.forms, (std::vector<std::string>{"boek", "boeken"}));
}

// Ties the assembler to the byte layout: a change in string order, table order or operand coding
// shows up as a difference. In the source, [1] must become mask 2 and the label done must become
// word 8. The book's name M0N1 has no place in the image.
TEST(MBookTest, AssemblerWritesTheSameBytes) {
    AsmOutput out = AssembleMorphology(R"(
book M0N1
extra 7
component stam
variant N_mv 2
code -1
    enter 0
    testarg form [1] done
    pushstr "en"
    appendw
done:
    leave
    ret
)",
                                       "small.mrs");
    ASSERT_TRUE(out.messages.empty());
    ASSERT_EQ(out.books.size(), 1u);
    EXPECT_EQ(BuildImage(out.books[0].image), SmallBookBytes());
}

TEST(MBookTest, ImageReadFromItsPositionInAStream) {
    // The ten digits put the image at byte 10, so its offsets must count from where reading starts
    // and not from the start of the stream. The text behind the image must not disturb the load.
    const std::string bytes = "0123456789" + SmallBookBytes() + "trailing";
    std::istringstream in(bytes);
    in.seekg(10);
    MBook book;
    ASSERT_EQ(book.Read(in), MBook::kBookOk);
    EXPECT_EQ(RunBook(book, "huis").forms, (std::vector<std::string>{"huis", "huisen"}));
    // The same image may not pass a limit smaller than itself.
    in.clear();
    // seekg has no effect on a stream in a failed state, which is why the state is cleared before
    // it.
    in.seekg(10);
    // The image takes 73 bytes and the limit allows 72. The book still holds the first load here,
    // so the zero count below shows that a failed read also empties a book that was in use.
    EXPECT_EQ(book.Read(in, sizeof kSmallBook - 1), MBook::kBookBad);
    EXPECT_EQ(book.CodeCount(), 0);
}

TEST(MBookTest, ShapeOfTheFormTable) {
    BookMaker bm;
    bm.Component("a").Component("b");
    bm.Variant("v0", 4).Variant("v1", 1).Variant("v2", 6);
    // Five blocks and one rule of a single word each make up the six code words. Blocks are
    // numbered from -1, so index 4 has number 3.
    for (int i = 0; i < 5; ++i) bm.Code({mop::RET});
    bm.Rule({mop::RET});
    const std::string bytes = bm.Bytes();
    // table words = 2 + 2 x 3 + 3 x 5 + 3 x 1; the strings follow the 26 table words
    const uint32_t codeWords = 6;
    // Byte 8 is the low byte of the table size, which is enough while the size stays below 256.
    EXPECT_EQ(static_cast<unsigned char>(bytes[8]), 26);
    // The strings begin at 28 + 12 + 52 = 92. The length 2 makes the comparison include the zero
    // that ends the name.
    EXPECT_EQ(bytes.substr(28 + 2 * codeWords + 52, 2), std::string("a\0", 2));

    auto book = bm.Load();
    EXPECT_EQ(book->ComponentCount(), 2);
    EXPECT_EQ(book->RuleCount(), 1);
    EXPECT_EQ(book->GetCode(0)->number, -1);
    EXPECT_EQ(book->GetCode(4)->number, 3);
    EXPECT_EQ(book->GetCode(5), nullptr);
    EXPECT_EQ(book->TotalForms(), 11);
    // Slots run through the variants in order: v0 and v1 take 4 + 1 slots, so form 3 of v2 has
    // slot 8.
    EXPECT_EQ(book->FormSlot(2, 3), 8);
    EXPECT_EQ(book->FormSlot(0, 0), 0);
    EXPECT_EQ(book->FormCount(2), 6);
    // A variant number outside 0 to 2 is answered with zero forms or a null name, not with a
    // failure.
    EXPECT_EQ(book->FormCount(3), 0);
    EXPECT_EQ(book->FormCount(-1), 0);
    EXPECT_STREQ(book->VariantName(1), "v1");
    EXPECT_EQ(book->VariantName(3), nullptr);
    EXPECT_EQ(book->VariantName(-1), nullptr);
}

TEST(MBookTest, LowestBit) {
    // A mask of zero has no lowest bit and gives -1. 12 is binary 1100, so its lowest bit is 2;
    // for 0xFFFF the answer is 0 although bit 15 is set as well.
    const std::pair<uint16_t, int> cases[] = {{0, -1},     {1, 0},      {12, 2},
                                              {32768, 15}, {0xFFFF, 0}, {0x0100, 8}};
    for (auto [mask, bit] : cases) EXPECT_EQ(MBook::LowestBit(mask), bit) << mask;
}

// Every way of breaking an image is refused with an empty book, never read past.
TEST(MBookTest, DamagedImagesAreRefused) {
    const std::string good = SmallBookBytes();
    // Overwrites bytes of a copy from position at onward. The length stays the same, so a case
    // differs from the good image only in the bytes it names.
    auto patched = [&](std::size_t at, std::initializer_list<unsigned char> bytes) {
        std::string s = good;
        for (unsigned char b : bytes) s[at++] = static_cast<char>(b);
        return s;
    };
    // Header positions: 4 code words, 8 table words, 12 string bytes, 22 variant count. The table
    // begins at 28 + 20 = 48, with the component name there, the variant name at 50, the form
    // count at 52, the block offset at 54 and its length at 58. Values are little-endian, so 0xFF,
    // 0x7F at 56 makes the offset 0x7FFF001C. The limits are tested closely: name offset 13 is the
    // first one past the strings, and 11 words end the block at byte 50, past 48.
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"bad magic", patched(0, {'M', 'O', 'R', 'E'})},
        {"table words differ from the counts", patched(8, {0x07})},
        {"code words past the file", patched(4, {0xFF, 0xFF, 0xFF, 0x7F})},
        {"string bytes too large", patched(12, {0x70, 0x11, 0x01, 0x00})},
        {"string table past the file", patched(12, {0x40})},
        {"name outside the strings", patched(48, {0x0D})},
        {"negative form count", patched(52, {0xFF, 0xFF})},
        {"too many forms", patched(52, {0xFF, 0x7F})},
        {"block before the code area", patched(54, {0x02})},
        {"block past the code area", patched(58, {0x0B})},
        {"block far outside", patched(56, {0xFF, 0x7F})},
        {"variant count without table", patched(22, {0x02})},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int result = -1;
        auto book = BookFromBytes(c.bytes, &result);
        EXPECT_EQ(result, MBook::kBookBad);
        EXPECT_EQ(book->CodeCount(), 0);
        EXPECT_EQ(book->VariantCount(), 0);
        EXPECT_EQ(book->StringBytes(), 0);
        // The emptied book has no block for the start code, so the run ends before a first
        // instruction.
        EXPECT_EQ(RunBook(*book, "w").result, kRunBadStart);
    }
    // Cuts the image at each length from 0 to 72, so the end falls in the header, the code, the
    // table and the strings in turn.
    for (std::size_t n = 0; n < good.size(); ++n) {
        int result = -1;
        BookFromBytes(good.substr(0, n), &result);
        EXPECT_EQ(result, MBook::kBookBad) << "cut at " << n;
    }
}

// The bytes of an image with the table entry of code block index i set to offset and count.
std::string WithCodeEntry(std::string bytes, int i, uint32_t offset, uint16_t count) {
    // Reads a little-endian word. Without the casts a byte from 0x80 up could be negative where
    // char is signed, and its sign would spread into the high bits.
    auto word = [&](std::size_t at) {
        return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
    };
    // The entry lies behind the header, the code words, one word per component and two per
    // variant, and takes three words itself. For index 2 of the book in the next test this is 28 +
    // 2 x 16 + 2 x (1 + 2 + 6) = 78. Only the low half of the code word count is read, so the book
    // must have fewer than 65536 code words.
    const std::size_t entry = 28 + 2 * word(4) + 2 * (word(20) + 2 * word(22) + 3 * i);
    const unsigned char words[6] = {
        static_cast<unsigned char>(offset),       static_cast<unsigned char>(offset >> 8),
        static_cast<unsigned char>(offset >> 16), static_cast<unsigned char>(offset >> 24),
        static_cast<unsigned char>(count),        static_cast<unsigned char>(count >> 8)};
    for (int k = 0; k < 6; ++k) bytes[entry + k] = static_cast<char>(words[k]);
    return bytes;
}

// Two entries of the code table may point at one block (unused codes sharing one FAIL block, say): the
// book loads, and both codes run the shared words. Only a block outside the code area is refused.
TEST(MBookTest, CodeBlocksMayShareTheirWords) {
    BookMaker bm;
    bm.Component("c").Variant("v", 1);
    bm.Code({mop::ENTER, 0, mop::CALL, 0, mop::CALL, 1, mop::LEAVE, mop::RET});              // -1 at 28
    bm.Code({mop::ENTER, 0, mop::PUSHSTR, bm.Str("a"), mop::APPENDW, mop::LEAVE, mop::RET}); // 0 at 44
    bm.Code({});                                                                             // 1
    bm.Code({mop::FAIL});                                                                    // 2 at 58
    bm.Code({});                                                                             // 3
    const std::string canonical = bm.Bytes();
    ASSERT_EQ(RunBook(*BookFromBytes(canonical), "w").result, kRunMachineFault); // code 1 is empty

    // Code 1 runs the words of code 0, code 3 those of code 2: the blocks hold more words than the code area.
    const std::string shared = WithCodeEntry(WithCodeEntry(canonical, 2, 44, 7), 4, 58, 1);
    int result = -1;
    auto book = BookFromBytes(shared, &result);
    ASSERT_EQ(result, MBook::kBookOk);
    // Code -1 calls 0 and then 1. Both now append "a", so "w" becomes "waa".
    EXPECT_EQ(RunBook(*book, "w").forms, (std::vector<std::string>{"waa"}));
    EXPECT_EQ(RunBook(*book, "w", 2).result, kRunFail);
    EXPECT_EQ(RunBook(*book, "w", 3).result, kRunFail);
    // Every block may cover the whole code area.
    std::string whole = canonical;
    // All five entries now span bytes 28 to 60, so code 0 also begins with ENTER 0 and CALL 0.
    for (int i = 0; i < 5; ++i) whole = WithCodeEntry(whole, i, 28, 16);
    book = BookFromBytes(whole, &result);
    ASSERT_EQ(result, MBook::kBookOk);
    EXPECT_EQ(RunBook(*book, "w", 0).result, kRunMachineFault); // calls itself until the stack is full

    // A block must lie within bytes 28 to 60. The first case begins two bytes too early; the
    // others end at 58 + 4 = 62 and 60 + 2 = 62.
    struct Refused {
        const char* name;
        uint32_t offset;
        uint16_t count;
    } refused[] = {
        {"starts in the header", 26, 2}, {"ends past the code area", 58, 2}, {"after the code area", 60, 1}};
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.name);
        BookFromBytes(WithCodeEntry(shared, 4, r.offset, r.count), &result);
        EXPECT_EQ(result, MBook::kBookBad);
    }
}

TEST(MBookTest, ReadFileAndNames) {
    // The random number in the name keeps test runs that happen at the same time from sharing one
    // file.
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("qv_mbook_" + std::to_string(std::random_device{}()) + ".img");
    {
        // The inner block closes the stream, so the bytes are written out before the book reads
        // the file. Binary mode keeps them from being translated.
        std::ofstream out(path, std::ios::binary);
        out << SmallBookBytes();
    }
    MBook book(path.c_str());
    EXPECT_STREQ(book.GetFilePath(), path.c_str());
    EXPECT_EQ(book.VariantCount(), 1);
    book.SetName("M0N1");
    EXPECT_STREQ(book.GetName(), "M0N1");
    book.Free();
    EXPECT_EQ(book.VariantCount(), 0);
    EXPECT_STREQ(book.GetName(), "M0N1"); // emptying keeps the name
    std::filesystem::remove(path);

    MBook missing;
    // The path is remembered even though the file could not be opened.
    EXPECT_EQ(missing.ReadFile("/nonexistent/qv/book.img"), MBook::kBookNoFile);
    EXPECT_STREQ(missing.GetFilePath(), "/nonexistent/qv/book.img");
    EXPECT_STREQ(MBook().GetName(), "");
}

} // namespace

namespace {

// Images damaged at random bytes are either refused or read within their bounds, and run without harm.
TEST(MBookTest, RandomlyDamagedImagesAreHandled) {
    // The source is chosen to reach many parts of the format: a rule, a named call, jumps, strings
    // and GETFORM. Code 0 passes its own form, variant and component on in that order, so that
    // TESTARG in the rule finds them where a callee expects them.
    AsmOutput out = AssembleMorphology(R"(
book M0N1
component stam
variant N_ev 2
variant N_mv 2
rule plural
    enter 0
    testarg variant [1] done
    pushstr "en"
    appendw
done:
    leave
    ret
code 0
    enter 0
    pusharg form
    pusharg variant
    pusharg component
    callrule plural
    drop 3
    testarg form [1] end
    pushi [0]
    pushi [0]
    getform
    pushstr "je"
    appendw
end:
    leave
    ret
)",
                                       "r.mrs");
    ASSERT_TRUE(out.messages.empty());
    const std::string good = BuildImage(out.books[0].image);
    // The fixed seed repeats the same damage on each run, so a failing trial can be reproduced.
    std::mt19937 rng(777);
    for (int trial = 0; trial < 4000; ++trial) {
        std::string bytes = good;
        const int flips = 1 + static_cast<int>(rng() % 4);
        // A flip may hit the same byte twice or write the value already there, so a damaged image
        // can still be a good one. That is why both results are accepted below.
        for (int i = 0; i < flips; ++i) bytes[rng() % bytes.size()] = static_cast<char>(rng());
        if (rng() % 8 == 0) bytes.resize(rng() % bytes.size());
        int result = -1;
        auto book = BookFromBytes(bytes, &result);
        ASSERT_TRUE(result == MBook::kBookOk || result == MBook::kBookBad);
        if (result == MBook::kBookBad) {
            EXPECT_EQ(book->CodeCount(), 0);
            continue;
        }
        // An image that still loads may hold changed code, so no result or form is expected here.
        // The test only asks that the run comes to an end.
        for (int16_t start : {-1, 0, 1}) RunBook(*book, "boek", start);
    }
}

} // namespace
