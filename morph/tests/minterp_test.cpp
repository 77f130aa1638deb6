/*
 * Tests the interpreter that runs a book's code blocks to produce word forms. Most tests build a
 * small program with BookMaker or AssembleBook, run it through RunBook or MBook::Run, and compare
 * the result code and the stored forms. A run goes through the variants and their forms; for a
 * form, the working string W starts as part 1, the components work on it in turn, and the outcome
 * is stored in a slot of the MEnviron. Programs that end in ABORT keep their stack, which lets a
 * test look at single instructions. The later tests cover programs that must fail, and random ones
 * that must at least end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "morph/mbook.h"
#include "morph/menviron.h"
#include "morph/mopcodes.h"
#include "morph/tests/support/bookmaker.h"

namespace {

using Words = std::vector<uint16_t>;
const std::vector<std::string> kNone1 = {"<none>"};
// Kept at file level because a test case holds only the pointer from c_str(), which must stay
// valid while the cases run.
const std::string kLopAndZs = "lop" + std::string(76, 'z'); // 79 characters at most

// Turns a stack slot into text that shows its kind as well as its value: strings come in quotes,
// truth values as True or False, and an empty slot as "null". One comparison can thus tell the
// number 5 from the string "5".
std::string Printed(const StackElem* e) {
    if (e == nullptr) return "null";
    std::ostringstream os;
    e->Print(os);
    return os.str();
}

TEST(InterpreterTest, StartCodeSelectsTheBlock) {
    BookMaker bm;
    bm.Component("c").Variant("v", 1);
    bm.Code({mop::LOADSTR, bm.Str("minus one"), mop::RET}).Code({mop::LOADSTR, bm.Str("zero"), mop::RET});
    auto book = bm.Load();
    // Two blocks carry the numbers -1 and 0, so -2 and 1 are the nearest numbers outside. 32767 is
    // the largest int16_t, where the step from block number to index would overflow in 16 bits.
    struct Case {
        int16_t start;
        int16_t result;
        const char* form;
    } cases[] = {{-2, kRunBadStart, "<none>"},
                 {-1, kRunOk, "minus one"},
                 {0, kRunOk, "zero"},
                 {1, kRunBadStart, "<none>"},
                 {32767, kRunBadStart, "<none>"}};
    for (const Case& c : cases) {
        RunOutcome out = RunBook(*book, "w", c.start);
        EXPECT_EQ(out.result, c.result) << c.start;
        EXPECT_EQ(out.forms, std::vector<std::string>{c.form}) << c.start;
    }
}

TEST(InterpreterTest, AppendToEveryForm) {
    BookMaker bm;
    bm.Component("c").Variant("v", 2);
    // The block runs once for a form, and W starts from part 1 again each time. If it did not, the
    // second form would be "boekenen".
    bm.Code({mop::ENTER, 0, mop::PUSHSTR, bm.Str("en"), mop::APPENDW, mop::LEAVE, mop::RET});
    auto book = bm.Load();
    MEnviron env;
    env.AllocForms(2);
    env.SetPart1("boek");
    env.SetStartCode(-1);
    EXPECT_EQ(book->Run(env), kRunOk);
    EXPECT_STREQ(env.GetForm(0), "boeken");
    EXPECT_STREQ(env.GetForm(1), "boeken");
    // A stack index of -1 means empty: a finished run has removed its arguments and return address
    // too.
    EXPECT_EQ(env.Stack().Sp(), -1);
}

TEST(InterpreterTest, TestargBranchesOnTheFormBit) {
    BookMaker bm;
    bm.Component("c").Variant("v", 2);
    // The low bits of the TESTARG word select the argument, here 2 for the form. Mask 2 is the bit
    // of form 1, so form 0 jumps to word 8 (LEAVE) and stays "x", while form 1 falls through and
    // becomes "xt".
    bm.Code({mop::ENTER, 0, mop::TESTARG | 2, 2, 8, mop::PUSHSTR, bm.Str("t"), mop::APPENDW, mop::LEAVE,
             mop::RET});
    RunOutcome out = RunBook(*bm.Load(), "x");
    EXPECT_EQ(out.result, kRunOk);
    EXPECT_EQ(out.forms, (std::vector<std::string>{"x", "xt"}));
}

// Each program runs with W = "lop", part 2 "ge", and ends in ABORT, which leaves its stack for the test.
TEST(InterpreterTest, InstructionsLeaveTheirResultOnTheStack) {
    // A program is a function and not a plain list because its string operands are offsets that
    // exist only once the case's own BookMaker has taken the strings in.
    struct Case {
        const char* name;
        std::function<Words(BookMaker&)> program;
        const char* top;
    } cases[] = {
        {"sub",
         [](BookMaker&) {
             // The value pushed first is the left operand: 7 - 2, not 2 - 7.
             return Words{mop::PUSHI, 7, mop::PUSHI, 2, mop::SUB};
         },
         "5"},
        {"lt",
         [](BookMaker&) {
             return Words{mop::PUSHI, 7, mop::PUSHI, 2, mop::LT};
         },
         "False"},
        {"div",
         [](BookMaker&) {
             // 0xFFF9 is -7 as a signed word. Division cuts toward zero, so -7 / 2 is -3 and not
             // -4.
             return Words{mop::PUSHI, 0xFFF9, mop::PUSHI, 2, mop::DIV};
         },
         "-3"},
        {"mod",
         [](BookMaker&) {
             // The remainder fits that division: -7 - (-3 x 2) = -1, with the sign of the left
             // operand.
             return Words{mop::PUSHI, 0xFFF9, mop::PUSHI, 2, mop::MOD};
         },
         "-1"},
        {"neg bool",
         [](BookMaker&) {
             return Words{mop::PUSHB, 1, mop::NEG};
         },
         "False"},
        {"and",
         [](BookMaker&) {
             return Words{mop::PUSHB, 6, mop::PUSHB, 3, mop::AND};
         },
         "True"},
        {"xor",
         [](BookMaker&) {
             return Words{mop::PUSHB, 3, mop::PUSHB, 3, mop::XOR};
         },
         "False"},
        {"string add",
         [](BookMaker& b) {
             // In an appended pattern, "?" before "$" stands for the last character of the text.
             // "zet" ends in "t", so the "t" is doubled.
             return Words{mop::PUSHSTR, b.Str("zet"), mop::PUSHSTR, b.Str("?$"), mop::ADD};
         },
         "\"zett\""},
        {"string ge",
         [](BookMaker& b) {
             return Words{mop::PUSHSTR, b.Str("b"), mop::PUSHSTR, b.Str("a"), mop::GE};
         },
         "True"},
        {"bit",
         [](BookMaker&) {
             return Words{mop::PUSHI, 3, mop::BIT};
         },
         "8"},
        {"bit 15",
         [](BookMaker&) {
             // Bit 15 is the sign bit of a 16-bit value, so the result prints as a negative
             // number.
             return Words{mop::PUSHI, 15, mop::BIT};
         },
         "-32768"},
        {"bit 16",
         [](BookMaker&) {
             // A bit number past 15 gives zero; it does not wrap around to bit 0.
             return Words{mop::PUSHI, 16, mop::BIT};
         },
         "0"},
        {"char",
         [](BookMaker& b) {
             // Characters are counted from 0, so index 1 is "b".
             return Words{mop::PUSHSTR, b.Str("abc"), mop::PUSHI, 1, mop::CHAR};
         },
         "\"b\""},
        {"len",
         [](BookMaker& b) {
             return Words{mop::PUSHSTR, b.Str("lopen"), mop::LEN};
         },
         "5"},
        {"part 2",
         [](BookMaker&) {
             return Words{mop::PUSHI, 2, mop::PART};
         },
         "\"ge\""},
        {"part 3",
         [](BookMaker&) {
             return Words{mop::PUSHI, 3, mop::PART};
         },
         "\"\""},
        // The frame of a callee whose caller pushed 4, 2, 1 (an integer stands in for the return address).
        {"pusharg form",
         [](BookMaker&) {
             // ENTER saves the old frame index on top of the return address, so seen from the
             // frame the saved index is at -1, the return address at -2, component at -3, variant
             // at -4 and form at -5. PUSHARG selects the form with 5, whereas TESTARG uses 2.
             return Words{mop::PUSHI, 4, mop::PUSHI, 2, mop::PUSHI,      1,
                          mop::PUSHI, 0, mop::ENTER, 0, mop::PUSHARG | 5};
         },
         "4"},
        {"pusharg variant",
         [](BookMaker&) {
             return Words{mop::PUSHI, 4, mop::PUSHI, 2, mop::PUSHI,      1,
                          mop::PUSHI, 0, mop::ENTER, 0, mop::PUSHARG | 1};
         },
         "2"},
        {"pusharg component",
         [](BookMaker&) {
             return Words{mop::PUSHI, 4, mop::PUSHI, 2, mop::PUSHI,      1,
                          mop::PUSHI, 0, mop::ENTER, 0, mop::PUSHARG | 0};
         },
         "1"},
        {"pushw", [](BookMaker&) { return Words{mop::PUSHW}; }, "\"lop\""},
        {"wadd",
         [](BookMaker& b) {
             // Gives W + "en" on the stack and leaves W itself alone, which the check of W after
             // the run relies on.
             return Words{mop::PUSHSTR, b.Str("en"), mop::WADD};
         },
         "\"lopen\""},
        {"wsub",
         [](BookMaker& b) {
             // Takes the popped string off the end of W: "lop" without "op" is "l".
             return Words{mop::PUSHSTR, b.Str("op"), mop::WSUB};
         },
         "\"l\""},
        {"match marked",
         [](BookMaker& b) {
             // The pattern is pushed before the text. In "lopen", "?en$" covers "pen" at the end,
             // and MATCH leaves the text on the stack with that part marked.
             return Words{mop::PUSHSTR, b.Str("?en$"), mop::PUSHSTR, b.Str("lopen"), mop::MATCH, mop::MARKED};
         },
         "\"pen\""},
        {"replmarked",
         [](BookMaker& b) {
             // The replacement lies deepest, under the pattern and the text. The marked "pen"
             // gives way to "aa", so "lo" + "aa" remains.
             return Words{mop::PUSHSTR, b.Str("aa"),    mop::PUSHSTR, b.Str("?en$"),
                          mop::PUSHSTR, b.Str("lopen"), mop::MATCH,   mop::REPLMARKED};
         },
         "\"loaa\""},
        // A text that shortens keeps its mark, clamped to the text, while the mark's start lies in it.
        {"replmarked shortening the text, marked",
         [](BookMaker& b) {
             // "aan$" marks characters 3 to 5 of "banaan". The new text "bane" has only 4
             // characters, so the mark shrinks to character 3, the "e".
             return Words{mop::PUSHSTR,    b.Str("e"), mop::PUSHSTR,    b.Str("aan$"), mop::PUSHSTR,
                          b.Str("banaan"), mop::MATCH, mop::REPLMARKED, mop::MARKED};
         },
         "\"e\""},
        {"replmarked shortening the text, ismarked",
         [](BookMaker& b) {
             return Words{mop::PUSHSTR,    b.Str("e"), mop::PUSHSTR,    b.Str("aan$"), mop::PUSHSTR,
                          b.Str("banaan"), mop::MATCH, mop::REPLMARKED, mop::ISMARKED};
         },
         "True"},
        {"replmarked leaving the mark's start past the end",
         [](BookMaker& b) {
             return Words{mop::PUSHSTR,   b.Str(""),  mop::PUSHSTR,    b.Str("en$"), mop::PUSHSTR,
                          b.Str("lopen"), mop::MATCH, mop::REPLMARKED, mop::ISMARKED};
         },
         "False"},
        {"sub shortening a marked text",
         [](BookMaker& b) {
             // The first "na" in "banaan" is at characters 2 and 3. Taking "aan" off the end
             // leaves "ban", where only character 2 of the mark is left.
             return Words{mop::PUSHSTR, b.Str("na"),  mop::PUSHSTR, b.Str("banaan"), mop::MATCH,
                          mop::PUSHSTR, b.Str("aan"), mop::SUB,     mop::MARKED};
         },
         "\"n\""},
        {"markleft",
         [](BookMaker& b) {
             // Moves the whole mark and keeps its length: "pen" at 2 to 4 becomes "ope" at 1 to 3.
             // The distance is pushed first, under the pattern and the text.
             return Words{mop::PUSHI,     1,          mop::PUSHSTR,  b.Str("?en$"), mop::PUSHSTR,
                          b.Str("lopen"), mop::MATCH, mop::MARKLEFT, mop::MARKED};
         },
         "\"ope\""},
        {"markright off the end",
         [](BookMaker& b) {
             // "pen" already touches the end of the text, so a step to the right would leave it.
             // The mark is then removed, not shortened.
             return Words{mop::PUSHI,     1,          mop::PUSHSTR,   b.Str("?en$"), mop::PUSHSTR,
                          b.Str("lopen"), mop::MATCH, mop::MARKRIGHT, mop::ISMARKED};
         },
         "False"},
        {"unmark",
         [](BookMaker& b) {
             return Words{mop::PUSHSTR, b.Str("o"),  mop::PUSHSTR, b.Str("lopen"),
                          mop::MATCH,   mop::UNMARK, mop::ISMARKED};
         },
         "False"},
        {"anyof",
         [](BookMaker& b) {
             // True because the two strings share a character, the "o".
             return Words{mop::PUSHSTR, b.Str("aeiou"), mop::PUSHSTR, b.Str("xyo"), mop::ANYOF};
         },
         "True"},
        {"drop 3",
         [](BookMaker&) {
             // The count is part of the instruction word itself, so DROP takes no operand word.
             return Words{mop::PUSHI, 1, mop::PUSHI, 2, mop::PUSHI, 3, mop::PUSHI, 4, mop::DROP | 3};
         },
         "1"},
        {"locals",
         [](BookMaker&) {
             // ENTER 1 reserves local 0. It is set to 9, raised twice to 11 and lowered once, so
             // LOADL gives 10.
             return Words{mop::ENTER, 1,         mop::PUSHI, 9,         mop::STOREL, 0,          mop::INCL,
                          0,          mop::INCL, 0,          mop::DECL, 0,           mop::LOADL, 0};
         },
         "10"},
        // An operation that the operands' kind lacks leaves an empty slot and the run goes on.
        {"or of numbers",
         [](BookMaker&) {
             return Words{mop::PUSHI, 1, mop::PUSHI, 2, mop::OR};
         },
         "null"},
        {"neg of a string",
         [](BookMaker& b) {
             return Words{mop::PUSHSTR, b.Str("s"), mop::NEG};
         },
         "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BookMaker bm;
        bm.Component("c").Variant("v", 1);
        Words words = c.program(bm);
        words.push_back(mop::ABORT);
        bm.Code(words);
        auto book = bm.Load();
        // The start code is left as it is in a new MEnviron, which runs the only block, number -1.
        MEnviron env;
        env.AllocForms(1);
        env.SetPart1("lop");
        env.SetPart2("ge");
        ASSERT_EQ(book->Run(env), kRunAbort);
        // ABORT stops the run without clearing the stack, so the top slot is the result of the
        // last instruction before it.
        EXPECT_EQ(Printed(env.Stack().Slot(env.Stack().Sp())), c.top);
        EXPECT_STREQ(env.Working().Text(), "lop"); // none of these changes W
        // An aborted run must not store W as a form.
        EXPECT_EQ(env.GetForm(0), nullptr);
    }
}

TEST(InterpreterTest, WorkingStringInstructions) {
    // These programs end in RET, so W is stored and the form itself shows what became of it. Part
    // 1 is "lop" and part 2 is "ge".
    struct Case {
        const char* name;
        std::function<Words(BookMaker&)> program;
        const char* form;
    } cases[] = {
        {"loadstr",
         [](BookMaker& b) {
             return Words{mop::LOADSTR, b.Str("abc")};
         },
         "abc"},
        {"loadpart 2",
         [](BookMaker&) {
             return Words{mop::LOADPART, 2};
         },
         "ge"},
        {"loadpart 0",
         [](BookMaker&) {
             return Words{mop::LOADPART, 0};
         },
         ""},
        {"appendw pattern",
         [](BookMaker& b) {
             // As with ADD on strings, the pattern repeats the last character, here of W.
             return Words{mop::PUSHSTR, b.Str("?$"), mop::APPENDW};
         },
         "lopp"},
        {"cutw keeps the mark of setw, clamped",
         [](BookMaker& b) {
             // "aa" marks characters 1 and 2 of "naan", which SETW puts into W with its mark. CUTW
             // then turns W into "banaan" without "naan", that is "ba", and the mark is clamped to
             // character 1, the "a".
             return Words{mop::PUSHSTR, b.Str("aa"),     mop::PUSHSTR, b.Str("naan"), mop::MATCH,  mop::SETW,
                          mop::PUSHSTR, b.Str("banaan"), mop::CUTW,    mop::PUSHW,    mop::MARKED, mop::SETW};
         },
         "a"},
        {"prefixw",
         [](BookMaker& b) {
             return Words{mop::PUSHSTR, b.Str("ge"), mop::PREFIXW};
         },
         "gelop"},
        {"cutw",
         [](BookMaker& b) {
             // The direction is opposite to WSUB: W is taken off the end of the popped string, and
             // the rest becomes W. "lopen" without "en" is "lop".
             return Words{mop::LOADSTR, b.Str("en"), mop::PUSHSTR, b.Str("lopen"), mop::CUTW};
         },
         "lop"},
        {"setw",
         [](BookMaker& b) {
             return Words{mop::PUSHSTR, b.Str("x"), mop::SETW};
         },
         "x"},
        {"replace",
         [](BookMaker& b) {
             // "o?$" covers "op" at the end of W. The "?" in the replacement stands for the
             // character that "?" matched, so "op" becomes "oop".
             return Words{mop::REPLACE, b.Str("o?$"), b.Str("oo?"), mop::NOP};
         },
         "loop"},
        {"jf taken",
         [](BookMaker& b) { return Words{mop::PUSHB, 0, mop::JF, 6, mop::LOADSTR, b.Str("no"), mop::NOP}; },
         "lop"},
        {"jf not taken",
         [](BookMaker& b) { return Words{mop::PUSHB, 1, mop::JF, 6, mop::LOADSTR, b.Str("yes"), mop::NOP}; },
         "yes"},
        {"jmp",
         [](BookMaker& b) {
             // Word 4 is the NOP; jump targets count words from the start of the block.
             return Words{mop::JMP, 4, mop::LOADSTR, b.Str("no"), mop::NOP};
         },
         "lop"},
        {"nops",
         [](BookMaker&) {
             return Words{mop::NOP, mop::NOP2, mop::NOP3};
         },
         "lop"},
        {"empty slot dropped",
         [](BookMaker& b) {
             // Strings cannot be multiplied, so MUL leaves an empty slot. Dropping it is allowed;
             // only using it ends the run with a fault.
             return Words{mop::PUSHSTR, b.Str("a"), mop::PUSHSTR, b.Str("b"), mop::MUL, mop::DROP | 1};
         },
         "lop"},
        {"long string is cut",
         [](BookMaker& b) {
             // A string holds at most 79 characters, so behind "lop" only 76 of the 120 remain.
             // The overflow is cut off quietly and the run still succeeds.
             return Words{mop::PUSHSTR, b.Str(std::string(120, 'z').c_str()), mop::APPENDW};
         },
         kLopAndZs.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BookMaker bm;
        bm.Component("c").Variant("v", 1);
        Words words = c.program(bm);
        words.push_back(mop::RET);
        bm.Code(words);
        RunOutcome out = RunBook(*bm.Load(), "lop", -1, "ge");
        EXPECT_EQ(out.result, kRunOk);
        EXPECT_EQ(out.forms, std::vector<std::string>{c.form});
    }
}

TEST(InterpreterTest, CallsAndRules) {
    // Block index 0 (number -1) is reached by CALL 65535; the start code 0 runs index 1.
    BookMaker bm;
    // Rules are numbered from 0, unlike blocks. The book has a single rule, so the CALLRULE 1
    // inside it has no target.
    bm.Component("c").Variant("v", 1);
    bm.Code({mop::LOADSTR, bm.Str("index 0"), mop::RET});
    bm.Code({mop::CALL, 0xFFFF, mop::RET});
    bm.Code({mop::CALL, 3, mop::RET});     // code count 4: number 3 would be index 4
    bm.Code({mop::CALLRULE, 0, mop::RET}); // number 2
    bm.Rule({mop::LOADSTR, bm.Str("rule 0"), mop::CALLRULE, 1, mop::RET});
    auto book = bm.Load();
    EXPECT_EQ(RunBook(*book, "w", 0).forms, std::vector<std::string>{"index 0"});
    EXPECT_EQ(RunBook(*book, "w", 1).result, kRunBadCall);
    RunOutcome rule = RunBook(*book, "w", 2);
    EXPECT_EQ(rule.result, kRunBadRule);
    // W already held "rule 0" when the bad call was met, yet nothing is stored, because a failed
    // run gives up the current form.
    EXPECT_EQ(rule.forms, kNone1);
}

TEST(InterpreterTest, CallFrameArguments) {
    // The return address and the saved frame index lie between the frame and the arguments, so "c"
    // is at -3, "b" at -4 and "a" at -5. The callee works on the same W as its caller, which turns
    // "x" into "xcba!". Its own RET leaves the arguments on the stack, so the caller has to drop
    // the three of them.
    auto book = AssembleBook(R"(
book T
component c
variant v 1
code -1
    enter 0
    pushstr "a"
    pushstr "b"
    pushstr "c"
    call callee
    drop 3
    leave
    ret
code 0 callee
    enter 1
    loadl -3        ; the last value pushed before the call
    appendw
    loadl -4
    appendw
    loadl -5
    appendw
    pushstr "!"
    storel 0
    loadl 0
    appendw
    leave
    ret
)");
    EXPECT_EQ(RunBook(*book, "x").forms, std::vector<std::string>{"xcba!"});
}

TEST(InterpreterTest, ArgumentsOfACalleeAreTheCallersLastThreeValues) {
    // TESTARG and PUSHARG in a callee read the values its caller pushed: component -3, variant -4, form -5.
    auto book = AssembleBook(R"(
book T
component c
variant v 1
code -1
    enter 0
    pushi 4        ; seen as the form bit
    pushi 0        ; seen as the variant bit
    pushi 1        ; seen as the component bit
    call 0
    drop 3
    leave
    ret
code 0
    enter 0
    testarg component [0] no
    pushstr "C"
    appendw
no:
    testarg variant [0 1 2] no2
    pushstr "V"
    appendw
no2:
    testarg form [2] no3
    pushstr "F"
    appendw
no3:
    leave
    ret
)");
    // Component value 1 meets mask 1 and adds "C". Variant value 0 has no bit in common with mask
    // 7, so "V" is left out. Form value 4 meets mask 4 and adds "F".
    EXPECT_EQ(RunBook(*book, "").forms, std::vector<std::string>{"CF"});
}

TEST(InterpreterTest, InvalidWordsAndAbortStopTheRun) {
    // These words belong to no instruction, which has a result code of its own, apart from the
    // machine faults tested further down.
    for (uint16_t word : {uint16_t{0x0220}, uint16_t{0x0700}, uint16_t{0x002A}, uint16_t{0x010A},
                          uint16_t{0x0302}, uint16_t{0x0501}, uint16_t{0x0602}, uint16_t{0xFFFF}}) {
        BookMaker bm;
        bm.Component("c").Variant("v", 1);
        // The two zeros leave room for operands, so the run cannot end by reading past the block
        // instead.
        bm.Code({word, 0, 0, mop::RET});
        RunOutcome out = RunBook(*bm.Load(), "w");
        EXPECT_EQ(out.result, kRunBadInstruction) << std::hex << word;
        EXPECT_EQ(out.forms, kNone1);
    }

    // ABORT in the second variant: the first variant's form stays, no later variant runs.
    BookMaker bm;
    bm.Component("c").Variant("a", 1).Variant("b", 1).Variant("c", 1);
    // Mask 2 is the bit of variant b. Variant a jumps over ABORT to word 6 and stores "done";
    // variant b runs into ABORT.
    bm.Code({mop::ENTER, 0, mop::TESTARG | 1, 2, 6, mop::ABORT, mop::LOADSTR, bm.Str("done"), mop::LEAVE,
             mop::RET});
    RunOutcome out = RunBook(*bm.Load(), "w");
    EXPECT_EQ(out.result, kRunAbort);
    EXPECT_EQ(out.forms, (std::vector<std::string>{"done", "<none>", "<none>"}));

    BookMaker failing;
    failing.Component("c").Variant("v", 1).Code({mop::FAIL});
    EXPECT_EQ(RunBook(*failing.Load(), "w").result, kRunFail);
}

TEST(InterpreterTest, GetformReadsAnEarlierFormOfTheBook) {
    // Forms are generated in order, so variant 2 can read the form of variant 1. Its three tests
    // lead variant 0 straight to the end with W unchanged. The stored form keeps its blanks and
    // brackets; GETFORM drops the blanks and the parts in [ ] and { } as it loads W, so "
    // [x]ge{lo}pen " arrives as "gepen".
    auto book = AssembleBook(R"(
book T
component c
variant v0 3
variant v1 1
variant v2 1
code -1
    enter 0
    testarg variant [2] notlast
    pushi [1]        ; variant mask: variant 1
    pushi [0]        ; form mask: form 0
    getform
    jmp done
notlast:
    testarg variant [1] done
    loadstr "  [x]ge{lo}pen "
done:
    leave
    ret
)");
    RunOutcome out = RunBook(*book, "w");
    EXPECT_EQ(out.result, kRunOk);
    EXPECT_EQ(out.forms, (std::vector<std::string>{"w", "w", "w", "  [x]ge{lo}pen ", "gepen"}));
}

TEST(InterpreterTest, ComponentsWorkOnTheSameFormAndLoseTheirLocals) {
    // Mask 2 sends the first component to the label first, where local 0 is set before it is read.
    // The second component reads local 0 at once. If locals outlived a component, it would find
    // "a" there and the run would succeed.
    auto book = AssembleBook(R"(
book T
component first
component second
variant v 2
code -1
    enter 1
    testarg component [1] first
    loadl 0          ; an empty local in the second component ends the run
    appendw
first:
    pushstr "a"
    storel 0
    loadl 0
    appendw
    leave
    ret
)");
    RunOutcome out = RunBook(*book, "w");
    EXPECT_EQ(out.result, kRunMachineFault);

    auto kept = AssembleBook(R"(
book T
component first
component second
variant v 2
code -1
    enter 0
    testarg component [0] second
    pushstr "a"
    appendw
    jmp done
second:
    pushstr "b"
    appendw
done:
    leave
    ret
)");
    // The second component goes on with the W that the first one left, so "a" comes before "b".
    // For the next form W starts again from "w".
    EXPECT_EQ(RunBook(*kept, "w").forms, (std::vector<std::string>{"wab", "wab"}));
}

// Programs that break the machine's contract end with one failure result and store nothing.
TEST(InterpreterTest, HostileProgramsFailCleanly) {
    // A case adds its own blocks to a book with one component and one form, so a run that stores
    // nothing leaves exactly one empty slot.
    struct Case {
        const char* name;
        std::function<void(BookMaker&)> build;
    } cases[] = {
        {"runs off the block",
         [](BookMaker& b) {
             // A block has to leave by RET or a jump; reaching its end is a fault and not a silent
             // return.
             b.Code({mop::LOADSTR, b.Str("x")});
         }},
        {"jump outside",
         [](BookMaker& b) {
             b.Code({mop::JMP, 5});
         }},
        {"jump to the end",
         [](BookMaker& b) {
             // The block has two words, so target 2 is one past the last. The limit itself is
             // already outside.
             b.Code({mop::JMP, 2});
         }},
        {"endless loop",
         [](BookMaker& b) {
             // The stack does not grow here, so the run has to be bounded in its number of steps.
             b.Code({mop::NOP, mop::JMP, 0});
         }},
        {"endless loop with a frame",
         [](BookMaker& b) {
             b.Code({mop::ENTER, 0, mop::LEAVE, mop::JMP, 0});
         }},
        {"pop from empty",
         [](BookMaker& b) {
             // A start block finds four values on the stack: the form, variant and component bits
             // and the return address. DROP 4 removes exactly these, and ADD then has nothing to
             // take.
             b.Code({mop::DROP | 4, mop::ADD, mop::RET});
         }},
        {"drop too many",
         [](BookMaker& b) {
             b.Code({mop::DROP | 5, mop::RET});
         }},
        {"stack overflow",
         [](BookMaker& b) {
             b.Code({mop::PUSHI, 1, mop::JMP, 0});
         }},
        {"endless recursion",
         [](BookMaker& b) {
             // 0xFFFF is block number -1, the block itself. Each call leaves a return address on
             // the stack until there is no more room.
             b.Code({mop::CALL, 0xFFFF});
         }},
        {"division by zero",
         [](BookMaker& b) {
             b.Code({mop::PUSHI, 1, mop::PUSHI, 0, mop::DIV, mop::RET});
         }},
        {"remainder by zero",
         [](BookMaker& b) {
             b.Code({mop::PUSHI, 1, mop::PUSHI, 0, mop::MOD, mop::RET});
         }},
        {"division by zero, result dropped",
         [](BookMaker& b) {
             // Unlike an operation that the operands' kind lacks, division by zero is a fault at
             // once. With ENTER, DROP and LEAVE in balance, nothing else in the program can cause
             // one.
             b.Code({mop::ENTER, 0, mop::PUSHI, 1, mop::PUSHI, 0, mop::DIV, mop::DROP | 1, mop::LEAVE,
                     mop::RET});
         }},
        {"empty slot used",
         [](BookMaker& b) {
             // Truth values cannot be added, so ADD leaves an empty slot, and JF fails when it
             // takes it.
             b.Code({mop::PUSHB, 1, mop::PUSHB, 1, mop::ADD, mop::JF, 0, mop::RET});
         }},
        {"kind mismatch",
         [](BookMaker& b) {
             b.Code({mop::PUSHI, 1, mop::PUSHSTR, b.Str("s"), mop::ADD, mop::RET});
         }},
        {"unsupported",
         [](BookMaker& b) {
             // NEG leaves an empty slot on top, where RET needs a return address.
             b.Code({mop::PUSHSTR, b.Str("s"), mop::NEG, mop::RET});
         }},
        {"string outside the table",
         [](BookMaker& b) {
             b.Code({mop::PUSHSTR, 999, mop::RET});
         }},
        {"replace outside the table",
         [](BookMaker& b) {
             b.Code({mop::REPLACE, b.Str("a"), 999, mop::RET});
         }},
        {"operand past the end", [](BookMaker& b) { b.Code({mop::PUSHI}); }},
        {"second operand past the end",
         [](BookMaker& b) {
             // TESTARG takes two operands, a mask and a target; only the mask is there.
             b.Code({mop::TESTARG | 2, 1});
         }},
        {"empty local",
         [](BookMaker& b) {
             b.Code({mop::ENTER, 0, mop::LOADL, 0, mop::RET});
         }},
        {"local outside",
         [](BookMaker& b) {
             b.Code({mop::ENTER, 0, mop::LOADL, 200, mop::RET});
         }},
        {"incl empty",
         [](BookMaker& b) {
             // A local reserved by ENTER is empty until STOREL fills it, so there is no number to
             // raise.
             b.Code({mop::ENTER, 1, mop::INCL, 0, mop::RET});
         }},
        {"storel below",
         [](BookMaker& b) {
             // 0xFF00 is -256 as a signed word, far below the bottom of the stack.
             b.Code({mop::PUSHI, 1, mop::STOREL, 0xFF00, mop::RET});
         }},
        {"testarg without frame",
         [](BookMaker& b) {
             b.Code({mop::TESTARG | 0, 1, 0, mop::RET});
         }},
        {"pusharg of a string",
         [](BookMaker& b) {
             b.Code({mop::PUSHSTR, b.Str("s"), mop::ENTER, 0, mop::PUSHARG | 0, mop::RET});
         }},
        {"ret without address",
         [](BookMaker& b) {
             b.Code({mop::PUSHI, 1, mop::RET});
         }},
        {"leave without frame",
         [](BookMaker& b) {
             b.Code({mop::LEAVE, mop::RET});
         }},
        {"saved frame index replaced",
         [](BookMaker& b) {
             // 0xFFFF is local -1, the slot where ENTER saved the caller's frame index. LEAVE
             // needs a number there and finds a string.
             b.Code({mop::ENTER, 0, mop::PUSHSTR, b.Str("s"), mop::STOREL, 0xFFFF, mop::LEAVE, mop::RET});
         }},
        {"saved frame index lowered below -1",
         [](BookMaker& b) {
             // The saved index is lowered through local -1. There are two LEAVEs, so a bad index
             // that slips through the first must still be caught by the second.
             b.Code({mop::ENTER, 0, mop::DECL, 0xFFFF, mop::DECL, 0xFFFF, mop::LEAVE, mop::LEAVE, mop::RET});
         }},
        {"saved frame index set below -1",
         [](BookMaker& b) {
             b.Code({mop::ENTER, 0, mop::PUSHI, static_cast<uint16_t>(-50), mop::STOREL, 0xFFFF, mop::LEAVE,
                     mop::LEAVE, mop::RET});
         }},
        {"frame index far away",
         [](BookMaker& b) {
             // The frame index becomes 30000, far beyond the stack. Either LEAVE refuses it or
             // LOADL must not read from there.
             b.Code({mop::ENTER, 0, mop::PUSHI, 30000, mop::STOREL, 0xFFFF, mop::LEAVE, mop::LOADL, 0});
         }},
        {"enter too many",
         [](BookMaker& b) {
             b.Code({mop::ENTER, 200, mop::RET});
         }},
        {"enter negative",
         [](BookMaker& b) {
             b.Code({mop::ENTER, 0xFFFF, mop::RET});
         }},
        {"getform without mask",
         [](BookMaker& b) {
             // Masks of zero select no variant and no form.
             b.Code({mop::PUSHI, 0, mop::PUSHI, 0, mop::GETFORM, mop::RET});
         }},
        {"getform not generated",
         [](BookMaker& b) {
             // Variant 0, form 0 is the form being made at this moment, so it is not stored yet.
             b.Code({mop::PUSHI, 1, mop::PUSHI, 1, mop::GETFORM, mop::RET});
         }},
        {"getform past the forms",
         [](BookMaker& b) {
             // Mask 4 selects form 2, but the variant has a single form.
             b.Code({mop::PUSHI, 1, mop::PUSHI, 4, mop::GETFORM, mop::RET});
         }},
        {"jf on a number",
         [](BookMaker& b) {
             // The target 6 is also the next word, so the run would go the same way whether or not
             // the jump is taken. Only the kind of the operand can make it fail.
             b.Code({mop::ENTER, 0, mop::PUSHI, 1, mop::JF, 6, mop::LEAVE, mop::RET});
         }},
        {"bit of a truth value",
         [](BookMaker& b) {
             // The result would be dropped, so an empty slot would do no harm here. BIT itself has
             // to refuse the truth value.
             b.Code({mop::ENTER, 0, mop::PUSHB, 1, mop::BIT, mop::DROP | 1, mop::LEAVE, mop::RET});
         }},
        {"jf on a string",
         [](BookMaker& b) {
             b.Code({mop::PUSHSTR, b.Str("s"), mop::JF, 0, mop::RET});
         }},
        {"empty start block", [](BookMaker& b) { b.Code({}); }},
        {"call of an empty block",
         [](BookMaker& b) {
             b.Code({mop::CALL, 0, mop::RET}).Code({});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BookMaker bm;
        bm.Component("c").Variant("v", 1);
        c.build(bm);
        RunOutcome out = RunBook(*bm.Load(), "w");
        EXPECT_EQ(out.result, kRunMachineFault);
        EXPECT_EQ(out.forms, kNone1);
    }
}

TEST(InterpreterTest, RunNeedsFreeSlotsForAllForms) {
    BookMaker bm;
    bm.Component("c").Variant("v", 2).Code({mop::RET});
    auto book = bm.Load();
    MEnviron env;
    env.AllocForms(3);
    // The book needs two slots and only slot 2 is free. The run then stores nothing but still
    // reports kRunOk, so a caller can't tell from the result that forms are missing.
    env.SetForm(0, "taken");
    env.SetForm(1, "taken");
    env.SetStartCode(-1);
    EXPECT_EQ(book->Run(env), kRunOk);
    EXPECT_EQ(env.GetForm(2), nullptr); // nothing ran

    // Allocating again empties the slots. With only slot 0 taken, the two forms go into the next
    // free ones, 1 and 2.
    env.AllocForms(3);
    env.SetForm(0, "taken");
    EXPECT_EQ(book->Run(env), kRunOk);
    EXPECT_STREQ(env.GetForm(1), "");
    EXPECT_STREQ(env.GetForm(2), "");

    MBook empty;
    MEnviron none;
    // A book without code has no start block, and this is reported even though its zero forms
    // would fit.
    EXPECT_EQ(empty.Run(none), kRunBadStart);
}

} // namespace

namespace {

// Random programs over the whole instruction space end with one of the run's results, without a crash
// or a hang (the sanitizer build checks every access).
TEST(InterpreterTest, RandomProgramsEndCleanly) {
    // A fixed seed gives the same programs on each run, so the trial number in the message is
    // enough to find a failing one again.
    std::mt19937 rng(12345);
    const int16_t results[] = {kRunOk,           kRunBadStart,       kRunBadCall, kRunBadRule,
                               kRunMachineFault, kRunBadInstruction, kRunAbort,   kRunFail};
    // Words drawn mostly from the instructions, with small operands so that jumps, strings and locals hit.
    auto word = [&]() -> uint16_t {
        static const uint16_t common[] = {
            mop::RET,         mop::NOP,         mop::LEAVE,   mop::PUSHW,   mop::APPENDW,    mop::ADD,
            mop::SUB,         mop::EQ,          mop::LT,      mop::NEG,     mop::WADD,       mop::SETW,
            mop::CHAR,        mop::GETFORM,     mop::MATCH,   mop::MARKED,  mop::REPLMARKED, mop::LEN,
            mop::MARKLEFT,    mop::BIT,         mop::PART,    mop::CALL,    mop::CALLRULE,   mop::ENTER,
            mop::PUSHI,       mop::LOADPART,    mop::PUSHB,   mop::LOADL,   mop::STOREL,     mop::INCL,
            mop::TESTARG | 2, mop::PUSHARG | 1, mop::LOADSTR, mop::PUSHSTR, mop::DROP | 1,   mop::REPLACE,
            mop::JF,          mop::JMP,         mop::DIV,     mop::CUTW,    mop::PREFIXW};
        const unsigned r = rng() % 100;
        // About 55 of 100 words are instructions, which lets programs get further than purely
        // random words would.
        if (r < 55) return common[rng() % std::size(common)];
        // About 35 of 100 are small numbers from 0 to 11. They serve as jump targets, string
        // offsets, locals, masks and counts.
        if (r < 90) return static_cast<uint16_t>(rng() % 12);
        // These are -16 to -1 as signed words, which reach the saved frame index, the return
        // address, the arguments and block -1.
        if (r < 95) return static_cast<uint16_t>(0xFFF0 + rng() % 16);
        return static_cast<uint16_t>(rng());
    };
    for (int trial = 0; trial < 3000; ++trial) {
        BookMaker bm;
        bm.Component("c").Component("d").Variant("v", 2).Variant("w", 1);
        // Three strings, two of them patterns, give MATCH, REPLACE and the appending instructions
        // something to work on.
        bm.Str("en");
        bm.Str("?$");
        bm.Str("^a?");
        const int blocks = 1 + static_cast<int>(rng() % 3);
        for (int b = 0; b < blocks; ++b) {
            Words words(1 + rng() % 24);
            for (uint16_t& w : words) w = word();
            bm.Code(words);
        }
        Words rule(1 + rng() % 8);
        for (uint16_t& w : rule) w = word();
        bm.Rule(rule);
        // The start code lies between -1 and 2. With at most three blocks the highest number is 1,
        // so 2 also tests a missing start block.
        RunOutcome out =
            RunBook(*bm.Load(), "lopen", static_cast<int16_t>(static_cast<int>(rng() % 4) - 1), "ge");
        // Any of the listed results will do, since a random program has no expected outcome; a
        // value outside the list means that the run ended in an undefined way.
        ASSERT_NE(std::find(std::begin(results), std::end(results), out.result), std::end(results))
            << "trial " << trial << " result " << out.result;
    }
}

} // namespace
