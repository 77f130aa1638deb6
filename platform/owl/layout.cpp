/*
 * Turns edge constraints into child rectangles and then moves the children. Layout works each axis
 * out from a position and a size constraint, and goes round again for children that wait on a
 * sibling not yet placed; windows are moved only once solving has ended. It runs from SetupWindow
 * and after size changes other than minimising. Changing the metrics does not run it, so a caller
 * who does that later must call Layout.
 */
#include "platform/owl/layout.h"

#include "platform/owl/qt_window.h"

#include <QFontMetrics>
#include <algorithm>

// Every constraint starts as lmAsIs, so one the caller never sets leaves that edge or size alone.
// MyEdge is still filled in, because Layout reads it to tell a length from an edge.
TLayoutMetrics::TLayoutMetrics() {
    X.Set(lmLeft, lmAsIs, nullptr, lmLeft);
    Y.Set(lmTop, lmAsIs, nullptr, lmTop);
    Width.Set(lmWidth, lmAsIs, nullptr, lmWidth);
    Height.Set(lmHeight, lmAsIs, nullptr, lmHeight);
}

// Set does not touch Units, so this may be called before or after the constraints are set.
void TLayoutMetrics::SetMeasurementUnits(TMeasurementUnits units) {
    X.Units = Y.Units = Width.Units = Height.Units = units;
}

TLayoutWindow::TLayoutWindow(TWindow* parent, const char* title, TModule* module)
    : TWindow(parent, title, module) {}

// The metrics are copied but the child is held by address, which is also the key: a second call
// for the same child replaces its entry in place.
void TLayoutWindow::SetChildLayoutMetrics(TWindow& child, const TLayoutMetrics& metrics) {
    for (auto& m : Metrics)
        if (m.first == &child) {
            m.second = metrics;
            return;
        }
    Metrics.emplace_back(&child, metrics);
}

// On false, metrics is left untouched.
bool TLayoutWindow::GetChildLayoutMetrics(TWindow& child, TLayoutMetrics& metrics) const {
    for (auto& m : Metrics)
        if (m.first == &child) {
            metrics = m.second;
            return true;
        }
    return false;
}

// The child stays where it is; siblings that refer to it are from then on placed against its
// current rectangle.
bool TLayoutWindow::RemoveChildLayoutMetrics(TWindow& child) {
    auto it = std::find_if(Metrics.begin(), Metrics.end(), [&](auto& m) { return m.first == &child; });
    if (it == Metrics.end()) return false;
    Metrics.erase(it);
    return true;
}

// Adding 4 before dividing by 8 rounds to the nearest pixel: with height 13, 3 units give (39 + 4)
// / 8 = 5. Negative values are mirrored because integer division truncates towards zero; -3 would
// otherwise give -4 instead of -5. The height of 16 serves until there is a client widget to take
// a font from.
int TLayoutWindow::LayoutUnitsToPixels(int units) const {
    int height = 16;
    if (bridge_ != nullptr && bridge_->Client() != nullptr)
        height = QFontMetrics(bridge_->Client()->font()).height();
    if (units < 0) return -((-units * height + 4) / 8);
    return (units * height + 4) / 8;
}

namespace {

struct Rect {
    int l, t, r, b;
};

// Only lmCenter needs the axis; every other edge name already implies it.
int EdgeOf(const Rect& rc, TEdge edge, bool horizontal) {
    switch (edge) {
    case lmLeft:
        return rc.l;
    case lmTop:
        return rc.t;
    case lmRight:
        return rc.r;
    case lmBottom:
        return rc.b;
    case lmWidth:
        return rc.r - rc.l;
    case lmHeight:
        return rc.b - rc.t;
    case lmCenter:
        return horizontal ? (rc.l + rc.r) / 2 : (rc.t + rc.b) / 2;
    }
    return 0;
}

} // namespace

void TLayoutWindow::Layout() {
    if (HWindow == nullptr) return;
    TRect client = GetClientRect();
    const Rect parentRect{0, 0, client.Width(), client.Height()};
    // Holds only rectangles solved in this pass, in the parent's client coordinates.
    std::map<TWindow*, Rect> done;

    // Screen rectangles are shifted by the parent's client origin, so they compare directly with
    // parentRect and the solved ones. A child without a screen window is described by its Attr
    // fields instead.
    auto currentRect = [](TWindow* w) {
        if (w->HWindow != nullptr) {
            TRect r = w->GetWindowRect();
            TRect pr = w->GetParent() != nullptr ? w->GetParent()->GetWindowRect() : TRect();
            TPoint origin = w->GetParent() != nullptr ? w->GetParent()->ClientToScreen(TPoint(0, 0))
                                                      : TPoint(pr.left, pr.top);
            return Rect{r.left - origin.x, r.top - origin.y, r.right - origin.x, r.bottom - origin.y};
        }
        return Rect{w->Attr.X, w->Attr.Y, w->Attr.X + w->Attr.W, w->Attr.Y + w->Attr.H};
    };

    // The value of one constraint, or false when it refers to a sibling not laid out yet in this pass.
    auto value = [&](const TLayoutConstraint& c, bool horizontal, int& out, bool& asIs) -> bool {
        // For lmAsIs nothing is written to out; solve puts in the child's current edge or size.
        asIs = c.Relationship == lmAsIs;
        if (asIs) return true;
        int v = c.Units == lmLayoutUnits ? LayoutUnitsToPixels(c.Value) : c.Value;
        if (c.Relationship == lmAbsolute) {
            out = v;
            return true;
        }
        Rect other = parentRect;
        if (c.RelWin != nullptr && c.RelWin != this) {
            auto it = done.find(c.RelWin);
            if (it != done.end())
                other = it->second;
            else {
                // A sibling that has metrics but no result yet makes the caller wait, since its
                // present rectangle may be about to change. One without metrics will not be moved
                // here, so its current rectangle is final.
                bool pending =
                    std::any_of(Metrics.begin(), Metrics.end(), [&](auto& m) { return m.first == c.RelWin; });
                if (pending) return false;
                other = currentRect(c.RelWin);
            }
        }
        int edge = EdgeOf(other, c.OtherEdge, horizontal);
        switch (c.Relationship) {
        case lmPercentOf:
            // Uses the raw Value, not the converted v, and truncates: 33 percent of 101 is 33.
            out = edge * c.Value / 100;
            break;
        case lmBelow:
            out = edge + v;
            break;
        case lmAbove:
            out = edge - v;
            break;
        case lmSameAs:
            out = edge + v;
            break;
        default:
            out = edge;
            break;
        }
        return true;
    };

    // Solves one axis. On false, start and length are not written and the child is tried again in
    // a later round.
    auto solve = [&](const TLayoutConstraint& pos, const TLayoutConstraint& size, bool horizontal,
                     int curStart, int curSize, int& start, int& length) -> bool {
        int pv = 0, sv = 0;
        bool posAsIs = false, sizeAsIs = false;
        if (!value(pos, horizontal, pv, posAsIs) || !value(size, horizontal, sv, sizeAsIs)) return false;
        TEdge sizeEdge = size.MyEdge;
        bool sizeIsLength = sizeEdge == lmWidth || sizeEdge == lmHeight;
        // When the size constraint names an edge, the length is a provisional 0 until the start is
        // known.
        length = sizeAsIs ? curSize : (sizeIsLength ? sv : 0);
        TEdge posEdge = pos.MyEdge;
        if (posAsIs) {
            start = curStart;
        } else if (posEdge == lmLeft || posEdge == lmTop) {
            start = pv;
        } else if (posEdge == lmCenter) {
            start = pv - length / 2;
        } else {
            // The position names the far edge: a right edge at 100 with width 30 starts at 70.
            start = pv - length;
        }
        if (!sizeAsIs && !sizeIsLength) {
            // The size constraint names the far edge (or the near one).
            if (sizeEdge == lmRight || sizeEdge == lmBottom)
                length = sv - start;
            else if (sizeEdge == lmLeft || sizeEdge == lmTop) {
                // Here the position gave the far edge: with it at 90, start is 90 and length 0, so
                // a left edge at 10 gives 90 + 0 - 10 = 80. The length must be computed before
                // start is overwritten.
                length = start + length - sv;
                start = sv;
            }
        }
        // Edges that cross, as in a parent too small for its margins, give an empty child, not a
        // negative size.
        length = std::max(0, length);
        return true;
    };

    // Entries whose window is no longer among Children are dropped by comparing addresses, without
    // touching the window.
    std::vector<std::pair<TWindow*, TLayoutMetrics>> todo;
    for (auto& m : Metrics)
        if (std::find(Children.begin(), Children.end(), m.first) != Children.end()) todo.push_back(m);
    // Listing order does not matter: if A is below B but listed first, round one skips A and
    // places B, and round two places A.
    while (!todo.empty()) {
        bool progress = false;
        for (auto it = todo.begin(); it != todo.end();) {
            TWindow* w = it->first;
            const TLayoutMetrics& lm = it->second;
            Rect cur = currentRect(w);
            int x = 0, width = 0, y = 0, height = 0;
            // Both axes must succeed in the same round; a solved x is discarded and worked out
            // again if y has to wait.
            if (solve(lm.X, lm.Width, true, cur.l, cur.r - cur.l, x, width) &&
                solve(lm.Y, lm.Height, false, cur.t, cur.b - cur.t, y, height)) {
                done[w] = Rect{x, y, x + width, y + height};
                it = todo.erase(it);
                progress = true;
            } else {
                ++it;
            }
        }
        if (!progress) break; // constraints that refer to each other in a circle are left as they are
    }
    // Moving waits until here so that currentRect saw one consistent set of old positions
    // throughout the solving.
    for (auto& [w, r] : done) {
        if (w->HWindow != nullptr)
            w->MoveWindow(r.l, r.t, r.r - r.l, r.b - r.t, false);
        else {
            // Stored where currentRect reads it back while the child has no screen window.
            w->Attr.X = r.l;
            w->Attr.Y = r.t;
            w->Attr.W = r.r - r.l;
            w->Attr.H = r.b - r.t;
        }
    }
}

// The base setup goes first, as Layout returns at once while HWindow is null.
void TLayoutWindow::SetupWindow() {
    TWindow::SetupWindow();
    Layout();
}

void TLayoutWindow::EvSize(UINT sizeType, const TSize& size) {
    TWindow::EvSize(sizeType, size);
    // A minimised window keeps its arrangement; laying out against that size would squeeze the
    // children.
    if (sizeType != SIZE_MINIMIZED) Layout();
}

DEFINE_RESPONSE_TABLE1(TLayoutWindow, TWindow)
EV_WM_SIZE, END_RESPONSE_TABLE;
