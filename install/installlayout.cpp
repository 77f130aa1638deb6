/*
 * Builds the installer's client window and reads its two directory fields. The constructor creates
 * the children and ties each one's layout to the window above it; SetupWindow then fills the
 * fields. Button commands and the DDE acknowledgement arrive through the response table.
 * TheInstallLayout points to the live window, so that the message window can reach the start
 * button when it paints.
 */
#include "install/installlayout.h"

#include "install/installglobals.h"
#include "install/logowindow.h"
#include "install/messagewindow.h"
#include "install/samedir.h"

#include <algorithm>
#include <cstring>

namespace installer {

namespace {

constexpr int kSourceEditId = 400;
constexpr int kTargetEditId = 401;
constexpr int kStartId = 402;
constexpr int kFinishId = 403;

const char kSourceLabel[] = "Bron:";
const char kTargetLabel[] = "Doel:";

constexpr uint32_t kChildStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

// The metrics of a field of the right column: from the logo's right edge to the parent's right edge.
TLayoutMetrics RightColumn(TWindow* logo, TWindow* above, int gap, int height) {
    // Only the vertical metrics differ between the fields: a null above hangs the field from the
    // parent's top, and height 0 stretches it down to 10 units above the parent's bottom.
    TLayoutMetrics m;
    m.X.Set(lmLeft, lmRightOf, logo, lmRight, 10);
    if (above == nullptr)
        m.Y.Set(lmTop, lmBelow, lmParent, lmTop, gap);
    else
        m.Y.Set(lmTop, lmBelow, above, lmBottom, gap);
    m.Width.Set(lmRight, lmLeftOf, lmParent, lmRight, 10);
    if (height > 0)
        m.Height.Absolute(lmHeight, height);
    else
        m.Height.Set(lmBottom, lmAbove, lmParent, lmBottom, 10);
    return m;
}

// The metrics of a button under the logo.
TLayoutMetrics ButtonColumn(TWindow* logo, TWindow* above) {
    TLayoutMetrics m;
    m.X.Set(lmLeft, lmPercentOf, lmParent, lmWidth, 2);
    m.Y.Set(lmTop, lmBelow, above, lmBottom, 6);
    // The right edge follows the logo's, so the buttons stay within the logo's column when the
    // parent is resized.
    m.Width.Set(lmRight, lmLeftOf, logo, lmRight, 2);
    m.Height.Absolute(lmHeight, 15);
    return m;
}

int CopyDirText(const TEdit& edit, char* buffer) {
    // The copy is cut to the buffer but the length returned is not: a text of 130 bytes leaves 119
    // in the buffer and returns 130, which is how callers detect the cut.
    edit.GetText(buffer, kDirTextSize);
    return edit.GetTextLen();
}

} // namespace

DEFINE_RESPONSE_TABLE1(InstallLayout, TLayoutWindow)
EV_COMMAND(kStartId, CmStart), EV_COMMAND(kFinishId, CmFinish),
    QV_ENTRY(WM_DDE_ACK, 0, 0, self_.EvDdeAck(reinterpret_cast<HWND>(wp_), LOWORD(lp_), HIWORD(lp_));
             return 0),
    END_RESPONSE_TABLE;

InstallLayout::InstallLayout(TWindow* parent, const char* title, TModule* module)
    : TLayoutWindow(parent, title, module) {
    Logo = new TQvLogoWindow(this, module);
    auto* sourceLabel = new StaticWindow(this, kSourceLabel, module);
    SourceEdit = new TEdit(this, kSourceEditId, "", 0, 0, 0, 0, 28, false, module);
    SourceEdit->UseUtf8Text();
    auto* targetLabel = new StaticWindow(this, kTargetLabel, module);
    TargetEdit = new TEdit(this, kTargetEditId, "", 0, 0, 0, 0, 128, false, module);
    TargetEdit->UseUtf8Text();
    Message = new MessageWindow(this, module);
    StartButton = new TButton(this, kStartId, kStartCaption, 0, 0, 0, 0, true, module);
    FinishButton = new TButton(this, kFinishId, kFinishCaption, 0, 0, 0, 0, false, module);
    // Runs after the last child is created, because it reaches just the children that exist by
    // now.
    for (TWindow* child : GetChildren()) child->Attr.Style |= kChildStyle;

    TLayoutMetrics logo;
    logo.X.Set(lmLeft, lmSameAs, lmParent, lmLeft, 0);
    logo.Y.Set(lmTop, lmSameAs, lmParent, lmTop, 0);
    logo.Width.Absolute(lmWidth, Logo->Width);
    // The logo's size comes from its bitmap, so width and height are in pixels, unlike the other
    // metrics.
    logo.Width.Units = lmPixels;
    logo.Height.Absolute(lmHeight, Logo->Height);
    logo.Height.Units = lmPixels;
    SetChildLayoutMetrics(*Logo, logo);
    SetChildLayoutMetrics(*sourceLabel, RightColumn(Logo, nullptr, 4, 8));
    SetChildLayoutMetrics(*SourceEdit, RightColumn(Logo, sourceLabel, 0, 13));
    SetChildLayoutMetrics(*targetLabel, RightColumn(Logo, SourceEdit, 4, 8));
    SetChildLayoutMetrics(*TargetEdit, RightColumn(Logo, targetLabel, 0, 13));
    SetChildLayoutMetrics(*Message, RightColumn(Logo, TargetEdit, 6, 0));
    SetChildLayoutMetrics(*StartButton, ButtonColumn(Logo, Logo));
    SetChildLayoutMetrics(*FinishButton, ButtonColumn(Logo, StartButton));

    // Set last, when the child pointers that FocusStartButton uses are in place.
    TheInstallLayout = this;
}

InstallLayout::~InstallLayout() {
    // A command block still waiting for its acknowledgement is owned by this window.
    if (PendingCommand != nullptr) GlobalFree(PendingCommand);
    // A layout created later may have taken over the pointer; it is then left alone.
    if (TheInstallLayout == this) TheInstallLayout = nullptr;
}

void InstallLayout::SetupWindow() {
    // The base class goes first, since it creates the child windows that the lines below fill and
    // focus.
    TLayoutWindow::SetupWindow();
    SourceEdit->SetText(SourceDir);
    TargetEdit->SetText(DefaultTargetDir().c_str());
    StartButton->SetFocus();
    Partner = 0;
}

int InstallLayout::GetSourceText(char* buffer) const {
    return CopyDirText(*SourceEdit, buffer);
}

int InstallLayout::GetTargetText(char* buffer) const {
    return CopyDirText(*TargetEdit, buffer);
}

void InstallLayout::FocusStartButton() {
    StartButton->SetFocus();
}

std::string InstallLayout::TargetDirectory() const {
    char target[kDirTextSize];
    // A length of 119 still fits with its NUL; from 120 on the buffer holds a cut path, which
    // would name another directory.
    if (GetTargetText(target) >= kDirTextSize) return {};
    return NormalDirectory(target);
}

void InstallLayout::CloseInstaller() {
    GetTopLevelWindow()->CloseWindow();
}

} // namespace installer
