#include "app/secondary.h"

#include "app/globals.h"
#include "app/morphwin.h"
#include "app/userwin.h"
#include "userdict/usercard.h"
#include "userdict/userdict.h"

#include <string>

namespace quilvera {

namespace {

// Null when no frame is open and also when the frame has no layout, so callers need one null test
// for both.
TQvMorphLayoutWindow* OpenMorphLayout() {
    return OpenMorphFrame != nullptr ? OpenMorphFrame->GetLayout() : nullptr;
}

// Destroys and deletes the open secondary frame that open points to, if any, and clears open (which the
// frame's destructor may have cleared already).
template <typename Frame>
void ShutDown(Frame*& open) {
    if (open == nullptr) return;
    Frame* frame = open;
    frame->Destroy();
    delete frame;
    open = nullptr;
}

} // namespace

bool MorphAllFormsInOneList() {
    TQvMorphLayoutWindow* layout = OpenMorphLayout();
    return layout != nullptr && layout->IsAllFormsChecked();
}

bool MorphSelectWithContext() {
    TQvMorphLayoutWindow* layout = OpenMorphLayout();
    return layout != nullptr && layout->IsWithContextChecked();
}

void MorphUpdateFormButtons() {
    if (TQvMorphLayoutWindow* layout = OpenMorphLayout()) layout->UpdateFormButtons();
}

void MorphCopyForm() {
    if (OpenMorphFrame != nullptr) OpenMorphFrame->CmCopy();
}

void MorphEnableCopyButton(bool enable) {
    if (OpenMorphFrame != nullptr) OpenMorphFrame->EnableCopyButton(enable);
}

int16_t MorphGroupCount() {
    TQvMorphLayoutWindow* layout = OpenMorphLayout();
    return layout != nullptr ? layout->GetGroupCount() : 0;
}

const char* MorphGroupLabel(int group) {
    TQvMorphLayoutWindow* layout = OpenMorphLayout();
    return layout != nullptr ? layout->GetLabel(group) : nullptr;
}

const MEnviron* MorphFormsTable() {
    TQvMorphLayoutWindow* layout = OpenMorphLayout();
    return layout != nullptr ? layout->GetForms() : nullptr;
}

// Does not depend on OpenMorphFrame: the code comes from the main list, so it can be asked for
// before a morphology window exists.
const char* ActiveMorphCode() {
    return GetActiveMorphCode();
}

void CreateMorphologyWindow(const char* title) {
    auto* layout = new TQvMorphLayoutWindow(nullptr, "");
    auto* frame = new TQvMorphFrameWindow(nullptr, title, layout, true);
    // Recorded before Create and ShowAlternative, so code that runs during them already finds this
    // window through the global.
    OpenMorphFrame = frame;
    frame->Create();
    // The window may be closed under the message box of a word without forms (the main window stays
    // usable under it); then there is nothing left to paint.
    const std::weak_ptr<bool> alive = layout->AliveToken();
    layout->ShowAlternative(0);
    // An expired token and one holding false both mean that layout must not be touched again. The
    // token is taken before ShowAlternative because layout itself cannot be asked afterwards.
    if (const auto a = alive.lock(); !a || !*a) return;
    layout->RepaintPanes();
    if (TQvListBox* labels = layout->GetLabelPane()) labels->ActivateCurrentCell();
}

void ShutDownMorphologyWindow() {
    ShutDown(OpenMorphFrame);
}

void BringMorphologyWindowToTop() {
    if (OpenMorphFrame != nullptr) OpenMorphFrame->BringWindowToTop();
}

void CreateUserDictWindow(const char* title) {
    // A dictionary that can only be read says so in its window's title.
    std::string caption =
        std::string(title != nullptr ? title : "") +
        (CurrentUserDict != nullptr && CurrentUserDict->IsReadOnly() ? " (alleen lezen)" : "");
    auto* layout = new TQvUserLayoutWindow(nullptr, "");
    auto* frame = new TQvUserFrameWindow(nullptr, caption.c_str(), layout, true);
    OpenUserFrame = frame;
    frame->Create();
    frame->SetFocus();
}

void ShutDownUserDictWindow() {
    ShutDown(OpenUserFrame);
}

void BringUserDictWindowToTop() {
    if (OpenUserFrame != nullptr) OpenUserFrame->BringWindowToTop();
}

// The card passes out of the caller's hands in every case: it is deleted here without a window,
// otherwise ShowFoundCard takes it over.
TFoundCardResult HandOverFoundCard(UserCard* card) {
    if (OpenUserFrame == nullptr) {
        delete card;
        return FoundCardKept;
    }
    switch (OpenUserFrame->ShowFoundCard(card)) {
    case TQvUserFrameWindow::FoundCardShown:
        return FoundCardShown;
    case TQvUserFrameWindow::FoundCardDialogOpen:
        return FoundCardDialogOpen;
    // Any result other than the two above is reported as kept.
    default:
        return FoundCardKept;
    }
}

} // namespace quilvera
