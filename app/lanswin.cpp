/*
 * Lists the usable languages, keeps the chosen pair as positions in that list and hands each new
 * pair to the concept library. Set-up fills the lists before restoring the pair, because stored
 * language numbers become positions through Languages. A user's choice goes through AcceptChange,
 * which stores the new position after the library has taken the pair; then the look-up is
 * repeated, the right pane refilled or the input line activated. The result rows point into the
 * library's data, so they must be emptied when a selection drops it.
 */
#include "app/lanswin.h"

#include "app/buttonwin.h"
#include "app/globals.h"
#include "app/hourglass.h"
#include "app/inputwin.h"
#include "app/messages.h"
#include "app/resources.h"
#include "app/settings.h"
#include "app/transwin.h"
#include "platform/win/msgbox.h"
#include "platform/win/system.h"

#include <string>

namespace quilvera {

namespace {

// After the concept library was given a pair: when it dropped the results (a new source language
// deletes them), the lists must not keep pointing into them.
void DropResultsIfGone() {
    // HitCount still holds the number from the last look-up here, so hits without references in
    // the library mean that the results are gone.
    if (QvGlobals.HitCount > 0 && TheConceptLib.GetRefCount() == 0 && QvGlobals.ButtonWindow != nullptr)
        QvGlobals.ButtonWindow->DropResults();
}

void Inform(HWND owner, const char* text) {
    MessageBox(owner, text, MessageTable(MsgCaption), MB_OK);
}

TLayoutMetrics PaneMetrics(int leftPercent, int rightPercent, int height) {
    TLayoutMetrics m;
    if (leftPercent == 0)
        m.X.Absolute(lmLeft, 0);
    else
        m.X.Set(lmLeft, lmPercentOf, lmParent, lmRight, leftPercent);
    m.Y.Absolute(lmTop, 0);
    m.Width.PercentOf(lmParent, rightPercent, lmRight);
    m.Height.Absolute(lmHeight, height);
    return m;
}

} // namespace

DEFINE_RESPONSE_TABLE1(TQvLansWindow, TLayoutWindow)
EV_CBN_SELCHANGE(IDC_SOURCELIST, EvSourceChange), EV_CBN_SELCHANGE(IDC_TARGETLIST, EvTargetChange),
    EV_COMMAND(IDC_SWAP, CmSwap), END_RESPONSE_TABLE;

TQvLansWindow::TQvLansWindow(TWindow* parent, const char* title, TModule* module)
    : TLayoutWindow(parent, title, module) {
    Attr.Style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    SourceList = new TComboBox(this, IDC_SOURCELIST, 0, 0, 0, 0, CBS_DROPDOWNLIST, 30);
    Swap = new TButton(this, IDC_SWAP, "< >", 0, 0, 0, 0);
    TargetList = new TComboBox(this, IDC_TARGETLIST, 0, 0, 0, 0, CBS_DROPDOWNLIST, 30);
    // A combo box's height includes its drop-down list, which is why the two lists get 64 and the
    // button 12.
    SetChildLayoutMetrics(*SourceList, PaneMetrics(0, 44, 64));
    SetChildLayoutMetrics(*Swap, PaneMetrics(46, 54, 12));
    SetChildLayoutMetrics(*TargetList, PaneMetrics(56, 100, 64));
}

// Saving at this point is possible because SaveLanguages reads the positions and Languages, not
// the list controls.
TQvLansWindow::~TQvLansWindow() {
    SaveLanguages();
}

void TQvLansWindow::SetupWindow() {
    TLayoutWindow::SetupWindow();
    FillLanguages();
    RestoreLanguages();
}

int16_t TQvLansWindow::LanguageAt(int position) const {
    // The check is against LanguageCount because a shorter refill leaves old numbers in the tail
    // of Languages.
    return position >= 0 && position < LanguageCount ? Languages[position] : -1;
}

int16_t TQvLansWindow::PositionOfLanguage(int16_t language) const {
    for (int16_t p = 0; p < LanguageCount; ++p)
        if (Languages[p] == language) return p;
    return -1;
}

// Each language is tested by selecting it as both source and target, so the library ends on the
// last pair tried. The caller must select the wanted pair afterwards.
void TQvLansWindow::FillLanguages() {
    SourceList->ClearList();
    TargetList->ClearList();
    LanguageCount = 0;
    for (int16_t j = 0; j < ConceptLib::kLanguageCount; ++j) {
        if (!TheConceptLib.HasLanguage(j)) continue;
        bool usable =
            TheConceptLib.SelectLanguages(j, j) == ConceptLib::kSelected && TheConceptLib.VersionsMatch();
        if (usable) {
            SourceList->AddString(LanguageName(j));
            TargetList->AddString(LanguageName(j));
            // Position p in both lists stands for Languages[p]. With languages 0, 2 and 5 usable,
            // position 1 means language 2.
            Languages[LanguageCount++] = j;
        } else {
            std::string text = std::string(LanguageName(j)) + MessageTable(MsgNotCompatible);
            Inform(HWindow, text.c_str());
        }
    }
}

// InitialSource must be settled first. With languages 0 and 3 listed, source 0 gives target 3 and
// source 3 gives target 0; a single listed language is paired with itself.
int16_t TQvLansWindow::ChooseDefaultTarget() const {
    for (int16_t j = 0; j < ConceptLib::kLanguageCount; ++j)
        if (j != InitialSource && PositionOfLanguage(j) >= 0) return j;
    return InitialSource;
}

void TQvLansWindow::RestoreLanguages() {
    int16_t s = TheCfgMan.GetInt("Source");
    int16_t t = TheCfgMan.GetInt("Target");
    // A language counts as present only when it is listed (its database exists and is usable); the
    // default source is checked like a stored one.
    if (s >= 0 && s <= 5 && PositionOfLanguage(s) >= 0) InitialSource = s;
    // With no language listed this gives -1, and both positions below become -1 too.
    if (PositionOfLanguage(InitialSource) < 0) InitialSource = LanguageAt(0);
    if (t >= 0 && t <= 5 && PositionOfLanguage(t) >= 0)
        InitialTarget = t;
    else
        InitialTarget = ChooseDefaultTarget();
    SourcePosition = PositionOfLanguage(InitialSource);
    TargetPosition = PositionOfLanguage(InitialTarget);
    if (LanguageCount == 0) return; // no word database: both lists stay empty
    SourceList->SetSelIndex(SourcePosition);
    TargetList->SetSelIndex(TargetPosition);
    if (TheConceptLib.SelectLanguages(InitialSource, InitialTarget) != ConceptLib::kSelected) {
        Inform(HWindow, MessageTable(MsgLanguageMissing));
        return;
    }
    if (!TheConceptLib.VersionsMatch()) Inform(HWindow, MessageTable(MsgVersionsDiffer));
}

// SourcePosition and TargetPosition still hold the old pair here, because AcceptChange has not yet
// written the new choice. That is what lets the old pair be selected again.
void TQvLansWindow::RefuseChange(TComboBox* list, int16_t position, int message) {
    MessageBeep(0);
    // Selecting the pair again drops at least the target parts that the right list points into, and the
    // attempt may have dropped every result: the lists are emptied before the message box can repaint.
    TheConceptLib.SelectLanguages(LanguageAt(SourcePosition), LanguageAt(TargetPosition));
    if (QvGlobals.HitCount > 0 && QvGlobals.ButtonWindow != nullptr) QvGlobals.ButtonWindow->DropResults();
    Inform(HWindow, MessageTable(message));
    list->SetSelIndex(position);
}

bool TQvLansWindow::AcceptChange(TComboBox* list, int16_t& position, bool source) {
    const int16_t p = static_cast<int16_t>(list->GetSelIndex());
    // An unchanged choice or an empty selection ends here without touching the library, so the
    // shown results survive.
    if (p == position || LanguageAt(p) < 0) {
        list->SetSelIndex(position);
        return false;
    }
    // The changed side takes the new position and the other side keeps its own. With source 0 and
    // target 2, choosing source 1 tries the languages at positions 1 and 2.
    const int16_t sourceLanguage = LanguageAt(source ? p : SourcePosition);
    const int16_t targetLanguage = LanguageAt(source ? TargetPosition : p);
    if (TheConceptLib.SelectLanguages(sourceLanguage, targetLanguage) != ConceptLib::kSelected) {
        RefuseChange(list, position, MsgLanguageMissing);
        return false;
    }
    if (!TheConceptLib.VersionsMatch()) {
        RefuseChange(list, position, MsgVersionsDiffer);
        return false;
    }
    // position refers to SourcePosition or TargetPosition itself, so this line makes the choice
    // take effect for all later calls.
    position = p;
    DropResultsIfGone();
    return true;
}

void TQvLansWindow::EvSourceChange() {
    TQvListBox* left = LeftList();
    // Read before the change, because accepting a new source can empty the left list and then
    // nothing would show that a look-up is due.
    const bool resultsShown = left != nullptr && left->HasRows();
    if (!AcceptChange(SourceList, SourcePosition, true)) return;
    if (resultsShown && QvGlobals.ButtonWindow != nullptr)
        QvGlobals.ButtonWindow->CmLookUp();
    else
        ActivateInputLine();
}

void TQvLansWindow::EvTargetChange() {
    if (!AcceptChange(TargetList, TargetPosition, false)) return;
    TQvListBox* right = RightList();
    // Tested after the change, so rows that were dropped with their results are not refilled.
    if (right != nullptr && right->HasRows())
        RefillRightPane();
    else
        ActivateInputLine();
}

void TQvLansWindow::CmSwap() {
    SwapLanguages();
    // The flag is 0 while this look-up runs, as the languages have just been swapped, and ends at
    // 1 whatever it was before.
    SwapBeforeLookUp = 0;
    if (QvGlobals.ButtonWindow != nullptr) QvGlobals.ButtonWindow->CmLookUp();
    SwapBeforeLookUp = 1;
}

void TQvLansWindow::SwapLanguages() {
    // Exchanging positions is enough, since both lists hold the same languages in the same order.
    std::swap(SourcePosition, TargetPosition);
    SourceList->SetSelIndex(SourcePosition);
    TargetList->SetSelIndex(TargetPosition);
    TheConceptLib.SelectLanguages(LanguageAt(SourcePosition), LanguageAt(TargetPosition));
    DropResultsIfGone();
}

void TQvLansWindow::SaveLanguages() {
    if (SourcePosition < 0 || TargetPosition < 0) return; // nothing was chosen: the stored pair stays
    // Language numbers are stored, not positions, because a position shifts when a database is
    // added or removed: language 2 may be at position 1 now and at 2 next time.
    TheCfgMan.SetInt("Source", LanguageAt(SourcePosition));
    TheCfgMan.SetInt("Target", LanguageAt(TargetPosition));
    SaveSettings();
}

void TQvLansWindow::RefillRightPane() {
    TQvListBox* left = LeftList();
    TQvListBox* right = RightList();
    if (left == nullptr) return;
    THourGlass wait;
    TheConceptLib.SelectLanguages(LanguageAt(SourcePosition), LanguageAt(TargetPosition));
    right->ClearRows();
    right->AllocRows(QvGlobals.HitCount);
    int16_t hit = QvGlobals.CurrentHit;
    switch (right->GetMode()) {
    case TQvListBox::GroupedDetail:
        // The member selected in the left row decides which detail the right pane shows.
        right->FillGroupedDetail(hit, left->GetCellSource(hit, QvGlobals.CurrentCell[0]));
        break;
    case TQvListBox::MemberList:
        right->FillKindList(hit);
        // With -1 any source matches, so the right selection becomes the first cell on the line of
        // the left current cell, or -1 if that line has none.
        QvGlobals.CurrentCell[1] = right->FindPeerCell(hit, -1);
        break;
    default:
        for (int i = 0; i < QvGlobals.HitCount; ++i) right->FillKindRow(i);
        break;
    }
    right->Invalidate();
    // Painting computes the scroll ranges, so the pane is painted before it is scrolled or
    // activated.
    right->UpdateWindow();
    if (right->GetMode() != TQvListBox::GroupedDetail) SyncPaneScroll();
    ActivateCurrentPane();
}

void TQvLansWindow::ReloadLanguages() {
    // The languages are read before the refill, which rewrites Languages and can give the old
    // positions another meaning.
    int16_t source = LanguageAt(SourcePosition), target = LanguageAt(TargetPosition);
    FillLanguages();
    SourcePosition = PositionOfLanguage(source);
    TargetPosition = PositionOfLanguage(target);
    SourceList->SetSelIndex(SourcePosition);
    TargetList->SetSelIndex(TargetPosition);
    if (TheConceptLib.SelectLanguages(source, target) != ConceptLib::kSelected)
        Inform(HWindow, MessageTable(MsgLanguageMissing));
    else if (!TheConceptLib.VersionsMatch())
        Inform(HWindow, MessageTable(MsgVersionsDiffer));
    DropResultsIfGone();
}

} // namespace quilvera
