// Word-list export and import: the file on disk, escapes, unusable lines, lines of any length, refused
// inserts, failing streams and reads, the round trip, and the copy of one dictionary into another.
#include "userdict/userdict.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "userdict/tests/support/dictfixture.h"

namespace {

using udtest::TestDict;
using udtest::Walk;

const std::string kNames = "~@~the field names|Zoekwoord:|....";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int32_t ExportTo(UserDict& dict, const std::string& path, int limit = -1) {
    std::ofstream out(path, std::ios::trunc);
    return dict.Export(out, limit);
}

int32_t ImportFrom(UserDict& dict, const std::string& path) {
    std::ifstream in(path);
    return dict.Import(in);
}

int32_t ImportText(UserDict& dict, const std::string& text) {
    std::istringstream in(text);
    return dict.Import(in);
}

// The used fields of every card in key order (absent fields at a card's end are not part of it).
std::vector<std::vector<std::string>> UsedFields(UserDict& dict) {
    std::vector<std::vector<std::string>> cards;
    for (UserCard* card = dict.First(); card != nullptr;) {
        if (card->FieldCount() == 0) {
            delete card;
            break;
        }
        cards.emplace_back();
        for (int i = 0; i < card->UsedFields(); ++i) cards.back().push_back(card->Field(i));
        UserCard* next = dict.Next(card->RecNo());
        delete card;
        card = next;
    }
    return cards;
}

// An output buffer that takes limit bytes and then refuses every write.
class FailingBuffer : public std::streambuf {
public:
    explicit FailingBuffer(std::size_t limit) : limit_(limit) {}
    std::string taken;

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        if (taken.size() >= limit_) return traits_type::eof();
        taken.push_back(traits_type::to_char_type(c));
        return c;
    }

private:
    std::size_t limit_;
};

TEST(WordListExport, LinesInKeyOrderEndInCrLf) {
    TestDict dict({"huis||house", kNames, "boom", "~@~hidden|x", "say \"hi\"|back\\slash|"});
    const std::string path = dict.File("words.txt");
    EXPECT_EQ(ExportTo(*dict, path), 3);
    EXPECT_EQ(ReadFile(path), "\"boom\"\r\n"
                              "\"huis\",\"\",\"house\"\r\n"
                              "\"say \\\"hi\\\"\",\"back\\\\slash\"\r\n");
    // A limit fills up or cuts every line to that many fields.
    EXPECT_EQ(ExportTo(*dict, path, 2), 3);
    EXPECT_EQ(ReadFile(path), "\"boom\",\"\"\r\n"
                              "\"huis\",\"\"\r\n"
                              "\"say \\\"hi\\\"\",\"back\\\\slash\"\r\n");
}

TEST(WordListExport, EmptyDictionariesWriteAnEmptyFile) {
    TestDict names({kNames});
    EXPECT_EQ(ExportTo(*names, names.File("a.txt")), 0);
    EXPECT_EQ(ReadFile(names.File("a.txt")), "");
    TestDict none; // not even a field-names card: the database hands out one empty record
    EXPECT_EQ(ExportTo(*none, none.File("b.txt")), 0);
    EXPECT_EQ(ReadFile(none.File("b.txt")), "");
}

TEST(WordListExport, AFailedWriteIsReported) {
    TestDict dict({"aap", "boom", "citroen", "dak"});
    for (std::size_t limit : {std::size_t{0}, std::size_t{3}, std::size_t{8}, std::size_t{17}}) {
        FailingBuffer buffer(limit);
        std::ostream out(&buffer);
        const int32_t written = dict->Export(out, -1);
        // Lines are 7, 8, 11 and 7 bytes with their CR LF: the cards written whole before the failure count.
        const int32_t whole = limit < 7 ? 0 : (limit < 15 ? 1 : 2);
        EXPECT_EQ(written, whole > 0 ? -whole : -1) << limit;
    }
    std::ostringstream bad;
    bad.setstate(std::ios::badbit);
    TestDict empty({kNames});
    EXPECT_EQ(empty->Export(bad, -1), -1); // nothing to write, but the stream has failed
    UserDict closed(nullptr);
    std::ostringstream fine;
    EXPECT_EQ(closed.Export(fine, -1), -1);
}

TEST(WordListExport, ARecordThatCannotBeReadEndsTheExportWithFailure) {
    TestDict dict;
    for (int i = 0; i < 40; ++i) dict.Add("card" + std::to_string(100 + i) + "|" + std::string(60, 'x'));
    // The record store loses its tail while the index still holds every card.
    std::filesystem::resize_file(dict.Name() + ".st", std::filesystem::file_size(dict.Name() + ".st") / 2);
    std::ostringstream out;
    const int32_t written = dict->Export(out, -1);
    EXPECT_LT(written, 0);
    EXPECT_GT(written, -40);
}

TEST(WordListImport, UsableLinesBecomeCards) {
    TestDict dict({kNames});
    const std::string text = "\"appel\",\"apple\"\r\n"
                             "\r\n"
                             "text without quotes\r\n"
                             "\"open\r\n"
                             "\"peer\"\r\n"
                             "  \"ui\" , \"onion\" ; \"Zwiebel\"  \n"
                             "\"~@~x\",\"meta\"\n"
                             "\"esc\\\"aped\",\"back\\\\slash\",\"\",\"\"\n"
                             "\"last line\",\"without its line feed\"";
    EXPECT_EQ(ImportText(*dict, text), 6); // the meta card counts, but is hidden
    EXPECT_EQ(Walk(*dict), (std::vector<std::string>{"appel | apple", "esc\"aped | back\\slash | - | -",
                                                     "last line | without its line feed", "peer",
                                                     "ui | onion | Zwiebel"}));
    EXPECT_EQ(dict->Count(), 7);
    std::unique_ptr<UserCard> meta(dict->FindMetaCard("~@~x"));
    ASSERT_NE(meta, nullptr);
    EXPECT_STREQ(meta->Field(1), "meta");
    EXPECT_EQ(std::unique_ptr<UserCard>(dict->Find("x", true)), nullptr);

    // The same file again doubles its cards: nothing is replaced or merged.
    EXPECT_EQ(ImportText(*dict, text), 6);
    EXPECT_EQ(dict->FillCardList("appel"), 2);
    EXPECT_EQ(ImportText(*dict, ""), 0);
}

TEST(WordListImport, LinesOfAnyLengthAreReadWhole) {
    TestDict dict;
    // 1500 bytes: one card of two fields, with a long stretch of text outside the quotes between them.
    const std::string line = "\"long\"," + std::string(1480, ' ') + "\"end\"";
    ASSERT_GT(line.size(), 1000u);
    // A field of 700 escaped quotes: 1400 bytes on the line for 700 bytes of text.
    std::string escaped = "\"quotes\",\"";
    for (int i = 0; i < 700; ++i) escaped += "\\\"";
    escaped += "\"";
    EXPECT_EQ(ImportText(*dict, line + "\r\n" + escaped + "\r\n"), 2);
    std::unique_ptr<UserCard> a(dict->Find("long", true)), b(dict->Find("quotes", true));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->FieldCount(), 2);
    EXPECT_STREQ(a->Field(1), "end");
    EXPECT_EQ(std::string(b->Field(1)), std::string(700, '"'));
    EXPECT_EQ(dict->Count(), 2);

    // A junk line of a few megabytes without a line end is passed over without being kept.
    EXPECT_EQ(ImportText(*dict, std::string(3 << 20, 'j') + "\"short\""), 1);
}

TEST(WordListImport, ARefusedInsertEndsTheImport) {
    const std::string tooLong = "\"big\",\"" + std::string(900, 'x') + "\"\n";
    {
        TestDict dict({kNames});
        EXPECT_EQ(ImportText(*dict, "\"a\"\n\"b\"\n" + tooLong + "\"c\"\n"), -2);
        EXPECT_EQ(Walk(*dict), (std::vector<std::string>{"a", "b"}));
    }
    {
        TestDict dict({kNames});
        EXPECT_EQ(ImportText(*dict, tooLong + "\"c\"\n"), -1);
        EXPECT_EQ(dict->Count(), 1);
    }
    {
        // A field far beyond what a card holds is refused too, whatever its length.
        TestDict dict;
        EXPECT_EQ(ImportText(*dict, "\"a\"\n\"" + std::string(1 << 20, 'y') + "\"\n"), -1);
        EXPECT_EQ(dict->Count(), 1);
    }
    UserDict closed(nullptr);
    EXPECT_EQ(ImportText(closed, "\"a\"\n"), -1);
    EXPECT_EQ(ImportText(closed, "no card here\n"), 0);
}

// Another copy holds the dictionary's header lock for a moment (far longer than the ten tries of one insert):
// the import waits for it and goes on, instead of ending as if a card had been refused.
TEST(WordListImport, AHeaderLockHeldByAnotherCopyIsWaitedFor) {
    TestDict dict({kNames});
    dostest::Child holder([&](dostest::Channel& ch) {
        int h = dos::open_shared((dict.Name() + ".mp").c_str());
        if (h < 0 || dos::lock_byte0(h) != 0) return 1;
        ch.send('H');
        ch.receive(300); // held for 0.3 s
        dos::close_file(h);
        return 0;
    });
    ASSERT_EQ(holder.receive(), 'H');
    std::string lines;
    for (int i = 0; i < 20; ++i)
        lines += "\"card" + std::string(1, static_cast<char>('a' + i)) + "\",\"text\"\n";
    EXPECT_EQ(ImportText(*dict, lines), 20);
    EXPECT_EQ(holder.wait(), 0);
    EXPECT_EQ(dict->Count(), 21);
    EXPECT_EQ(Walk(*dict).size(), 20u);
}

// Cards as the program makes them: long fields, escapes, absent fields in the middle and at the end.
TEST(WordListRoundTrip, ExportThenImportGivesTheSameCards) {
    TestDict source({kNames});
    std::vector<UserCard> cards(6);
    cards[0].SetField(0, std::string(49, 'k').c_str());
    for (int i = 1; i <= 6; ++i) cards[0].SetField(i, std::string(98, static_cast<char>('a' + i)).c_str());
    cards[1].SetField(0, "quotes");
    cards[1].SetField(1, std::string(600, '"').c_str()); // 1200 bytes on the line
    cards[2].SetField(0, "backslashes");
    cards[2].SetField(3, std::string(300, '\\').append("\"\\\"").c_str());
    cards[3].SetField(0, "middle");
    cards[3].SetField(2, "after an empty field");
    cards[4].SetField(0, "trailing");
    cards[4].SetField(1, "x");
    cards[4].SetField(2, "");
    cards[5].SetField(0, "\x82t\x82 caf\x82 \xE1");
    cards[5].SetField(1, std::string(780, '\x84').c_str());
    for (UserCard& card : cards) {
        ASSERT_TRUE(card.Fits());
        ASSERT_EQ(source->Insert(card), 0);
    }
    const std::string path = source.File("round.txt");
    ASSERT_EQ(ExportTo(*source, path), 6);

    TestDict target({kNames});
    ASSERT_EQ(ImportFrom(*target, path), 6);
    EXPECT_EQ(UsedFields(*target), UsedFields(*source));
    // Empty fields at the end are dropped; one in the middle stays an empty field.
    std::unique_ptr<UserCard> trailing(target->Find("trailing", true)), middle(target->Find("middle", true));
    EXPECT_EQ(trailing->FieldCount(), 2);
    EXPECT_EQ(middle->FieldCount(), 3);
    EXPECT_STREQ(middle->Field(1), "");

    // Exported again, the file is byte for byte the same.
    const std::string again = target.File("again.txt");
    ASSERT_EQ(ExportTo(*target, again), 6);
    EXPECT_EQ(ReadFile(again), ReadFile(path));
}

TEST(WordListCopy, CopyCardsFrom) {
    TestDict source({"b|2", kNames, "a|1", "~@~hidden"});
    TestDict target({kNames});
    EXPECT_EQ(target->CopyCardsFrom(*target), -999);
    EXPECT_EQ(target->Count(), 1);
    EXPECT_EQ(target->CopyCardsFrom(*source), 2);
    EXPECT_EQ(Walk(*target), (std::vector<std::string>{"a | 1", "b | 2"}));
    EXPECT_EQ(target->Count(), 3);

    // A card without any field is a card too, also when it comes first.
    TestDict blank;
    UserCard none;
    ASSERT_EQ(blank->Insert(none), 0);
    blank.Add("c|3");
    EXPECT_EQ(target->CopyCardsFrom(*blank), 2);
    EXPECT_EQ(target->Count(), 5);
    EXPECT_NE(std::unique_ptr<UserCard>(target->Find("c", true)), nullptr);

    TestDict names({kNames});
    EXPECT_EQ(target->CopyCardsFrom(*names), -2);
    TestDict nothing;
    EXPECT_EQ(target->CopyCardsFrom(*nothing), -2);
    UserDict closed(nullptr);
    EXPECT_EQ(closed.CopyCardsFrom(*source), -1);
}

} // namespace
