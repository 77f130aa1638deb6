// Layout windows: a TLayoutWindow places its children by layout metrics, again on every size change.
//
// Each child's metrics hold four constraints: X (its left, right or centre edge), Y (top, bottom or
// centre), Width (its width, or its right edge) and Height (its height, or its bottom edge). A constraint
// sets MyEdge from another window's edge (RelWin; lmParent = the layout window itself) by its
// Relationship and Value:
//   lmAbsolute   MyEdge = Value                                  (a size, or a position in the parent)
//   lmPercentOf  MyEdge = OtherEdge × Value / 100                (Value in percent, never in units)
//   lmBelow, lmRightOf   MyEdge = OtherEdge + Value              ("n below / right of")
//   lmAbove, lmLeftOf    MyEdge = OtherEdge − Value              ("n above / left of")
//   lmSameAs     MyEdge = OtherEdge + Value
//   lmAsIs       the child keeps its present edge or size
// The parent's edges are 0 (left, top), its client width and height (right, bottom, lmWidth, lmHeight)
// and the half of them (lmCenter); a sibling's edges are those of its rectangle in the parent, as laid
// out in this pass when it comes earlier, else as it stands.
// Values other than percentages are in layout units unless the constraint's Units are lmPixels: a
// layout unit is an eighth of the layout window's font height, converted as (v × height + 4) / 8
// pixels (negative values as the negative of their size).
// A child without metrics keeps the rectangle it was constructed with.
#pragma once

#include "platform/owl/window.h"

#include <map>

enum TEdge { lmLeft, lmTop, lmRight, lmBottom, lmCenter, lmWidth, lmHeight };
enum TRelationship {
    lmAsIs,
    lmPercentOf,
    lmAbove,
    lmLeftOf = lmAbove,
    lmBelow,
    lmRightOf = lmBelow,
    lmSameAs,
    lmAbsolute
};
enum TMeasurementUnits { lmPixels, lmLayoutUnits };
inline TWindow* const lmParent = nullptr;

struct TLayoutConstraint {
    TWindow* RelWin = nullptr;
    TEdge MyEdge = lmLeft;
    TRelationship Relationship = lmAsIs;
    TEdge OtherEdge = lmLeft;
    TMeasurementUnits Units = lmLayoutUnits;
    int Value = 0;

    void Set(TEdge myEdge, TRelationship rel, TWindow* otherWin, TEdge otherEdge, int value = 0) {
        MyEdge = myEdge;
        Relationship = rel;
        RelWin = otherWin;
        OtherEdge = otherEdge;
        Value = value;
    }
    void LeftOf(TWindow* sibling, int margin = 0) { Set(lmRight, lmLeftOf, sibling, lmLeft, margin); }
    void RightOf(TWindow* sibling, int margin = 0) { Set(lmLeft, lmRightOf, sibling, lmRight, margin); }
    void Above(TWindow* sibling, int margin = 0) { Set(lmBottom, lmAbove, sibling, lmTop, margin); }
    void Below(TWindow* sibling, int margin = 0) { Set(lmTop, lmBelow, sibling, lmBottom, margin); }
    void SameAs(TWindow* other, TEdge edge) { Set(edge, lmSameAs, other, edge, 0); }
    void PercentOf(TWindow* other, int percent, TEdge edge) { Set(edge, lmPercentOf, other, edge, percent); }
    // A position (X, Y: MyEdge = edge) or a size (Width, Height: edge lmWidth or lmHeight).
    void Absolute(TEdge edge, int value) { Set(edge, lmAbsolute, nullptr, edge, value); }
    void AsIs(TEdge edge) { Set(edge, lmAsIs, nullptr, edge, 0); }
};

struct TLayoutMetrics {
    TLayoutConstraint X;      // MyEdge lmLeft (default), lmRight or lmCenter
    TLayoutConstraint Y;      // lmTop (default), lmBottom or lmCenter
    TLayoutConstraint Width;  // lmWidth (default) or lmRight / lmLeft
    TLayoutConstraint Height; // lmHeight (default) or lmBottom / lmTop
    TLayoutMetrics();
    void SetMeasurementUnits(TMeasurementUnits units);
};

class TLayoutWindow : public TWindow {
public:
    TLayoutWindow(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);

    void SetChildLayoutMetrics(TWindow& child, const TLayoutMetrics& metrics);
    bool GetChildLayoutMetrics(TWindow& child, TLayoutMetrics& metrics) const;
    bool RemoveChildLayoutMetrics(TWindow& child);
    // Places every child that has metrics (nothing before the screen window exists).
    void Layout();
    // Layout units to pixels with this window's font.
    int LayoutUnitsToPixels(int units) const;

    void EvSize(UINT sizeType, const TSize& size);

protected:
    void SetupWindow() override;

    std::vector<std::pair<TWindow*, TLayoutMetrics>> Metrics;

    DECLARE_RESPONSE_TABLE(TLayoutWindow);
};
