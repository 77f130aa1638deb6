// Word cards: slots and their capacity, the packed form, the bar-separated text form and the word-list line.
#include "userdict/usercard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Slots of a card: nullopt stands for a null slot.
using Slots = std::vector<std::optional<std::string>>;

// Resize comes first so that the card has exactly as many slots as the list. SetField alone would
// round the array up, and null slots at the end, which several tests count, would come out wrong.
UserCard MakeCard(const Slots& slots) {
    UserCard card;
    card.Resize(static_cast<int>(slots.size()));
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i]) card.SetField(static_cast<int>(i), slots[i]->c_str());
    return card;
}

// HasField has to be asked because Field returns "" both for a null slot and for an empty text;
// comparing Field results alone could not tell the two apart.
Slots SlotsOf(const UserCard& card) {
    Slots slots;
    for (int i = 0; i < card.FieldCount(); ++i)
        slots.push_back(card.HasField(i) ? std::optional<std::string>(card.Field(i)) : std::nullopt);
    return slots;
}

std::string Packed(UserCard& card) {
    // The filler is a byte other than NUL, so a terminator that PackTo failed to write shows up as
    // 0xAA instead of passing for a written one.
    std::vector<uint8_t> buffer(UserCard::kMaxLength, 0xAA);
    EXPECT_EQ(card.PackTo(buffer.data(), UserCard::kMaxLength), 0);
    // Built from pointer and length, since the packed form has NULs inside it and a plain C string
    // would stop at the first.
    return std::string(reinterpret_cast<const char*>(buffer.data()),
                       static_cast<std::size_t>(card.PackedSize()));
}

std::string Exported(const UserCard& card, int limit) {
    std::ostringstream out;
    card.ExportLine(out, limit);
    return out.str();
}

const std::nullopt_t absent = std::nullopt;

// The capacity is the smallest multiple of four less one that holds n, and at least 3: 4 gives 7,
// 8 gives 11. 32767 is itself of that form, so it maps to itself and rounding does not pass it.
TEST(UserCardSlots, CapacityFillsSixteenByteUnitsLessOne) {
    const std::vector<std::pair<int, int>> cases = {{-5, 3}, {0, 3},  {1, 3},   {3, 3},   {4, 7},
                                                    {7, 7},  {8, 11}, {11, 11}, {12, 15}, {32767, 32767}};
    for (auto [n, capacity] : cases) EXPECT_EQ(UserCard::CapacityFor(n), capacity) << n;
}

TEST(UserCardSlots, SetFieldGrowsAndKeepsTheOtherSlots) {
    UserCard card;
    EXPECT_STREQ(card.Field(0), "");
    EXPECT_EQ(card.PackedSize(), 0);
    EXPECT_EQ(card.TrailingEmpty(), 0);

    card.SetField(0, "huis");
    // One field needed, so the array grows to CapacityFor(1) = 3. The two null slots behind it add
    // nothing to the packed form, which stays at "huis" and its NUL, 5 bytes.
    EXPECT_EQ(card.FieldCount(), 3);
    EXPECT_EQ(SlotsOf(card), (Slots{"huis", absent, absent}));
    EXPECT_EQ(Packed(card), std::string("huis\0", 5));

    card.SetField(2, "c");
    // Index 3 needs four slots, one more than the array has, so it grows to 7; the texts already
    // set must move along.
    card.SetField(3, "x");
    EXPECT_EQ(card.FieldCount(), 7);
    EXPECT_EQ(SlotsOf(card), (Slots{"huis", absent, "c", "x", absent, absent, absent}));

    // A negative index is ignored on writing and reads as the empty text, as does an index just
    // past the array.
    card.SetField(-1, "y");
    EXPECT_EQ(card.FieldCount(), 7);
    EXPECT_STREQ(card.Field(-1), "");
    EXPECT_STREQ(card.Field(7), "");

    card.SetField(2, nullptr); // absent again
    card.SetField(3, "");      // an empty text, not absent
    EXPECT_EQ(SlotsOf(card), (Slots{"huis", absent, absent, "", absent, absent, absent}));
    // The argument may point at the very text being replaced, so SetField must not give up the old
    // text before it has copied the new one.
    card.SetField(0, card.Field(0)); // its own text
    EXPECT_STREQ(card.Field(0), "huis");

    // Beyond the largest array the slot index allows nothing changes.
    card.SetField(UserCard::kMaxSlots, "z");
    EXPECT_EQ(card.FieldCount(), 7);
    EXPECT_EQ(card.Reserve(UserCard::kMaxSlots + 1), 1);
    // The highest index allowed: the array grows to exactly kMaxSlots, without being rounded
    // beyond it.
    card.SetField(UserCard::kMaxSlots - 1, "last");
    EXPECT_EQ(card.FieldCount(), UserCard::kMaxSlots);
    EXPECT_STREQ(card.Field(UserCard::kMaxSlots - 1), "last");
}

TEST(UserCardSlots, ResizeClearAndCopies) {
    UserCard card = MakeCard({"a", "b", absent});
    card.SetRecNo(12);
    // Clear empties the slots but keeps the array. Three null slots still pack to one byte,
    // because the first slot counts as used even when it is null.
    card.Clear();
    EXPECT_EQ(card.FieldCount(), 3);
    EXPECT_EQ(card.PackedSize(), 1);
    EXPECT_EQ(card.Resize(5), 0);
    EXPECT_EQ(SlotsOf(card), (Slots(5, absent)));
    EXPECT_EQ(card.Resize(0), 0);
    EXPECT_EQ(card.FieldCount(), 0);

    UserCard original = MakeCard({"huis", absent, "house", absent});
    original.SetRecNo(7);
    UserCard copy(original);
    EXPECT_EQ(SlotsOf(copy), SlotsOf(original));
    // A copy takes the slots but not the record number: it starts at -1, like a card that was
    // never stored. Equal slots are therefore not enough for the two to compare equal.
    EXPECT_EQ(copy.RecNo(), -1);
    EXPECT_TRUE(copy != original);
    EXPECT_FALSE(copy == original);
    EXPECT_TRUE(original == original);

    UserCard target = MakeCard({"x", "y", "z", "w", "v", "u", "t", "s"});
    target.SetRecNo(3);
    // Assignment replaces the slots, here shrinking eight to four, but the target keeps its own
    // record number 3, so it still refers to its own record.
    target = original;
    EXPECT_EQ(SlotsOf(target), SlotsOf(original));
    EXPECT_EQ(target.RecNo(), 3);
    target = target;
    EXPECT_EQ(SlotsOf(target), SlotsOf(original));
}

// Packed form and size, and what Unpack rebuilds from it.
TEST(UserCardPacking, PackedFormOfEachShape) {
    // trailing counts the null slots at the end that packing drops. An empty text is not null and
    // is never counted, and neither is the first slot.
    struct Case {
        Slots slots;
        std::string packed;
        int16_t trailing;
    };
    // Each used field is its text plus a NUL, and a null slot between used ones costs a lone NUL.
    // {"a", null, "b", null, null} has 2 trailing slots, so 3 fields are packed in 2 + 1 + 2 = 5
    // bytes.
    const std::vector<Case> cases = {
        {{}, std::string(), 0},
        {{"huis", absent, "house"}, std::string("huis\0\0house\0", 12), 0},
        {{"a", absent, "b", absent, absent}, std::string("a\0\0b\0", 5), 2},
        {{absent, absent, absent}, std::string("\0", 1), 2},
        {{"", "", absent}, std::string("\0\0", 2), 1},
        {{"k", "", ""}, std::string("k\0\0\0", 4), 0},
    };
    for (const Case& c : cases) {
        UserCard card = MakeCard(c.slots);
        SCOPED_TRACE(::testing::PrintToString(c.packed));
        EXPECT_EQ(card.TrailingEmpty(), c.trailing);
        EXPECT_EQ(card.PackedSize(), static_cast<int>(c.packed.size()));
        EXPECT_EQ(Packed(card), c.packed);

        // Unpacked: one slot per used field, empty texts as null slots (so empty fields at the end no
        // longer count as used).
        UserCard back;
        // Old content in more slots than any case has, so that Unpack must replace the array and
        // not just fill its beginning.
        back.SetField(9, "old");
        ASSERT_EQ(
            back.Unpack(reinterpret_cast<const uint8_t*>(c.packed.data()), static_cast<int>(c.packed.size())),
            0);
        EXPECT_EQ(back.FieldCount(), card.UsedFields());
        for (int i = 0; i < back.FieldCount(); ++i) {
            EXPECT_STREQ(back.Field(i), card.Field(i)) << i;
            // The packed form cannot tell a null slot from an empty text, as both are a lone NUL;
            // Unpack settles on null for both.
            EXPECT_EQ(back.HasField(i), card.Field(i)[0] != '\0') << i;
        }
    }
}

TEST(UserCardPacking, UnpackOfAPaddedRecordAndLimits) {
    std::string record("a\0\0b\0", 5);
    // Pads the 5 bytes to 50, the minimum record length. Every NUL closes a field, so the 3 in the
    // text and the 45 added give 48 slots; all after "b" are null, which is why the packed size
    // comes back as 5.
    record.append(45, '\0');
    UserCard card;
    card.Unpack(reinterpret_cast<const uint8_t*>(record.data()), 50);
    EXPECT_EQ(card.FieldCount(), 48);
    EXPECT_STREQ(card.Field(0), "a");
    EXPECT_FALSE(card.HasField(1));
    EXPECT_STREQ(card.Field(2), "b");
    EXPECT_EQ(card.PackedSize(), 5);

    // Bytes after the last NUL are ignored; a length of 0 gives no slots.
    std::string tail("key\0rest", 8);
    card.Unpack(reinterpret_cast<const uint8_t*>(tail.data()), 8);
    EXPECT_EQ(SlotsOf(card), (Slots{"key"}));
    card.Unpack(reinterpret_cast<const uint8_t*>(tail.data()), 0);
    EXPECT_EQ(card.FieldCount(), 0);

    // The limits the database is given, and Fits at the edge of 800 bytes.
    EXPECT_EQ(card.KeyCount(), 1);
    EXPECT_EQ(card.KeyOffset(0), 0);
    EXPECT_EQ(card.KeyLength(0), 50);
    EXPECT_EQ(card.KeyType(0), 3);
    EXPECT_EQ(card.MinLength(), 50);
    EXPECT_EQ(card.MaxLength(), 800);
    EXPECT_EQ(card.SizeStep(), 25);
    UserCard big;
    // 799 characters and their NUL make exactly the 800 bytes allowed; one character more makes
    // 801 and no longer fits.
    big.SetField(0, std::string(799, 'x').c_str());
    EXPECT_TRUE(big.Fits());
    std::vector<uint8_t> buffer(800);
    EXPECT_EQ(big.Pack(buffer.data(), 799), 1); // does not fit the buffer given
    big.SetField(0, std::string(800, 'x').c_str());
    EXPECT_FALSE(big.Fits());
}

// Parse makes one field more than there are bars, so even the empty text gives one field, and
// trims blanks and tabs around each. Empty parts become empty texts, not null slots. Print writes
// a null slot as "-", including those at the end.
TEST(UserCardText, ParseAndPrint) {
    const std::vector<std::pair<std::string, Slots>> cases = {
        {" a |b| ", {"a", "b", ""}},
        {"Huis | house |", {"Huis", "house", ""}},
        {"", {""}},
        {"\tone\t", {"one"}},
        {"||", {"", "", ""}},
    };
    for (const auto& [text, slots] : cases) {
        UserCard card;
        card.SetField(10, "old");
        EXPECT_EQ(card.Parse(text.c_str()), 0);
        EXPECT_EQ(SlotsOf(card), slots) << text;
    }
    UserCard card = MakeCard({"a", absent, "c"});
    std::ostringstream out;
    card.Print(out);
    EXPECT_EQ(out.str(), "a | - | c");
    UserCard trailing = MakeCard({"a", absent, absent});
    std::ostringstream out2;
    trailing.Print(out2);
    EXPECT_EQ(out2.str(), "a | - | -");
}

// Only quoted strings count; whatever stands between them is skipped. A backslash takes the next
// character literally, so "x\y" gives xy. A string left open gives -1, but the complete fields
// before it are kept and the open one is not stored.
TEST(UserCardWordLine, ImportLine) {
    struct Case {
        std::string line;
        int16_t result;
        Slots fields; // the used fields afterwards
    };
    const std::vector<Case> cases = {
        {R"("huis","house")", 2, {"huis", "house"}},
        {R"("huis" , junk ,"house")", 2, {"huis", "house"}},
        {R"("a\"b")", 1, {"a\"b"}},
        {R"("back\\slash","x\y")", 2, {"back\\slash", "xy"}},
        {R"("open)", -1, {}},
        {R"("one","two)", -1, {"one"}},
        {"text without quotes", 0, {}},
        {"", 0, {}},
        {"\"huis\",\"\",\"house\"\r", 3, {"huis", "", "house"}},
        {R"("","")", 2, {"", ""}},
        {R"(x"a"y"b"z)", 2, {"a", "b"}},
        {R"("a\)", -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // More slots than any line fills, all occupied: those the line does not reach must end up
        // null, or fields of the previous line would leak into this card.
        UserCard card = MakeCard({"stale", "stale", "stale", "stale", "stale"});
        EXPECT_EQ(card.ImportLine(c.line.c_str()), c.result);
        EXPECT_EQ(card.FieldCount(), 5); // the array stays
        Slots used = SlotsOf(card);
        // The expected length comes from the fields and not from the result, since a result of -1
        // can still leave fields behind.
        used.resize(c.fields.size());
        EXPECT_EQ(used, c.fields);
        for (int i = static_cast<int>(c.fields.size()); i < card.FieldCount(); ++i)
            EXPECT_FALSE(card.HasField(i)) << i;
    }
    UserCard card;
    EXPECT_EQ(card.ImportLine(nullptr), 0);
}

// A limit of 0 or less writes the used fields only. A positive limit writes exactly that many,
// cutting the card short or padding it with "" even beyond its array, as 5 does for these 4 slots.
TEST(UserCardWordLine, ExportLineWithLimits) {
    const UserCard card = MakeCard({"a", absent, "c", absent});
    EXPECT_EQ(Exported(card, -1), R"("a","","c")");
    EXPECT_EQ(Exported(card, 0), R"("a","","c")");
    EXPECT_EQ(Exported(card, 2), R"("a","")");
    EXPECT_EQ(Exported(card, 5), R"("a","","c","","")");
    const UserCard none;
    EXPECT_EQ(Exported(none, -1), "");
    EXPECT_EQ(Exported(none, 2), R"("","")");
    const UserCard escapes = MakeCard({"huis", absent, "house, home", "say \"hi\""});
    EXPECT_EQ(Exported(escapes, -1), R"("huis","","house, home","say \"hi\"")");
}

TEST(UserCardWordLine, EveryByteSurvivesExportAndImport) {
    // Every byte value a field can hold except the newline, which is left out because a card is
    // one line; NUL would end the text. The carriage return is included and must survive inside
    // the quotes.
    std::string all;
    for (int c = 1; c < 256; ++c)
        if (c != '\n') all.push_back(static_cast<char>(c));
    const std::vector<Slots> cards = {
        {"huis", absent, "house, home", "say \"hi\""},
        {"\\", "\"", "\\\"", "\"\\", "a\\\\b"},
        {all, "", "end\\"},
        {"\x82t\x82", "caf\x82", absent, "\xE1"},
    };
    for (const Slots& slots : cards) {
        const UserCard card = MakeCard(slots);
        std::string line = Exported(card, -1);
        UserCard back;
        EXPECT_EQ(back.ImportLine(line.c_str()), card.UsedFields()) << line;
        // Compared by text and not by slot, because a null slot is exported as "" and comes back
        // as an empty text.
        for (int i = 0; i < card.UsedFields(); ++i) EXPECT_STREQ(back.Field(i), card.Field(i)) << i;
    }
}

} // namespace
