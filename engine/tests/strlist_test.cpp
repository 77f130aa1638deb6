/*
 * Checks two lists, MList for plain items and StrList for texts it copies and owns. The MList
 * tests fix the growth rule, the null slot behind out-of-range reads, and which duplicate a search
 * or a removal picks. The StrList tests then cover ownership, comparison by bytes, and reading and
 * saving lines. File tests share a fixture that hands each test its own temporary path and reads
 * or writes raw bytes, so line ends are compared exactly.
 */
#include "engine/strlist.h"

#include "platform/dos/dos.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Texts(const StrList& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.Count(); ++i) texts.emplace_back(list.At(i));
    return texts;
}

StrList ListOf(std::initializer_list<const char*> texts) {
    StrList list;
    for (const char* t : texts) list.Add(t);
    return list;
}

// Capacities are multiples of 8 less 1, the smallest that holds the count: 8 does not fit 7, so it
// takes 15. The top step is 8 * 4096 - 1 = 32767, the largest 16-bit count.
TEST(MList, CapacityForFillsStepsOfEight) {
    const int cases[][2] = {{-1, 0}, {0, 7}, {7, 7}, {8, 15}, {15, 15}, {16, 23}, {32767, 32767}};
    for (const auto& c : cases) EXPECT_EQ(MList<char*>::CapacityFor(c[0]), c[1]) << c[0];
}

TEST(MList, GrowsOneStepWhenFull) {
    MList<char*> list;
    EXPECT_EQ(list.Capacity(), 0);
    char items[24];
    // Entry i is the capacity after i + 1 items: the 8th item moves it from 7 to 15, the 16th to
    // 23.
    const int expected[] = {7, 7, 7, 7, 7, 7, 7, 15, 15, 15, 15, 15, 15, 15, 15, 23};
    for (int i = 0; i < 16; ++i) {
        char* p = &items[i];
        ASSERT_TRUE(list.Append(p));
        EXPECT_EQ(list.Count(), i + 1);
        EXPECT_EQ(list.Capacity(), expected[i]) << "after " << i + 1 << " items";
    }
    for (int i = 0; i < 16; ++i) EXPECT_EQ(list.At(i), &items[i]);
}

TEST(MList, OutOfRangeReadsTheNullSlot) {
    MList<char*> list;
    char a = 'a', b = 'b';
    list.Append(&a);
    list.Append(&b);
    EXPECT_EQ(list.At(-1), nullptr);
    EXPECT_EQ(list.At(2), nullptr);
    // At returns a reference even out of range, so this write compiles and lands in the shared
    // slot. That slot must read null again, or walks that stop at null, like the one below, would
    // run on.
    list.At(5) = &a; // a write to the shared slot does not stick
    EXPECT_EQ(list.At(6), nullptr);
    int walked = 0;
    while (list.At(walked) != nullptr) ++walked;
    EXPECT_EQ(walked, 2);
}

TEST(MList, RemoveTakesTheLastOccurrenceAndKeepsTheCapacity) {
    char a = 'a', b = 'b', c = 'c';
    char* pa = &a;
    char* pb = &b;
    char* pc = &c;
    MList<char*> list;
    for (char* p : {pa, pb, pa, pc}) list.Append(p);
    // IndexOf gives the first match but Remove takes the last, so the pa at index 2 goes and the
    // one at index 0 stays.
    EXPECT_EQ(list.IndexOf(pa), 0);
    list.Remove(pa);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.At(0), pa);
    EXPECT_EQ(list.At(1), pb);
    EXPECT_EQ(list.At(2), pc);
    EXPECT_EQ(list.Capacity(), 7);
    list.Remove(pc);
    list.Remove(pc); // absent: nothing
    EXPECT_EQ(list.Count(), 2);
    EXPECT_FALSE(list.Contains(pc));
}

TEST(MList, ReserveCopyAndCompare) {
    char x[4];
    char* items[] = {&x[0], &x[1], &x[2], &x[3]};
    MList<char*> list;
    list.SetItems(4, items);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Capacity(), 7);
    EXPECT_EQ(list.Reserve(10), 23); // CapacityFor(7 + 10)
    // A negative amount leaves the capacity alone; it does not shrink the list.
    EXPECT_EQ(list.Reserve(-50), 23);
    EXPECT_EQ(list.At(3), &x[3]);

    // A copy is sized for its 4 items and does not inherit the reserved 23 slots.
    MList<char*> copy(list);
    EXPECT_TRUE(copy == list);
    EXPECT_EQ(copy.Capacity(), 7);
    EXPECT_TRUE(list.ContainsAll(copy));
    // CopyItems replaces the contents within the capacity there is; it does not grow the list, so
    // of the 10 items below only 7 go in.
    copy.CopyItems(2, items + 2);
    EXPECT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.At(0), &x[2]);
    EXPECT_FALSE(copy == list);
    EXPECT_TRUE(list.ContainsAll(copy));
    EXPECT_FALSE(MList<char*>().ContainsAll(copy));
    char* many[10];
    for (char*& p : many) p = &x[0];
    copy.CopyItems(10, many); // never past the array
    EXPECT_EQ(copy.Count(), 7);

    copy = list;
    EXPECT_TRUE(copy == list);
    copy = copy;
    EXPECT_TRUE(copy == list);

    // Sorts by descending address; the pointers all point into x, which makes comparing them well
    // defined.
    list.Sort([](char* a, char* b) { return b < a ? -1 : b > a ? 1 : 0; });
    EXPECT_EQ(list.At(0), &x[3]);
    EXPECT_EQ(list.At(3), &x[0]);

    list.FreeStorage();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 0);
    EXPECT_EQ(list.At(0), nullptr);
}

TEST(MList, StopsGrowingAtTheSixteenBitLimit) {
    MList<int> list;
    for (int i = 0; i < 32767; ++i) ASSERT_TRUE(list.Append(i));
    EXPECT_EQ(list.Capacity(), 32767);
    EXPECT_FALSE(list.Append(-1));
    EXPECT_EQ(list.Count(), 32767);
    EXPECT_EQ(list.At(32766), 32766);
}

TEST(MList, ReportErrorWritesItsMessage) {
    std::ostringstream out;
    MList<char*>::ReportError(out);
    EXPECT_EQ(out.str(), "MList ERROR!?!\n");
}

TEST(StrList, AddCopiesAndIgnoresNull) {
    char word[] = "huis";
    StrList list;
    EXPECT_EQ(list.Capacity(), 0);
    EXPECT_TRUE(list.Add(word));
    EXPECT_FALSE(list.Add(nullptr));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_NE(list.At(0), word);
    word[0] = 'm';
    EXPECT_STREQ(list.At(0), "huis");
}

// Delete matches by pointer, not by text. The foreign array lives on the stack, so freeing it
// because its text is equal would be undefined.
TEST(StrList, DeleteFreesOnlyAStoredText) {
    StrList list = ListOf({"a", "b", "c"});
    char foreign[] = "b"; // equal text, not the stored pointer
    list.Delete(foreign);
    EXPECT_EQ(list.Count(), 3);
    list.Delete(list.At(1));
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"a", "c"}));
    list.Delete(nullptr);
    EXPECT_EQ(list.Count(), 2);
}

TEST(StrList, CopiesOwnTheirTexts) {
    StrList list = ListOf({"een", "twee"});
    StrList copy(list);
    EXPECT_TRUE(copy == list);
    EXPECT_NE(copy.At(0), list.At(0));
    StrList assigned = ListOf({"x"});
    assigned = list;
    EXPECT_EQ(Texts(assigned), Texts(list));
    // Self-assignment must not free the texts before they are copied.
    assigned = assigned;
    EXPECT_EQ(Texts(assigned), (std::vector<std::string>{"een", "twee"}));
    // Clear drops the texts but keeps the 7 slots, and the copy made earlier still has its own
    // texts.
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 7);
    EXPECT_STREQ(copy.At(1), "twee");
}

TEST(StrList, AddAllOfItselfDoublesItOnce) {
    StrList list = ListOf({"een", "twee"});
    // The list grows while it is its own source, so the walk has to stop at the count from before
    // the call; with a live count it would chase its own additions. The added texts are new
    // copies, not shared pointers.
    list.AddAll(list);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"een", "twee", "een", "twee"}));
    EXPECT_NE(list.At(0), list.At(2));
}

TEST(StrList, FindAndCompareByBytes) {
    StrList list = ListOf({"Huis", "huis", "\x82t\x82"});
    char probe[] = "huis";
    EXPECT_EQ(list.Find(probe), 1);
    EXPECT_EQ(list.Find("HUIS"), -1);
    EXPECT_EQ(list.Find(nullptr), -1);
    EXPECT_TRUE(list.Contains("\x82t\x82"));
    EXPECT_TRUE(list.ContainsAll(ListOf({"huis", "Huis"})));
    EXPECT_FALSE(list.ContainsAll(ListOf({"huis", "boom"})));
    EXPECT_TRUE(list == ListOf({"Huis", "huis", "\x82t\x82"}));
    EXPECT_FALSE(list == ListOf({"huis", "Huis", "\x82t\x82"}));
    EXPECT_FALSE(list == ListOf({"Huis", "huis"}));
}

// Byte 0x82 is 130 unsigned and sorts after "b" (98); as a signed char it would be -126 and come
// before the letters. Equal texts both stay.
TEST(StrList, SortsByUnsignedBytes) {
    StrList list = ListOf({"b", "\x82", "ab", "a", "", "B", "a"});
    list.Sort();
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"", "B", "a", "a", "ab", "b", "\x82"}));
}

TEST(StrList, ReadLinesTrimsDropsEmptyAndSplitsLongLines) {
    // A line is cut into pieces of at most 1023 characters, so 2500 becomes 1023 + 1023 + 454.
    // Each piece is trimmed by itself: the three blanks after the 1023 y's form a piece that trims
    // to nothing and is dropped.
    const std::string longLine = std::string(2500, 'x');
    std::istringstream in("  one \r\n\r\n two\n\t\nthree\r"
                          "\n" +
                              longLine + "\r\n" + std::string(1023, 'y') + "   \r\nlast",
                          std::ios::binary);
    StrList list;
    list.ReadLines(in);
    const std::vector<std::string> expected = {"one",
                                               "two",
                                               "three",
                                               std::string(1023, 'x'),
                                               std::string(1023, 'x'),
                                               std::string(454, 'x'),
                                               std::string(1023, 'y'),
                                               "last"};
    EXPECT_EQ(Texts(list), expected);
}

class StrListFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The random name keeps runs at the same time apart. No file is made here, so a test can
        // also start from a missing one.
        path =
            std::filesystem::temp_directory_path() / ("qv_strlist_" + std::to_string(std::random_device{}()));
    }
    void TearDown() override { std::filesystem::remove(path); }
    // The temporary stream closes at the end of the statement, so the bytes are on file before a
    // test loads them.
    void Put(const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    std::string Get() {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::filesystem::path path;
};

TEST_F(StrListFile, SavesCountAndCrLfLines) {
    StrList list = ListOf({"a", "b c", "\xE1"});
    EXPECT_TRUE(list.SaveFile(path.c_str()));
    EXPECT_EQ(Get(), "3\r\na\r\nb c\r\n\xE1\r\n");
    StrList back;
    back.LoadFile(path.c_str());
    EXPECT_TRUE(back == list);
    // The path is a regular file by now, so nothing can be created beneath it.
    EXPECT_FALSE(list.SaveFile((path / "no" / "such").c_str()));
}

TEST_F(StrListFile, AFailedSaveLeavesTheOldFile) {
    ASSERT_TRUE(ListOf({"old"}).SaveFile(path.c_str()));
    // The write round matters most: a save that emptied the old file on opening would already have
    // lost it when the write fails. Faults are cleared before the next round, whose first save
    // must meet only its own.
    for (dos::Fault kind : {dos::Fault::open, dos::Fault::write}) {
        dos::fail_at(kind, 1);
        EXPECT_FALSE(ListOf({"new", "list"}).SaveFile(path.c_str()));
        dos::clear_faults();
        EXPECT_EQ(Get(), "1\r\nold\r\n");
    }
}

// The count line only sizes the storage; lines are read to the end whatever it says. So 40
// reserves 47 slots for one text, 99999 is held to 32767, and 0 or -5 still gives 7 once the list
// is used. A first line that is no number loads nothing.
TEST_F(StrListFile, LoadsEveryLineWhateverTheCount) {
    const struct {
        std::string bytes;
        std::vector<std::string> texts;
        int capacity;
    } cases[] = {
        {"2\r\nx\r\ny\r\nz\r\n", {"x", "y", "z"}, 7},
        {"40\nx\n", {"x"}, 47},
        {"0\n\n  \nx  \n", {"x"}, 7},
        {"-5\r\na\r\n", {"a"}, 7},
        {"99999\r\na\r\n", {"a"}, 32767},
        {"abc\r\nx\r\n", {}, 0},
        {"", {}, 0},
        {"3", {}, 7},
    };
    for (const auto& c : cases) {
        Put(c.bytes);
        StrList list;
        list.LoadFile(path.c_str());
        EXPECT_EQ(Texts(list), c.texts) << c.bytes;
        EXPECT_EQ(list.Capacity(), c.capacity) << c.bytes;
    }
    std::filesystem::remove(path);
    StrList none;
    EXPECT_EQ(none.LoadFile(path.c_str()).Count(), 0);
}

TEST(StrList, PrintSeparatesByBlanks) {
    std::ostringstream out;
    ListOf({"a", "b", "c"}).Print(out);
    StrList().Print(out);
    // Blanks go between texts only, and an empty list still prints its line end.
    EXPECT_EQ(out.str(), "a b c\n\n");
}

} // namespace
