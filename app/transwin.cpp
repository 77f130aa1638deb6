/*
 * Lays two result lists side by side, links them as peers and lets other code reach them through
 * QvGlobals.TransWindow. The functions that look the pair up return null or do nothing while that
 * pointer is null, so callers of the two accessors must test the result.
 */
#include "app/transwin.h"

#include "app/globals.h"
#include "app/inputwin.h"

namespace quilvera {

TQvTransWindow::TQvTransWindow(TWindow* parent, const char* title, TModule* module)
    : TLayoutWindow(parent, title, module) {
    Attr.Style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    Left = new TQvListBox(this, QvGlobals);
    Right = new TQvListBox(this, QvGlobals);
    Left->SetPaneIndex(0);
    Right->SetPaneIndex(1);
    Left->SetPeer(Right);
    Right->SetPeer(Left);

    TLayoutMetrics left;
    left.X.Set(lmLeft, lmSameAs, lmParent, lmLeft);
    left.Y.Set(lmTop, lmSameAs, lmParent, lmTop);
    left.Width.PercentOf(lmParent, 49, lmRight);
    left.Height.Set(lmBottom, lmSameAs, lmParent, lmBottom);
    SetChildLayoutMetrics(*Left, left);

    TLayoutMetrics right;
    // The left list ends at 49 % and this one starts at 51 %: in a window 1000 pixels wide, at 490
    // and 510, a gap of 20.
    right.X.Set(lmLeft, lmPercentOf, lmParent, lmRight, 51);
    right.Y.Set(lmTop, lmSameAs, lmParent, lmTop);
    right.Width.Set(lmRight, lmSameAs, lmParent, lmRight);
    right.Height.Set(lmBottom, lmSameAs, lmParent, lmBottom);
    SetChildLayoutMetrics(*Right, right);
}

TQvListBox* LeftList() {
    return QvGlobals.TransWindow != nullptr ? QvGlobals.TransWindow->GetLeft() : nullptr;
}

TQvListBox* RightList() {
    return QvGlobals.TransWindow != nullptr ? QvGlobals.TransWindow->GetRight() : nullptr;
}

void ResetForResults(TQvListBox& list) {
    // The old rows go first, so that none of an earlier result stays among the new ones.
    list.ClearRows();
    list.AllocRows(QvGlobals.HitCount);
}

void ActivateCurrentPane() {
    TQvTransWindow* pair = QvGlobals.TransWindow;
    if (pair == nullptr) return;
    if (pair->GetLeft()->IsActive())
        pair->GetLeft()->ActivateCurrentCell();
    else if (pair->GetRight()->IsActive())
        pair->GetRight()->ActivateCurrentCell();
    else if (QvGlobals.InputWindow != nullptr && QvGlobals.InputWindow->GetEdit()->IsInputActive())
        QvGlobals.InputWindow->GetEdit()->Activate();
}

void SyncPaneScroll() {
    TQvTransWindow* pair = QvGlobals.TransWindow;
    if (pair == nullptr) return;
    int position = pair->GetLeft()->VertPos();
    // The left list leads; equal positions send no scroll message, so a repeated call changes
    // nothing.
    if (pair->GetRight()->VertPos() != position)
        pair->GetRight()->EvVScroll(SB_THUMBPOSITION, static_cast<UINT>(position));
}

} // namespace quilvera
