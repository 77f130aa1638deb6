// Layout windows: each kind of constraint, layout units, children without constraints and relayout on
// every size change.
#include "platform/owl/framewin.h"
#include "platform/owl/gdi.h"
#include "platform/owl/layout.h"
#include "platform/owl/tests/support/fixture.h"

namespace {

// A bare child with a known starting rectangle, so a test can tell whether the layout moved it.
class Box : public TWindow {
public:
    Box(TWindow* parent, int x = 0, int y = 0, int w = 10, int h = 10) : TWindow(parent) {
        Attr.X = x;
        Attr.Y = y;
        Attr.W = w;
        Attr.H = h;
    }
    // The rectangle in the parent's client coordinates.
    TRect Placed() const {
        // The window rectangle is in screen coordinates. With the parent's client origin at (8,
        // 30), a box at screen (15, 39) is reported at (7, 9).
        TPoint origin = GetParent()->ClientToScreen(TPoint(0, 0));
        return GetWindowRect().OffsetBy(-origin.x, -origin.y);
    }
};

class Client : public TLayoutWindow {
public:
    Client() : TLayoutWindow(nullptr) {
        lans = new Box(this);
        trans = new Box(this);
        radio = new Box(this);
        button = new Box(this);
        logo = new Box(this, 0, 0, 200, 40);
        // Gets no metrics on purpose. Position (7, 9) and size 33 x 22 give the rectangle 7, 9,
        // 40, 31 that the test expects at both window sizes.
        loose = new Box(this, 7, 9, 33, 22);

        TLayoutMetrics lm;
        lm.X.Set(lmLeft, lmPercentOf, lmParent, lmRight, 2);
        // The width slot fixes the right edge here, not a width. In a client 400 wide the box runs
        // from 8 to 392.
        lm.Width.Set(lmRight, lmPercentOf, lmParent, lmRight, 98);
        lm.Y.Set(lmTop, lmPercentOf, lmParent, lmBottom, 4);
        lm.Height.Absolute(lmHeight, 12);
        SetChildLayoutMetrics(*lans, lm);

        TLayoutMetrics t;
        // Both side edges follow lans, so this child depends on where the layout puts lans.
        t.X.SameAs(lans, lmLeft);
        t.Width.SameAs(lans, lmRight);
        t.Y.Below(lans, 4);
        // The top hangs on lans and the bottom on the parent, so the height is whatever lies
        // between and grows with the window.
        t.Height.Set(lmBottom, lmAbove, lmParent, lmBottom, 52);
        SetChildLayoutMetrics(*trans, t);

        TLayoutMetrics r;
        r.X.Absolute(lmLeft, 0);
        r.Width.Set(lmWidth, lmPercentOf, lmParent, lmWidth, 50);
        // The top lies 48 units above the parent's bottom edge. Since trans ends at 52 units,
        // about 4 units stay free between them.
        r.Y.Set(lmTop, lmAbove, lmParent, lmBottom, 48);
        r.Height.Absolute(lmHeight, 12);
        SetChildLayoutMetrics(*radio, r);

        TLayoutMetrics b;
        b.X.RightOf(radio, 4);
        b.Width.Absolute(lmWidth, 50);
        // Makes the 50 plain pixels. The gap of 4 to radio stays in layout units and so scales
        // with the font.
        b.Width.Units = lmPixels;
        b.Y.SameAs(radio, lmTop);
        b.Height.SameAs(radio, lmHeight);
        SetChildLayoutMetrics(*button, b);

        TLayoutMetrics g;
        g.X.Absolute(lmLeft, 0);
        // The vertical slot fixes the bottom edge. The height stays as constructed, 40, so the top
        // follows from the two.
        g.Y.Set(lmBottom, lmAbove, lmParent, lmBottom, 10);
        g.Width.AsIs(lmWidth);
        g.Height.AsIs(lmHeight);
        SetChildLayoutMetrics(*logo, g);
    }
    Box *lans, *trans, *radio, *button, *logo, *loose;
};

class Frame : public TFrameWindow {
public:
    Frame(Client* c) : TFrameWindow(nullptr, "layout", c) {
        Attr.W = 400;
        Attr.H = 300;
        Attr.Style |= WS_VISIBLE;
    }
};

using LayoutTest = OwlTest;

TEST_F(LayoutTest, UnitsAreEighthsOfTheFontHeightRounded) {
    auto* client = new Client;
    Frame frame(client);
    ASSERT_TRUE(frame.Create());
    TClientDC dc(*client);
    TEXTMETRIC tm;
    dc.GetTextMetrics(tm);
    ASSERT_GT(tm.tmHeight, 0);
    // A height of 13 turns 12 units into (156 + 4) / 8 = 20 pixels, which is 19.5 rounded up. One
    // unit gives 17 / 8 = 2.
    for (int v : {0, 1, 4, 12, 52, 64})
        EXPECT_EQ(client->LayoutUnitsToPixels(v), (v * tm.tmHeight + 4) / 8) << v;
    // Negative values mirror the positive ones. The formula above would not do: (-156 + 4) / 8 is
    // -19, not -20, because integer division cuts towards zero.
    EXPECT_EQ(client->LayoutUnitsToPixels(-12), -client->LayoutUnitsToPixels(12));
}

TEST_F(LayoutTest, EveryKindOfConstraintAndRelayoutOnSize) {
    auto* c = new Client;
    Frame frame(c);
    ASSERT_TRUE(frame.Create());
    // The second size differs in both directions, so constraints worked out only once would fail
    // in the second round.
    for (TSize size : {TSize(400, 300), TSize(640, 410)}) {
        frame.MoveWindow(0, 0, size.cx, size.cy);
        qvtest::PumpMessages();
        TRect client = c->GetClientRect();
        // The expected values use the client area, not the window size, and whole-number division:
        // W = 392 gives 784 / 100 = 7 for the left edge and 38416 / 100 = 384 for the right.
        int W = client.Width(), H = client.Height();
        auto u = [&](int v) { return c->LayoutUnitsToPixels(v); };
        EXPECT_EQ(c->lans->Placed(), TRect(W * 2 / 100, H * 4 / 100, W * 98 / 100, H * 4 / 100 + u(12)));
        EXPECT_EQ(c->trans->Placed(),
                  TRect(W * 2 / 100, c->lans->Placed().bottom + u(4), W * 98 / 100, H - u(52)));
        EXPECT_EQ(c->radio->Placed(), TRect(0, H - u(48), W / 2, H - u(48) + u(12)));
        EXPECT_EQ(c->button->Placed(), TRect(W / 2 + u(4), H - u(48), W / 2 + u(4) + 50, H - u(48) + u(12)));
        // Its own size, placed by its bottom edge.
        EXPECT_EQ(c->logo->Placed(), TRect(0, H - u(10) - 40, 200, H - u(10)));
        // No constraints: the construction rectangle.
        EXPECT_EQ(c->loose->Placed(), TRect(7, 9, 40, 31));
    }
}

TEST_F(LayoutTest, MetricsCanBeReadReplacedAndRemoved) {
    auto* c = new Client;
    Frame frame(c);
    TLayoutMetrics lm;
    // Metrics can be read before any screen window exists, as the frame is created only further
    // down.
    ASSERT_TRUE(c->GetChildLayoutMetrics(*c->radio, lm));
    EXPECT_EQ(lm.Y.Relationship, lmAbove);
    EXPECT_FALSE(c->GetChildLayoutMetrics(*c->loose, lm));
    EXPECT_TRUE(c->RemoveChildLayoutMetrics(*c->button));
    // The first call took the metrics away, so the second finds none and says so.
    EXPECT_FALSE(c->RemoveChildLayoutMetrics(*c->button));
    // Creation comes after the removal, so the first layout already leaves the button alone and it
    // keeps the default 10 x 10 rectangle of Box.
    ASSERT_TRUE(frame.Create());
    EXPECT_EQ(c->button->Placed(), TRect(0, 0, 10, 10));
}

} // namespace
