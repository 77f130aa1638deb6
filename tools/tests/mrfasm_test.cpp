/*
 * Assembles short morphology sources and compares the images, messages and files that result with
 * words worked out by hand. Source text goes through AssembleMorphology to books, each with an
 * image and the line it began on, and from there to bytes through BuildImage or
 * BuildMorphologyFile. The way back, through ParseImage and the disassembler, is tested by
 * assembling the notation again and comparing bytes or blocks. Some images are built or altered
 * directly, to hold words that the assembler would not write. Errors cost a book its place in the
 * output, while warnings leave it there.
 */
#include "tools/mrfasm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "morph/mopcodes.h"

namespace {

using Words = std::vector<uint16_t>;

// The name "t.mrs" is what the formatted messages begin with.
AsmOutput Assemble(const std::string& source) {
    return AssembleMorphology(source, "t.mrs");
}

// The one book of a source that must assemble without any message.
MrfImage Clean(const std::string& source) {
    AsmOutput out = Assemble(source);
    // Warnings count as failures here as well. ADD_FAILURE is used because the ASSERT macros
    // return without a value, which a function with a result can't do; the empty image returned
    // below lets the calling test go on to its own checks.
    for (const AsmMessage& m : out.messages) ADD_FAILURE() << m.Format();
    if (out.books.size() != 1) {
        ADD_FAILURE() << out.books.size() << " books";
        return {};
    }
    return out.books[0].image;
}

TEST(MrfAsmTest, OperandsOfEveryKind) {
    MrfImage image = Clean(R"(
; a comment line
BOOK M0V1
const SG = 1
const MASK = 0x0006
component stam
variant "V_teg" 3
code -1 start            ; comments after statements
    Enter 0
    pushi -1
    pushi 0x8000
    pushi 0b101
    pushi SG
    pushb true
    pushi [0 2 15]
    testarg form MASK done
    testarg variant, [SG], 0
    testarg component [0] done
    testarg 7 1 done
    pusharg variant
    drop 2
    pushstr "é\"\\\x01"
    replace "?en$" "?t"
    call helper
    call -1
    callrule twice
    jmp done
done: leave
    ret
code 1 helper
    word 0x0102 0 0x0001
rule twice
    ret
)");
    // A code block's index is its number plus one: 'code -1' is codes[0] and 'code 1' is codes[2].
    // Number 0 is never written in the source but still takes its place as an empty block.
    ASSERT_EQ(image.codes.size(), 3u); // numbers -1 .. 1; block 0 is empty
    EXPECT_TRUE(image.codes[1].empty());
    // The operands are offsets in the string table. Looking them up this way works because Intern
    // gives the offset of a text that is already there. The escapes stand in a raw literal, so it
    // is the assembler that turns them into bytes.
    const uint16_t s1 = static_cast<uint16_t>(image.Intern("\x82\"\\\x01"));
    const uint16_t pat = static_cast<uint16_t>(image.Intern("?en$"));
    const uint16_t rep = static_cast<uint16_t>(image.Intern("?t"));
    // Small operands share the word of the opcode, as in DROP | 2, and others take a word of their
    // own. [0 2 15] is a set of bits: 1 + 4 + 0x8000 = 0x8005. [SG] is bit 1, thus 2, whereas a
    // plain SG is the value 1. Labels become word indexes from the start of the block: 'done' is
    // 41, where LEAVE stands after the words 0 to 40. The names component, variant and form give
    // the argument numbers 0, 1 and 2.
    const Words expected = {
        mop::ENTER,
        0,
        mop::PUSHI,
        0xFFFF,
        mop::PUSHI,
        0x8000,
        mop::PUSHI,
        5,
        mop::PUSHI,
        1,
        mop::PUSHB,
        1,
        mop::PUSHI,
        0x8005,
        mop::TESTARG | 2,
        6,
        41,
        mop::TESTARG | 1,
        2,
        0,
        mop::TESTARG | 0,
        1,
        41,
        mop::TESTARG | 7,
        1,
        41,
        mop::PUSHARG | 1,
        mop::DROP | 2,
        mop::PUSHSTR,
        s1,
        mop::REPLACE,
        pat,
        rep,
        mop::CALL,
        1,
        mop::CALL,
        0xFFFF,
        mop::CALLRULE,
        0,
        mop::JMP,
        41,
        mop::LEAVE,
        mop::RET,
    };
    EXPECT_EQ(image.codes[0], expected);
    // The three raw words of 'helper' are the same as 'enter 0' and 'ret' written as instructions.
    EXPECT_EQ(image.codes[2], (Words{mop::ENTER, 0, mop::RET}));
    EXPECT_EQ(image.rules, std::vector<Words>{{mop::RET}});
    ASSERT_EQ(image.variants.size(), 1u);
    EXPECT_EQ(image.StringAt(image.variants[0].name), "V_teg");
    EXPECT_EQ(image.variants[0].forms, 3);
    EXPECT_EQ(image.StringAt(image.components[0]), "stam");
    EXPECT_EQ(image.components[0], 0); // names come first in the string table
}

TEST(MrfAsmTest, SeveralBooksAndTheMorphologyFile) {
    AsmOutput out = Assemble("book M0N1\ncomponent c\nvariant v 1\ncode 0\n ret\n"
                             "book M0A1\nextra 3\ncomponent c\nvariant v 2\ncode 0\n ret\n");
    ASSERT_FALSE(out.HasErrors());
    ASSERT_EQ(out.books.size(), 2u);
    EXPECT_EQ(out.books[0].name, "M0N1");
    EXPECT_EQ(out.books[1].image.extra, 3);
    EXPECT_EQ(out.books[1].line, 6);
    std::string error;
    const std::string file = BuildMorphologyFile(out.books, "", &error);
    ASSERT_FALSE(file.empty()) << error;
    std::string text;
    ASSERT_TRUE(DisassembleFile(file, text, error)) << error;
    EXPECT_NE(text.find("book M0N1"), std::string::npos);
    EXPECT_NE(text.find("book M0A1"), std::string::npos);

    // Names must be unique within a file. On a duplicate the result is an empty string, and the
    // error names the book.
    out.books.push_back(out.books[0]);
    EXPECT_TRUE(BuildMorphologyFile(out.books, "", &error).empty());
    EXPECT_NE(error.find("M0N1"), std::string::npos);
}

// The s suffix keeps the whole length of a literal. Without it, the sources with a NUL byte would
// be cut off at that byte and the fault under test would be gone.
TEST(MrfAsmTest, ErrorsNameTheLine) {
    using namespace std::string_literals;
    // The message is a part of the expected text, and the line is where the fault shows: for a
    // label, block or rule that is never defined it is the line that uses the name, for a double
    // definition the second one. The ranges follow from where a number is stored: 'drop' and
    // 'testarg' keep theirs inside the opcode word, which leaves 0 to 255 and 0 to 15, while
    // 'pushi' has a full word, signed or unsigned.
    struct Case {
        std::string source;
        int line;
        const char* message;
    } cases[] = {
        {"component c", 1, "before the first book"},
        {"book B\n\n  frobnicate 3", 3, "unknown statement or mnemonic 'frobnicate'"},
        {"book B\npushi 1", 2, "outside a code or rule block"},
        {"book B\ncode 0\n pushi", 3, "takes 1 operand"},
        {"book B\ncode 0\n pushi 70000", 3, "outside -32768 .. 65535"},
        {"book B\ncode 0\n pushi 1 2", 3, "takes 1 operand"},
        {"book B\ncode 0\n pushi nothing", 3, "unknown name 'nothing'"},
        {"book B\ncode 0\n drop 256", 3, "outside 0 .. 255"},
        {"book B\ncode 0\n testarg 16 1 x\nx: ret", 3, "outside 0 .. 15"},
        {"book B\ncode 0\n pushi [16]", 3, "bit 16 outside 0 .. 15"},
        {"book B\ncode 0\n pushi [x]", 3, "bad bit 'x'"},
        {"book B\ncode 0\n pushstr abc", 3, "a \"string\" is wanted"},
        {"book B\ncode 0\n pushstr \"abc", 3, "without closing quote"},
        {"book B\ncode 0\n pushstr \"\\q\"", 3, "unknown escape"},
        {"book B\ncode 0\n pushstr \"\\x00\"", 3, "bad \\x escape"},
        {"book B\ncode 0\n pushstr \"\xE2\x82\xAC\"", 3, "U+20AC"},
        {"book B\ncode 0\n jmp nowhere", 3, "undefined label 'nowhere'"},
        {"book B\ncode 0\n call nobody", 3, "undefined code block 'nobody'"},
        {"book B\ncode 0\n callrule none", 3, "undefined rule 'none'"},
        {"book B\ncode 0\nx: nop\nx: ret", 4, "defined twice"},
        {"book B\ncode 0\n ret\ncode 0\n ret", 4, "code block 0 defined twice"},
        {"book B\ncode 0 a\n ret\ncode 1 a\n ret", 4, "name 'a' used twice"},
        {"book B\nrule r\n ret\nrule r\n ret", 4, "rule 'r' defined twice"},
        {"book B\ncode -2", 2, "outside -1 .. 65533"},
        {"book B\nvariant v", 2, "takes 2 operand"},
        {"book B\nvariant v 20000", 2, "outside 0 .. 16383"},
        {"book B\ncode 0\n pushi 1 $", 3, "unexpected character '$'"},
        {"book B\ncode 0\n pushi 12ab", 3, "bad number '12ab'"},
        {"book B\nconst X", 2, "const NAME = VALUE"},
        {"book B\nlabel: ret", 2, "label 'label' outside"},
        {"book B\ncode 0\n pushstr \"a\0b\"\n ret"s, 3, "a NUL byte in a string"},
        {"book B\ncode 0\n pushstr \"\0\"\n ret"s, 3, "a NUL byte in a string"},
        {"book B\ncode 0\n ret \0"s, 3, "unexpected character '\\x00'"},
        {"book m0n1\ncode 0\n ret", 1,
         "book 'm0n1' is never found: chunk names are looked up exactly, write M0N1"},
        {"book M3a2\ncode 0\n ret", 1, "write M3A2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        AsmOutput out = Assemble(c.source);
        EXPECT_TRUE(out.HasErrors());
        EXPECT_TRUE(out.books.empty()); // a book with errors is left out
        bool found = false;
        // All messages are searched, since one fault may bring others with it, such as a warning
        // about the same block.
        for (const AsmMessage& m : out.messages)
            if (m.isError && m.line == c.line && m.text.find(c.message) != std::string::npos) found = true;
        EXPECT_TRUE(found) << (out.messages.empty() ? "no message" : out.messages[0].Format());
    }
    // A name is refused only when it differs from a chunk name in letter case alone. 'm0n1' in the
    // table above is one, but 'mine' is no chunk name in capitals either and passes.
    for (const char* name : {"M0N1", "M9N1", "mine", "M0X1", "b"}) // chunk names, and names of no chunk
        EXPECT_FALSE(Assemble("book "s + name + "\ncode 0\n ret").HasErrors()) << name;
    AsmOutput out = Assemble("book B\ncode 0\n  pushi x\n");
    ASSERT_FALSE(out.messages.empty());
    EXPECT_EQ(out.messages[0].Format(), "t.mrs:3: error: unknown name 'x' where a number is wanted");

    // An error in one book leaves the others.
    out = Assemble("book A\ncode 0\n ret\nbook B\ncode 0\n bad\nbook C\ncode 0\n ret\n");
    ASSERT_EQ(out.books.size(), 2u);
    EXPECT_EQ(out.books[0].name, "A");
    EXPECT_EQ(out.books[1].name, "C");
}

TEST(MrfAsmTest, WarningsWhereABlockCanRunOffItsEnd) {
    // Expected lines are where control leaves the block, which need not be the last line: when a
    // branch goes to a label at the very end, it is the line of the branch. 'jmp 1' is warned
    // about because word 1 is the operand of the jump itself. A 'call' comes back, so a block that
    // ends with one runs off its end. The last case is about the length of its string, not about
    // the flow.
    struct Case {
        std::string body;
        std::vector<int> lines; // of the warnings, counted from the block's first instruction as line 1
    } cases[] = {
        {" ret", {}},
        {" abort", {}},
        {" pushi 1", {1}},
        {" call 0", {1}},
        {" jf x\n ret\nx: nop", {3}},           // the branch reaches a last instruction that falls through
        {" jmp x\n pushi 1\nx: ret", {}},       // the unreachable pushi never falls through
        {" testarg form [1] x\n ret\nx:", {1}}, // a label at the end
        {" jmp 1\n ret", {1}},                  // into the middle of an instruction
        {" pushstr \"" + std::string(80, 'a') + "\"\n ret", {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        AsmOutput out = Assemble("book B\ncode 0\n" + c.body);
        EXPECT_FALSE(out.HasErrors());
        std::vector<int> lines;
        for (const AsmMessage& m : out.messages) lines.push_back(m.line - 2);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(out.books.size(), 1u); // warnings keep the book
    }
    AsmOutput out = Assemble("book B\ncode 0\n pushi 1\n");
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].Format(), "t.mrs:3: warning: code block 0 can run off its end here");
}

// Blocks written without instructions and variants of no forms are named; blocks that the numbering leaves
// out (code 1 here) are not.
TEST(MrfAsmTest, WarningsForEmptyBlocksAndVariantsWithoutForms) {
    // Code 3 has to follow the empty code 2 and leave out code 1, so that a block written empty
    // and a mere gap in the numbers occur in one source.
    AsmOutput out =
        Assemble("book B\nvariant v 2\nvariant none 0\ncode 0\n ret\ncode 2\nrule r\ncode 3\n ret\n");
    EXPECT_FALSE(out.HasErrors());
    std::vector<std::string> messages;
    for (const AsmMessage& m : out.messages) messages.push_back(m.Format());
    EXPECT_EQ(messages,
              (std::vector<std::string>{
                  "t.mrs:3: warning: variant 'none' has no forms",
                  "t.mrs:6: warning: code block 2 is empty: a run that reaches it ends with a failure",
                  "t.mrs:7: warning: rule 'r' is empty: a run that reaches it ends with a failure",
              }));
    EXPECT_EQ(out.books.size(), 1u);
}

const char kRich[] = R"(book M1V1
extra 9
component "stem"
component "spelling"
variant "V_inf" 1
variant "V_pres" 3
variant "Größe" 2
code -1
    enter 1
    testarg component [1] second
    loadpart 1
    pushstr "ed"
    storel 0
    loadl 0
    appendw
    replace "ee$" "e"
    jmp done
second:
    pushi [0]
    pushi [1]
    getform
    pusharg form
    drop 1
    callrule r0
done:
    leave
    ret
code 3
    word 0x0023 0x0024 0x7777
    pushstr "tab\there \"quoted\" ½"
    ret
rule r0
    enter 0
    leave
    ret
)";

TEST(MrfAsmTest, DisassemblyAssemblesToTheSameImage) {
    AsmOutput first = Assemble(kRich);
    ASSERT_FALSE(first.HasErrors());
    ASSERT_EQ(first.books.size(), 1u);
    const std::string bytes = BuildImage(first.books[0].image);
    const std::string text = DisassembleBook(first.books[0].name, first.books[0].image);
    AsmOutput second = Assemble(text);
    // The second pass must be silent altogether, warnings included. Its text may differ from
    // kRich, as label names and constants are not kept in an image; therefore the bytes of the two
    // images are compared and not the sources.
    for (const AsmMessage& m : second.messages) ADD_FAILURE() << m.Format() << "\n" << text;
    ASSERT_EQ(second.books.size(), 1u);
    EXPECT_EQ(BuildImage(second.books[0].image), bytes) << text;
    EXPECT_NE(text.find("\"Größe\""), std::string::npos);
    EXPECT_NE(text.find("word 0x7777"), std::string::npos);

    // The same through a whole morphology file.
    const std::string file = BuildMorphologyFile(first.books, "morphology");
    std::string again, error;
    ASSERT_TRUE(DisassembleFile(file, again, error)) << error;
    // Both files are built with the same second argument, so a difference can come only from the
    // books. Had the notation failed to assemble, its book would be missing and the files would
    // differ.
    EXPECT_EQ(BuildMorphologyFile(Assemble(again).books, "morphology"), file);
}

TEST(MrfAsmTest, DisassemblyOfWordsThatAreNoInstructions) {
    // Operands past the end and jump targets inside instructions come out as raw words or numbers and
    // assemble to the same image.
    MrfImage image;
    image.components.push_back(static_cast<uint16_t>(image.Intern("c")));
    // By word index: the jump at 0 goes to 3, the operand of PUSHSTR, and the JF at 5 goes to 1,
    // the operand of that first jump. PUSHI at 7 is the last word, so its operand would lie past
    // the end. No label can be placed at such targets without splitting an instruction.
    image.codes.push_back({mop::JMP, 3, mop::PUSHSTR, 0, 0x0220, mop::JF, 1, mop::PUSHI});
    // The empty block between the two others must keep its number, or the block after it would
    // move from code 1 to code 0.
    image.codes.push_back({});
    // The image has neither a code block 40000 nor any rule, so these operands have no name to be
    // shown by and must come back as numbers.
    image.codes.push_back({mop::CALL, 40000, mop::CALLRULE, 7});
    const std::string bytes = BuildImage(image);
    MrfImage parsed;
    std::string error;
    ASSERT_TRUE(ParseImage(bytes, parsed, error)) << error;
    const std::string text = DisassembleBook("X", parsed);
    AsmOutput again = Assemble(text);
    // Warnings are allowed here, as these blocks can run off their ends; errors are not.
    ASSERT_FALSE(again.HasErrors()) << text;
    ASSERT_EQ(again.books.size(), 1u);
    EXPECT_EQ(BuildImage(again.books[0].image), bytes) << text;
}

// A string operand outside the string table ends the run where the machine meets it. Assembling the
// notation lays the string table out anew, here larger (the texts "abcdef" and "def", which share their
// bytes in this image, each get their own), so the same number would name a string of the new table:
// the notation shows the number, and the assembler refuses it on that line.
TEST(MrfAsmTest, DisassemblyOfAStringOperandOutsideTheTableDoesNotAssemble) {
    MrfImage image;
    // The explicit length keeps the NUL bytes. "abcdef" is at offset 0, its tail "def" at 3 and
    // "c" at 7, where both the component and the variant find their name. The last byte is at 8,
    // so offset 9 is the first outside the table.
    image.strings = std::string("abcdef\0c\0", 9);
    image.components = {7};
    image.variants = {{7, 1}};
    struct Case {
        Words block;
        const char* line; // as the notation shows it
    };
    const Case cases[] = {
        {{mop::PUSHSTR, 10, mop::RET},
         "    pushstr 10    ; string operand outside the string table of 9 bytes"},
        {{mop::LOADSTR, 9, mop::RET},
         "    loadstr 9    ; string operand outside the string table of 9 bytes"},
        {{mop::REPLACE, 0, 12, mop::RET},
         "    replace \"abcdef\" 12    ; string operand outside the string table of 9 bytes"},
        {{mop::REPLACE, 65535, 3, mop::RET},
         "    replace 65535 \"def\"    ; string operand outside the string table of 9 bytes"},
    };
    for (const Case& c : cases) {
        // These instructions make both "abcdef" and "def" appear in the notation, so each is laid
        // out again. With "c" the new table has at least 2 + 7 + 4 = 13 bytes, and the offsets 9,
        // 10 and 12 of the cases would fall inside it.
        image.codes = {{mop::PUSHSTR, 0, mop::PUSHSTR, 3, mop::DROP + 2}};
        image.codes[0].insert(image.codes[0].end(), c.block.begin(), c.block.end());
        MrfImage parsed;
        std::string error;
        // Reading the image must succeed: a string operand is not checked against the table at
        // this stage.
        ASSERT_TRUE(ParseImage(BuildImage(image), parsed, error)) << error;
        const std::string text = DisassembleBook("M0V1", parsed);
        AsmOutput again = Assemble(text);
        EXPECT_TRUE(again.books.empty()) << text;
        ASSERT_TRUE(again.HasErrors()) << text;

        // The added newline makes the match run to the end of the line, so nothing may follow the
        // comment.
        const std::size_t at = text.find(std::string(c.line) + "\n");
        // Must stop the test on npos, because the position is added to an iterator two lines
        // below.
        ASSERT_NE(at, std::string::npos) << text;
        // The line number is one more than the count of newlines before the match.
        const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
        for (const AsmMessage& m : again.messages) {
            if (m.isError) {
                // Each error has to be on the refused line; an error elsewhere would mean that the
                // rest of the notation is not valid.
                EXPECT_EQ(m.line, line) << m.Format() << "\n" << text;
            }
        }
    }
}

// The disassembler reads every image that the loader reads: blocks that share their words (codes 1 to 3
// here run one FAIL block) and blocks past the first 64 KB of the image (the offset's high word counts).
TEST(MrfAsmTest, DisassemblyReadsSharedAndFarBlocks) {
    MrfImage image;
    image.components.push_back(static_cast<uint16_t>(image.Intern("c")));
    image.codes = {{mop::RET}, {mop::FAIL}, {}, {}};
    std::string bytes = BuildImage(image);
    // The code area starts at byte 28, with RET at 28 and FAIL at 30. The code table comes after
    // it and the component name, at 28 + 4 + 2 = 34. An entry is three words, two for the offset
    // and one for the count, so the entries of codes[2] and codes[3] are at 34 + 12 = 46 and 34 +
    // 18 = 52.
    const std::size_t table = 28 + 2 * 2 + 2 * 1; // code area of two words, one component name
    for (std::size_t entry : {table + 2 * 6, table + 2 * 9}) {
        // Setting the low bytes is enough, as 30 and 1 each fit in one and the other bytes of
        // these entries are zero.
        bytes[entry] = 30; // the FAIL block's offset and word count
        bytes[entry + 4] = 1;
    }
    MrfImage parsed;
    std::string error;
    ASSERT_TRUE(ParseImage(bytes, parsed, error)) << error;
    EXPECT_EQ(parsed.codes, (std::vector<Words>{{mop::RET}, {mop::FAIL}, {mop::FAIL}, {mop::FAIL}}));
    std::string text;
    ASSERT_TRUE(DisassembleFile(bytes, text, error)) << error;
    // Numbering starts at -1, so 'code 2' is codes[3], the last of the blocks that share the FAIL
    // word.
    EXPECT_NE(text.find("code 2\n    fail\n"), std::string::npos) << text;
    AsmOutput again = Assemble(text);
    ASSERT_FALSE(again.HasErrors()) << text;
    EXPECT_EQ(again.books[0].image.codes, parsed.codes); // laid out apart, one copy per code

    MrfImage far;
    // With the RET added below, the first block has 33001 words or 66002 bytes, and the second
    // starts at 28 + 66002 = 66030. That is 1 in the offset's high word and 494 in the low word. A
    // reader that dropped the high word would land among the NOPs and give a different second
    // block.
    far.codes = {Words(33000, mop::NOP), {mop::LOADSTR, static_cast<uint16_t>(far.Intern("x")), mop::RET}};
    far.codes[0].push_back(mop::RET);
    ASSERT_TRUE(ParseImage(BuildImage(far), parsed, error)) << error;
    EXPECT_EQ(parsed.codes, far.codes);
}

TEST(MrfAsmTest, DisassembleFileRefusesWhatIsNoMorphologyFile) {
    std::string text, error;
    EXPECT_FALSE(DisassembleFile("hello", text, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(DisassembleFile("MORF", text, error)); // a header cut short
    const std::string file = BuildMorphologyFile(Assemble("book M0N1\ncode 0\n ret\n").books);
    // The whole file is accepted first, so the refusal that follows can only be due to the three
    // bytes cut from its end.
    EXPECT_TRUE(DisassembleFile(file, text, error));
    EXPECT_FALSE(DisassembleFile(file.substr(0, file.size() - 3), text, error));
}

} // namespace
