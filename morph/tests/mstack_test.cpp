#include "morph/mstack.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

std::string Printed(const StackElem* e) {
    std::ostringstream os;
    if (e == nullptr || e->IsEmpty()) return "null";
    e->Print(os);
    return os.str();
}

std::string Printed(const StackElem& e) {
    return Printed(&e);
}

using Op = StackElem (StackElem::*)(StackElem&);

// r.Op(l) for two integers: l is pushed first, r on top.
std::string IntOp(int l, int r, Op op) {
    SInteger left(static_cast<int16_t>(l)), right(static_cast<int16_t>(r));
    return Printed((right.*op)(left));
}

TEST(StackElemTest, IntegerArithmeticAndComparisons) {
    struct Case {
        int l, r;
        Op op;
        const char* expected;
    } cases[] = {
        {7, 2, &StackElem::Subtract, "5"},
        {7, 2, &StackElem::Divide, "3"},
        {7, 2, &StackElem::Modulo, "1"},
        {7, 2, &StackElem::Less, "False"},
        {2, 7, &StackElem::Less, "True"},
        {-7, 2, &StackElem::Divide, "-3"},
        {-7, 2, &StackElem::Modulo, "-1"},
        {32767, 1, &StackElem::Add, "-32768"},
        {300, 300, &StackElem::Multiply, "24464"}, // low 16 bits of 90000
        {-32768, -1, &StackElem::Divide, "-32768"},
        {5, 5, &StackElem::LessEqual, "True"},
        {5, 5, &StackElem::GreaterEqual, "True"},
        {6, 5, &StackElem::Greater, "True"},
        {5, 5, &StackElem::Equal, "True"},
        {5, 6, &StackElem::NotEqual, "True"},
        {7, 0, &StackElem::Divide, "null"},
        {7, 0, &StackElem::Modulo, "null"}, // refused
        {1, 2, &StackElem::Or, "null"},     // not an integer operation
    };
    for (const Case& c : cases) EXPECT_EQ(IntOp(c.l, c.r, c.op), c.expected) << c.l << " op " << c.r;

    SInteger n(-5);
    EXPECT_EQ(Printed(&n), "-5");
    EXPECT_EQ(Printed(n.Negate()), "5");
    EXPECT_EQ(n.Increment(), &n);
    EXPECT_EQ(n.Value(), -4);
    n.SetInteger(-32768);
    n.Decrement();
    EXPECT_EQ(n.Value(), 32767);
}

TEST(StackElemTest, BoolsStringsAndKindMismatch) {
    SBool f(0), five(5), one(1), two(2);
    EXPECT_EQ(Printed(f.Negate()), "True");
    EXPECT_EQ(Printed(five.Negate()), "False");
    StackElem both = two.Or(one);
    ASSERT_EQ(both.Kind(), ElemKind::Bool);
    EXPECT_EQ(both.Value(), 3);
    EXPECT_EQ(Printed(two), "True");
    EXPECT_EQ(Printed(one.Add(two)), "null");

    SString zet(MString("zet")), pattern(MString("?$"));
    StackElem zett = pattern.Add(zet);
    EXPECT_EQ(Printed(zett), "\"zett\"");
    EXPECT_STREQ(zet.String().Text(), "zett"); // the left operand changes as well
    SString lopen(MString("lopen")), en(MString("en"));
    EXPECT_EQ(Printed(en.Subtract(lopen)), "\"lop\"");
    SString a(MString("a")), b(MString("b")), a2(MString("a"));
    EXPECT_EQ(Printed(b.Less(a)), "True");
    EXPECT_EQ(Printed(a2.Equal(a)), "True");
    SString high(MString("\x82")); // bytes compare unsigned
    EXPECT_EQ(Printed(high.Greater(a)), "False");
    EXPECT_EQ(Printed(a.Greater(high)), "True");
    SInteger one16(1);
    EXPECT_EQ(Printed(lopen.Index(one16)), "\"o\"");
    EXPECT_EQ(Printed(lopen.Index(a)), "null");   // position must be a number
    EXPECT_EQ(Printed(a.Add(one16)), "null");     // string + integer
    EXPECT_EQ(Printed(one16.Add(a)), "null");     // integer + string
    EXPECT_EQ(Printed(one16.Equal(one)), "null"); // a number is no truth value
    EXPECT_EQ(Printed(one.Less(two)), "null");    // truth values are not ordered
    EXPECT_EQ(a.Increment(), nullptr);

    int block[4] = {};
    SAddress addr(MAddress{reinterpret_cast<const uint16_t*>(block),
                           reinterpret_cast<const uint16_t*>(block) + 3, nullptr});
    EXPECT_NE(Printed(addr).find(" offset 3"), std::string::npos);
    StackElem copy = addr.Clone();
    EXPECT_EQ(copy.Address().current, addr.Address().current);
    EXPECT_TRUE(addr.Negate().IsEmpty());
}

TEST(MStackTest, FrameExample) {
    MStack st;
    for (int i = 0; i < 4; ++i) st.PushInt(static_cast<int16_t>(10 + i));
    ASSERT_TRUE(st.EnterFrame(2));
    EXPECT_EQ(st.Sp(), 6);
    EXPECT_EQ(st.Fp(), 4);
    EXPECT_EQ(Printed(st.Slot(4)), "0");
    EXPECT_EQ(st.Slot(5), nullptr);
    EXPECT_EQ(st.Slot(6), nullptr);
    EXPECT_EQ(st.GetLocal(0), nullptr);
    EXPECT_EQ(st.GetLocal(1), nullptr);
    EXPECT_EQ(st.GetLocal(-2), st.Slot(3));
    EXPECT_EQ(Printed(st.GetLocal(-5)), "10");
    EXPECT_EQ(st.GetLocal(-6), nullptr); // below slot 0
    ASSERT_TRUE(st.SetLocal(1, SInteger(42)));
    EXPECT_EQ(Printed(st.GetLocal(1)), "42");
    EXPECT_FALSE(st.SetLocal(-6, SInteger(1)));
    EXPECT_FALSE(st.SetLocal(200, SInteger(1)));
    ASSERT_TRUE(st.LeaveFrame());
    EXPECT_EQ(st.Sp(), 3);
    EXPECT_EQ(st.Fp(), 0);
}

// The restored frame index must name a slot of the stack below the return address, or -1; a frame index
// below 0 cannot be left at all (the stack would empty before the frame).
TEST(MStackTest, LeaveFrameRestoresOnlyAFrameIndexWithinTheStack) {
    struct Case {
        int16_t saved;
        bool left;
    } cases[] = {{0, true}, {3, true}, {-1, true}, {4, false}, {-2, false}, {30000, false}, {-32768, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        MStack st;
        for (int i = 0; i < 4; ++i) st.PushInt(static_cast<int16_t>(i));
        ASSERT_TRUE(st.EnterFrame(1));
        ASSERT_TRUE(st.SetLocal(-1, SInteger(c.saved)));
        EXPECT_EQ(st.LeaveFrame(), c.left);
        if (!c.left) continue;
        EXPECT_EQ(st.Fp(), c.saved);
        EXPECT_EQ(st.Sp(), 3);
    }
    MStack st;
    st.PushInt(1);
    ASSERT_TRUE(st.EnterFrame(0));
    ASSERT_TRUE(st.SetLocal(-1, SInteger(-1)));
    ASSERT_TRUE(st.LeaveFrame());
    EXPECT_FALSE(st.LeaveFrame()); // frame -1: the stack empties before the frame
}

TEST(MStackTest, LimitsAndContractBreaches) {
    MStack st;
    EXPECT_EQ(st.Pop(), nullptr);
    EXPECT_EQ(st.Sp(), -1);
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(st.PushInt(static_cast<int16_t>(i)));
    EXPECT_FALSE(st.PushInt(100));
    EXPECT_EQ(st.Sp(), 99);
    EXPECT_EQ(Printed(st.Slot(99)), "99");
    EXPECT_FALSE(st.EnterFrame(0)); // no room for the saved index

    st.Clear();
    EXPECT_FALSE(st.EnterFrame(-1));
    EXPECT_FALSE(st.EnterFrame(100)); // saved index + 100 locals do not fit
    EXPECT_EQ(st.Sp(), -1);
    EXPECT_TRUE(st.EnterFrame(99));
    EXPECT_EQ(st.Sp(), 99);

    st.Clear();
    int16_t v = 0;
    EXPECT_FALSE(st.PopInt(v));
    st.PushString(MString("x"));
    EXPECT_FALSE(st.PopInt(v)); // a string holds no number
    st.PushBool(3);
    EXPECT_FALSE(st.PopInt(v)); // a truth value is no number
    st.PushInt(4);
    EXPECT_FALSE(st.PopBool(v)); // nor a number a truth value
    st.PushBool(3);
    EXPECT_TRUE(st.PopBool(v));
    EXPECT_EQ(v, 3);
    st.PushInt(4);
    EXPECT_TRUE(st.PopInt(v));
    EXPECT_EQ(v, 4);
    st.PushInt(4);
    EXPECT_EQ(st.PopString(), nullptr);
    EXPECT_EQ(st.PopAddress(), nullptr);
    EXPECT_FALSE(st.Drop(1));
    EXPECT_FALSE(st.LeaveFrame()); // no saved frame index
    st.PushString(MString("s"));
    EXPECT_FALSE(st.LeaveFrame()); // a string is no frame index
}

// A popped element stays in its slot until a push reuses the slot; a push empties the slots above the new
// top up to the first empty one, and leaves those beyond it.
TEST(MStackTest, PoppedElementsLiveUntilTheirSlotIsReused) {
    MStack st;
    for (const char* text : {"a", "b", "c", "d", "e"}) st.PushString(MString(text));
    const StackElem* top = st.Pop();
    st.Pop();
    st.Pop();
    EXPECT_EQ(Printed(top), "\"e\""); // still valid
    EXPECT_EQ(st.Sp(), 1);
    ASSERT_TRUE(st.SetLocal(2, StackElem())); // slot 3 emptied
    st.PushInt(1);                            // reuses slot 2, empties slot 3 no further
    EXPECT_EQ(Printed(st.Slot(2)), "1");
    EXPECT_EQ(st.Slot(3), nullptr);
    EXPECT_EQ(Printed(st.Slot(4)), "\"e\"");
    st.PushInt(2); // slot 3 was empty: nothing above it goes
    EXPECT_EQ(Printed(st.Slot(4)), "\"e\"");
    st.PushInt(3); // slot 4 reused
    EXPECT_EQ(Printed(st.Slot(4)), "3");

    // A push of an element that lies in a slot above the top copies it before emptying that slot.
    st.Drop(3);
    EXPECT_EQ(st.Sp(), 1);
    ASSERT_TRUE(st.Push(*st.Slot(3)));
    EXPECT_EQ(Printed(st.Slot(2)), "2");
    EXPECT_EQ(st.Slot(3), nullptr);

    for (int i = st.Sp() + 1; i < 100; ++i) st.PushInt(0);
    EXPECT_FALSE(st.Push(SInteger(5))); // a full stack refuses, unchanged
    EXPECT_EQ(st.Sp(), 99);
    EXPECT_EQ(Printed(st.Slot(99)), "0");
}

TEST(MStackTest, Dump) {
    MStack st;
    std::ostringstream empty;
    st.Dump(empty, -1);
    EXPECT_EQ(empty.str(), "sp = -1, fp = 0\n");

    st.PushInt(5);
    st.PushString(MString("ab"));
    st.EnterFrame(1);
    std::ostringstream all, two;
    st.Dump(all, -1);
    EXPECT_EQ(all.str(), "Empty\n0\n\"ab\"\n5\nsp = 3, fp = 2\n");
    st.Dump(two, 2);
    EXPECT_EQ(two.str(), "Empty\n0\nsp = 3, fp = 2\n");
}

} // namespace
