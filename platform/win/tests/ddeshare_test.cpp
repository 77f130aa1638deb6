// Global atoms and global memory blocks: what a DDE conversation hands from one window to another.
#include "platform/win/atom.h"
#include "platform/win/globalmem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Relies on GlobalGetAtomName leaving a terminated string even for an atom that is gone, which
// then reads as "". The buffer has room for the longest name, 255 characters.
std::string AtomName(ATOM a) {
    char buf[300];
    GlobalGetAtomName(a, buf, sizeof buf);
    return buf;
}

TEST(GlobalAtoms, NamesAreSharedWithoutRegardToCaseAndCountReferences) {
    // Atoms are counted for the whole process, so the test compares with the count at its start
    // instead of with 0.
    int before = qvtest::GlobalAtomCount();
    ATOM app = GlobalAddAtom("PROGMAN");
    ATOM topic = GlobalAddAtom("progman");
    ASSERT_NE(app, 0);
    EXPECT_EQ(topic, app);
    EXPECT_GE(app, 0xC000);
    // The spelling of the first add is kept; the second only adds a reference.
    EXPECT_EQ(AtomName(app), "PROGMAN");
    EXPECT_EQ(GlobalFindAtom("ProgMan"), app);
    EXPECT_EQ(qvtest::GlobalAtomCount(), before + 1);

    // GlobalDeleteAtom returns 0 on success and the atom itself on failure. Two adds need two
    // deletes before the name disappears.
    EXPECT_EQ(GlobalDeleteAtom(app), 0);
    EXPECT_EQ(GlobalFindAtom("PROGMAN"), app); // one reference left
    EXPECT_EQ(GlobalDeleteAtom(topic), 0);
    EXPECT_EQ(GlobalFindAtom("PROGMAN"), 0);
    EXPECT_EQ(GlobalDeleteAtom(app), app); // gone: a further delete fails
    EXPECT_EQ(AtomName(app), "");
    EXPECT_EQ(qvtest::GlobalAtomCount(), before);

    // A new atom does not take the number that was just given back.
    ATOM next = GlobalAddAtom("PROGMAN");
    EXPECT_NE(next, app);
    GlobalDeleteAtom(next);
}

TEST(GlobalAtoms, IntegerAtomsAndRefusedNames) {
    EXPECT_EQ(GlobalAddAtom("#1002"), 1002);
    EXPECT_EQ(AtomName(1002), "#1002");
    EXPECT_EQ(GlobalDeleteAtom(1002), 0);
    // Integer atoms run from 1 to 49151 (0xBFFF); 49152 is 0xC000, where the atoms of named
    // strings begin.
    for (const char* bad : {"", "#", "#0", "#49152", "#12a"}) EXPECT_EQ(GlobalAddAtom(bad), 0) << bad;
    EXPECT_EQ(GlobalAddAtom(nullptr), 0);
    EXPECT_EQ(GlobalAddAtom(std::string(256, 'n').c_str()), 0);
    ATOM longest = GlobalAddAtom(std::string(255, 'n').c_str());
    EXPECT_NE(longest, 0);
    char small[4];
    // The name is cut to three characters plus the terminator, and the returned length is that of
    // the cut text.
    EXPECT_EQ(GlobalGetAtomName(longest, small, sizeof small), 3u);
    EXPECT_STREQ(small, "nnn");
    GlobalDeleteAtom(longest);
}

TEST(GlobalMemory, BlocksFitSixteenBitsAndAreFreedOnce) {
    int before = qvtest::GlobalBlockCount();
    int invalidBefore = qvtest::GlobalInvalidFreeCount();
    HGLOBAL h = GlobalAlloc(GMEM_DDESHARE | GMEM_MOVEABLE, 12);
    ASSERT_NE(h, nullptr);
    // A handle must survive being packed into a 16-bit word and back, as happens when it travels
    // in a message parameter.
    EXPECT_EQ(GlobalHandleFromWord(GlobalHandleWord(h)), h);
    EXPECT_EQ(GlobalSize(h), 12u);
    auto* p = static_cast<char*>(GlobalLock(h));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::string(p, 12), std::string(12, '\0'));
    std::strcpy(p, "[Reload()]");
    // The low bits of the flags hold the lock count, here 1 after one GlobalLock.
    EXPECT_EQ(GlobalFlags(h), GMEM_DDESHARE | 1u);
    // FALSE here means that the lock count has dropped to zero, not that the call failed.
    EXPECT_EQ(GlobalUnlock(h), FALSE);
    EXPECT_STREQ(static_cast<char*>(GlobalLock(h)), "[Reload()]");
    GlobalUnlock(h);

    EXPECT_EQ(GlobalFree(h), nullptr);
    EXPECT_EQ(qvtest::GlobalBlockCount(), before);
    // The handle stays invalid: a second free fails and is counted, and nothing can be reached with it.
    HGLOBAL other = GlobalAlloc(GMEM_DDESHARE, 4);
    EXPECT_NE(other, h);
    // GlobalFree returns null on success and the handle itself when it could not free it.
    EXPECT_EQ(GlobalFree(h), h);
    EXPECT_EQ(qvtest::GlobalInvalidFreeCount(), invalidBefore + 1);
    EXPECT_EQ(GlobalLock(h), nullptr);
    EXPECT_EQ(GlobalSize(h), 0u);
    EXPECT_EQ(GlobalFlags(h), GMEM_INVALID_HANDLE);
    EXPECT_EQ(GlobalSize(other), 4u);
    GlobalFree(other);
}

TEST(GlobalMemory, AllocationFailures) {
    EXPECT_EQ(GlobalAlloc(GMEM_DDESHARE, kMaxGlobalBlock + 1), nullptr);
    // The second allocation from here on fails, and only that one: the third succeeds again
    // without a reset.
    qvtest::FailGlobalAllocAt(2);
    HGLOBAL first = GlobalAlloc(GMEM_DDESHARE, 8);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(GlobalAlloc(GMEM_DDESHARE, 8), nullptr);
    HGLOBAL third = GlobalAlloc(GMEM_DDESHARE, 8);
    EXPECT_NE(third, nullptr);
    GlobalFree(first);
    GlobalFree(third);
}

} // namespace
