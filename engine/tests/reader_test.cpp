/*
 * Runs Reader on small databases written to a scratch directory and compares its answers with ones
 * worked out separately from the same lines. Word searches are checked against a linear scan and
 * two models of the bisection, one counting lines and one following the index's positions; concept
 * parts and header items against a plain read of the texts. Find, BuildConceptPart, the seeks and
 * ReadHeadWords leave a reading position in the word list from which Next and ReadLineAt(-1) go
 * on, so a check of that position must follow directly. Damaged files come from changing single
 * bytes or cutting the end.
 */
#include "engine/reader.h"

#include "engine/tests/wdbfixture.h"
#include "tools/huffwriter.h"
#include "tools/indexwriter.h"
#include "tools/lexgen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>

using namespace wdbtest;

namespace {

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A newline at the end of the text adds no empty line, so the result has one element per line
    // of the list.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> DecodedWordList(Reader& reader) {
    std::ostringstream out;
    reader.DumpWordList(out);
    return SplitLines(out.str());
}

// The line an entry addresses, counted from 0.
int LineIndex(IndexEntry e) {
    if (e.block < 0 && e.line < 0) return 0;
    return std::max(e.block + 1, 0) * e.linesPerBlock + e.line;
}

// Random head words over letters, case variants, accented letters, ß, blanks and hyphens, each in one
// to three of count / 2 + 1 concepts.
Lexicon RandomLexicon(int count, unsigned seed) {
    static const std::vector<std::string> pieces = {"a",    "b", "e", "k",  "o",    "s",    "t",
                                                    "z",    "A", "E", "S",  "\x82", "\x81", "\xE1",
                                                    "\x91", " ", "-", "ss", "n"};
    // A fixed seed makes the same lexicon on every run, so a failing shape can be repeated.
    std::mt19937 rng(seed);
    std::set<std::string> seen;
    std::vector<std::string> words;
    while (static_cast<int>(words.size()) < count) {
        std::string w;
        if (!words.empty() && rng() % 8 == 0) {
            // Only the first letter is raised, so the variant folds to the same word but is a
            // different string. That gives Find and Next runs of several equal lines. The test for
            // an empty list keeps the modulo from dividing by zero.
            w = words[rng() % words.size()]; // a folded-equal variant of an earlier word
            w[0] = static_cast<char>(w[0] >= 'a' && w[0] <= 'z' ? w[0] - 32 : w[0]);
        } else {
            // The word starts with a letter from a to z, so stripping trailing blanks below cannot
            // empty it.
            w = std::string(1, static_cast<char>('a' + rng() % 26));
            for (int n = rng() % 7; n > 0; --n) w += pieces[rng() % pieces.size()];
            while (w.back() == ' ') w.pop_back();
        }
        // A word already drawn is dropped and the loop draws again, so the list ends with exactly
        // count different words.
        if (seen.insert(w).second) words.push_back(w);
    }
    LexiconBuilder b;
    const int concepts = count / 2 + 1;
    // The concepts must all exist before the words are handed out, since the loop below addresses
    // them by number.
    for (int c = 0; c < concepts; ++c) b.Concept("7");
    for (const std::string& w : words) {
        // A set, so that drawing the same concept twice puts the word into it once. This is why a
        // word may end up in fewer concepts than were drawn.
        std::set<int> chosen;
        for (int n = 1 + rng() % 3; n > 0; --n) chosen.insert(static_cast<int>(rng() % concepts));
        for (int c : chosen) {
            LexiconWord lw;
            lw.word = w;
            lw.infos = {"r" + std::to_string(1 + c % 3)};
            // The words go under language 1, the number the caller passes to WriteDatabase.
            b.Get().concepts[c].words[1].push_back(lw);
        }
    }
    return b.Get();
}

std::vector<std::string> Probes(const std::vector<std::string>& lines, unsigned seed) {
    // Fixed probes for the edges: the empty word, one below and some above the plain letters, an
    // accented initial, a capital and a word with a blank inside.
    std::vector<std::string> probes = {"",
                                       "\x01",
                                       "zzzzzzzz",
                                       "{",
                                       "\x82"
                                       "a",
                                       "A",
                                       "zz z"};
    std::mt19937 rng(seed);
    for (const std::string& line : lines) {
        // The head word ends at the first digit, where the concept number begins: "cat1r1" gives
        // "cat". This works because the generated words hold no digits.
        std::string head = line.substr(0, line.find_first_of("0123456789"));
        probes.push_back(head);
        // About a third of the lines also give near misses: for "cat" the probes "CAT", "cata" and
        // "ca". The first should still match; the others mostly fall between lines and test where
        // a failed search stops.
        if (rng() % 3 == 0) {
            std::string upper = head;
            for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
            probes.push_back(upper);
            probes.push_back(head + "a");
            probes.push_back(head.substr(0, head.size() - 1));
        }
    }
    return probes;
}

// The entry at which a search stops, as the bisection over the blocks' first lines and the scan from
// the block found give it: lo and hi from the letter table, halving while hi - lo > 1 (lo moves when
// the word is above the block's first line), lo <= 0 taken as -1, then the lines counted from block
// lo's start to the first not below the word (or to the last line).
IndexEntry SearchEntry(const std::vector<std::string>& lines, IndexReader index, const std::string& word,
                       int16_t (*compare)(const char*, const char*)) {
    const int s = index.LinesPerBlock();
    // The index is a copy because LetterEntry and LetterEnd move its current block; the reader's
    // own index stays untouched.
    int lo = index.LetterEntry(word.c_str()).block;
    // hi is a block the bisection does not probe. Without a letter table it is the block count -
    // 1, so the last block may go unprobed; the scan below still reaches its lines because it runs
    // on to the end of the list.
    int hi = index.LetterEnd(word.c_str());
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        if (compare(word.c_str(), lines[static_cast<size_t>(mid + 1) * s].c_str()) > 0)
            lo = mid;
        else
            hi = mid;
    }
    if (lo <= 0) lo = -1;
    size_t at = static_cast<size_t>(lo + 1) * s;
    int k = 0;
    while (at < lines.size() && compare(word.c_str(), lines[at].c_str()) > 0) ++at, ++k;
    // After a scan off the end the entry names the last line and not the place behind it: over
    // three lines k goes from 3 back to 2.
    if (at == lines.size()) --k;
    return IndexEntry{static_cast<int16_t>(lo), static_cast<int16_t>(k), static_cast<int16_t>(s)};
}

// The search as the index alone tells it, over lines given with their positions: the bisection reads the
// line at each probed block's position, the scan reads line after line from block lo's position. The
// stop entry, and the index of the line where the scan stopped.
struct Searched {
    IndexEntry entry;
    // Equal to the number of lines when the scan ran off the end, so it must be checked before it
    // is used as a subscript.
    size_t line;
};
Searched SearchByPositions(const std::vector<std::string>& lines, const std::vector<uint32_t>& starts,
                           IndexReader index, const std::string& word,
                           int16_t (*compare)(const char*, const char*)) {
    auto lineAt = [&](int32_t position) {
        // Needs starts in ascending order. A position of -1 becomes the largest unsigned value
        // here and so gives the number of lines, meaning no line.
        const auto it = std::lower_bound(starts.begin(), starts.end(), static_cast<uint32_t>(position));
        return static_cast<size_t>(it - starts.begin()); // every position given is a line start
    };
    const int count = index.Count();
    const int s = index.LinesPerBlock();
    // lo is held to count - 1 at most, so the range for hi on the next line is in order even for
    // an index without blocks, where both become -1.
    int lo = std::clamp<int>(index.LetterEntry(word.c_str()).block, -1, count - 1);
    int hi = std::clamp<int>(index.LetterEnd(word.c_str()), lo, count);
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        const size_t first = lineAt(index.EntryPosition(IndexEntry{static_cast<int16_t>(mid), 0, 1}));
        // A block that starts behind the last line counts as lying below the word, which also
        // keeps the comparison from reading outside the list.
        if (first >= lines.size() || compare(word.c_str(), lines[first].c_str()) > 0)
            lo = mid;
        else
            hi = mid;
    }
    if (lo <= 0) lo = -1;
    // From block -1 the position is 0, so the scan begins at the first line whatever the shift.
    size_t at = lineAt(index.EntryPosition(IndexEntry{static_cast<int16_t>(lo), 0, static_cast<int16_t>(s)}));
    int k = 0;
    while (at < lines.size() && compare(word.c_str(), lines[at].c_str()) > 0) ++at, ++k;
    if (at == lines.size()) --k;
    return {IndexEntry{static_cast<int16_t>(lo), static_cast<int16_t>(k), static_cast<int16_t>(s)}, at};
}

// A database of raw lines whose word index gives block b the position of line (b + 1) * S + shift (with
// shift 0 as the writer does), with a one-record concept text.
std::string DatabaseWithIndex(const std::vector<std::string>& lines, uint16_t s, size_t shift) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    // Encoding comes first because the index needs each line's start as the encoded block reports
    // it.
    const std::optional<HuffmanBlock> block = EncodeHuffmanBlock(text);
    IndexBlockLayout layout;
    layout.letterTable = true;
    layout.linesPerBlock = s;
    layout.letters = BuildLetterTable(lines, s);
    for (size_t first = s + shift; first < lines.size(); first += s)
        layout.positions.push_back(block->lineStarts[first]);
    for (int16_t& v : layout.letters) v = std::min<int16_t>(v, static_cast<int16_t>(layout.positions.size()));
    IndexedTextOptions concepts;
    concepts.addressing = LineAddressing::Records;
    const std::optional<IndexedText> records = BuildIndexedText({"7 #0"}, concepts);
    // The sections follow one another without a header: word index, word text, then the concept
    // index with its text.
    return *WriteIndexBlock(layout) + block->bytes + records->bytes;
}

struct Shape {
    int words;
    uint16_t linesPerBlock;
    bool letterTable;
    bool header;
};

} // namespace

// Find, Next and the current entry against a scan of the decoded word list, over databases of one line
// to thousands, many lines-per-block values, with and without letter table and header; also in exact
// mode. The entry is also the very (block, line) pair of the search.
TEST(ReaderFind, AgreesWithLinearScan) {
    ScratchDir dir;
    std::vector<Shape> shapes;
    // The word counts lie around S on purpose: 8 and 9 words with S 16 or 100 leave everything in
    // block -1, while S 1 gives nearly every line its own block.
    for (int words : {1, 3, 8, 9, 60, 700, 3000})
        for (uint16_t s : {1, 2, 5, 16, 100})
            for (bool letters : {true, false})
                for (bool header : {true, false}) shapes.push_back({words, s, letters, header});

    int checked = 0;
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(testing::Message() << shape.words << " words, S " << shape.linesPerBlock << ", letters "
                                        << shape.letterTable << ", header " << shape.header);
        Lexicon lexicon =
            RandomLexicon(shape.words, static_cast<unsigned>(shape.words * 31 + shape.linesPerBlock));
        WdbOptions options;
        options.wordLinesPerBlock = shape.linesPerBlock;
        options.letterTable = shape.letterTable;
        options.header = shape.header;
        const std::string path = WriteDatabase(lexicon, 1, dir.File("english.wdb"), options);
        Reader reader(path.c_str());
        ASSERT_NE(reader.GetStream(), nullptr);
        // What the reader itself decodes is the reference, so this test is about searching and not
        // about how the lines were written.
        const std::vector<std::string> lines = DecodedWordList(reader);
        ASSERT_FALSE(lines.empty());

        for (int exact : {0, 1}) {
            reader.SetExact(static_cast<int16_t>(exact));
            // Probes are compared with the same function that the reader's mode stands for; with
            // the other one the expected first line could differ for variants that only fold to
            // the same word.
            auto compare = exact ? FoldCompareExact : FoldCompare;
            for (const std::string& probe : Probes(lines, static_cast<unsigned>(shape.words))) {
                SCOPED_TRACE("probe '" + probe + "'");
                size_t first = 0;
                while (first < lines.size() && compare(probe.c_str(), lines[first].c_str()) > 0) ++first;
                const bool found = first < lines.size() && compare(probe.c_str(), lines[first].c_str()) == 0;

                const char* line = reader.Find(probe.c_str());
                ASSERT_EQ(line != nullptr, found);
                // A failed search still leaves an entry: the first line not below the probe, or
                // the last line when the probe is above them all.
                EXPECT_EQ(LineIndex(reader.GetEntry()), std::min(first, lines.size() - 1));
                EXPECT_EQ(reader.GetEntry(), SearchEntry(lines, reader.GetWordIndex(), probe, compare));
                EXPECT_EQ(reader.GetEntry().linesPerBlock, shape.linesPerBlock);
                // The run of Next calls is checked only after a hit, as it starts from the line
                // that Find stopped at.
                if (!found) continue;
                EXPECT_EQ(line, lines[first]);
                for (size_t next = first + 1;; ++next) {
                    const bool more = next < lines.size() && compare(probe.c_str(), lines[next].c_str()) == 0;
                    const char* got = reader.Next(probe.c_str());
                    ASSERT_EQ(got != nullptr, more);
                    // The loop ends on the call that must return null, so the end of each run of
                    // equal lines is checked too, also at the end of the list.
                    if (!more) break;
                    EXPECT_EQ(got, lines[next]);
                }
                ++checked;
            }
        }
    }
    // Guards against a run in which no probe was found, where the loop over Next would have tested
    // nothing.
    EXPECT_GT(checked, 0);
}

// An index whose blocks do not begin at every S-th line (here each one line late): the search still
// goes as the index tells, probing the lines at the blocks' positions and scanning from there.
TEST(ReaderFind, IndexWhoseBlocksDoNotMeetTheLines) {
    ScratchDir dir;
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i) {
        std::string w;
        // Spells a number below 26 * 26 * 26 = 17576 as three letters, lowest digit first: i = 1
        // gives 7919, that is 15, 18, 11, or "psl". As 7919 shares no factor with 17576, the 300
        // words differ.
        for (int k = i * 7919 % 17576, n = 0; n < 3; ++n, k /= 26) w += static_cast<char>('a' + k % 26);
        lines.push_back(w);
    }
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    // Added after sorting, which keeps the order because the heads all have three letters. The
    // starts below must be taken from these finished lines.
    for (std::string& line : lines) line += "1r1";
    std::vector<uint32_t> starts = WordLinePositions(lines);
    for (uint16_t s : {2, 5, 16}) {
        for (size_t shift : {size_t{0}, size_t{1}}) {
            SCOPED_TRACE(testing::Message() << "S " << s << ", shift " << shift);
            WriteBytes(dir.File("x.wdb"), DatabaseWithIndex(lines, s, shift));
            Reader reader(dir.File("x.wdb").c_str());
            ASSERT_NE(reader.GetStream(), nullptr);
            for (int round = 0; round < 2; ++round) { // the second from the kept head words
                for (size_t i = 0; i < lines.size(); i += 3) {
                    const std::string head = lines[i].substr(0, 3);
                    for (const std::string& probe : {head, head.substr(0, 2), head + "z", std::string("a")}) {
                        // With a shift a scan can begin one line too late and pass over a word
                        // that is in the list. The expected result is therefore what the index
                        // leads to, and a linear scan would be the wrong measure here.
                        const Searched want =
                            SearchByPositions(lines, starts, reader.GetWordIndex(), probe, FoldCompare);
                        const char* got = reader.Find(probe.c_str());
                        ASSERT_EQ(reader.GetEntry(), want.entry) << probe;
                        const bool found = want.line < lines.size() &&
                                           FoldCompare(probe.c_str(), lines[want.line].c_str()) == 0;
                        ASSERT_EQ(got != nullptr, found) << probe;
                        if (found) {
                            EXPECT_EQ(got, lines[want.line]);
                        }
                        // Next continues from the line where the search stopped, so one line
                        // further on decides the answer. After a miss it must return null.
                        const bool next = found && want.line + 1 < lines.size() &&
                                          FoldCompare(probe.c_str(), lines[want.line + 1].c_str()) == 0;
                        EXPECT_EQ(reader.Next(probe.c_str()) != nullptr, next) << probe;
                    }
                }
            }
        }
    }
}

TEST(ReaderFind, BeforeTheFirstAndAfterTheLastLine) {
    ScratchDir dir;
    LexiconBuilder b;
    b.Concept().Word(1, "bear").Word(1, "cat").Word(1, "dog");
    Reader reader(WriteDatabase(b.Get(), 1, dir.File("english.wdb")).c_str());
    ASSERT_NE(reader.GetStream(), nullptr);

    EXPECT_EQ(reader.Find("aardvark"), nullptr);
    EXPECT_EQ(reader.GetEntry(), (IndexEntry{-1, 0, 8}));
    EXPECT_EQ(reader.Find("zebra"), nullptr);
    EXPECT_EQ(reader.GetEntry(), (IndexEntry{-1, 2, 8}));
    EXPECT_EQ(reader.Next("zebra"), nullptr);
    // Hyphens and case do not count in the comparison. The buffer then holds the stored line as
    // written, with its concept data, and not the typed word.
    ASSERT_NE(reader.Find("C-A-T"), nullptr);
    EXPECT_STREQ(reader.GetLineBuffer(), "cat1r1");
}

TEST(ReaderFind, FoldedComparisonOfTheTypedWord) {
    ScratchDir dir;
    LexiconBuilder b;
    b.Concept()
        .Word(3, "Stra\xE1"
                 "e")
        .Word(3, "\x91"
                 "ble")
        .Word(3, "\x82t\x82");
    Reader reader(WriteDatabase(b.Get(), 3, dir.File("german.wdb")).c_str());
    // \xE1 equals ss, \x92 is the capital of \x91, \x82 equals e, and blanks are skipped. The
    // literals are split where a letter such as e or B would otherwise be read as part of the hex
    // escape.
    for (const char* typed : {"strasse", "STRASSE",
                              "Stra\xE1"
                              "e",
                              "\x92"
                              "BLE",
                              "ete", "E T E"}) {
        EXPECT_NE(reader.Find(typed), nullptr) << typed;
    }
    // \xE1 stands for two letters s, so a word with one of them must not match.
    EXPECT_EQ(reader.Find("strase"), nullptr);
}

// A word list whose letter table holds only the 28 slots that keys use: the words of initials above z
// (here ten lines of \x91, spread over five blocks) are all found, from the block their slot names.
TEST(ReaderFind, LetterTableOfTwentyEightSlots) {
    std::vector<std::string> heads = {"apple", "bear", "cat", "dog", "zebra"};
    for (char c = 'a'; c < 'k'; ++c) heads.push_back(std::string("\x91") + c);
    // The list must be in the order the reader's comparison uses; plain byte order need not agree
    // with it for accented letters and would mislead the bisection.
    std::sort(heads.begin(), heads.end(), [](const std::string& a, const std::string& b) {
        return FoldCompare(a.c_str(), b.c_str()) < 0;
    });
    std::vector<std::string> lines;
    for (const std::string& head : heads) lines.push_back(head + "1r1");
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    const std::optional<HuffmanBlock> block = EncodeHuffmanBlock(text);
    ASSERT_TRUE(block);
    constexpr uint16_t kS = 2;
    IndexBlockLayout layout;
    layout.letterTable = true;
    layout.linesPerBlock = kS;
    layout.letters = BuildLetterTable(lines, kS);
    // Cuts off whatever the table builder put behind slot 27, so the reader has to supply the
    // bound of the search itself.
    layout.letters.resize(28);
    for (size_t first = kS; first < lines.size(); first += kS)
        layout.positions.push_back(block->lineStarts[first]);
    ASSERT_EQ(layout.letters[27], 2) << "the \x91 lines begin in block 1";
    IndexedTextOptions concepts;
    concepts.addressing = LineAddressing::Records;
    const std::optional<IndexedText> records = BuildIndexedText({"7 #0"}, concepts);
    ScratchDir dir;
    WriteBytes(dir.File("x.wdb"), *WriteIndexBlock(layout) + block->bytes + records->bytes);

    Reader reader(dir.File("x.wdb").c_str());
    ASSERT_NE(reader.GetStream(), nullptr);
    for (size_t i = 0; i < lines.size(); ++i) {
        const char* line = reader.Find(heads[i].c_str());
        ASSERT_NE(line, nullptr) << i;
        EXPECT_EQ(line, lines[i]);
        EXPECT_EQ(LineIndex(reader.GetEntry()), static_cast<int>(i));
    }
    EXPECT_EQ(reader.Find("\x91"
                          "ab"),
              nullptr);
    EXPECT_EQ(LineIndex(reader.GetEntry()), 6) << "the first line not below the word";
}

TEST(ReaderHeader, DefaultsWithoutHeaderAndFieldsWithOne) {
    ScratchDir dir;
    LexiconBuilder b;
    b.Concept().Word(0, "boek");
    b.Get().dataVersion = 7;
    b.Get().secondVersion = 3;
    b.Get().formatLevel = 2;
    b.Get().texts = {"Demo", "", "\x82t\x82"};

    WdbOptions bare;
    bare.header = false;
    Reader without(WriteDatabase(b.Get(), 0, dir.File("a.wdb"), bare).c_str());
    ASSERT_NE(without.GetStream(), nullptr);
    // The values a reader reports when the file starts directly with the word index. Length 0 also
    // means that no bytes are skipped before it.
    EXPECT_EQ(without.GetHeader().GetDataVersion(), 1);
    EXPECT_EQ(without.GetHeader().GetSecondVersion(), 0);
    EXPECT_EQ(without.GetHeader().GetFormatLevel(), -1);
    EXPECT_EQ(without.GetHeader().GetHeaderLength(), 0);
    EXPECT_NE(without.Find("boek"), nullptr);

    Reader with(WriteDatabase(b.Get(), 0, dir.File("b.wdb")).c_str());
    ASSERT_NE(with.GetStream(), nullptr);
    const VersionInfo& h = with.GetHeader();
    EXPECT_EQ(h.GetDataVersion(), 7);
    EXPECT_EQ(h.GetSecondVersion(), 3);
    EXPECT_EQ(h.GetFormatLevel(), 2);
    EXPECT_EQ(h.GetHeaderFormat(), 1);
    // The last two terms are the bytes of the two texts that are not empty, 4 and 3; the empty one
    // adds none.
    EXPECT_EQ(h.GetHeaderLength(), 14 + 6 + 4 + 3);
    EXPECT_STREQ(h.GetText(1).Text(), "Demo");
    // An empty text comes back as a null pointer and not as an empty string, so a caller must
    // check before using it.
    EXPECT_EQ(h.GetText(2).Ptr(), nullptr);
    EXPECT_STREQ(h.GetText(3).Text(), "\x82t\x82");
    EXPECT_NE(with.Find("boek"), nullptr);
}

namespace {

// A header of the given fields, optionally with extra bytes inside its length.
std::string HeaderBytes(int16_t format, int16_t level, int extra = 0, int16_t lengthDelta = 0) {
    VersionInfo h;
    h.SetVersions(5, 6, level);
    h.SetText(1, "one");
    std::ostringstream out(std::ios::binary);
    h.Write(out);
    std::string bytes = out.str();
    bytes.append(static_cast<size_t>(extra), '\xEE');
    // Taken after the extra bytes are added, so the length covers them. A lengthDelta other than 0
    // would make the field disagree with the real size.
    const int16_t length = static_cast<int16_t>(bytes.size() + lengthDelta);
    // The format number sits at offset 4 and the length at offset 6, both overwritten in the
    // finished bytes. The level has already gone in through SetVersions.
    std::memcpy(&bytes[4], &format, 2);
    std::memcpy(&bytes[6], &length, 2);
    return bytes;
}

} // namespace

TEST(ReaderHeader, LengthFieldDecidesWhereTheWordListBegins) {
    ScratchDir dir;
    RawOptions raw;
    // Nine bytes follow the last text but lie within the header's length. A reader that started
    // the word list right after the texts would meet them in place of the index tag.
    raw.header = HeaderBytes(1, 1, 9);
    WriteBytes(dir.File("x.wdb"), AssembleDatabase({"kat1r1"}, {"7 #0"}, raw));
    Reader reader(dir.File("x.wdb").c_str());
    ASSERT_NE(reader.GetStream(), nullptr);
    EXPECT_EQ(reader.GetHeader().GetHeaderLength(), static_cast<int16_t>(raw.header.size()));
    EXPECT_STREQ(reader.GetHeader().GetText(1).Text(), "one");
    EXPECT_NE(reader.Find("kat"), nullptr);
}

// The format level is the field at offset 12; the header-format number at offset 4 is not it.
TEST(ReaderHeader, FormatLevelIsTheFieldAtOffset12) {
    ScratchDir dir;
    RawOptions raw;
    // The two numbers differ, so taking one field for the other cannot go unnoticed.
    raw.header = HeaderBytes(9, 2);
    WriteBytes(dir.File("x.wdb"), AssembleDatabase({"kat1r1"}, {"7 #0"}, raw));
    Reader reader(dir.File("x.wdb").c_str());
    ASSERT_NE(reader.GetStream(), nullptr);
    EXPECT_EQ(reader.GetHeader().GetFormatLevel(), 2);
    EXPECT_EQ(reader.GetHeader().GetHeaderFormat(), 9);
}

TEST(ReaderOpen, RefusesBadFilesWithTheCodeOfTheFailingSection) {
    ScratchDir dir;
    const std::vector<std::string> lines = {"hond1r1", "kat2r1"};
    const std::vector<std::string> records = {"7 #0", "7 #8"};
    IndexedTextOptions wordOptions;
    wordOptions.linesPerBlock = 4;
    wordOptions.letterTable = true;
    IndexedTextOptions conceptOptions;
    conceptOptions.linesPerBlock = 4;
    conceptOptions.addressing = LineAddressing::Records;
    auto words = BuildIndexedText(lines, wordOptions);
    auto concepts = BuildIndexedText(records, conceptOptions);
    ASSERT_TRUE(words && concepts);
    const std::string header = HeaderBytes(1, 1);
    const std::string good = header + words->bytes + concepts->bytes;
    // The four offsets follow the order in which good is put together; each text begins right
    // after its index, whose length the builder reports.
    const size_t wordIndex = header.size();
    const size_t wordText = wordIndex + words->indexLength;
    const size_t conceptIndex = wordIndex + words->bytes.size();
    const size_t conceptText = conceptIndex + concepts->indexLength;

    // Each case changes one byte of the valid file. Offset 8 of an index is the low byte of its
    // lines per block, offset 10 that of the letter count. At 17 and 18 of a text lies its mode:
    // setting the high byte to 1 turns mode 1 into 257, so a check of the low byte alone would let
    // it pass.
    struct Case {
        const char* what;
        size_t offset;
        char byte;
        int16_t code;
    } cases[] = {
        {"word index tag", wordIndex, 'Q', Reader::kBadWordIndex},
        {"word text magic", wordText + 1, 'Q', Reader::kBadWordText},
        {"concept index tag", conceptIndex + 2, 'Q', Reader::kBadConceptIndex},
        {"concept text magic", conceptText + 4, 'Q', Reader::kBadConceptText},
        {"word index with 0 lines per block", wordIndex + 8, 0, Reader::kBadWordIndex},
        {"letter table of 27 slots", wordIndex + 10, 27, Reader::kBadWordIndex},
        {"concept index with 0 lines per block", conceptIndex + 8, 0, Reader::kBadConceptIndex},
        {"header length below its fields", 6, 3, Reader::kBadHeader},
        {"header length past the end of the file", 7, 0x40, Reader::kBadHeader},
        // The reader keeps byte positions of lines: both texts must be in line mode.
        {"word text in mode 0", wordText + 17, 0, Reader::kBadWordText},
        {"word text in mode 2", wordText + 17, 2, Reader::kBadWordText},
        {"word text in mode 257", wordText + 18, 1, Reader::kBadWordText},
        {"concept text in mode 0", conceptText + 17, 0, Reader::kBadConceptText},
        {"concept text in mode 3", conceptText + 17, 3, Reader::kBadConceptText},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that damage does not add up and the code belongs to this
        // one byte.
        std::string bad = good;
        bad[c.offset] = c.byte;
        WriteBytes(dir.File("bad.wdb"), bad);
        Reader reader(dir.File("bad.wdb").c_str());
        EXPECT_EQ(reader.GetStream(), nullptr) << c.what;
        // The constructor gives no result code, so the file is opened again through Open to learn
        // which section was refused.
        EXPECT_EQ(reader.Open(dir.File("bad.wdb").c_str()), c.code) << c.what;
        // After a refused file the queries must still be callable and return null.
        EXPECT_EQ(reader.Find("kat"), nullptr);
        EXPECT_EQ(reader.ReadConceptRecord(1), nullptr);
    }

    Reader reader(nullptr);
    EXPECT_EQ(reader.Open(nullptr), Reader::kNoPath);
    EXPECT_EQ(reader.Open(""), Reader::kNoPath);
    EXPECT_EQ(reader.Open(dir.File("missing.wdb").c_str()), Reader::kCannotOpen);
    // A directory of the database's name is no file (as a stream it would have no end).
    std::filesystem::create_directory(dir.File("folder.wdb"));
    EXPECT_EQ(reader.Open(dir.File("folder.wdb").c_str()), Reader::kCannotOpen);
    EXPECT_EQ(reader.GetStream(), nullptr);
    WriteBytes(dir.File("good.wdb"), good);
    // The same reader has just failed several times; a failure must not keep it from opening a
    // good file.
    EXPECT_EQ(reader.Open(dir.File("good.wdb").c_str()), Reader::kOk);
    EXPECT_NE(reader.Find("kat"), nullptr);

    // Every cut of the file is refused, never read past.
    for (size_t cut = 0; cut < good.size(); ++cut) {
        WriteBytes(dir.File("cut.wdb"), good.substr(0, cut));
        EXPECT_NE(reader.Open(dir.File("cut.wdb").c_str()), Reader::kOk) << "cut at " << cut;
        EXPECT_EQ(reader.GetStream(), nullptr);
    }
}

// Record n is concept n for every n in 1 .. the number of records; any other number is not found (it
// does not fall back to the first record).
TEST(ReaderConcepts, RecordsByNumberAndNoneOutsideTheRange) {
    ScratchDir dir;
    for (uint16_t s : {1, 2, 3, 4, 10}) {
        for (int count : {1, 3, 4, 9, 10, 11, 25}) {
            SCOPED_TRACE(testing::Message() << "S " << s << ", " << count << " records");
            std::vector<std::string> records;
            // Each record starts with its own number, so a neighbour returned by mistake does not
            // compare equal.
            for (int n = 1; n <= count; ++n) records.push_back(std::to_string(n) + " #0");
            RawOptions raw;
            raw.conceptLinesPerBlock = s;
            WriteBytes(dir.File("r.wdb"), AssembleDatabase({"a1r1"}, records, raw));
            Reader reader(dir.File("r.wdb").c_str());
            ASSERT_NE(reader.GetStream(), nullptr);
            for (int n = 1; n <= count; ++n) {
                const char* record = reader.ReadConceptRecord(static_cast<int16_t>(n));
                ASSERT_NE(record, nullptr) << n;
                EXPECT_EQ(record, records[n - 1]);
            }
            // Backwards, and in an order that jumps between the groups.
            std::vector<int> order;
            for (int n = count; n >= 1; --n) order.push_back(n);
            for (int n = 1; n <= count; n += 3) order.push_back(n);
            for (int n = 2; n <= count; n += 5) order.push_back(n);
            for (int n : order) {
                const char* record = reader.ReadConceptRecord(static_cast<int16_t>(n));
                ASSERT_NE(record, nullptr) << n;
                EXPECT_EQ(record, records[n - 1]);
            }
            for (int n : {0, -1, -32768, count + 1, count + s, count + 2 * s + 1, 32767}) {
                EXPECT_EQ(reader.ReadConceptRecord(static_cast<int16_t>(n)), nullptr) << n;
                EXPECT_EQ(reader.BuildConceptPart(static_cast<int16_t>(n)), nullptr) << n;
                Attributes attributes;
                StrList tokens;
                EXPECT_EQ(reader.ReadConceptHeader(static_cast<int16_t>(n), attributes, tokens), 1) << n;
            }
        }
    }
}

TEST(ReaderConcepts, PartMembersFollowThePositionsAndTheMemberInfos) {
    ScratchDir dir;
    // A line holds the head word, then for each concept its number and the infos, parted by |.
    // "bank" has three infos for concept 1 and the single r5 for concept 2.
    const std::vector<std::string> lines = {"bank1r1h7|r2bh7mN3|r3 2r5", "ice cream2r1 3r2", "oever3r1",
                                            "shore2r4"};
    const std::vector<uint32_t> at = WordLinePositions(lines);
    const std::string p = [&] {
        std::string s;
        // The order differs from that of the lines, so the members show that the positions decide
        // it and not the word list.
        for (int i : {2, 0, 1, 3}) s += " " + std::to_string(at[i]);
        return s;
    }();
    // Concept 2: the positions name oever (no token 2), bank, ice cream and shore.
    WriteBytes(dir.File("p.wdb"),
               AssembleDatabase(lines, {"7 #" + std::to_string(at[0]), "7 #" + p, "9 S*"}));
    Reader reader(dir.File("p.wdb").c_str());
    ASSERT_NE(reader.GetStream(), nullptr);

    std::unique_ptr<ConceptPart> one(reader.BuildConceptPart(1));
    ASSERT_NE(one, nullptr);
    // One line gives three members, one for each info, all with the same word. An info without a
    // letter counts as a: r3 reads as a3, r2b as b2.
    ASSERT_EQ(one->GetCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_STREQ(one->GetMember(i)->GetWord(), "bank");
    EXPECT_STREQ(one->GetMember(1)->GetText(1), "b2");
    EXPECT_STREQ(one->GetMember(1)->GetMorphology(), "N3");
    EXPECT_STREQ(one->GetMember(2)->GetText(1), "a3");

    std::unique_ptr<ConceptPart> two(reader.BuildConceptPart(2));
    ASSERT_NE(two, nullptr);
    // Four positions but three members: the line of oever has infos for concept 3 only and is
    // passed over.
    ASSERT_EQ(two->GetCount(), 3);
    EXPECT_STREQ(two->GetMember(0)->GetWord(), "bank");
    EXPECT_STREQ(two->GetMember(0)->GetText(1), "a5");
    EXPECT_STREQ(two->GetMember(1)->GetWord(), "ice cream");
    EXPECT_EQ(two->GetMember(1)->IsMultiWord(), 1);
    EXPECT_STREQ(two->GetMember(2)->GetWord(), "shore");
    // A new part has no current member yet.
    EXPECT_EQ(two->GetCurrent(), -1);

    EXPECT_EQ(reader.BuildConceptPart(3), nullptr); // no '#'

    // A record given by the caller is used as it stands.
    std::unique_ptr<ConceptPart> given(reader.BuildConceptPart(3, ("#" + std::to_string(at[1])).c_str()));
    ASSERT_NE(given, nullptr);
    ASSERT_EQ(given->GetCount(), 1);
    EXPECT_STREQ(given->GetMember(0)->GetWord(), "ice cream");
}

// Parts and header items, read for the first time, again from what the reader keeps (also when it may
// keep only some or nothing), and from a record given, in a shuffled order: always the members that the
// record's positions and lines give, field by field in order, and the attributes and tokens of its
// header items; after a part the word list reads on after the last of its lines.
TEST(ReaderConcepts, KeptPartsAndHeadersAreThoseReadFromTheTexts) {
    ScratchDir dir;
    LexGenOptions gen;
    gen.concepts = 900;
    gen.wordsPerLanguage = 3000;
    gen.languages = 2;
    gen.seed = 11;
    Lexicon lexicon;
    std::vector<WdbStats> stats;
    std::string error;
    ASSERT_TRUE(BuildSyntheticDatabases(gen, dir.Path(), lexicon, stats, error)) << error;
    for (const char* stem : {"dutch", "english"}) {
        const std::string path = dir.File(std::string(stem) + ".wdb");
        Reader plain(path.c_str());
        ASSERT_NE(plain.GetStream(), nullptr);
        // Two more than there are concepts: number 0 and the one after the last stand for those
        // that must not be found.
        std::vector<ConceptFromTexts> texts(static_cast<size_t>(gen.concepts) + 2);
        // The expected values come from a second reader, so reading them cannot fill what the
        // tested reader keeps.
        for (int16_t c = 0; c < static_cast<int16_t>(texts.size()); ++c) texts[c] = FromTexts(plain, c);
        ASSERT_FALSE(texts[0].found);
        ASSERT_TRUE(texts[1].found && texts[gen.concepts].found);
        ASSERT_FALSE(texts[gen.concepts + 1].found);

        // The answers must not depend on the limit: 0 leaves no room to keep anything, and 20000
        // is there to make room for only a part.
        for (size_t limit : {Reader::kDefaultKeptLimit, size_t{0}, size_t{20000}}) {
            SCOPED_TRACE(testing::Message() << stem << ", kept at most " << limit);
            Reader reader(path.c_str());
            ASSERT_NE(reader.GetStream(), nullptr);
            reader.SetKeptLimit(limit);
            std::vector<int16_t> order;
            // Each number is in the order twice, so its second visit can be served from what the
            // first one left behind.
            for (int round = 0; round < 2; ++round)
                for (int16_t c = 0; c < static_cast<int16_t>(texts.size()); ++c) order.push_back(c);
            std::shuffle(order.begin(), order.end(), std::mt19937(static_cast<unsigned>(limit)));
            size_t visit = 0;
            for (int16_t c : order) {
                const ConceptFromTexts& want = texts[static_cast<size_t>(c)];
                // Every other visit reads the header items first, as a look-up does.
                const bool headerFirst = visit++ % 2 == 0;
                Attributes attributes;
                StrList tokens;
                if (headerFirst) {
                    ASSERT_EQ(reader.ReadConceptHeader(c, attributes, tokens), want.found ? 0 : 1);
                }
                std::unique_ptr<ConceptPart> part(reader.BuildConceptPart(c));
                if (!want.found) {
                    EXPECT_EQ(part, nullptr) << c;
                    continue;
                }
                ExpectMembers(part.get(), want, c);
                if (want.anyLine) {
                    // Must come directly after the part is built, because other reads may move the
                    // position. A part served from memory has to leave the word list where reading
                    // its lines would have left it.
                    const char* next = reader.ReadLineAt(-1);
                    EXPECT_EQ(next != nullptr, want.after.has_value()) << c;
                    if (next && want.after) {
                        EXPECT_EQ(std::string(next), *want.after) << c;
                    }
                }
                if (!headerFirst) {
                    ASSERT_EQ(reader.ReadConceptHeader(c, attributes, tokens), 0);
                }
                EXPECT_EQ(std::string(attributes.GetText()), want.attributes) << c;
                ASSERT_EQ(tokens.Count(), static_cast<int>(want.tokens.size())) << c;
                for (int k = 0; k < tokens.Count(); ++k)
                    EXPECT_EQ(std::string(tokens.At(k)), want.tokens[k]) << c;
                // A given record must lead to the same members as the stored one, also when the
                // part for this number is already kept.
                std::unique_ptr<ConceptPart> given(reader.BuildConceptPart(c, want.record.c_str()));
                ExpectMembers(given.get(), want, c);
            }
        }
    }
}

// What a reader keeps of concepts belongs to the database it read them from: opened on another one, it
// gives that one's parts and header items.
TEST(ReaderConcepts, ReopenedReaderForgetsWhatItKept) {
    ScratchDir dir;
    LexiconBuilder a, b;
    // Both databases have a concept 1, but with different words and header items, so anything left
    // over from the other one shows up at once.
    a.Concept("7 Sa").Word(1, "apple", {"r1h7"}).Word(1, "pear", {"r2h7"});
    b.Concept("4 Sb").Word(1, "walk", {"r3h4mV1"});
    const std::string first = WriteDatabase(a.Get(), 1, dir.File("a.wdb"));
    const std::string second = WriteDatabase(b.Get(), 1, dir.File("b.wdb"));
    Reader reader(first.c_str());
    // The return to the first file checks that what was read from the second is dropped as well.
    for (const std::string& path : {first, second, first}) {
        ASSERT_EQ(reader.Open(path.c_str()), Reader::kOk);
        Reader plain(path.c_str());
        const ConceptFromTexts want = FromTexts(plain, 1);
        // The second round may be answered from what the first one kept.
        for (int round = 0; round < 2; ++round) {
            Attributes attributes;
            StrList tokens;
            ASSERT_EQ(reader.ReadConceptHeader(1, attributes, tokens), 0);
            EXPECT_EQ(std::string(attributes.GetText()), want.attributes) << path;
            ASSERT_EQ(tokens.Count(), 1);
            EXPECT_EQ(std::string(tokens.At(0)), want.tokens[0]) << path;
            std::unique_ptr<ConceptPart> part(reader.BuildConceptPart(1));
            ExpectMembers(part.get(), want, 1);
        }
    }
}

TEST(ReaderConcepts, HeaderItemsBecomeAttributesAndTokens) {
    // The items need no blanks between them, and # ends the header. The first record has no #, so
    // it counts as having no header items even though it looks like the second.
    ScratchDir dir;
    const std::vector<std::string> records = {"7 12 j3 S1,2;3", "7 12j3S1,2;3  \t#0", "Cx 4 Dy #",
                                              "10 @2 #5"};
    WriteBytes(dir.File("h.wdb"), AssembleDatabase({"a1r1"}, records));
    Reader reader(dir.File("h.wdb").c_str());
    ASSERT_NE(reader.GetStream(), nullptr);

    // The first number is written behind h and the second behind f, wherever they stand: in "Cx 4
    // Dy #" the 4 comes after a token and still gives h4. Items starting with a capital become
    // tokens.
    struct Case {
        int16_t number;
        int16_t result;
        const char* text;
        std::vector<std::string> tokens;
    } cases[] = {
        {1, 1, "old", {"old"}},
        {2, 0, "h7f12j3", {"S1,2;3"}},
        {3, 0, "h4", {"Cx", "Dy"}},
        {4, 0, "h10@2", {}},
    };
    for (const Case& c : cases) {
        Attributes attributes;
        // The old contents show what a call does to its outputs: on success the text is replaced
        // and the tokens are added behind the one already there; on failure both stay as they
        // were.
        attributes.SetOwnedText("old");
        StrList tokens;
        tokens.Add("old");
        EXPECT_EQ(reader.ReadConceptHeader(c.number, attributes, tokens), c.result) << c.number;
        EXPECT_STREQ(attributes.GetText(), c.text) << c.number;
        if (c.result == 0) {
            ASSERT_EQ(tokens.Count(), static_cast<int>(c.tokens.size()) + 1) << c.number;
            for (size_t i = 0; i < c.tokens.size(); ++i)
                EXPECT_STREQ(tokens.At(static_cast<int>(i) + 1), c.tokens[i].c_str());
        } else {
            EXPECT_EQ(tokens.Count(), 1);
        }
    }
}

// The head words from an entry, as the neighbour list takes them: the line the entry addresses (its
// block's position, then its line count) and the lines after it, cut to the buffer.
TEST(ReaderLines, HeadWordsFromAnEntry) {
    ScratchDir dir;
    std::vector<std::string> lines;
    for (int i = 0; i < 60; ++i)
        lines.push_back(std::string(1, static_cast<char>('a' + i / 26)) +
                        std::string(static_cast<size_t>(1 + i % 13), static_cast<char>('a' + i % 26)) + " " +
                        std::to_string(i + 1) + "r1");
    const std::vector<uint32_t> starts = WordLinePositions(lines);
    for (uint16_t s : {1, 4, 7}) {
        for (size_t shift : {size_t{0}, size_t{1}}) {
            SCOPED_TRACE(testing::Message() << "S " << s << ", shift " << shift);
            WriteBytes(dir.File("h.wdb"), DatabaseWithIndex(lines, s, shift));
            Reader reader(dir.File("h.wdb").c_str());
            ASSERT_NE(reader.GetStream(), nullptr);
            const IndexReader& index = reader.GetWordIndex();
            // The range goes past both ends of the index, and the line counts reach beyond a block
            // in both directions, so entries that need carrying and entries that address nothing
            // are covered.
            for (int block = -3; block <= index.Count() + 1; ++block) {
                for (int line = -20; line <= 20; line += 3) {
                    const IndexEntry from{static_cast<int16_t>(block), static_cast<int16_t>(line),
                                          static_cast<int16_t>(s)};
                    // Expected: the line the entry addresses, then the following ones.
                    size_t first = 0;
                    bool none = false;
                    // When both numbers are negative the entry means the text start, so first
                    // stays 0 without asking the index.
                    if (block >= 0 || line >= 0) {
                        const IndexReader::Carried at = IndexReader::Carry(from);
                        const int32_t position = index.EntryPosition(from);
                        none = position < 0;
                        if (!none) {
                            first = static_cast<size_t>(
                                        std::lower_bound(starts.begin(), starts.end(), uint32_t(position)) -
                                        starts.begin()) +
                                    static_cast<size_t>(std::max(at.line, 0));
                            none = first >= lines.size();
                        }
                    }
                    char buffers[9][6];
                    // Filled with x, so that a missing terminating zero would show as extra
                    // characters.
                    std::memset(buffers, 'x', sizeof buffers);
                    const int r = reader.ReadHeadWords(from, 9, &buffers[0][0], 6);
                    // Near the end of the list fewer than nine words are left, and the result is
                    // how many buffers were filled.
                    const int expected =
                        none ? 0 : static_cast<int>(std::min<size_t>(9, lines.size() - first));
                    ASSERT_EQ(r, expected) << block << "," << line;
                    for (int k = 0; k < r; ++k) {
                        const std::string& l = lines[first + static_cast<size_t>(k)];
                        // A buffer of 6 holds 5 characters and the terminating zero. The blank
                        // before the number still belongs to the head word: "aa 1r1" gives "aa "
                        // and "aeeeee 5r1" is cut to "aeeee".
                        EXPECT_EQ(std::string(buffers[k]), l.substr(0, std::min<size_t>(5, l.find(' ') + 1)))
                            << block << "," << line;
                    }
                    if (r > 0 && first + static_cast<size_t>(r) < lines.size()) {
                        EXPECT_EQ(std::string(reader.ReadLineAt(-1)), lines[first + static_cast<size_t>(r)])
                            << "read on after them";
                    }
                }
            }
        }
    }
}

TEST(ReaderLines, ReadLineAtAndSeekWordEntry) {
    ScratchDir dir;
    std::vector<std::string> lines;
    for (char c = 'a'; c <= 'z'; ++c) lines.push_back(std::string(1, c) + "1r1");
    const std::vector<uint32_t> at = WordLinePositions(lines);
    RawOptions raw;
    raw.wordLinesPerBlock = 5;
    WriteBytes(dir.File("l.wdb"), AssembleDatabase(lines, {"7 #0"}, raw));
    Reader reader(dir.File("l.wdb").c_str());
    ASSERT_NE(reader.GetStream(), nullptr);

    EXPECT_STREQ(reader.ReadLineAt(static_cast<int32_t>(at[7])), "h1r1");
    // -1 reads on from the line before, and Next takes up the same position, so these three calls
    // depend on their order.
    EXPECT_STREQ(reader.ReadLineAt(-1), "i1r1");
    EXPECT_STREQ(reader.Next("j"), "j1r1");
    // The last line takes 5 bytes with its newline, so this position is the end of the text, where
    // no line is left.
    EXPECT_EQ(reader.ReadLineAt(static_cast<int32_t>(at[25] + 5)), nullptr);

    struct Case {
        IndexEntry entry;
        const char* line;
    } cases[] = {
        {{-1, -1, 5}, "a1r1"}, {{-1, 3, 5}, "d1r1"},  {{-1, 12, 5}, "m1r1"},
        {{2, -3, 5}, "m1r1"},  {{0, -15, 5}, "a1r1"}, {{4, 0, 5}, "z1r1"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(reader.SeekWordEntry(c.entry), 0);
        EXPECT_STREQ(reader.ReadLineAt(-1), c.line);
    }
    EXPECT_EQ(reader.SeekWordEntry(IndexEntry{5, 0, 5}), 1); // past the last block
    // Record 11 is (1, 1), which the word list's entry addressing puts at line 11.
    EXPECT_EQ(reader.SeekWordRecord(11), 0);
    EXPECT_STREQ(reader.ReadLineAt(-1), "l1r1");
}
