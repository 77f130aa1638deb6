/*
 * Builds and runs the window that lists the inflected forms of the word selected in the main view.
 * The frame creates the client, whose set-up hands word, language and word class to TheMorpher;
 * ShowAlternative then generates the forms and fills the label pane and the forms pane. Both panes
 * hold pointers into the client's Labels and Forms, so rows are cleared before either is replaced.
 * The buttons and check boxes act through MorphRow, MorphCell and MorphAlternative in QvGlobals,
 * which the panes and the copy command share.
 */
#include "app/morphwin.h"

#include "app/celllabel.h"
#include "app/framebars.h"
#include "app/globals.h"
#include "app/lanswin.h"
#include "app/listbox.h"
#include "app/messages.h"
#include "app/repaint.h"
#include "app/resources.h"
#include "app/settings.h"
#include "engine/attributes.h"
#include "platform/win/codepage.h"
#include "platform/win/msgbox.h"
#include "platform/win/system.h"

namespace quilvera {

namespace {

// Buffers of the copy path: a form text converted to the Windows character set, and its two parts.
constexpr int kCellTextSize = 256;

// left .. right as percentages of the parent's width.
void SpanWidth(TLayoutMetrics& m, int left, int right) {
    // Both calls place an edge, not a size: the second fixes the right edge, so 4 and 20 give a
    // child 16 % of the parent's width.
    m.X.Set(lmLeft, lmPercentOf, lmParent, lmRight, left);
    m.Width.Set(lmRight, lmPercentOf, lmParent, lmRight, right);
}

// The row above the parent's bottom: its top `above` layout units above the bottom, 12 units high.
void RowAboveBottom(TLayoutMetrics& m, int above) {
    // The rows stack by these numbers. A row at 16 ends 4 units above the bottom; the option pane
    // at 32 ends at 20, 4 units above the buttons; the pane pair stops at 36, again 4 units
    // higher.
    m.Y.Set(lmTop, lmAbove, lmParent, lmBottom, above);
    m.Height.Absolute(lmHeight, 12);
}

} // namespace

// The option pane ---------------------------------------------------------------------------------------

DEFINE_RESPONSE_TABLE1(TQvMorphCheckWindow, TLayoutWindow)
EV_BN_CLICKED(IDC_ALLFORMS, EvAllForms), EV_BN_CLICKED(IDC_WITHCONTEXT, EvWithContext), END_RESPONSE_TABLE;

TQvMorphCheckWindow::TQvMorphCheckWindow(TWindow* parent, const char* title, TModule* module)
    : TLayoutWindow(parent, title, module) {
    Attr.Style |= WS_BORDER;
    AllForms = new TCheckBox(this, IDC_ALLFORMS, MessageTable(MsgAllFormsInOneList), 0, 0, 10, 10);
    WithContext = new TCheckBox(this, IDC_WITHCONTEXT, MessageTable(MsgSelectWithContext), 0, 0, 10, 10);

    TLayoutMetrics a;
    a.X.Absolute(lmLeft, 4);
    a.Y.Absolute(lmTop, 2);
    a.Width.Set(lmRight, lmPercentOf, lmParent, lmRight, 50);
    a.Height.Absolute(lmHeight, 8);
    SetChildLayoutMetrics(*AllForms, a);

    TLayoutMetrics w;
    // The left edge hangs on AllForms while the right edge is fixed at 96 %, so the width of this
    // box is whatever remains between them.
    w.X.RightOf(AllForms, 4);
    w.Y.SameAs(AllForms, lmTop);
    w.Width.Set(lmRight, lmPercentOf, lmParent, lmRight, 96);
    w.Height.Absolute(lmHeight, 8);
    SetChildLayoutMetrics(*WithContext, w);
}

TQvMorphCheckWindow::~TQvMorphCheckWindow() = default;

void TQvMorphCheckWindow::SetupWindow() {
    TLayoutWindow::SetupWindow();
    // The check mark needs the control's window, which exists only once the base set-up has run.
    AllForms->Check();
}

bool TQvMorphCheckWindow::IsAllFormsChecked() const {
    return AllForms->GetCheck() == BF_CHECKED;
}

bool TQvMorphCheckWindow::IsWithContextChecked() const {
    return WithContext->GetCheck() == BF_CHECKED;
}

void TQvMorphCheckWindow::EvAllForms() {
    // The parent is passed in as a plain TWindow, so its type is tested here; under any other kind
    // of parent the click has no effect.
    if (auto* layout = dynamic_cast<TQvMorphLayoutWindow*>(GetParent())) layout->AllFormsChanged();
}

void TQvMorphCheckWindow::EvWithContext() {
    if (auto* layout = dynamic_cast<TQvMorphLayoutWindow*>(GetParent())) layout->WithContextChanged();
}

// The client ----------------------------------------------------------------------------------------------

DEFINE_RESPONSE_TABLE1(TQvMorphLayoutWindow, TLayoutWindow)
EV_COMMAND(IDC_PREVIOUS, CmPrevious), EV_COMMAND(IDC_NEXT, CmNext),
    EV_COMMAND(IDC_ALTERNATIVES, CmAlternatives), END_RESPONSE_TABLE;

TQvMorphLayoutWindow::TQvMorphLayoutWindow(TWindow* parent, const char* title, TModule* module)
    : TLayoutWindow(parent, title, module) {
    Attr.Style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    Previous = new TButton(this, IDC_PREVIOUS, "<<", 0, 0, 10, 10);
    Next = new TButton(this, IDC_NEXT, ">>", 0, 0, 10, 10);
    Alternatives = new TButton(this, IDC_ALTERNATIVES, MessageTable(MsgAlternatives), 0, 0, 10, 10);
    Panes = new TQvTransWindow(this);
    CheckWindow = new TQvMorphCheckWindow(this);

    TLayoutMetrics p;
    SpanWidth(p, 2, 98);
    // The top is a percentage but the bottom a fixed distance from the client's bottom, so the
    // pane pair takes up the change in height when the window is resized and the rows below keep
    // theirs.
    p.Y.Set(lmTop, lmPercentOf, lmParent, lmBottom, 4);
    p.Height.Set(lmBottom, lmAbove, lmParent, lmBottom, 36);
    SetChildLayoutMetrics(*Panes, p);

    TLayoutMetrics c;
    SpanWidth(c, 2, 98);
    RowAboveBottom(c, 32);
    SetChildLayoutMetrics(*CheckWindow, c);

    TLayoutMetrics b1;
    SpanWidth(b1, 4, 20);
    RowAboveBottom(b1, 16);
    SetChildLayoutMetrics(*Previous, b1);

    TLayoutMetrics b2;
    SpanWidth(b2, 30, 46);
    // The top is taken from Previous, so moving that button moves the whole button row.
    b2.Y.SameAs(Previous, lmTop);
    b2.Height.Absolute(lmHeight, 12);
    SetChildLayoutMetrics(*Next, b2);

    TLayoutMetrics b3;
    SpanWidth(b3, 54, 94);
    b3.Y.SameAs(Previous, lmTop);
    b3.Height.Absolute(lmHeight, 12);
    SetChildLayoutMetrics(*Alternatives, b3);

    QvGlobals.MorphLayout = this;
}

TQvMorphLayoutWindow::~TQvMorphLayoutWindow() {
    // The panes still point into these, but nothing paints them any more.
    Labels.clear();
    Forms.reset();
}

TQvListBox* TQvMorphLayoutWindow::GetLabelPane() const {
    return Panes->GetLeft();
}

TQvListBox* TQvMorphLayoutWindow::GetFormPane() const {
    return Panes->GetRight();
}

bool TQvMorphLayoutWindow::IsAllFormsChecked() const {
    return CheckWindow != nullptr && CheckWindow->IsAllFormsChecked();
}

bool TQvMorphLayoutWindow::IsWithContextChecked() const {
    return CheckWindow != nullptr && CheckWindow->IsWithContextChecked();
}

const char* TQvMorphLayoutWindow::GetLabel(int i) const {
    if (i < 0 || i >= static_cast<int>(Labels.size())) return nullptr;
    return Labels[static_cast<size_t>(i)].c_str();
}

const char* TQvMorphLayoutWindow::GetFormText(int i, int j) const {
    if (!Forms) return nullptr;
    // TheMorpher numbers the slots and Forms holds the texts, so the two must stem from the same
    // generation. Forms is tested first because the engine may still know slots of an earlier word
    // after a failure.
    int slot = TheMorpher.FormSlot(i, j);
    return slot < 0 ? nullptr : Forms->GetForm(slot);
}

void TQvMorphLayoutWindow::SetupWindow() {
    TLayoutWindow::SetupWindow();

    // Prime the engine from the main view's active pane.
    TQvTransWindow* main = QvGlobals.TransWindow;
    TQvListBox* left = main != nullptr ? main->GetLeft() : nullptr;
    TQvListBox* right = main != nullptr ? main->GetRight() : nullptr;
    // The left pane is asked first. With neither pane active the engine is not primed, and the
    // paradigm count below is that of whatever TheMorpher already holds.
    TQvListBox* active = left != nullptr && left->IsActive()     ? left
                         : right != nullptr && right->IsActive() ? right
                                                                 : nullptr;
    if (active != nullptr) {
        const char* word = active->CurrentText();
        // Stays -1 when there is no language window to ask.
        int16_t language = -1;
        if (QvGlobals.LansWindow != nullptr)
            language = active == left ? QvGlobals.LansWindow->GetSourceLanguage()
                                      : QvGlobals.LansWindow->GetTargetLanguage();
        TheMorpher.SetWordClass(TheConceptLib.GetRefAttributes(QvGlobals.CurrentHit).NumberOf('h'));
        TheMorpher.SetLanguage(language);
        const char* code = GetActiveMorphCode();
        TheMorpher.SetMorphCode(code != nullptr ? code : "");
        TheMorpher.SetWord(word != nullptr ? word : "");
    }

    Previous->EnableWindow(false);
    AlternativeCount = TheMorpher.ParadigmCount();
    // With a single paradigm the button would only lead back to the same forms, because
    // CmAlternatives wraps round to 0.
    Alternatives->EnableWindow(AlternativeCount > 1);
}

void TQvMorphLayoutWindow::ShowAlternative(int n) {
    TQvListBox* labels = GetLabelPane();
    TQvListBox* forms = GetFormPane();
    // The panes point into the labels and forms about to be replaced; the message box below runs a
    // loop that repaints them.
    if (labels->HasRows()) labels->ClearRows();
    if (forms->HasRows()) forms->ClearRows();

    Forms = TheMorpher.Generate(n);
    if (!Forms) {
        // The main window stays usable under the box; closing it closes this window too, and then
        // nothing here may be touched.
        const std::weak_ptr<bool> alive = AliveToken();
        // The token is a weak pointer on the stack, so it can still be read after this object has
        // been deleted during the message loop. An expired token and one holding false both mean
        // that the window has gone, and no member may be used after that.
        MessageBox(GetHandle(), "geen morfologie!", MessageTable(MsgCaption), MB_OK);
        if (const auto a = alive.lock(); !a || !*a) return;
    }

    // This is safe for the panes only because their rows were dropped above; from here until the
    // two fills they must stay empty.
    Labels.clear();
    TheRscMan.SelectPart(UiLanguage);
    // Without a forms table the engine may still describe the books of an earlier word: show no groups.
    GroupCount = Forms ? TheMorpher.VariantCount() : 0;
    for (int i = 0; i < GroupCount; ++i) {
        const char* name = TheMorpher.VariantName(i);
        char text[kLabelSize];
        // GetText returns 0 on success. Each branch appends exactly one string, also for a null
        // name, so index i in Labels stays the number of the form group.
        if (name != nullptr && TheRscMan.GetText(name, text, kLabelSize) == 0)
            Labels.emplace_back(text);
        else
            Labels.emplace_back(name != nullptr ? name : "");
    }
    Next->EnableWindow(GroupCount > 1);

    // The panes are filled only after the loop has ended: a growing vector may move its strings,
    // and a pointer taken earlier would then be left dangling.
    labels->FillMorphList();
    forms->FillMorphForms(-1);
    QvGlobals.MorphAlternative = static_cast<int16_t>(n);
}

void TQvMorphLayoutWindow::RepaintPanes() {
    RepaintNow(GetLabelPane());
    RepaintNow(GetFormPane());
}

void TQvMorphLayoutWindow::UpdateFormButtons() {
    // With three groups, row 0 enables only Next, row 1 both and row 2 only Previous. With no
    // groups and row 0 both are off, since 0 is not below -1.
    Previous->EnableWindow(QvGlobals.MorphRow != 0);
    Next->EnableWindow(QvGlobals.MorphRow < GroupCount - 1);
}

void TQvMorphLayoutWindow::FocusFormPane() {
    TQvListBox* labels = GetLabelPane();
    (labels->IsActive() ? labels : GetFormPane())->SetFocus();
}

void TQvMorphLayoutWindow::StepGroup(int d) {
    // The old position is kept because its highlight has to be redrawn after MorphRow and
    // MorphCell have moved on.
    const int oldRow = QvGlobals.MorphRow;
    const int oldCell = QvGlobals.MorphCell;
    const int row = oldRow + d;
    // A step past either end returns before any shared state changes, so the panes and buttons
    // stay as they were.
    if (row < 0 || row >= GroupCount) return;
    QvGlobals.MorphRow = static_cast<int16_t>(row);
    QvGlobals.MorphCell = 1;

    TQvListBox* labels = GetLabelPane();
    // Two rows change their look: the one that loses the highlight and the one that gains it. The
    // globals are already set, so the repaint sees the new position.
    labels->InvalidateRow(oldRow);
    labels->InvalidateRow(row);
    labels->UpdateWindow();
    labels->ScrollCurrentIntoView();

    TQvListBox* forms = GetFormPane();
    // With all groups in one list the rows stay and only the old and new cell lines are redrawn.
    // Otherwise the pane holds a single group, and its rows must be made anew for the group
    // stepped to.
    if (IsAllFormsChecked()) {
        forms->InvalidateCellLine(oldRow, oldCell);
        forms->InvalidateCellLine(row, 1);
        forms->UpdateWindow();
        forms->ScrollMorphRowToTop();
    } else {
        forms->ClearRows();
        forms->FillMorphForms(row);
        RepaintNow(forms);
    }
    UpdateFormButtons();
    FocusFormPane();
}

void TQvMorphLayoutWindow::CmPrevious() {
    StepGroup(-1);
}

void TQvMorphLayoutWindow::CmNext() {
    StepGroup(+1);
}

void TQvMorphLayoutWindow::CmAlternatives() {
    GetLabelPane()->ClearRows();
    GetFormPane()->ClearRows();
    // Steps through the alternatives in a ring: with a count of 3, alternative 0 leads to 1, 1 to
    // 2 and 2 back to 0.
    int n = QvGlobals.MorphAlternative + 1;
    if (n >= AlternativeCount) n = 0;
    // Taken before the call, because afterwards this object may no longer exist to give out its
    // token.
    const std::weak_ptr<bool> alive = AliveToken();
    ShowAlternative(n);
    if (const auto a = alive.lock(); !a || !*a) return; // closed under "geen morfologie!"
    RepaintPanes();
    UpdateFormButtons();
    FocusFormPane();
}

void TQvMorphLayoutWindow::RefillForms() {
    TQvListBox* forms = GetFormPane();
    // The click arrives after the box has changed, so this reads the new state. It decides both
    // the fill and the scroll: -1 asks for every group, and only then can the current group lie
    // far down the list.
    const bool all = IsAllFormsChecked();
    forms->ClearRows();
    forms->FillMorphForms(all ? -1 : QvGlobals.MorphRow);
    RepaintNow(forms);
    if (all) forms->ScrollMorphRowToTop();
}

void TQvMorphLayoutWindow::AllFormsChanged() {
    RefillForms();
    FocusFormPane();
}

void TQvMorphLayoutWindow::WithContextChanged() {
    TQvListBox* forms = GetFormPane();
    // The option changes no rows, only what is copied for the current form, so redrawing that one
    // cell line is enough.
    forms->InvalidateCellLine(QvGlobals.MorphRow, QvGlobals.MorphCell);
    forms->UpdateWindow();
    FocusFormPane();
}

// The frame -----------------------------------------------------------------------------------------------

DEFINE_RESPONSE_TABLE1(TQvMorphFrameWindow, TDecoratedFrame)
EV_WM_SIZE, EV_COMMAND(CM_COPY, CmCopy), EV_COMMAND_ENABLE(CM_COPY, CeCopy),
    EV_COMMAND(CM_MORPHCLOSE, CmClose), END_RESPONSE_TABLE;

TQvMorphFrameWindow::TQvMorphFrameWindow(TWindow* parent, const char* title, TWindow* client,
                                         bool trackMenuSelection, TModule* module)
    : TDecoratedFrame(parent, title, client != nullptr ? client : new TQvMorphLayoutWindow(nullptr),
                      trackMenuSelection, module) {
    // Assigned outright rather than added, so none of the style bits set by the base constructors
    // remain.
    Attr.Style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
                 WS_MAXIMIZEBOX | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    // The key prefix must match the one the destructor stores under, or the window would not
    // reopen where it was closed.
    ReadPlacement("Mrf", SecondaryWindowDefaults(), *this);

    ToolBar = AddToolBar(*this, {CM_COPY});
    // The gadget is looked up in the bar made just before, so the bar must already contain the
    // copy command.
    CopyGadget = CommandButton(*ToolBar, CM_COPY);
    StatusBar = AddStatusBar(*this);

    AssignMenu(IDM_MORPHOLOGY);
    Attr.AccelTable = IDM_MORPHOLOGY;

    ClipboardEdit = AddClipboardEdit(*this);

    QvGlobals.MorphFrame = this;
}

TQvMorphFrameWindow::~TQvMorphFrameWindow() {
    // The placement is taken while the window still exists; after Destroy there would be no
    // position left to read.
    StorePlacement("Mrf", *this);
    Destroy();
    // The test keeps a frame that is not the registered one from clearing the pointer to another.
    if (OpenMorphFrame == this) OpenMorphFrame = nullptr;
}

TQvMorphLayoutWindow* TQvMorphFrameWindow::GetLayout() const {
    return dynamic_cast<TQvMorphLayoutWindow*>(GetClientWindow());
}

void TQvMorphFrameWindow::EnableCopyButton(bool on) {
    CopyGadget->SetEnabled(on);
}

void TQvMorphFrameWindow::CmCopy() {
    TQvMorphLayoutWindow* layout = GetLayout();
    if (layout == nullptr) return;
    // Row and cell may both be missing, for instance after a generation without forms. The command
    // then ends before it touches the focus or the clipboard.
    const TQvItemList* row = layout->GetFormPane()->GetRow(QvGlobals.MorphRow);
    const char* cell = row != nullptr ? row->GetText(QvGlobals.MorphCell) : nullptr;
    if (cell == nullptr) return;

    char text[kCellTextSize];
    // The panes' texts are in code page 437, while the edit expects the Windows character set.
    // Conversion comes before the split, so both parts are already converted.
    OemToAnsiBounded(cell, text, sizeof text);
    char label[kCellTextSize];
    char form[kCellTextSize];
    SplitCellLabel(text, label, sizeof label, form, sizeof form);

    // The text travels through the hidden edit, which takes the focus for the time being;
    // FocusFormPane at the end gives it back.
    ClipboardEdit->SetFocus();
    ClipboardEdit->Clear();
    // Insert writes at the caret, so the order of calls is the order of the text: label "ik" and
    // form "loop" become "ik loop", or just "loop" while the box is unchecked.
    if (layout->IsWithContextChecked()) {
        ClipboardEdit->Insert(label);
        ClipboardEdit->Insert(" ");
    }
    ClipboardEdit->Insert(form);
    // The end, 80, lies beyond the 77 characters the edit can hold, so the whole text is selected
    // whatever its length.
    ClipboardEdit->SetSelection(0, 80);
    ClipboardEdit->Copy();
    ClipboardEdit->Clear();
    layout->FocusFormPane();
}

void TQvMorphFrameWindow::CeCopy(TCommandEnabler& ce) {
    TQvMorphLayoutWindow* layout = GetLayout();
    ce.Enable(layout != nullptr && layout->GetFormPane()->IsActive());
}

void TQvMorphFrameWindow::CmClose() {
    // Nothing may follow this call, since the frame object is deleted with its window.
    ShutDownWindow();
}

void TQvMorphFrameWindow::EvSize(UINT sizeType, const TSize& size) {
    // The base class lays out the client first; the panes' scroll ranges below depend on their new
    // sizes.
    TDecoratedFrame::EvSize(sizeType, size);
    TQvMorphLayoutWindow* layout = GetLayout();
    if (layout == nullptr) return;
    for (TQvListBox* pane : {layout->GetLabelPane(), layout->GetFormPane()}) {
        RepaintNow(pane);
        pane->SetScrollRanges();
        pane->ScrollCurrentIntoView();
    }
}

const char* GetActiveMorphCode() {
    TQvTransWindow* main = QvGlobals.TransWindow;
    if (main == nullptr) return nullptr;
    TQvListBox* pane = nullptr;
    ConceptPart* part = nullptr;
    // Index into QvGlobals.CurrentCell: 0 for the left pane, 1 for the right.
    int side = 0;
    if (main->GetLeft() != nullptr && main->GetLeft()->IsActive()) {
        pane = main->GetLeft();
        part = TheConceptLib.GetSourcePart(QvGlobals.CurrentHit);
    } else if (main->GetRight() != nullptr && main->GetRight()->IsActive()) {
        pane = main->GetRight();
        part = TheConceptLib.GetTargetPart(QvGlobals.CurrentHit);
        side = 1;
    } else {
        return nullptr;
    }
    if (part == nullptr) return nullptr;
    // The current cell is a position on the screen, not a member number. GetCellSource translates
    // it to the index in the concept part, which GetMember needs.
    ConceptMember* member =
        part->GetMember(pane->GetCellSource(QvGlobals.CurrentHit, QvGlobals.CurrentCell[side]));
    return member != nullptr ? member->GetMorphology() : nullptr;
}

} // namespace quilvera
