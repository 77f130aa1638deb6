#include "engine/conceptlib.h"

#include "engine/synrings.h"

#include "engine/tests/wdbfixture.h"
#include "tools/lexgen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>

using namespace wdbtest;

namespace {

// Indices into ConceptLib's language list, whose order gives the file names; 4 is spanish and 5
// italian.
constexpr int kDutch = 0, kEnglish = 1, kFrench = 2, kGerman = 3;

std::vector<int> Concepts(const ConceptLib& lib) {
    std::vector<int> concepts;
    for (int i = 0; i < lib.GetRefCount(); ++i) concepts.push_back(lib.GetConcept(i));
    return concepts;
}

// A null part gives an empty list too, so a test that must tell a missing part from an empty one
// has to check the pointer as well.
std::vector<std::string> Words(const ConceptPart* part) {
    std::vector<std::string> words;
    for (const ConceptMember* m = part ? part->GetFirst() : nullptr; m; m = m->GetNext())
        words.push_back(m->GetWord());
    return words;
}

// A header carrying a format level (offset 12), for files written in raw form.
std::string Header(int16_t level, int16_t dataVersion = 1) {
    VersionInfo h;
    h.SetVersions(dataVersion, 0, level);
    std::ostringstream out(std::ios::binary);
    h.Write(out);
    return out.str();
}

// Writes a raw database for a language into dir.
void WriteRaw(const ScratchDir& dir, int language, const std::vector<std::string>& lines,
              const std::vector<std::string>& records, const std::string& header = Header(1)) {
    // Lines and records go in as written, so the two can contradict each other. The record at
    // index i describes concept i + 1.
    RawOptions raw;
    raw.header = header;
    WriteBytes(dir.File(std::string(ConceptLib::LanguageStem(language)) + ".wdb"),
               AssembleDatabase(lines, records, raw));
}

// A small lexicon of two meanings of "bank" in four languages.
Lexicon BankLexicon() {
    // Concepts are numbered from 1 in the order of the Concept calls. English bank is in all
    // three, Dutch bank in the first two; concept 3 has part of speech 4 and no S token.
    LexiconBuilder b;
    b.Concept("7 f11 S1;2")
        .Word(kDutch, "bank", {"r1h7g4"})
        .Word(kDutch, "zitbank", {"r1h7g4"})
        .Word(kEnglish, "bench", {"r1h7"})
        .Word(kEnglish, "bank", {"r2bh7"})
        .Word(kFrench, "banc", {"r1h7g1"})
        .Word(kGerman, "Bank", {"r1h7g2"});
    b.Concept("7 f12 S*")
        .Word(kDutch, "bank", {"r1h7g4"})
        .Word(kDutch, "geldbank", {"r1h7"})
        .Word(kEnglish, "bank", {"r1h7"})
        .Word(kFrench, "banque", {"r1h7g2"})
        .Word(kGerman, "Bank", {"r1h7g2"})
        .Word(kGerman, "Geldinstitut", {"r1h7g3"});
    b.Concept("4")
        .Word(kDutch, "banken", {"r1h4"})
        .Word(kEnglish, "bank", {"r1h4"})
        .Word(kGerman, "einzahlen", {"r1"});
    return b.Get();
}

void WriteAll(const ScratchDir& dir, const Lexicon& lexicon, std::initializer_list<int> languages) {
    for (int language : languages)
        WriteDatabase(lexicon, language, dir.File(std::string(ConceptLib::LanguageStem(language)) + ".wdb"));
}

} // namespace

TEST(ConceptLib, LookUpGivesOneResultPerConceptWithItsParts) {
    ScratchDir dir;
    WriteAll(dir, BankLexicon(), {kDutch, kEnglish, kGerman});
    ConceptLib lib;
    lib.SetDirectory(dir.Path().c_str());
    ASSERT_EQ(lib.SelectLanguages(kEnglish, kGerman), ConceptLib::kSelected);
    lib.SetSortMode(1);

    ASSERT_EQ(lib.LookUp("BANK"), 3);
    EXPECT_EQ(Concepts(lib), (std::vector<int>{3, 1, 2})); // part of speech 4 before 7
    EXPECT_STREQ(lib.GetTrigger(0), "bank");
    EXPECT_EQ(lib.HasMemberNumber(0), 0);

    ConceptPart* source = lib.GetSourcePart(1);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(Words(source), (std::vector<std::string>{"bench", "bank"}));
    // The looked-up word is the current member of the source part; the target part has none.
    EXPECT_EQ(source->GetCurrent(), 1);
    EXPECT_EQ(lib.GetSourcePart(1), source); // built once
    ConceptPart* target = lib.GetTargetPart(1);
    EXPECT_EQ(Words(target), (std::vector<std::string>{"Bank"}));
    EXPECT_EQ(target->GetCurrent(), -1);
    EXPECT_EQ(Words(lib.GetTargetPart(2)), (std::vector<std::string>{"Bank", "Geldinstitut"}));
    EXPECT_EQ(lib.GetPart(1, 2), nullptr);

    // The leading 7 of the record comes out as h7 in front of f11; the S token is kept apart.
    EXPECT_STREQ(lib.GetRefAttributes(1).GetText(), "h7f11");
    EXPECT_STREQ(lib.GetRefToken(1, 'S'), "1;2");
    EXPECT_EQ(lib.GetRefToken(0, 'S'), nullptr);
    EXPECT_EQ(lib.GetRefAtValue(1), -1);
    EXPECT_EQ(lib.FindConcept(2), 2);
    EXPECT_EQ(lib.FindConcept(9), -1);

    // Synonym marking: rings 1;2 with the current word 'bank' (code b2): only members sharing code 2.
    EXPECT_EQ(lib.MarkSynonyms(1), 0);
    EXPECT_EQ(source->GetMember(0)->IsSynonym(), 0);
    EXPECT_EQ(source->GetMember(1)->IsSynonym(), 1);
    EXPECT_EQ(lib.MarkSynonyms(0), 2); // concept 3 has no 'S' token

    for (int bad : {-1, 3, 100}) {
        EXPECT_EQ(lib.GetConcept(bad), -1);
        EXPECT_EQ(lib.GetTrigger(bad), nullptr);
        EXPECT_EQ(lib.GetSourcePart(bad), nullptr);
        EXPECT_EQ(lib.GetTargetPart(bad), nullptr);
        EXPECT_EQ(lib.GetRefTokens(bad), nullptr);
        EXPECT_STREQ(lib.GetRefAttributes(bad).GetText(), "");
        // MarkSynonyms tells its outcomes apart: 0 is marked, 2 no S token, 1 no source part, and
        // -1 a ring with no current member.
        EXPECT_EQ(lib.MarkSynonyms(bad), 1);
    }

    // A look-up that finds nothing still replaces the earlier results.
    EXPECT_EQ(lib.LookUp("bankje"), 0);
    EXPECT_EQ(lib.GetRefCount(), 0);
}

TEST(ConceptLib, HitsReduceToOnePerConceptAndSortByMemberThenPartOfSpeech) {
    ScratchDir dir;
    // "Bank" and "bank" fold equal: concept 40 on both lines, with member number 2 only on the first.
    std::vector<std::string> records(45, "7 #");
    records[40] = "4 #"; // concept 41
    records[41] = "#";   // concept 42: no part of speech
    records[42] = "4 #"; // concept 43
    records[43] = "4 #"; // concept 44
    // Of the eight tokens, 0 names no concept and 40 comes twice, which leaves six results. Of the
    // two hits on 40 the one without a member number wins over number 2, though its line comes
    // later.
    WriteRaw(dir, kDutch, {"Bank40#2r1 41#1r1 42r1", "bank40r1 43#3r1 44r1 45r1 0r1"}, records);
    WriteRaw(dir, kEnglish, {"x1r1"}, records);
    ConceptLib lib;
    lib.SetDirectory(dir.Path().c_str());
    ASSERT_EQ(lib.SelectLanguages(kDutch, kEnglish), ConceptLib::kSelected);

    ASSERT_EQ(lib.LookUp("bank"), 6);
    // Mode 0: without member number first, then by concept.
    EXPECT_EQ(Concepts(lib), (std::vector<int>{40, 42, 44, 45, 41, 43}));
    const int i40 = lib.FindConcept(40);
    EXPECT_STREQ(lib.GetTrigger(i40), "bank");
    EXPECT_EQ(lib.HasMemberNumber(i40), 0);
    EXPECT_EQ(lib.GetRef(lib.FindConcept(43))->GetMember(), 3);

    // Mode 1: the same first key, then no part of speech, 4 before 7, then concept.
    lib.SetSortMode(1);
    // 44 has part of speech 4 and so comes before 40 and 45 with 7. SetSortMode sorts the present
    // results again; no new look-up is needed.
    EXPECT_EQ(Concepts(lib), (std::vector<int>{42, 44, 40, 45, 41, 43}));
    lib.SetSortMode(0);
    EXPECT_EQ(Concepts(lib), (std::vector<int>{40, 42, 44, 45, 41, 43}));
}

// Sort keys use their whole 16-bit range: no difference of two keys may wrap.
TEST(ConceptLib, SortKeysOfTheWholeRange) {
    ScratchDir dir;
    // Index 32766 is concept 32767, the largest signed 16-bit number, so the list must be this
    // long.
    std::vector<std::string> records(32767, "7 #");
    records[0] = "32767 #"; // concept 1
    records[1] = "#";       // concept 2: no part of speech
    records[2] = "20000 #"; // concept 3
    records[32766] = "0 #"; // concept 32767
    WriteRaw(dir, kDutch, {"Kat1r1 32767#0r1", "kat1#32767r1 2r1 3r1 32767r1"}, records);
    WriteRaw(dir, kEnglish, {"x1r1"}, {"7 #"});
    ConceptLib lib;
    lib.SetDirectory(dir.Path().c_str());
    ASSERT_EQ(lib.SelectLanguages(kDutch, kEnglish), ConceptLib::kSelected);
    ASSERT_EQ(lib.LookUp("kat"), 4);
    // In 16 bits 32767 - (-5) = 32772 would wrap to -32764 and turn the order round.
    EXPECT_EQ(lib.GetRef(lib.FindConcept(1))->GetMember(), -5); // -5 wins over 32767
    EXPECT_EQ(lib.GetRef(lib.FindConcept(32767))->GetMember(), -5);
    EXPECT_EQ(Concepts(lib), (std::vector<int>{1, 2, 3, 32767}));
    lib.SetSortMode(1);
    // No part of speech comes before part of speech 0; then follow 20000 and 32767.
    EXPECT_EQ(Concepts(lib), (std::vector<int>{2, 32767, 3, 1}));
}

// Among hits of one concept with equal member numbers, the hit of the first line read wins, however many
// hits there are.
TEST(ConceptLib, ReductionKeepsTheFirstHitOfAConcept) {
    ScratchDir dir;
    std::vector<std::string> heads;
    // Each bit makes one letter a capital: mask 5 gives BaNk. With three separators that makes 48
    // spellings, which all fold equal to bank.
    for (int mask = 0; mask < 16; ++mask) {
        for (const char* sep : {"", "-", "."}) {
            std::string w = "bank";
            for (int i = 0; i < 4; ++i)
                if (mask & (1 << i)) w[i] = static_cast<char>(w[i] - 32);
            heads.push_back(w.substr(0, 2) + sep + w.substr(2));
        }
    }
    // The lines are written in this order, so the first spelling in it is the trigger to expect.
    std::sort(heads.begin(), heads.end(), [](const std::string& a, const std::string& b) {
        return FoldCompareExact(a.c_str(), b.c_str()) < 0;
    });
    std::vector<std::string> lines;
    // 48 lines with seven tokens give 336 hits, 48 for each concept and these with equal member
    // numbers. A sort that reorders equal hits would let a later spelling win.
    for (const std::string& h : heads) lines.push_back(h + "1r1 2r1 3#1r1 4r1 5#1r1 6r1 7r1");
    const std::vector<std::string> records(7, "7 #");
    WriteRaw(dir, kDutch, lines, records);
    WriteRaw(dir, kEnglish, {"x1r1"}, records);
    ConceptLib lib;
    lib.SetDirectory(dir.Path().c_str());
    ASSERT_EQ(lib.SelectLanguages(kDutch, kEnglish), ConceptLib::kSelected);
    ASSERT_EQ(lib.LookUp("bank"), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(std::string(lib.GetTrigger(i)), heads.front()) << lib.GetConcept(i);
}

TEST(ConceptLib, SourcePartSelectsTheLookedUpWord) {
    ScratchDir dir;
    // Concept 1's Dutch words: aap, aap, bank, bank, kat; the token of the second bank line names member 1.
    LexiconBuilder b;
    // Two info strings give a word two members, so the runs are aap at 0, Bank at 2 and kat at 4.
    // Member number 1 is a run counted from 0, hence the current index 2 below.
    b.Concept("7")
        .Word(kDutch, "aap", {"r1", "r2"})
        .Word(kDutch, "Bank", {"r1", "r2"}, 1)
        .Word(kDutch, "kat")
        .Word(kEnglish, "ape");
    b.Concept("7").Word(kDutch, "bankstel").Word(kEnglish, "couch");
    // Concept 3's record lists no line in Dutch: its part is empty and has no current member.
    b.Concept("7").Word(kEnglish, "void");
    WriteAll(dir, b.Get(), {kDutch, kEnglish});
    ConceptLib lib;
    lib.SetDirectory(dir.Path().c_str());
    ASSERT_EQ(lib.SelectLanguages(kDutch, kEnglish), ConceptLib::kSelected);

    ASSERT_EQ(lib.LookUp("bank"), 1);
    ConceptPart* part = lib.GetSourcePart(0);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(Words(part), (std::vector<std::string>{"aap", "aap", "Bank", "Bank", "kat"}));
    EXPECT_EQ(part->GetCurrent(), 2); // member number 1: the first member of the second run
    EXPECT_EQ(Words(lib.GetTargetPart(0)), (std::vector<std::string>{"ape"}));

    // Folding ignores the space, so this finds bankstel; the look-up of bank did not, as whole
    // words are compared.
    ASSERT_EQ(lib.LookUp("bank stel"), 1);
    part = lib.GetSourcePart(0);
    EXPECT_EQ(Words(part), (std::vector<std::string>{"bankstel"}));
    EXPECT_EQ(part->GetCurrent(), 0);

    // The English side looked up through the same library: concept 3 has no Dutch words.
    ASSERT_EQ(lib.SelectLanguages(kEnglish, kDutch), ConceptLib::kSelected);
    ASSERT_EQ(lib.LookUp("void"), 1);
    ConceptPart* empty = lib.GetTargetPart(0);
    // A record without lines for the language gives an empty part, not a null pointer.
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetCount(), 0);
    EXPECT_EQ(empty->GetCurrentMember(), nullptr);
}

// Files written elsewhere keep a blank between the head word and its first token: the blank belongs to
// the head word, so triggers, member words and neighbours keep it, and the looked-up word is found
// among the members by it.
TEST(ConceptLib, HeadWordsWithTheBlankBeforeTheFirstToken) {
    ScratchDir dir;
    const std::vector<std::string> dutch = {"bank 1r1h7 2r2h7", "bankje 1r3h7", "zee 2r1h7"};
    const std::vector<uint32_t> at = WordLinePositions(dutch);
    // Concept 1 names bankje before bank.
    WriteRaw(dir, kDutch, dutch,
             {"7 S* #" + std::to_string(at[1]) + " " + std::to_string(at[0]),
              "7 #" + std::to_string(at[0]) + " " + std::to_string(at[2])});
    const std::vector<std::string> english = {"bench 1r1h7", "shore 2r1h7"};
    const std::vector<uint32_t> en = WordLinePositions(english);
    WriteRaw(dir, kEnglish, english, {"7 #" + std::to_string(en[0]), "7 #" + std::to_string(en[1])});
    ConceptLib lib;
    lib.SetDirectory(dir.Path().c_str());
    ASSERT_EQ(lib.SelectLanguages(kDutch, kEnglish), ConceptLib::kSelected);
    lib.SetSortMode(1);

    for (const char* typed : {"bank", "BANK", "bank "}) {
        SCOPED_TRACE(typed);
        ASSERT_EQ(lib.LookUp(typed), 2);
        EXPECT_EQ(Concepts(lib), (std::vector<int>{1, 2}));
        EXPECT_STREQ(lib.GetTrigger(0), "bank ");
        ConceptPart* one = lib.GetSourcePart(0);
        ASSERT_NE(one, nullptr);
        EXPECT_EQ(Words(one), (std::vector<std::string>{"bankje ", "bank "}));
        ASSERT_NE(one->GetCurrentMember(), nullptr);
        EXPECT_EQ(one->GetCurrent(), 1);
        EXPECT_EQ(lib.MarkSynonyms(0), 0);
        EXPECT_EQ(Words(lib.GetSourcePart(1)), (std::vector<std::string>{"bank ", "zee "}));
        EXPECT_EQ(lib.GetSourcePart(1)->GetCurrent(), 0);
        EXPECT_EQ(Words(lib.GetTargetPart(1)), (std::vector<std::string>{"shore "}));
    }
    EXPECT_EQ(lib.LookUp("bankje"), 1);
    EXPECT_EQ(lib.GetSourcePart(0)->GetCurrent(), 0);

    char buffers[5][ConceptLib::kNeighbourSize];
    EXPECT_EQ(lib.NeighbourList("bankj", buffers, 2), 1);
    EXPECT_STREQ(buffers[0], "bank ");
    EXPECT_STREQ(buffers[1], "bankje ");
    EXPECT_STREQ(buffers[2], "zee ");
    EXPECT_STREQ(buffers[3], "");
}

TEST(ConceptLib, EmptySourcePartHasNoCurrentMember) {
    ScratchDir dir;
    // The Dutch line names concept 1, but its record lists no position and concept 2's none at all.
    WriteRaw(dir, kDutch, {"bank1r1 2r1 3r1"}, {"7 S1 #", "7", "7 S* #"});
    WriteRaw(dir, kEnglish, {"x1r1"}, {"7 #", "7 #", "7 #"});
    ConceptLib lib;
    lib.SetDirectory(dir.Path().c_str());
    ASSERT_EQ(lib.SelectLanguages(kDutch, kEnglish), ConceptLib::kSelected);
    // LookUp takes the concepts from the word's line, so all three are found, whatever their
    // records list.
    ASSERT_EQ(lib.LookUp("bank"), 3);

    // The part is built from the record, which has a '#' but no positions after it: the part
    // exists and is empty. Without the '#' there is no part at all.
    ConceptPart* part = lib.GetSourcePart(0);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->GetCount(), 0);
    EXPECT_EQ(part->GetCurrent(), -1);
    EXPECT_EQ(part->GetCurrentMember(), nullptr);
    EXPECT_EQ(lib.MarkSynonyms(0), -1);
    EXPECT_EQ(lib.GetSourcePart(1), nullptr); // no '#'
    EXPECT_EQ(lib.MarkSynonyms(1), 1);
    EXPECT_EQ(lib.MarkSynonyms(2), 0); // '*' needs no current member
}

TEST(ConceptLib, SelectLanguagesReusesAndReplacesReaders) {
    ScratchDir dir;
    WriteAll(dir, BankLexicon(), {kDutch, kEnglish, kGerman});
    ConceptLib lib;
    lib.SetDirectory(dir.Path().c_str());
    EXPECT_EQ(lib.HasLanguage(kDutch), 1);
    EXPECT_EQ(lib.HasLanguage(kFrench), 0);
    EXPECT_EQ(lib.HasLanguage(-1), 0);
    EXPECT_EQ(lib.HasLanguage(6), 0);

    // One missing side fails the whole call: not even Dutch is selected, though its file is there.
    EXPECT_EQ(lib.SelectLanguages(kDutch, kFrench), ConceptLib::kAbsent);
    EXPECT_EQ(lib.GetSourceLanguage(), -1);
    EXPECT_EQ(lib.LookUp("bank"), 0);

    ASSERT_EQ(lib.SelectLanguages(kDutch, kEnglish), ConceptLib::kSelected);
    EXPECT_EQ(lib.VersionsMatch(), 1);
    // A reader that stays keeps its current entry, which a reader opened anew has not: (-1, -1).
    Reader* dutch = lib.GetSourceReader();
    dutch->Find("zzz");
    const IndexEntry dutchEntry = dutch->GetEntry();
    ASSERT_GE(dutchEntry.line, 1);
    ASSERT_EQ(lib.LookUp("bank"), 2);
    ConceptPart* source = lib.GetSourcePart(0);
    // The grade marks this very object. A rebuilt part would be Ungraded, and an equal address
    // alone proves little, as freed memory can be given out again.
    source->GetMember(0)->SetGrade(77); // a kept part keeps it
    EXPECT_EQ(Words(lib.GetTargetPart(0)), (std::vector<std::string>{"bench", "bank"}));
    lib.GetTargetPart(0)->GetMember(0)->SetGrade(77);

    // Only the target changes: the source reader and the results stay, the target parts are rebuilt.
    dutch->Find("zzz");
    ASSERT_EQ(lib.SelectLanguages(kDutch, kGerman), ConceptLib::kSelected);
    EXPECT_EQ(lib.GetSourceReader(), dutch);
    EXPECT_EQ(lib.GetSourceReader()->GetEntry(), dutchEntry);
    EXPECT_EQ(lib.GetRefCount(), 2);
    EXPECT_EQ(lib.GetSourcePart(0), source);
    EXPECT_EQ(lib.GetSourcePart(0)->GetMember(0)->GetGrade(), 77);
    EXPECT_EQ(Words(lib.GetTargetPart(0)), (std::vector<std::string>{"Bank"}));
    EXPECT_EQ(lib.GetTargetPart(0)->GetMember(0)->GetGrade(), ConceptMember::Ungraded);
    EXPECT_EQ(lib.GetTargetLanguage(), kGerman);

    // Swapping reuses both readers and drops the results.
    ASSERT_EQ(lib.SelectLanguages(kDutch, kEnglish), ConceptLib::kSelected);
    Reader* english = lib.GetTargetReader();
    english->Find("zzz");
    const IndexEntry englishEntry = english->GetEntry();
    ASSERT_GE(englishEntry.line, 1);
    dutch->Find("zzz");
    ASSERT_EQ(lib.SelectLanguages(kEnglish, kDutch), ConceptLib::kSelected);
    EXPECT_EQ(lib.GetSourceReader(), english);
    EXPECT_EQ(lib.GetTargetReader(), dutch);
    EXPECT_EQ(lib.GetSourceReader()->GetEntry(), englishEntry);
    EXPECT_EQ(lib.GetTargetReader()->GetEntry(), dutchEntry);
    // The results came from Dutch lines and mean nothing for an English source.
    EXPECT_EQ(lib.GetRefCount(), 0);

    // One language on both sides: two readers on one file.
    ASSERT_EQ(lib.SelectLanguages(kGerman, kGerman), ConceptLib::kSelected);
    // A reader has one current entry, so a single object could not hold a place for each side.
    EXPECT_NE(lib.GetSourceReader(), lib.GetTargetReader());
    ASSERT_EQ(lib.LookUp("bank"), 2);
    EXPECT_EQ(Words(lib.GetTargetPart(lib.FindConcept(2))),
              (std::vector<std::string>{"Bank", "Geldinstitut"}));
}

// A database whose format level (offset 12) is above 2, or that fails to open, is refused and counts as
// absent from then on; the other side stays usable.
TEST(ConceptLib, SelectLanguagesRefusesHighFormatLevelsAndBadFiles) {
    ScratchDir dir;
    WriteAll(dir, BankLexicon(), {kDutch, kEnglish});
    // Level 3 is one above MaxFormatLevel. The French file below has the highest level still
    // accepted, and data version 9.
    WriteRaw(dir, kGerman, {"bank1r1"}, {"7 #0"}, Header(3));
    WriteRaw(dir, kFrench, {"banc1r1"}, {"7 #0"}, Header(2, 9));
    WriteBytes(dir.File("spanish.wdb"), "not a word database");

    ConceptLib lib;
    lib.SetDirectory(dir.Path().c_str());
    ASSERT_EQ(lib.SelectLanguages(kDutch, kEnglish), ConceptLib::kSelected);
    ASSERT_EQ(lib.LookUp("bank"), 2);

    EXPECT_EQ(lib.SelectLanguages(kDutch, kGerman), ConceptLib::kRefused);
    EXPECT_EQ(lib.GetTargetLanguage(), -1);
    EXPECT_EQ(lib.GetSourceLanguage(), kDutch);
    EXPECT_EQ(lib.HasLanguage(kGerman), 0);
    EXPECT_EQ(lib.SelectLanguages(kDutch, kGerman), ConceptLib::kAbsent);
    // With one side missing the look-up returns 0 before it clears anything, unlike a look-up that
    // finds no word.
    EXPECT_EQ(lib.LookUp("bank"), 0);
    EXPECT_EQ(lib.GetRefCount(), 2); // the earlier results are not touched
    EXPECT_EQ(lib.GetTargetPart(0), nullptr);

    EXPECT_EQ(lib.SelectLanguages(4, kDutch), ConceptLib::kRefused); // spanish.wdb is no database
    EXPECT_EQ(lib.HasLanguage(4), 0);

    // Level 2 is accepted whatever the header-format number; the data versions then differ.
    ASSERT_EQ(lib.SelectLanguages(kDutch, kFrench), ConceptLib::kSelected);
    EXPECT_EQ(lib.VersionsMatch(), 0);
    EXPECT_EQ(lib.GetTargetHeader()->GetDataVersion(), 9);

    // SetDirectory gathers the presence again.
    lib.SetDirectory(dir.Path().c_str());
    // Presence says just that the file is there; its format level is tested when it is opened.
    EXPECT_EQ(lib.HasLanguage(kGerman), 1);
}

// A word list whose Huffman block keeps bit positions: the reader would take its byte offsets for bit
// offsets and read lines from the wrong places (here a look-up that never ends). 82 bytes: no header;
// an "LpH" index of 12 bytes, one line per block, no block; a word list of two nodes and the data
// 18 00 in mode 0; the same index and block in mode 1 as the concept text.
TEST(ConceptLib, WordListNotInLineModeIsRefused) {
    const char* hex =
        "4c7048000c00000001000000416861211a13000800020000000000000000006200320001010b0018004c7048000c"
        "00000001000000416861211a13000800020000000000000001006200320001010b001800";
    std::string bytes;
    for (const char* p = hex; p[0] && p[1]; p += 2)
        bytes.push_back(static_cast<char>(std::stoi(std::string(p, 2), nullptr, 16)));
    ASSERT_EQ(bytes.size(), 82u);
    ScratchDir dir;
    WriteBytes(dir.File("dutch.wdb"), bytes);
    WriteAll(dir, BankLexicon(), {kEnglish});
    EXPECT_EQ(Reader(dir.File("dutch.wdb").c_str()).GetStream(), nullptr);
    Reader reader(nullptr);
    EXPECT_EQ(reader.Open(dir.File("dutch.wdb").c_str()), Reader::kBadWordText);

    ConceptLib lib;
    lib.SetDirectory(dir.Path().c_str());
    ASSERT_EQ(lib.SelectLanguages(kDutch, kEnglish), ConceptLib::kRefused);
    EXPECT_EQ(lib.HasLanguage(kDutch), 0);
    EXPECT_EQ(lib.LookUp("a"), 0);
}

TEST(ConceptLib, SetDirectoryAndLanguagePaths) {
    ConceptLib lib;
    EXPECT_STREQ(lib.LanguagePath(0), "dutch.wdb");
    // A slash is added unless the directory is empty or ends in '/', '\' or ':'. After "C:" none
    // may be added, since that would name the root instead of the drive's current directory.
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/qv", "/opt/qv/english.wdb"},
        {"/opt/qv/", "/opt/qv/english.wdb"},
        {"C:\\QV\\", "C:\\QV\\english.wdb"},
        {"C:", "C:english.wdb"},
        {"", "english.wdb"},
    };
    for (auto [directory, path] : cases) {
        lib.SetDirectory(directory);
        EXPECT_STREQ(lib.LanguagePath(kEnglish), path) << directory;
    }
    lib.SetDirectory(nullptr);
    EXPECT_STREQ(lib.LanguagePath(5), "italian.wdb");
    EXPECT_EQ(lib.LanguagePath(6), nullptr);
    EXPECT_EQ(ConceptLib::LanguageCount(), 6);
    EXPECT_EQ(ConceptLib::MaxFormatLevel(), 2);
}

namespace {

// A word list of count head words "aaaa", "aaab", ..., fifty to a concept.
Lexicon NumberedWords(int count) {
    LexiconBuilder b;
    for (int i = 0; i < count; ++i) {
        if (i % 50 == 0) b.Concept("7");
        std::string w;
        // Writes i in base 26 with the lowest digit first, and the reverse below puts it last: 27
        // becomes bbaa and then aabb. So the words are alphabetical in the order of i.
        for (int k = i, n = 0; n < 4; ++n, k /= 26) w += static_cast<char>('a' + k % 26);
        std::reverse(w.end() - 4, w.end());
        b.Word(kEnglish, w);
    }
    return b.Get();
}

struct Window {
    std::vector<std::string> words;
    int result;
};

// What the neighbour list must hold: the sorted head words around the first one not below word.
Window ExpectedWindow(const std::vector<std::string>& heads, const std::string& word, int n) {
    // A plain scan finds the first head word not below the typed one; past the end, the last one
    // stands in. The window starts n words before it, or at 0, and holds at most 2n + 1 words:
    // among 500 words with n = 15, index 100 gives 85 to 115 and result 15.
    size_t first = 0;
    while (first < heads.size() && FoldCompare(word.c_str(), heads[first].c_str()) > 0) ++first;
    first = std::min(first, heads.size() - 1);
    const size_t start = first > static_cast<size_t>(n) ? first - n : 0;
    Window w;
    for (size_t i = start; i < heads.size() && w.words.size() < static_cast<size_t>(2 * n + 1); ++i)
        w.words.push_back(heads[i].substr(0, 79));
    // The result is the number of window words below the typed word, and thus the index of the
    // first one that is not. If all are below, it is the last index: ten words and zzzz give 9.
    int below = 0;
    for (const std::string& h : w.words) below += FoldCompare(h.c_str(), word.c_str()) < 0;
    w.result = below == static_cast<int>(w.words.size()) ? below - 1 : below;
    return w;
}

} // namespace

TEST(ConceptLibNeighbours, WindowOf31WordsAroundTheTypedWord) {
    ScratchDir dir;
    // 31 words just fill the window and 32 exceed it by one. With one line to a block a full
    // window crosses 31 blocks, with 40 it can lie in a single one.
    for (int count : {1, 10, 16, 31, 32, 500}) {
        for (uint16_t s : {1, 3, 8, 40}) {
            SCOPED_TRACE(testing::Message() << count << " words, S " << s);
            Lexicon lexicon = NumberedWords(count);
            WdbOptions options;
            options.wordLinesPerBlock = s;
            WriteDatabase(lexicon, kEnglish, dir.File("english.wdb"), options);
            WriteDatabase(lexicon, kEnglish, dir.File("dutch.wdb"), options);
            std::vector<std::string> heads;
            for (const auto& c : lexicon.concepts)
                for (const auto& w : c.words[kEnglish]) heads.push_back(w.word);
            // The words are made of lower-case letters, so byte order equals their folded order.
            std::sort(heads.begin(), heads.end());

            ConceptLib lib;
            lib.SetDirectory(dir.Path().c_str());
            ASSERT_EQ(lib.SelectLanguages(kEnglish, kDutch), ConceptLib::kSelected);
            // The first probes lie before all words, behind them and, in capitals, on the first
            // one.
            std::vector<std::string> probes = {"", "a", "zzzz", "AAAA", heads.back(), heads.front()};
            for (size_t i = 0; i < heads.size(); i += 7) probes.push_back(heads[i]);
            // An added b falls between two neighbours: aaadb comes after aaad and before aaae.
            for (size_t i = 3; i < heads.size(); i += 11) probes.push_back(heads[i] + "b");
            for (const std::string& probe : probes) {
                char buffers[31][ConceptLib::kNeighbourSize];
                // Filled with x, a buffer that NeighbourList leaves unwritten cannot pass for an
                // empty string.
                std::memset(buffers, 'x', sizeof buffers);
                const int16_t result = lib.NeighbourList(probe.c_str(), buffers, 15);
                const Window expected = ExpectedWindow(heads, probe, 15);
                EXPECT_EQ(result, expected.result) << probe;
                for (int b = 0; b < 31; ++b) {
                    const std::string want =
                        b < static_cast<int>(expected.words.size()) ? expected.words[b] : "";
                    EXPECT_EQ(std::string(buffers[b]), want) << probe << " buffer " << b;
                }
            }
        }
    }
}

// Every head word of a generated database, a beginning of it and a word just after it: the window and
// the index against those of a scan of the decoded word list, with the lines per block the writer
// chooses and with others, also after the head words are kept.
TEST(ConceptLibNeighbours, EveryWordOfAGeneratedDatabaseAgainstALinearScan) {
    ScratchDir dir;
    LexGenOptions gen;
    gen.concepts = 1500;
    gen.wordsPerLanguage = 3000;
    gen.languages = 2;
    gen.seed = 41;
    LexiconParser parser;
    ASSERT_TRUE(parser.ParseText(SyntheticLexicon(gen), "gen.lex")) << parser.Error();
    for (uint16_t s : {uint16_t(0), uint16_t(1), uint16_t(37)}) {
        SCOPED_TRACE(testing::Message() << "S " << s);
        WdbOptions options;
        options.wordLinesPerBlock = s;
        WriteDatabase(parser.Result(), kDutch, dir.File("dutch.wdb"), options);
        WriteDatabase(parser.Result(), kEnglish, dir.File("english.wdb"), options);
        ConceptLib lib;
        lib.SetDirectory(dir.Path().c_str());
        ASSERT_EQ(lib.SelectLanguages(kDutch, kEnglish), ConceptLib::kSelected);
        std::ostringstream text;
        lib.GetSourceReader()->DumpWordList(text);
        std::vector<std::string> heads;
        std::istringstream in(text.str());
        for (std::string line; std::getline(in, line);)
            heads.push_back(line.substr(0, line.find_first_of("0123456789")));
        ASSERT_GT(heads.size(), 1000u);
        for (int round = 0; round < 2; ++round) {
            for (const std::string& head : heads) {
                for (const std::string& probe : {head, head.substr(0, (head.size() + 1) / 2), head + "~z"}) {
                    char buffers[31][ConceptLib::kNeighbourSize];
                    const int16_t result = lib.NeighbourList(probe.c_str(), buffers, 15);
                    const Window expected = ExpectedWindow(heads, probe, 15);
                    ASSERT_EQ(result, expected.result) << probe;
                    for (int b = 0; b < 31; ++b) {
                        const std::string want =
                            b < static_cast<int>(expected.words.size()) ? expected.words[b] : "";
                        ASSERT_EQ(std::string(buffers[b]), want) << probe << " buffer " << b;
                    }
                }
            }
        }
    }
}

TEST(ConceptLibNeighbours, LongHeadWordsAreCutAndSmallWindows) {
    ScratchDir dir;
    const std::string longWord(100, 'q');
    LexiconBuilder b;
    b.Concept("7").Word(kEnglish, "apple").Word(kEnglish, longWord).Word(kEnglish, "zebra");
    WriteAll(dir, b.Get(), {kEnglish});
    ConceptLib lib;
    char buffers[5][ConceptLib::kNeighbourSize];
    EXPECT_EQ(lib.NeighbourList("q", buffers, 2), -1); // no source reader
    lib.SetDirectory(dir.Path().c_str());
    ASSERT_EQ(lib.SelectLanguages(kEnglish, kEnglish), ConceptLib::kSelected);

    // All three words fit in the window of five. The long one, cut to 79 characters and a NUL, has
    // index 1 as the first word not below q; the unused buffers become empty.
    EXPECT_EQ(lib.NeighbourList("q", buffers, 2), 1);
    EXPECT_STREQ(buffers[0], "apple");
    EXPECT_EQ(std::string(buffers[1]), longWord.substr(0, 79));
    EXPECT_STREQ(buffers[2], "zebra");
    EXPECT_STREQ(buffers[3], "");
    // With n = 0 the window is one word. The typed zz is behind every word, so the last one is
    // given, with index 0.
    EXPECT_EQ(lib.NeighbourList("zz", buffers, 0), 0);
    EXPECT_STREQ(buffers[0], "zebra");
}

// Look-ups and the found lines against a scan of the decoded word list.
TEST(ConceptLib, LookUpAgreesWithLinearScan) {
    ScratchDir dir;
    std::mt19937 rng(7);
    LexiconBuilder b;
    // bank, Bank and b-ank fold equal, so one look-up can meet several lines and several hits on
    // one concept.
    const char* stems[] = {"bank", "Bank", "b-ank", "bar", "baron", "Baron", "zee", "\x82t\x82", "ete"};
    for (int c = 0; c < 300; ++c) {
        b.Concept(std::to_string(1 + c % 10));
        std::set<std::string> used;
        for (int k = 1 + rng() % 4; k > 0; --k) {
            std::string w = stems[rng() % 9];
            if (rng() % 2) w += std::string(1, static_cast<char>('a' + rng() % 5));
            if (used.insert(w).second)
                b.Word(kDutch, w, {"r1"}, rng() % 5 == 0 ? static_cast<int>(rng() % 3) : -1);
        }
    }
    const Lexicon& lexicon = b.Get();
    for (uint16_t s : {2, 16}) {
        WdbOptions options;
        options.wordLinesPerBlock = s;
        WriteDatabase(lexicon, kDutch, dir.File("dutch.wdb"), options);
        // The target side needs some file to open; its parts are not asked for in this test.
        WriteDatabase(lexicon, kDutch, dir.File("english.wdb"), options);
        ConceptLib lib;
        lib.SetDirectory(dir.Path().c_str());
        ASSERT_EQ(lib.SelectLanguages(kDutch, kEnglish), ConceptLib::kSelected);

        // Expected: for each concept, the first hit of its tokens on lines folding equal to the word,
        // the smallest member number winning (none counting as -5).
        for (const char* word : {"bank", "BANKA", "bar", "baronb", "zee", "ete", "eteb", "nothing", "ba"}) {
            std::map<int, std::pair<int, std::string>> expected;
            for (int c = 0; c < static_cast<int>(lexicon.concepts.size()); ++c) {
                for (const LexiconWord& w : lexicon.concepts[c].words[kDutch]) {
                    if (FoldCompare(word, w.word.c_str()) != 0) continue;
                    // -5 stands for no member number, as in ConceptRef, and being below 0 it wins
                    // over each real one.
                    const int member = w.memberNumber >= 0 ? w.memberNumber : -5;
                    auto it = expected.find(c + 1);
                    // At equal numbers the spelling that sorts first wins, because its line is
                    // read first.
                    if (it == expected.end() || member < it->second.first ||
                        (member == it->second.first &&
                         FoldCompareExact(w.word.c_str(), it->second.second.c_str()) < 0))
                        expected[c + 1] = {member, w.word};
                }
            }
            ASSERT_EQ(lib.LookUp(word), static_cast<int>(expected.size())) << word;
            for (int i = 0; i < lib.GetRefCount(); ++i) {
                auto it = expected.find(lib.GetConcept(i));
                ASSERT_NE(it, expected.end()) << word;
                EXPECT_EQ(lib.GetRef(i)->GetMember(), it->second.first) << word;
                EXPECT_EQ(std::string(lib.GetTrigger(i)), it->second.second) << word;
                ConceptPart* part = lib.GetSourcePart(i);
                ASSERT_NE(part, nullptr);
                ASSERT_NE(part->GetCurrentMember(), nullptr);
                // Without a member number the current member is found by word and must be the
                // trigger itself; a number picks a run of the part, which can hold another word.
                if (it->second.first < 0) {
                    EXPECT_EQ(std::string(part->GetCurrentMember()->GetWord()), it->second.second);
                }
            }
            for (int i = 1; i < lib.GetRefCount(); ++i) {
                const ConceptRef* a = lib.GetRef(i - 1);
                const ConceptRef* z = lib.GetRef(i);
                EXPECT_LE(a->GetMember() != -5, z->GetMember() != -5);
                if ((a->GetMember() != -5) == (z->GetMember() != -5)) {
                    // Strictly rising concepts also prove that none comes twice within the group.
                    EXPECT_LT(a->GetConcept(), z->GetConcept());
                }
            }
        }
    }
}

// The parts of look-ups on generated databases against parts made member by member from what the texts
// say, after what the result lists do with them (the source part's current member, tags from
// classifying the target part, grades from ranking the source part, synonym flags, display order):
// field by field, in order, the same.
TEST(ConceptLib, PartsOfLookUpsActAsPartsMadeFromTheirTexts) {
    ScratchDir dir;
    LexGenOptions gen;
    gen.concepts = 900;
    gen.wordsPerLanguage = 3000;
    gen.languages = 2;
    gen.seed = 5;
    Lexicon lexicon;
    std::vector<WdbStats> stats;
    std::string error;
    ASSERT_TRUE(BuildSyntheticDatabases(gen, dir.Path(), lexicon, stats, error)) << error;
    ConceptLib lib;
    lib.SetDirectory(dir.Path().c_str());
    ASSERT_EQ(lib.SelectLanguages(kDutch, kEnglish), ConceptLib::kSelected);
    lib.SetSortMode(1);
    Reader plainSource(dir.File("dutch.wdb").c_str());
    Reader plainTarget(dir.File("english.wdb").c_str());
    auto made = [](const ConceptFromTexts& texts) {
        auto part = std::make_unique<ConceptPart>(1);
        for (const auto& [word, info] : texts.members)
            part->Append(new ConceptMember(word.c_str(), info.c_str()));
        return part;
    };
    auto fields = [](const ConceptPart& part) {
        std::vector<std::vector<std::string>> all;
        for (const ConceptMember* m = part.GetFirst(); m; m = m->GetNext()) all.push_back(Fields(*m));
        return all;
    };

    int compared = 0;
    for (size_t c = 0; c < lexicon.concepts.size(); c += 3) {
        for (const LexiconWord& w : lexicon.concepts[c].words[kDutch]) {
            const int n = lib.LookUp(w.word.c_str());
            ASSERT_GT(n, 0) << w.word;
            for (int r = 0; r < n; ++r) {
                const int16_t number = lib.GetConcept(r);
                SCOPED_TRACE(testing::Message() << w.word << ", concept " << number);
                ConceptPart* source = lib.GetSourcePart(r);
                ConceptPart* target = lib.GetTargetPart(r);
                const ConceptFromTexts sourceTexts = FromTexts(plainSource, number);
                const ConceptFromTexts targetTexts = FromTexts(plainTarget, number);
                ASSERT_EQ(source != nullptr, sourceTexts.found);
                ASSERT_EQ(target != nullptr, targetTexts.found);
                if (!source || !target) continue;
                std::unique_ptr<ConceptPart> sourceMade = made(sourceTexts);
                std::unique_ptr<ConceptPart> targetMade = made(targetTexts);
                if (lib.GetRef(r)->GetMember() < 0)
                    sourceMade->SelectByWord(lib.GetTrigger(r));
                else
                    sourceMade->SelectByNumber(lib.GetRef(r)->GetMember());
                sourceMade->SetCurrent(sourceMade->GetMatched());
                ASSERT_EQ(source->GetCurrent(), sourceMade->GetCurrent());
                if (source->GetCurrent() < 0) continue;

                target->Classify(*source, 0);
                targetMade->Classify(*sourceMade, 0);
                source->Rank(*target);
                sourceMade->Rank(*targetMade);
                const int16_t marked = lib.MarkSynonyms(r);
                if (const char* rings = lib.GetRefToken(r, 'S')) {
                    EXPECT_EQ(sourceMade->MarkSynonyms(SynRings(rings, ';')), marked);
                }
                sNumbers order, orderMade;
                EXPECT_EQ(source->Order(order), sourceMade->Order(orderMade));
                ASSERT_EQ(order.Count(), orderMade.Count());
                for (int i = 0; i < order.Count(); ++i) EXPECT_EQ(order[i], orderMade[i]) << i;
                EXPECT_EQ(fields(*source), fields(*sourceMade));
                EXPECT_EQ(fields(*target), fields(*targetMade));
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 0);
}

// Concept records in one large group (all records in the block that opens the concept text): a look-up
// that loads every result's attributes reads each record once, walking the group in order, instead of
// skipping the group's lines from its start for every record.
TEST(ConceptLib, LookUpInOneLargeConceptGroupReadsLinearly) {
    ScratchDir dir;
    constexpr int kConcepts = 3000;
    LexiconBuilder b;
    for (int c = 1; c <= kConcepts; ++c) {
        b.Concept(c % 3 == 0 ? "4" : "7").Word(kDutch, "gedeeld", {"r1"}).Word(kEnglish, "shared", {"r1"});
    }
    WdbOptions options;
    options.conceptLinesPerBlock = kConcepts;
    WriteDatabase(b.Get(), kDutch, dir.File("dutch.wdb"), options);
    WriteDatabase(b.Get(), kEnglish, dir.File("english.wdb"), options);
    ConceptLib lib;
    lib.SetDirectory(dir.Path().c_str());
    ASSERT_EQ(lib.SelectLanguages(kDutch, kEnglish), ConceptLib::kSelected);
    ASSERT_EQ(lib.GetSourceReader()->GetConceptIndex().LinesPerBlock(), kConcepts);
    lib.SetSortMode(1);

    const int64_t before = lib.GetSourceReader()->LinesDecoded();
    ASSERT_EQ(lib.LookUp("gedeeld"), kConcepts);
    const int64_t lines = lib.GetSourceReader()->LinesDecoded() - before;
    EXPECT_LE(lines, 2 * kConcepts) << "lines decoded for " << kConcepts << " records";
    // Verbs (4) first, then nouns (7), each by concept number.
    for (int i = 0; i < kConcepts; ++i) {
        const int expected =
            i < kConcepts / 3 ? 3 * (i + 1) : (i - kConcepts / 3) / 2 * 3 + 1 + (i - kConcepts / 3) % 2;
        ASSERT_EQ(lib.GetConcept(i), expected) << i;
        EXPECT_EQ(lib.GetRefAttributes(i).NumberOf('h'), expected % 3 == 0 ? 4 : 7) << i;
    }
    ASSERT_NE(lib.GetTargetPart(kConcepts - 1), nullptr);
    EXPECT_EQ(Words(lib.GetTargetPart(kConcepts - 1)), (std::vector<std::string>{"shared"}));
}

// Damaged databases (bytes changed anywhere) are refused or read without reading past what they hold:
// every look-up, part and neighbour list on them ends, whatever it finds.
TEST(ConceptLib, DamagedDatabasesAreReadSafely) {
    ScratchDir dir;
    WriteAll(dir, BankLexicon(), {kEnglish});
    std::string good;
    {
        std::ifstream in(dir.File("english.wdb"), std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_FALSE(good.empty());
    std::mt19937 rng(3);
    int opened = 0;
    for (int round = 0; round < 400; ++round) {
        std::string bad = good;
        // The rounds take turns at changing one to four bytes; a drawn value can equal the old
        // one.
        for (int k = 1 + round % 4; k > 0; --k) bad[rng() % bad.size()] = static_cast<char>(rng());
        WriteBytes(dir.File("dutch.wdb"), bad);
        ConceptLib lib;
        lib.SetDirectory(dir.Path().c_str());
        if (lib.SelectLanguages(kDutch, kEnglish) != ConceptLib::kSelected) continue;
        ++opened;
        lib.SetSortMode(1);
        for (const char* word : {"bank", "bench", "a", "zzz"}) {
            const int n = lib.LookUp(word);
            for (int i = 0; i < n; ++i) {
                lib.GetSourcePart(i);
                lib.GetTargetPart(i);
                lib.MarkSynonyms(i);
            }
            char buffers[31][ConceptLib::kNeighbourSize];
            const int16_t at = lib.NeighbourList(word, buffers, 15);
            // Negative results pass as well; the upper bound keeps the result within the 31
            // buffers.
            EXPECT_LT(at, 31);
            // Each buffer must hold a NUL within its size, also when the file yields fewer words
            // than the window takes.
            for (auto& b : buffers) EXPECT_LT(std::strlen(b), 80u);
        }
        // -1, 0, 4 and 5 lie outside the lexicon's three concepts. The caller owns the part, so it
        // goes straight into a unique_ptr.
        for (int c = -1; c < 6; ++c) {
            std::unique_ptr<ConceptPart> part(
                lib.GetSourceReader()->BuildConceptPart(static_cast<int16_t>(c)));
        }
    }
    // If each round were refused, the loops above would test nothing and still pass.
    EXPECT_GT(opened, 0);
}
