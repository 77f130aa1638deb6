// Program Manager's command language: parsing command texts and quoting arguments.
#include "platform/dde/progcmd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// Checks the parser and the quoting of Program Manager command texts against each other. The first
// tests give the parser good and broken texts; the quoting test then builds a command from each
// quoted argument and parses it back, so both sides must agree on which characters need quotes.
// The last test covers the comparison of command names.
TEST(ProgmanCommands, ParsesCommandsAndArguments) {
    // Blanks around names and unquoted arguments are dropped, but those inside quotes are kept.
    // Each comma opens one more argument, so (,,) gives three empty ones, while empty parentheses
    // give none.
    struct Case {
        const char* text;
        std::vector<ProgmanCommand> expected;
    } cases[] = {
        {"[CreateGroup(Quilvera)][AddItem(/home/anna/qvdemo/quilvera,Quilvera\nDEMO V2.0,/x/q)]",
         {{"CreateGroup", {"Quilvera"}},
          {"AddItem", {"/home/anna/qvdemo/quilvera", "Quilvera\nDEMO V2.0", "/x/q"}}}},
        {"  [ Reload ]\r\n[ShowGroup( Main , 1 )]", {{"Reload", {}}, {"ShowGroup", {"Main", "1"}}}},
        {"[AddItem(\"/a,b/(c)/[d]\", \"  two  \",)]", {{"AddItem", {"/a,b/(c)/[d]", "  two  ", ""}}}},
        {"[AddItem(,,)]", {{"AddItem", {"", "", ""}}}},
        {"[ExitProgman()]", {{"ExitProgman", {}}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<ProgmanCommand> got;
        ASSERT_TRUE(ParseProgmanCommands(c.text, got)) << c.text;
        // The loop uses one index for both lists, so unequal sizes have to stop the test here.
        ASSERT_EQ(got.size(), c.expected.size()) << c.text;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].Name, c.expected[i].Name) << c.text;
            EXPECT_EQ(got[i].Args, c.expected[i].Args) << c.text;
        }
    }
}

TEST(ProgmanCommands, RefusesBrokenText) {
    for (const char* text : {
             "CreateGroup(Quilvera)",   // no brackets
             "[CreateGroup(Quilvera)",  // not closed
             "[CreateGroup(Quilvera]",  // arguments not closed
             "[(Quilvera)]",            // no name
             "[AddItem(/a/b(c)/d)]",    // a parenthesis in an unquoted argument
             "[AddItem(/a/[b]/d)]",     // a bracket in an unquoted argument
             "[AddItem(\"/a/b)]",       // a quote not closed
             "[AddItem(\"/a\"b,c)]",    // text after a quoted argument
             "[AddItem(a\"b)]",         // a quote inside an argument
             "[CreateGroup(Q)] junk",   // text between commands
             "[AddItem(/x/quilvera)]]", // one bracket too many
         }) {
        std::vector<ProgmanCommand> got;
        EXPECT_FALSE(ParseProgmanCommands(text, got)) << text;
    }
}

TEST(ProgmanCommands, QuotingRoundTripsEveryArgumentWithoutAQuote) {
    struct Case {
        const char* text;
        const char* quoted;
    } cases[] = {
        {"/home/anna/qvdemo/quilvera", "/home/anna/qvdemo/quilvera"},
        {"/home/a,b/quilvera", "\"/home/a,b/quilvera\""},
        {"/tmp/x)]\n[DeleteGroup(Main", "\"/tmp/x)]\n[DeleteGroup(Main\""},
        {"/tmp/(1)", "\"/tmp/(1)\""},
        {" lead", "\" lead\""},
        {"", ""},
    };
    for (const Case& c : cases) {
        std::string q;
        ASSERT_TRUE(QuoteProgmanArgument(c.text, q)) << c.text;
        EXPECT_EQ(q, c.quoted);
        std::vector<ProgmanCommand> got;
        // The second argument shows that the quoted text ends where it should. Without quotes,
        // /home/a,b/quilvera would split in two, and the text with )] would close the command and
        // start a DeleteGroup; the size check below catches that.
        ASSERT_TRUE(ParseProgmanCommands("[AddItem(" + q + ",name)]", got)) << q;
        ASSERT_EQ(got.size(), 1u) << q;
        EXPECT_EQ(got[0].Args, (Args{c.text, "name"}));
    }
    std::string unchanged = "keep";
    // An argument with a quote in it is refused, not altered, and the output keeps its old text.
    EXPECT_FALSE(QuoteProgmanArgument("/tmp/a\"b", unchanged));
    EXPECT_EQ(unchanged, "keep");
}

TEST(ProgmanCommands, NamesCompareWithoutCase) {
    EXPECT_TRUE(SameProgmanName("additem", "AddItem"));
    // The whole name has to match, not just its beginning.
    EXPECT_FALSE(SameProgmanName("AddItems", "AddItem"));
}

} // namespace
