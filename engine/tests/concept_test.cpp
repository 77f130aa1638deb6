#include "engine/concept.h"

#include "engine/synrings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A part of members given as (word, member info).
std::unique_ptr<ConceptPart> MakePart(const std::vector<std::pair<std::string, std::string>>& members) {
    auto part = std::make_unique<ConceptPart>(1);
    for (const auto& [word, info] : members) part->Append(new ConceptMember(word.c_str(), info.c_str()));
    return part;
}

std::string Tags(const ConceptPart& part) {
    std::string tags;
    for (const ConceptMember* m = part.GetFirst(); m; m = m->GetNext())
        tags += m->GetTag() ? m->GetTag() : '0';
    return tags;
}

std::vector<int> Grades(const ConceptPart& part) {
    std::vector<int> grades;
    for (const ConceptMember* m = part.GetFirst(); m; m = m->GetNext()) grades.push_back(m->GetGrade());
    return grades;
}

std::string Flags(const ConceptPart& part) {
    std::string flags;
    for (const ConceptMember* m = part.GetFirst(); m; m = m->GetNext()) flags += m->IsSynonym() ? '1' : '0';
    return flags;
}

std::vector<int> Values(const sNumbers& numbers) {
    std::vector<int> values;
    for (int i = 0; i < numbers.Count(); ++i) values.push_back(numbers[i]);
    return values;
}

} // namespace

// Text before the first 'r' is skipped, and without an 'r' nothing is read. The codes after it are
// split at '/'; a trailing b makes a b-code, no suffix an a-code, so 12/13b/14 gives a12b13a14,
// and a code without digits is dropped. In these cases 'h' starts the attributes and 'm' the
// morphology, which runs to the end as it stands: in r2mNrb the later r and b are plain text.
TEST(ConceptMember, SetSplitsTheMemberInfo) {
    struct Case {
        const char* info;
        const char* senses;
        const char* attributes;
        const char* morphology;
    } cases[] = {
        {"r12/13b/14h7m45", "a12b13a14", "h7", "45"},
        {"r12/13b/14h7", "a12b13a14", "h7", ""},
        {"40#2r1/3bh7g4mN12,x3", "a1b3", "h7g4", "N12,x3"},
        {"kr5", "a5", "", ""},
        {"r", "", "", ""},
        {"rh7", "", "h7", ""},
        {"rb/3b", "b3", "", ""},
        {"r2mNrb", "a2", "", "Nrb"},
        {"h7g4", "", "", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        ConceptMember m("bank", c.info);
        EXPECT_STREQ(m.GetWord(), "bank") << c.info;
        EXPECT_STREQ(m.GetText(1), c.senses) << c.info;
        EXPECT_STREQ(m.GetText(2), c.attributes) << c.info;
        EXPECT_STREQ(m.GetText(3), c.morphology) << c.info;
        // GetText(3) gives an empty string for a missing morphology, GetMorphology a null pointer.
        EXPECT_EQ(m.GetMorphology() != nullptr, *c.morphology != 0) << c.info;
    }
    ConceptMember empty;
    EXPECT_EQ(empty.GetText(0), nullptr);
    EXPECT_EQ(empty.GetMorphology(), nullptr);
    EXPECT_EQ(empty.GetTag(), 0);
    EXPECT_EQ(empty.GetGrade(), ConceptMember::Ungraded);

    // The space makes it a multi-word. The codes are a3 and b7, so the smallest is 3 and "1,7"
    // shares the b-code 7; the 5 belongs to w and is no sense code.
    ConceptMember m("ice cream", "r3/7bh7v2w5");
    EXPECT_EQ(m.GetText(4), nullptr);
    EXPECT_EQ(m.IsMultiWord(), 1);
    EXPECT_EQ(m.GetVNumber(), 2);
    EXPECT_EQ(m.GetWNumber(), 5);
    EXPECT_EQ(m.GetSenseCodes().MinNumber(), 3);
    EXPECT_EQ(m.HasSenseCodeUpTo(2), 0);
    EXPECT_EQ(m.HasSenseCodeUpTo(3), 1);
    EXPECT_EQ(m.SharesSenseCode(sNumbers("1,7")), 1);
    EXPECT_EQ(m.SharesSenseCode(sNumbers("1,5")), 0);
    m.Set("ice", "r1");
    EXPECT_EQ(m.IsMultiWord(), 0);
    EXPECT_EQ(m.GetVNumber(), -1);
}

namespace {

// What a member reads, field by field.
std::vector<std::string> Fields(const ConceptMember& m) {
    auto text = [](const char* t) { return t ? std::string(t) : std::string("(null)"); };
    return {text(m.GetText(0)),
            text(m.GetText(1)),
            text(m.GetText(2)),
            text(m.GetText(3)),
            text(m.GetMorphology()),
            m.GetSenseCodes().GetText(),
            m.GetAttributes().GetText(),
            std::to_string(m.GetTag()) + "/" + std::to_string(m.GetGrade()) + "/" +
                std::to_string(m.IsSynonym())};
}

const std::vector<std::pair<std::string, std::string>> kMemberTexts = {
    {"bank", "r12/13b/14h7m45"},
    {"zitbank", "40#2r1/3bh7g4mN12,x3"},
    {"", "r1"},
    {"ice cream", ""},
    {"h7g4", "h7g4"},
    {"a word of more than forty bytes, with blanks", "r1/2/3/4/5/6/7/8/9/10bh7g2v3w4mN123,x45,y678"},
    {"x", "rb/3b"},
};

std::string PackAll(const std::vector<std::pair<std::string, std::string>>& members) {
    std::string packed;
    for (const auto& [word, info] : members) ConceptMember::Pack(word, info, packed);
    return packed;
}

} // namespace

// Members made together from packed texts read as members made one by one from the same word and
// member info, in order, also when both kinds stand in one part.
TEST(ConceptPart, PackedMembersReadAsMembersMadeFromTheirTexts) {
    const std::string packed = PackAll(kMemberTexts);
    ConceptPart part(5);
    part.AppendPacked(packed, static_cast<int>(kMemberTexts.size()));
    part.Append(new ConceptMember("between", "r2h4"));
    part.AppendPacked(packed, static_cast<int>(kMemberTexts.size()));
    std::vector<std::pair<std::string, std::string>> expected = kMemberTexts;
    expected.emplace_back("between", "r2h4");
    expected.insert(expected.end(), kMemberTexts.begin(), kMemberTexts.end());

    ASSERT_EQ(part.GetCount(), static_cast<int>(expected.size()));
    int i = 0;
    for (const ConceptMember* m = part.GetFirst(); m; m = m->GetNext(), ++i) {
        const ConceptMember one(expected[i].first.c_str(), expected[i].second.c_str());
        EXPECT_EQ(Fields(*m), Fields(one)) << i;
        EXPECT_EQ(part.GetMember(i), m);
    }
    EXPECT_EQ(i, part.GetCount());
    EXPECT_EQ(part.GetMember(i), nullptr);
}

// A member that Remove hands back stays whole after its part is gone, and is deleted like any other
// (under the sanitizers a wrong free or a read of freed storage fails the run); its texts can be set
// anew.
TEST(ConceptPart, RemovedPackedMembersOutliveTheirPart) {
    std::unique_ptr<ConceptMember> second, last;
    {
        ConceptPart part(5);
        part.AppendPacked(PackAll(kMemberTexts), static_cast<int>(kMemberTexts.size()));
        second.reset(part.GetMember(1));
        part.Remove(second.get());
        last.reset(part.GetMember(part.GetCount() - 1));
        part.Remove(last.get());
        EXPECT_EQ(part.GetCount(), static_cast<int>(kMemberTexts.size()) - 2);
    }
    EXPECT_EQ(Fields(*second),
              Fields(ConceptMember(kMemberTexts[1].first.c_str(), kMemberTexts[1].second.c_str())));
    EXPECT_EQ(second->GetNext(), nullptr);
    last->Set("new", "r9h7");
    EXPECT_EQ(Fields(*last), Fields(ConceptMember("new", "r9h7")));
    second.reset();
    last.reset();

    // Every member of a block removed and deleted before the part goes.
    auto part = std::make_unique<ConceptPart>(6);
    part->AppendPacked(PackAll(kMemberTexts), 2);
    for (ConceptMember* m; (m = part->GetFirst()) != nullptr;) {
        part->Remove(m);
        delete m;
    }
    EXPECT_EQ(part->GetCount(), 0);
}

// Only members whose four texts the bytes hold whole are made, never more than asked for.
TEST(ConceptPart, PackedTextsCutShortMakeOnlyWholeMembers) {
    const std::string packed = PackAll(kMemberTexts);
    std::string firstTwo;
    ConceptMember::Pack(kMemberTexts[0].first, kMemberTexts[0].second, firstTwo);
    ConceptMember::Pack(kMemberTexts[1].first, kMemberTexts[1].second, firstTwo);
    struct Case {
        std::string bytes;
        int count;
        int made;
    };
    const Case cases[] = {
        {packed, 3, 3},
        {packed, 100, static_cast<int>(kMemberTexts.size())},
        {firstTwo + std::string("cut\0a1\0h7", 9), 3, 2},
        {firstTwo.substr(0, firstTwo.size() - 1), 2, 1},
        {packed, 0, 0},
        {packed, -4, 0},
        {"", 1, 0},
    };
    for (const Case& c : cases) {
        ConceptPart part(1);
        part.AppendPacked(c.bytes, c.count);
        ASSERT_EQ(part.GetCount(), c.made) << c.count;
        for (int i = 0; i < c.made; ++i)
            EXPECT_EQ(Fields(*part.GetMember(i)),
                      Fields(ConceptMember(kMemberTexts[i].first.c_str(), kMemberTexts[i].second.c_str())));
    }
}

// Number n is a run of equal words counted from 0, and the match is its first member: the runs
// start at 0, 2 and 4, so 1 gives index 2. Numbers below 0 go to the first run, and those past the
// end stay at the last.
TEST(ConceptPart, SelectByNumberCountsRunsOfEqualWords) {
    auto part = MakePart({{"A", "r1"}, {"A", "r2"}, {"B", "r1"}, {"B", "r3"}, {"C", "r1"}});
    const std::pair<int, int> cases[] = {{0, 0}, {-3, 0}, {1, 2}, {2, 4}, {5, 4}};
    for (auto [n, index] : cases) {
        part->SelectByNumber(static_cast<int16_t>(n));
        EXPECT_EQ(part->GetMatched(), index) << n;
    }
    ConceptPart empty(3);
    empty.SelectByNumber(1);
    EXPECT_EQ(empty.GetMatched(), -1);
}

// Members made without texts read as the word "" in both selections.
TEST(ConceptPart, SelectionsOverMembersWithoutTexts) {
    auto part = MakePart({{"A", "r1"}});
    part->Append(new ConceptMember());
    part->Append(new ConceptMember());
    part->Append(new ConceptMember("B", "r1"));
    part->SelectByNumber(1);
    EXPECT_EQ(part->GetMatched(), 1);
    part->SelectByNumber(2);
    EXPECT_EQ(part->GetMatched(), 3);
    part->SelectByWord("B");
    EXPECT_EQ(part->GetMatched(), 3);
    part->SelectByWord("");
    EXPECT_EQ(part->GetMatched(), 1);
    part->SelectByWord(nullptr);
    EXPECT_EQ(part->GetMatched(), 0);
}

// The member count is 16-bit: a part keeps 32767 members and deletes any further one it is given.
TEST(ConceptPart, AppendStopsAtTheLargestCount) {
    ConceptPart part(1);
    for (int i = 0; i < 32767; ++i) part.Append(new ConceptMember("w", "r1"));
    part.Append(new ConceptMember("extra", "r1"));
    EXPECT_EQ(part.GetCount(), 32767);
    EXPECT_STREQ(part.GetMember(32766)->GetWord(), "w");
    EXPECT_EQ(part.GetMember(32766)->GetNext(), nullptr);

    // Packed members likewise: the first 32767 are made, further ones are not.
    std::string packed;
    for (int i = 0; i < 40000; ++i) ConceptMember::Pack(i < 32760 ? "p" : "q", "r1", packed);
    ConceptPart two(2);
    two.Append(new ConceptMember("w", "r1"));
    two.AppendPacked(packed, 40000);
    two.AppendPacked(packed, 1);
    two.Append(new ConceptMember("extra", "r1"));
    EXPECT_EQ(two.GetCount(), 32767);
    EXPECT_STREQ(two.GetMember(32759)->GetWord(), "p");
    EXPECT_STREQ(two.GetMember(32766)->GetWord(), "q");
    EXPECT_EQ(two.GetMember(32766)->GetNext(), nullptr);
}

TEST(ConceptPart, SelectByWordExactThenContainedThenFolded) {
    // The literal is split because \xE1 followed by e would be read as one longer hex escape.
    auto part = MakePart({{"Bankkonto", "r1"},
                          {"bank", "r1"},
                          {"Stra\xE1"
                           "e",
                           "r1"},
                          {"Ufer", "r1"}});
    const std::pair<const char*, int> cases[] = {{"bank", 1},    {"konto", 0}, {"Ufer", 3},
                                                 {"strasse", 2}, {"ufer", 3},  {"nothing", 0}};
    // Each stage goes through the whole part before the next one starts: "bank" finds index 1
    // exactly, though folded it also lies in Bankkonto at 0. Byte E1 folds to ss, and a text found
    // nowhere gives index 0.
    for (auto [text, index] : cases) {
        part->SelectByWord(text);
        EXPECT_EQ(part->GetMatched(), index) << text;
    }
}

// A word far beyond any fixed buffer is folded whole; an empty part matches index 0, which names no
// member, so it never gets a current member.
TEST(ConceptPart, SelectByWordOnLongWordsAndOnAnEmptyPart) {
    // Each E1 byte becomes two letters, so the 2004 bytes fold to 4004, and 3000 times s followed
    // by tail still lies inside.
    const std::string longWord = std::string(2000, '\xE1') + "Tail";
    auto part = MakePart({{"short", "r1"}, {longWord, "r1"}});
    part->SelectByWord("sstail");
    EXPECT_EQ(part->GetMatched(), 1);
    part->SelectByWord((std::string(3000, 's') + "tail").c_str());
    EXPECT_EQ(part->GetMatched(), 1);

    ConceptPart empty(4);
    empty.SelectByWord("bank");
    EXPECT_EQ(empty.GetMatched(), 0);
    empty.SetCurrent(empty.GetMatched());
    EXPECT_EQ(empty.GetCurrent(), -1);
    EXPECT_EQ(empty.GetCurrentMember(), nullptr);
    empty.SetCurrent(0);
    EXPECT_EQ(empty.GetCurrentMember(), nullptr);
    EXPECT_EQ(empty.IsCurrentMultiWord(), 0);
    EXPECT_EQ(empty.MarkSynonyms(SynRings("1", ';')), -1);
}

// The reference holds a1, a3 and b5. A member with 1 as an a-code gets 'a', with 1 as a b-code
// 'b'. The codes 3/9 start with the reference's other a-code and give 'b' too, while 5, a b-code
// in the reference, leaves its member at 'c'.
TEST(ConceptPart, ClassifyAgainstTheReferenceMember) {
    auto reference = MakePart({{"bank", "r1/3/5bh7"}, {"none", "r"}});
    auto part = MakePart({{"a", "r1h7"},
                          {"b", "r4/1b"},
                          {"own first primary", "r3/9"},
                          {"own first secondary", "r5"},
                          {"c", "r8"},
                          {"no codes", "rh7"}});
    reference->SetCurrent(0);
    part->Classify(*reference, -1);
    EXPECT_EQ(Tags(*part), "abbccc");

    reference->SetCurrent(1); // no sense codes: every member 'c'
    part->Classify(*reference, -1);
    EXPECT_EQ(Tags(*part), "cccccc");

    reference->SetCurrent(-1); // no reference member: nothing changes
    part->Classify(*reference, -1);
    EXPECT_EQ(Tags(*part), "cccccc");
}

TEST(ConceptPart, RefineTagsByPartOfSpeech) {
    auto reference = MakePart({{"run", "r1h4"}});
    reference->SetCurrent(0);

    // Every 'a' and 'b' member disagrees: mode 0 changes nothing, mode 1 demotes them all.
    auto part = MakePart({{"race", "r1h7"}, {"runner", "r1bh7"}, {"x", "r2h4"}});
    part->Classify(*reference, 0);
    EXPECT_EQ(Tags(*part), "abc");
    part->Classify(*reference, 1);
    EXPECT_EQ(Tags(*part), "ccc");

    // One agrees: the disagreeing 'a' goes to 'c'; with no 'a' left, the 'b' members become 'a'.
    auto mixed = MakePart({{"race", "r1h7"}, {"run", "r1bh4"}, {"go", "r1b"}, {"y", "r2h7"}});
    // The member race is demoted for its h7. The member go has no h and so does not disagree; it
    // is promoted together with run.
    mixed->Classify(*reference, 0);
    EXPECT_EQ(Tags(*mixed), "caac");

    // A reference without the letter changes nothing.
    auto plain = MakePart({{"run", "r1"}});
    plain->SetCurrent(0);
    // Tags are worked out afresh on each call, so the earlier ccc does not linger.
    part->Classify(*plain, 0);
    EXPECT_EQ(Tags(*part), "abc");
}

// After the part of speech ('h'), Classify refines the tags by the attribute 'j' the same way.
TEST(ConceptPart, ClassifyRefinesByTheAttributeJ) {
    auto reference = MakePart({{"ref", "r1h7j2"}});
    reference->SetCurrent(0);
    const struct {
        std::vector<std::pair<std::string, std::string>> members;
        int16_t mode;
        const char* tags;
    } cases[] = {
        // one 'a' agrees on j: the other 'a' goes to 'c', the 'b' without j stays
        {{{"a1", "r1h7j2"}, {"a2", "r1h7j3"}, {"b1", "r1bh7"}, {"x", "r2"}}, 0, "acbc"},
        // the only 'a' disagrees on j: with no 'a' left the 'b' members become 'a'
        {{{"p", "r1h7j3"}, {"q", "r1bj2"}, {"r", "r1b"}}, 0, "caa"},
        // every 'a' and 'b' disagrees on j: mode 0 keeps the tags, mode 1 demotes them all
        {{{"p", "r1j3"}, {"q", "r1bj4"}}, 0, "ab"},
        {{{"p", "r1j3"}, {"q", "r1bj4"}}, 1, "cc"},
        // mode -1 refines nothing
        {{{"p", "r1h7j3"}, {"q", "r1bj2"}}, -1, "ab"},
        // 'h' first: h4 goes to 'c', then j3 leaves no 'a', so the 'b' becomes 'a'
        {{{"p", "r1h4j2"}, {"q", "r1h7j3"}, {"s", "r1bh7"}}, 0, "cca"},
    };
    for (const auto& c : cases) {
        auto part = MakePart(c.members);
        part->Classify(*reference, c.mode);
        EXPECT_EQ(Tags(*part), c.tags) << c.members[0].first << ", mode " << c.mode;
    }
    // RefineTags by 'j' alone, on tags that Classify left unrefined.
    auto part = MakePart({{"a1", "r1j2"}, {"a2", "r1j5"}, {"b", "r1bj5"}});
    part->Classify(*reference, -1);
    ASSERT_EQ(Tags(*part), "aab");
    part->RefineTags(*reference->GetCurrentMember(), 'j', 0);
    EXPECT_EQ(Tags(*part), "acc");
    part->RefineTags(*reference->GetCurrentMember(), 'g', 1); // the reference has no g
    EXPECT_EQ(Tags(*part), "acc");
}

// Grades above 0 are negated where the member's attribute differs from the current member's;
// DemoteByAttribute looks at one letter, DemoteMismatches at 'h' and then 'j'.
TEST(ConceptPart, DemoteByAttributeAndMismatches) {
    const std::vector<std::pair<std::string, std::string>> members = {{"cur", "r1h7j1"}, {"m1", "r1h7j2"},
                                                                      {"m2", "r1h4"},    {"m3", "r1j1"},
                                                                      {"m4", "r1h4j3"},  {"m5", "r1g2"}};
    const int grades[] = {0, 3, 5, 2, 4, 6};
    struct Case {
        const char* letters; // the DemoteByAttribute calls in order; "*" DemoteMismatches
        int16_t current;
        std::vector<int> grades;
    } cases[] = {
        {"j", 0, {0, -3, 5, 2, -4, 6}},  {"h", 0, {0, 3, -5, 2, -4, 6}}, {"jh", 0, {0, -3, -5, 2, -4, 6}},
        {"*", 0, {0, -3, -5, 2, -4, 6}}, {"g", 0, {0, 3, 5, 2, 4, 6}},   {"*", -1, {0, 3, 5, 2, 4, 6}},
        {"*", 5, {0, 3, 5, 2, 4, 6}}, // m5 has neither h nor j
        {"h", 2, {0, -3, 5, 2, 4, 6}},   {"j", 1, {0, 3, 5, -2, -4, 6}},
    };
    for (const Case& c : cases) {
        auto part = MakePart(members);
        for (int i = 0; i < 6; ++i) part->GetMember(i)->SetGrade(static_cast<int16_t>(grades[i]));
        part->SetCurrent(c.current);
        for (const char* l = c.letters; *l; ++l) {
            if (*l == '*')
                part->DemoteMismatches();
            else
                part->DemoteByAttribute(*l);
        }
        EXPECT_EQ(Grades(*part), c.grades) << c.letters << ", current " << c.current;
    }
}

// RankBySenseCodes grades the ungraded members by their smallest code and then demotes mismatches;
// RankByOtherPart grades by the other part's 'a' members and then demotes mismatches.
TEST(ConceptPart, RankBySenseCodesAndByOtherPart) {
    auto part = MakePart({{"cur", "r3h7j1"}, {"b", "r1h7"}, {"c", "r2bh4"}, {"d", "r1bj2"}, {"e", "r"}});
    part->SetCurrent(0);
    part->ResetRanks();
    part->RankBySenseCodes();
    EXPECT_EQ(Grades(*part), (std::vector<int>{0, 3, -6, -4, 0}));

    auto target = MakePart({{"bank", "r1h7j1"}, {"shore", "r2/1bh4"}, {"dike", "r1"}, {"wall", "r1bh7j2"}});
    auto source = MakePart({{"bank", "r1"}, {"oever", "r2"}});
    target->SetCurrent(0);
    source->Classify(*target, -1);
    ASSERT_EQ(Tags(*source), "ac");
    source->SetCurrent(1);
    target->ResetRanks();
    target->RankByOtherPart(*source);
    // Against bank (the source's 'a' member): dike 'a' -> 1, shore and wall 'b' -> 2; then shore is
    // demoted for h4 and wall for j2; the current member keeps 0.
    EXPECT_EQ(Grades(*target), (std::vector<int>{0, -2, 1, -2}));
    EXPECT_EQ(source->GetCurrent(), 1) << "the other part's current member comes back";
}

TEST(ConceptPart, RankingGrades) {
    // Translations: the source part's 'a' members decide grades 1 and 2.
    auto source = MakePart({{"bank", "r1h7"}, {"oever", "r2h7"}});
    auto target =
        MakePart({{"bank", "r1h7"}, {"shore", "r2/1bh7"}, {"river bank", "r2h7"}, {"dike", "r3h4"}});
    source->SetCurrent(0);
    target->Classify(*source, 0);
    target->SetCurrent(0);
    EXPECT_EQ(Tags(*target), "abcc");
    // The current member bank gets 0. The member oever shares no code with the target's only 'a'
    // member, so its own smallest code decides: 2 * 2 + 1 = 5.
    source->Rank(*target);
    EXPECT_EQ(Grades(*source), (std::vector<int>{0, 5}));
    EXPECT_EQ(source->GetCurrent(), 0);

    target->SetCurrent(1);
    source->Classify(*target, 0);
    target->Rank(*source);
    // Against oever (the source's only 'a' member now): river bank 'a' -> 1; shore is current -> 0;
    // bank and dike by their smallest codes, 2 * 1 + 1 and 2 * 3 + 1, dike demoted for h4.
    EXPECT_EQ(Grades(*target), (std::vector<int>{3, 0, 1, -7}));
    // The limit 5 takes in the grades 3 and 1, and -7 just the demoted dike; the current member's
    // 0 is counted by neither.
    EXPECT_EQ(target->CountRanked(5), 2);
    EXPECT_EQ(target->CountRanked(-7), 1);
    EXPECT_EQ(target->CountRanked(0), 0);

    // The smallest code decides, and a b-code ranks just behind the a-code of its number: a3 gives
    // 2 * 3 + 1 = 7, b3 gives 8, and 9/4b takes 10 from its b4, not 19 from a9. A member without
    // codes gets 0.
    auto remaining = MakePart({{"p", "r3"}, {"q", "r3b"}, {"r", "r9/4b"}, {"s", "r"}});
    remaining->RankRemaining();
    EXPECT_EQ(Grades(*remaining), (std::vector<int>{7, 8, 10, 0}));
}

TEST(ConceptPart, OrderPutsSynonymsFirstThenGrades) {
    auto part = MakePart({{"a", "r1"}, {"b", "r1"}, {"c", "r1"}, {"d", "r1"}, {"e", "r1"}, {"f", "r1"}});
    const int grades[] = {2, 1, 1, 3, 0, -4};
    for (int i = 0; i < 6; ++i) part->GetMember(i)->SetGrade(static_cast<int16_t>(grades[i]));
    part->GetMember(3)->SetSynonym(1);
    part->GetMember(4)->SetSynonym(1); // grade 0 takes no part
    sNumbers order;
    // A leftover entry, which Order must remove before it fills the list.
    order.Append(99);
    EXPECT_EQ(part->Order(order), 1);
    // Index 3 comes first as a synonym although its grade 3 is the largest; indices 1 and 2 tie at
    // grade 1 and keep their order in the part. Grade 0 and the negative grade are left out.
    EXPECT_EQ(Values(order), (std::vector<int>{3, 1, 2, 0}));

    part->GetMember(0)->SetGrade(ConceptMember::Ungraded);
    EXPECT_EQ(part->Order(order), 1);
    EXPECT_EQ(Values(order), (std::vector<int>{3, 1, 2}));
}

TEST(ConceptPart, MarkSynonymsFromRings) {
    // Current member holds only code 4; rings 1,2 and 3-5.
    const std::vector<std::pair<std::string, std::string>> members = {
        {"cur", "r4"}, {"three", "r3"}, {"five", "r5b"}, {"low", "r1/2"}, {"four", "r7/4"}, {"none", "r"}};
    // The current member's code 4 lies in the ring 3-5, so members with 3, 4 or 5 are flagged and
    // low, with 1 and 2, is not: 111010. When no usable ring holds 4, just the members that have 4
    // themselves are flagged: 100010. "*" flags all, even without a current member, where the
    // rings 1,2;3-5 give -1 and flag none.
    struct Case {
        const char* rings;
        int16_t current;
        int16_t result;
        const char* flags;
    } cases[] = {
        {"1,2;3-5", 0, 0, "111010"},     {"*", 0, 0, "111111"}, {"*", -1, 0, "111111"}, {"-", 0, 0, "100010"},
        {"?", 0, 0, "100010"},           {"", 0, 0, "100010"}, // one empty ring: code 4 is a lone code
        {"1,2;5-3;3-5", 0, 0, "100010"}, // the faulty ring ends the parse: only 1,2 is used
        {"1,2;3-5", -1, -1, "000000"},
    };
    for (const Case& c : cases) {
        auto part = MakePart(members);
        part->SetCurrent(c.current);
        SynRings rings(c.rings, ';');
        EXPECT_EQ(part->MarkSynonyms(rings), c.result) << c.rings;
        EXPECT_EQ(Flags(*part), c.flags) << c.rings;
    }
}

TEST(ConceptPart, AppendRemoveAndIndices) {
    auto part = MakePart({{"a", "r1"}, {"b", "r1"}, {"c", "r1"}, {"d", "r1"}});
    part->SetCurrent(3);
    part->SelectByWord("b");
    ConceptMember* b = part->GetMember(1);
    // Remove unlinks without deleting, so the caller owns the member from here. The current index
    // moves from 3 to 2 and still names the same word, while the matched index, which named the
    // removed member, becomes -1.
    part->Remove(b);
    std::unique_ptr<ConceptMember> owned(b);
    EXPECT_EQ(part->GetCount(), 3);
    EXPECT_EQ(part->GetCurrent(), 2);
    EXPECT_STREQ(part->GetCurrentMember()->GetWord(), "d");
    EXPECT_EQ(part->GetMatched(), -1);
    EXPECT_EQ(part->GetMember(3), nullptr);
    EXPECT_EQ(part->GetMember(-1), nullptr);

    ConceptMember* d = part->GetMember(2);
    // Now the current and last member goes: no current one is left, and the next Append must link
    // behind the new last member.
    part->Remove(d);
    std::unique_ptr<ConceptMember> ownedD(d);
    part->Append(new ConceptMember("e", "r1"));
    EXPECT_EQ(part->IndexOf(part->GetMember(2)), 2);
    EXPECT_STREQ(part->GetMember(2)->GetWord(), "e");
    EXPECT_EQ(part->GetCurrent(), -1);
    part->Remove(owned.get()); // not a member any more: nothing happens
    EXPECT_EQ(part->GetCount(), 3);
}
