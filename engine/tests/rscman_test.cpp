/*
 * Checks RscMan against resource files built on the fly: opening and closing, choosing a language
 * part, looking up keys, and refusing damaged parts. A test turns text lines into bytes with
 * BuildResourceFile, or with BuildIndexedText and BuildChunkFile where the content must be broken
 * or outside the builder's limits. The bytes go to a temporary file, which an RscMan then opens
 * and searches. One hand-written byte string pins the file format itself, so builder and reader
 * cannot drift together unnoticed.
 */
#include "engine/rscman.h"

#include "tools/chunkwriter.h"
#include "tools/indexedtext.h"
#include "tools/rscwriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>

namespace {

namespace fs = std::filesystem;

// Takes ints because values such as 0xFC would be a narrowing error in a list of signed char. Each
// value is appended on its own, so zero bytes stay in the string instead of ending it.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

// Gives each test its own directory. RscMan objects are locals of the test bodies, so they are
// destroyed before TearDown removes the files; this matters on platforms that cannot delete an
// open file.
class RscManTest : public testing::Test {
protected:
    void SetUp() override {
        // The random number keeps parallel runs of the same test apart. current_test_info() is
        // non-null only while a test is running, so this belongs in SetUp and not in a static
        // initialiser.
        dir_ = fs::temp_directory_path() / ("qv_rscman_" + std::to_string(std::random_device{}()) + "_" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A second call with the same name replaces the earlier file, so tests that need several files
    // side by side pass their own names.
    std::string WriteFile(const std::string& bytes, const char* name = "quilvera.rsc") {
        const std::string path = (dir_ / name).string();
        // Binary mode keeps LF bytes from being translated. The stream is a temporary, so it is
        // flushed and closed at the end of this statement, before the caller opens the path.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string Build(const std::vector<ResourcePart>& parts, const ResourceFileOptions& options = {}) {
        std::string error;
        const std::optional<std::string> file = BuildResourceFile(parts, options, &error);
        // ASSERT_TRUE cannot be used in a function that returns a value. A failed build is
        // therefore recorded here, and the test goes on with an empty file.
        EXPECT_TRUE(file) << error;
        return WriteFile(file.value_or(""));
    }

    fs::path dir_;
};

// One part with the single line "x:". Directory: one entry "part0" of 45 bytes. Index: "LpH", length
// 12, 8 lines per block, no block. Huffman block: end 00, LF 01, ':' 10, 'x' 11; "x:" LF is 11 10 01
// (padding), then the end code.
const std::string kSmallestFile =
    Bytes({0xFC, 0xCF, 1, 0, 6, 0, 'p', 'a', 'r', 't', '0', 0, 45, 0, 0, 0}) +
    Bytes({'L', 'p', 'H', 0x1A, 12, 0, 0, 0, 8, 0, 0, 0}) +
    Bytes({0x41, 0x68, 0x61, 0x21, 0x1A, 19, 0, 12, 0, 2, 0, 0, 0, 3, 0, 0, 0, 1, 0}) +
    Bytes({0x00, 0x00, 0x0B, 0x00, ':' + 1, 0x00, 'x' + 1, 0x00, 0x01, 0x01, 0x02, 0x01, 0xE4, 0x00});

// The expected bytes are tied together by their lengths: after the directory come groups of 12, 19
// and 14 bytes, which add up to the 45 in the part's entry. A format change that resizes one group
// must change that entry too.
TEST_F(RscManTest, BuilderWritesTheSmallestFileByteForByte) {
    std::string error;
    const std::optional<std::string> file = BuildResourceFile({{0, {"x:"}}}, {}, &error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(*file, kSmallestFile);

    RscMan rsc(WriteFile(kSmallestFile).c_str());
    ASSERT_TRUE(rsc.IsOpen());
    EXPECT_TRUE(rsc.HasPart(0));
    EXPECT_FALSE(rsc.HasPart(1));
    // Opening loads the first chunk but selects nothing, so look-ups already work while
    // CurrentPart() is still -1.
    EXPECT_EQ(rsc.CurrentPart(), -1);
    ASSERT_NE(rsc.FindName("x"), nullptr) << "the first chunk is loaded at once";
    EXPECT_STREQ(rsc.FindName("x"), "");
    EXPECT_EQ(rsc.SelectPart(0), 0);
    EXPECT_EQ(rsc.GetDataLength(), 2u);
}

TEST(RscManKeyTest, ItemKeysAreReversedDigitsAndTheLetter) {
    struct Case {
        char letter;
        int16_t number;
        const char* key;
    };
    // The number is written backwards, then the sign, then the letter: 12 with 'h' gives "21h", -1
    // with 'x' gives "1-x". -32768 is the longest case, 7 characters plus the NUL, and its
    // magnitude does not fit in int16_t, so negating it in that type would go wrong.
    const Case cases[] = {{'h', 12, "21h"},   {'h', 4, "4h"},   {'n', 0, "0n"},
                          {'a', 105, "501a"}, {'x', -1, "1-x"}, {'q', -32768, "86723-q"}};
    for (const Case& c : cases) {
        char key[RscMan::kItemKeySize];
        // The filler makes a missing terminator visible, since stale 'X' characters would then
        // follow the key.
        std::memset(key, 'X', sizeof key);
        RscMan::MakeItemKey(AttributeItem{c.letter, c.number}, key);
        EXPECT_STREQ(key, c.key);
    }
}

TEST_F(RscManTest, FindsItemsAndNames) {
    // Item lines carry the reversed key, so "21h:y" is what FindItem('h', 12) must reach. The same
    // key "4h" stands in both parts with different values, which shows which part answered.
    const std::string path = Build({{0, {"4h:z", "0n:x", "21h:y", "Verleden tijd:VT"}}, {2, {"4h:verbe"}}});
    RscMan rsc(path.c_str());
    ASSERT_EQ(rsc.SelectPart(0), 0);
    EXPECT_STREQ(rsc.FindItem('h', 4), "z");
    EXPECT_STREQ(rsc.FindItem(AttributeItem{'h', 12}), "y");
    EXPECT_EQ(rsc.FindItem('h', 5), nullptr);
    EXPECT_STREQ(rsc.FindName("Verleden tijd"), "VT");
    EXPECT_EQ(rsc.FindName("Verleden"), nullptr) << "FindName adds the ':'";
    EXPECT_STREQ(rsc.Find("4"), "h:z") << "a key compares over its own length only";
    EXPECT_EQ(rsc.Find("5"), nullptr);
    EXPECT_EQ(rsc.Find(nullptr), nullptr);
    EXPECT_EQ(rsc.FindName(nullptr), nullptr);

    char buf[4] = "old";
    EXPECT_EQ(rsc.GetText("Verleden tijd", buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "VT");
    // A miss returns 1 and leaves the buffer as it was, so callers must look at the result and not
    // at the text.
    EXPECT_EQ(rsc.GetText("absent", buf, sizeof buf), 1);
    EXPECT_STREQ(buf, "VT");
    EXPECT_EQ(rsc.GetItemText('h', 4, buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "z");
    // A null buffer of size 0 is accepted and still reports whether the item exists.
    EXPECT_EQ(rsc.GetItemText('h', 4, nullptr, 0), 0);
    EXPECT_EQ(rsc.GetItemText(AttributeItem{'h', 99}, buf, sizeof buf), 1);

    ASSERT_EQ(rsc.SelectPart(2), 2);
    EXPECT_STREQ(rsc.FindItem('h', 4), "verbe");
    EXPECT_EQ(rsc.FindItem('h', 12), nullptr);
}

TEST_F(RscManTest, GetTextCutsToTheBuffer) {
    RscMan rsc(Build({{0, {"k:abcdef"}}}).c_str());
    // Four bytes hold three characters and the NUL, so "abcdef" becomes "abc". The cut is not
    // reported: the result is still 0.
    char buf[4];
    EXPECT_EQ(rsc.GetText("k", buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "abc");
    char one[1] = {'x'};
    EXPECT_EQ(rsc.GetText("k", one, 1), 0);
    EXPECT_EQ(one[0], '\0');
}

TEST_F(RscManTest, SelectingParts) {
    // The path string is a temporary that dies at the end of this statement, so its pointer is
    // good only during the constructor.
    RscMan rsc(Build({{1, {"a:engels"}}, {3, {"a:duits"}}}).c_str());
    EXPECT_STREQ(rsc.FindName("a"), "engels") << "first chunk loaded, no part selected";
    EXPECT_EQ(rsc.CurrentPart(), -1);
    EXPECT_EQ(rsc.SelectPart(3), 3);
    EXPECT_EQ(rsc.SelectPart(3), 3);
    EXPECT_STREQ(rsc.FindName("a"), "duits");
    // Part 0 is a valid number that this file lacks, while 6 and -5 are out of range; all of them
    // give -1.
    EXPECT_EQ(rsc.SelectPart(0), -1);
    EXPECT_EQ(rsc.SelectPart(6), -1);
    EXPECT_EQ(rsc.SelectPart(-5), -1);
    EXPECT_EQ(rsc.CurrentPart(), 3);
    EXPECT_STREQ(rsc.FindName("a"), "duits") << "a missing part keeps the loaded one";
    // The count is the number of part slots, 0 to 5, and not the two parts present in this file.
    EXPECT_EQ(rsc.PartCount(), 6);
}

// A part that is present but unreadable gives -2, unlike the -1 for a missing one. It also costs
// the loaded text: CurrentPart() still says 0, yet look-ups find nothing until a part is selected
// again. SelectPart must therefore not return early just because the number matches CurrentPart().
TEST_F(RscManTest, UnreadablePartsAreRefused) {
    const std::optional<IndexedText> good = BuildIndexedText({"a:goed"}, {});
    ASSERT_TRUE(good);
    std::string badHuffman = good->bytes;
    // The Huffman block starts right after the index, so this spoils the third of its leading
    // bytes.
    badHuffman[good->indexLength + 2] = 'X';
    std::string longIndex = good->bytes;
    longIndex[4] = static_cast<char>(200); // index length past the chunk
    const std::string path =
        WriteFile(BuildChunkFile({{"part0", good->bytes},
                                  {"part1", "garbage that is no index block"},
                                  {"part2", badHuffman},
                                  {"part3", longIndex},
                                  {"part4", good->bytes.substr(0, good->bytes.size() - 1)},
                                  {"part5", good->bytes}}));
    RscMan rsc(path.c_str());
    ASSERT_EQ(rsc.SelectPart(0), 0);
    for (int language : {1, 2, 3, 4}) {
        EXPECT_EQ(rsc.SelectPart(language), -2) << "part" << language;
        EXPECT_EQ(rsc.CurrentPart(), 0);
        EXPECT_EQ(rsc.FindName("a"), nullptr) << "part" << language;
        // The current part comes back when it is selected again, not only through another part.
        EXPECT_EQ(rsc.SelectPart(0), 0) << "after part" << language;
        EXPECT_STREQ(rsc.FindName("a"), "goed") << "after part" << language;
    }
    // The directory holds the true size of each damaged chunk, including the shortened part4, so
    // part5 still starts at the right offset.
    EXPECT_EQ(rsc.SelectPart(5), 5);
    EXPECT_STREQ(rsc.FindName("a"), "goed");
    EXPECT_EQ(rsc.LoadPart(nullptr), 2);
}

// The look-ups seek to byte positions and read line after line, which only line mode gives: a part in
// any other mode is refused like a broken one.
TEST_F(RscManTest, PartsNotInLineModeAreRefused) {
    std::vector<std::string> lines;
    for (int i = 0; i < 60; ++i)
        lines.push_back("key" + std::to_string(100 + i) + ":text " + std::to_string(i));
    std::vector<Chunk> chunks;
    // The position in this list becomes the part number, so parts 0 and 4 are in line mode and
    // parts 1 to 3 are not.
    for (uint16_t mode : {1, 0, 2, 3, 1}) {
        IndexedTextOptions options;
        options.huffman.mode = mode;
        const std::optional<IndexedText> text = BuildIndexedText(lines, options);
        ASSERT_TRUE(text);
        chunks.push_back({"part" + std::to_string(chunks.size()), text->bytes});
    }
    RscMan rsc(WriteFile(BuildChunkFile(chunks)).c_str());
    for (int language : {1, 2, 3}) {
        EXPECT_EQ(rsc.SelectPart(language), -2) << "part" << language;
        // Part 0, loaded on opening, does contain key130; a null here shows that the refused
        // selection dropped it.
        EXPECT_EQ(rsc.FindName("key130"), nullptr) << "part" << language;
    }
    for (int language : {0, 4}) {
        ASSERT_EQ(rsc.SelectPart(language), language);
        for (int i = 0; i < 60; ++i)
            EXPECT_STREQ(rsc.FindName(("key" + std::to_string(100 + i)).c_str()),
                         ("text " + std::to_string(i)).c_str());
    }
}

TEST_F(RscManTest, OpenAndClose) {
    RscMan rsc;
    EXPECT_FALSE(rsc.IsOpen());
    EXPECT_EQ(rsc.Find("a:"), nullptr);
    EXPECT_EQ(rsc.LoadFirstPart(), 1);
    EXPECT_EQ(rsc.Open(nullptr), 9);
    EXPECT_EQ(rsc.Open((dir_ / "absent.rsc").string().c_str()), 1);
    EXPECT_EQ(rsc.Open(WriteFile("not a chunk file", "text.rsc").c_str()), 1);
    EXPECT_FALSE(rsc.IsOpen());

    const std::string path = Build({{0, {"a:1"}}});
    ASSERT_EQ(rsc.Open(path.c_str()), 0);
    EXPECT_STREQ(rsc.FindName("a"), "1");
    rsc.Close();
    EXPECT_FALSE(rsc.IsOpen());
    EXPECT_FALSE(rsc.HasPart(0));
    EXPECT_EQ(rsc.FindName("a"), nullptr);
    // After Close, selecting gives the same -1 as a missing part.
    EXPECT_EQ(rsc.SelectPart(0), -1);

    // A chunk file without parts opens, finds nothing, and says so through MarkParts.
    ASSERT_EQ(rsc.Open(WriteFile(BuildChunkFile({{"other", "xyz"}}), "other.rsc").c_str()), 0);
    EXPECT_EQ(rsc.MarkParts(), 1);
    EXPECT_EQ(rsc.FindName("a"), nullptr);
}

TEST_F(RscManTest, EveryKeyIsFoundInLargeParts) {
    // The fixed seed makes mt19937 yield the same numbers on each run, so a failing key can be
    // reproduced.
    std::mt19937 rng(5);
    std::vector<std::string> lines;
    std::vector<std::string> keys;
    for (int i = 0; i < 1500; ++i) {
        std::string key;
        if (i % 3 == 0) {
            key = ResourceItemKey(static_cast<char>('a' + rng() % 26), static_cast<int16_t>(i));
        } else {
            const int n = 1 + static_cast<int>(rng() % 12);
            // Characters run from 0x20 to 0xFE. The absent keys below depend on this: no name
            // contains 0x1F or 0xFF.
            for (int k = 0; k < n; ++k) key.push_back(static_cast<char>(0x20 + rng() % 0xDF));
            // Find compares only the key's own length, so a name like "a:b" would also answer a
            // search for "a:". Duplicates are skipped below for a similar reason: one key must
            // lead to one line.
            if (key.find(':') != std::string::npos) continue;
            key += ':';
        }
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
        keys.push_back(key);
        lines.push_back(key + "value " + std::to_string(i) + std::string(rng() % 40, '.'));
    }
    // The sizes run from one line per block to 2000, more than the 1500 lines possible, which puts
    // the whole part in a single block.
    for (uint16_t s : {1, 2, 5, 16, 100, 2000}) {
        for (bool letters : {false, true}) {
            ResourceFileOptions options;
            options.linesPerBlock = s;
            options.letterTable = letters;
            RscMan rsc(Build({{4, lines}}, options).c_str());
            ASSERT_EQ(rsc.SelectPart(4), 4);
            for (uint16_t cache : {uint16_t(20000), uint16_t(0)}) {
                // The limit changes on a part that is already loaded, so the second round also
                // checks that dropping to 0 keeps look-ups right.
                rsc.SetCacheLimit(cache);
                EXPECT_EQ(rsc.GetCacheLimit(), cache);
                for (std::size_t i = 0; i < keys.size(); ++i) {
                    const char* value = rsc.Find(keys[i].c_str());
                    ASSERT_NE(value, nullptr) << "S " << s << " key " << keys[i];
                    ASSERT_EQ(keys[i] + value, lines[i]);
                }
                // These fall before the first line, after the last, and among the keys; the run of
                // tildes is longer than the 12 characters a name can have.
                for (const char* absent : {"\x1F:", "\x1Fzz:", "\xFF\xFF:", "~~~~~~~~~~~~~~~:"})
                    EXPECT_EQ(rsc.Find(absent), nullptr) << absent;
            }
        }
    }
}

TEST_F(RscManTest, OverLongLinesStayBounded) {
    // Lines past the 1000-byte limit (which the builder refuses) are cut by the decoder, NUL-ended.
    const std::vector<std::string> lines = {"a:" + std::string(3000, 'a'), "b:" + std::string(1500, 'b'),
                                            "c:c"};
    const std::optional<IndexedText> text = BuildIndexedText(lines, {});
    ASSERT_TRUE(text);
    RscMan rsc(WriteFile(BuildChunkFile({{"part0", text->bytes}})).c_str());
    const char* a = rsc.FindName("a");
    ASSERT_NE(a, nullptr);
    // The 1000 bytes include the NUL, leaving 999 characters of line; without the "a:" that makes
    // 997.
    EXPECT_EQ(std::strlen(a), 997u);
    // This search has to get past the cut lines and still end with a miss.
    EXPECT_EQ(rsc.FindName("zz"), nullptr);
    std::string error;
    EXPECT_FALSE(BuildResourceFile({{0, lines}}, {}, &error));
    EXPECT_NE(error.find("1000"), std::string::npos);
}

} // namespace
