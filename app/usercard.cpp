/*
 * Shows a dictionary card as rows of a name cell and a value cell, and lets both be edited in
 * place. While browsing, the cells paint straight from CurrentCard and CurrentUserDict; while
 * editing, an edit control inside each cell covers that text. The Load methods fill the edits and
 * the Store methods write them back, converting between code page 437 and the Windows character
 * set on the way. Cells find each other through QvGlobals.CardWindow, which holds the selected
 * row, the caret position and the edit mode.
 */
#include "app/usercard.h"

#include "app/globals.h"
#include "app/mainframe.h"
#include "app/repaint.h"
#include "app/resources.h"
#include "app/userbuttons.h"
#include "app/userwin.h"
#include "platform/owl/gdi.h"
#include "platform/win/codepage.h"
#include "userdict/userdict.h"

#include <algorithm>
#include <cstring>

namespace quilvera {

namespace {

// A field converted for showing: at most 255 characters.
constexpr int kShownSize = 256;

// Row i's top as a percentage of the card window's height: row 0 stands apart.
int RowTop(int row) {
    // Row 0 starts at 4 %, row 1 at 26 % and row 2 at 38 %; from row 1 on, the step is 12.
    return row == 0 ? 4 : 26 + (row - 1) * 12;
}

// A missing card gives a real string and not a null pointer, so the callers can look at the first
// character directly.
const char* CardField(int row) {
    return CurrentCard != nullptr ? CurrentCard->Field(row) : "";
}

// The field's name (code page 437) into name (UserCardWindow::kNameSize bytes); "" without a
// field-names card.
void ReadFieldName(int row, char* name) {
    // Terminated first, so the buffer can be read even when there is no dictionary to fill it.
    name[0] = '\0';
    if (CurrentUserDict != nullptr) CurrentUserDict->GetFieldName(row, name, UserCardWindow::kNameSize);
}

// The text of an edit, whole.
std::string EditText(const TEdit* edit) {
    // One extra byte takes the terminator: for 5 characters the buffer holds 6, GetText returns 5
    // and the string is cut back to 5. A negative result becomes an empty string.
    std::string text(static_cast<size_t>(edit->GetTextLen()) + 1, '\0');
    int n = edit->GetText(text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<size_t>(std::max(n, 0)));
    return text;
}

// An edit's text cut to chars characters and converted to code page 437.
std::string EditTextOem(const TEdit* edit, int chars) {
    std::string text = EditText(edit);
    // The cut comes before the conversion, which then overwrites the string in place and so relies
    // on the length staying the same.
    if (text.size() > static_cast<size_t>(chars)) text.resize(static_cast<size_t>(chars));
    AnsiToOem(text.c_str(), text.data());
    return text;
}

} // namespace

// UsrEdit ---------------------------------------------------------------------------------------------------

DEFINE_RESPONSE_TABLE1(UsrEdit, TEdit)
EV_WM_LBUTTONDOWN, END_RESPONSE_TABLE;

UsrEdit::UsrEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, UINT textLen, int row,
                 int column)
    : TEdit(parent, id, text, x, y, w, h, textLen), Row(static_cast<int16_t>(row)),
      Column(static_cast<int16_t>(column)) {
    // The value cell around the edit has a border of its own.
    Attr.Style &= ~WS_BORDER;
}

void UsrEdit::EvLButtonDown(UINT, const TPoint&) {
    // The edit handles the click first, placing its own caret; then the card window is told which
    // row and column it is in.
    DefaultProcessing();
    if (QvGlobals.CardWindow != nullptr) QvGlobals.CardWindow->SetCaret(Row, Column != 0 ? 1 : 0);
}

// UsrFieldWindow
// ----------------------------------------------------------------------------------------------

DEFINE_RESPONSE_TABLE1(UsrFieldWindow, TLayoutWindow)
EV_WM_LBUTTONDOWN, EV_WM_RBUTTONDOWN, EV_EN_CHANGE(IDC_FIELDNAME, EvNameChange), EV_COMMAND(CM_TAB, NextRow),
    EV_COMMAND(CM_SHIFTTAB, PrevRow), EV_COMMAND(CM_CTRLTAB, OtherColumn), END_RESPONSE_TABLE;

UsrFieldWindow::UsrFieldWindow(TWindow* parent, int kind, int row, const char* title, TModule* module)
    : TLayoutWindow(parent, title, module),
      CellKind(static_cast<int16_t>(kind == ValueCell ? ValueCell : NameCell)),
      Row(static_cast<int16_t>(row)) {
    Attr.Style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    if (CellKind == ValueCell) Attr.Style |= WS_BORDER;
    Attr.AccelTable = IDA_CARDCELL;
    // The differing ids matter: the response table listens for changes from IDC_FIELDNAME, so
    // typing in a value edit does not set the names-changed flag. The cell kind is passed on as
    // the edit's column.
    Edit = new UsrEdit(this, CellKind == ValueCell ? IDC_INPUT : IDC_FIELDNAME, "", 0, 0, 10, 10,
                       UserCardWindow::kEditTextLength, row, CellKind);
    TLayoutMetrics m;
    m.X.Absolute(lmLeft, CellKind == ValueCell ? 2 : 0);
    m.Y.Absolute(lmTop, 1);
    m.Width.Set(lmRight, lmPercentOf, lmParent, lmRight, 100);
    m.Height.Absolute(lmHeight, 11);
    SetChildLayoutMetrics(*Edit, m);
}

// Reads the card or dictionary afresh at each painting, so after a change it is enough to
// invalidate the cell. Colours and font are put back after drawing.
void UsrFieldWindow::Paint(TDC& dc, bool, TRect&) {
    char text[kShownSize];
    if (CellKind == ValueCell) {
        OemToAnsiBounded(CardField(Row), text, sizeof text);
        UserCardWindow* card = QvGlobals.CardWindow;
        if (card != nullptr && card->GetSelectedRow() == Row) {
            TColor oldText = dc.SetTextColor(TColor(255, 255, 255));
            TColor oldBack = dc.SetBkColor(TColor(0, 0, 255));
            dc.TextOut(4, 2, text);
            dc.SetTextColor(oldText);
            dc.SetBkColor(oldBack);
        } else {
            dc.TextOut(4, 2, text);
        }
    } else {
        char name[UserCardWindow::kNameSize];
        ReadFieldName(Row, name);
        OemToAnsiBounded(name, text, sizeof text);
        dc.SelectObject(ViewFont(SDIDecFrame::FontTimesItalic));
        dc.TextOut(0, 2, text);
        dc.RestoreFont();
    }
}

void UsrFieldWindow::EvLButtonDown(UINT, const TPoint&) {
    UserCardWindow* card = QvGlobals.CardWindow;
    // A click on a name cell or on a row without text leaves the selection alone.
    if (card == nullptr || CellKind != ValueCell || CardField(Row)[0] == '\0') return;
    const int old = card->GetSelectedRow();
    // The selection changes before the repaints, because Paint compares its row with it: the old
    // cell loses the highlight and this one gains it.
    card->SetSelectedRow(Row);
    RepaintNow(card->GetValueCell(old));
    RepaintNow(this);
    SetFocus();
}

void UsrFieldWindow::EvRButtonDown(UINT modKeys, const TPoint& point) {
    UserCardWindow* card = QvGlobals.CardWindow;
    if (card == nullptr || card->GetEditMode() != 0 || CardField(Row)[0] == '\0') return;
    // The row is selected before the copy command runs.
    EvLButtonDown(modKeys, point);
    if (auto* frame = dynamic_cast<TQvUserFrameWindow*>(GetTopLevelWindow())) frame->CmCopy();
}

// Filling a name edit from code can arrive here too, so code that loads names clears the flag
// afterwards.
void UsrFieldWindow::EvNameChange() {
    if (CellKind == NameCell && QvGlobals.CardButtons != nullptr) QvGlobals.CardButtons->SetNamesChanged(1);
}

// Rows do not wrap: from row 0 a step back asks for row -1 and is ignored. In edit mode the focus
// moves between edits of the same column and the selected row stays; otherwise the selection moves
// and the focus goes to the value cell, even from a name cell.
void UsrFieldWindow::MoveToRow(int r) {
    UserCardWindow* card = QvGlobals.CardWindow;
    if (card == nullptr || r < 0 || r >= card->GetRowCount()) return;
    if (card->GetEditMode() != 0) {
        card->GetCell(r, CellKind)->GetEdit()->SetFocus();
        card->SetCaret(r, CellKind);
        return;
    }
    const int old = card->GetSelectedRow();
    card->SetSelectedRow(r);
    RepaintNow(this);
    // Skipped when the old selection is this very cell, which has just been repainted.
    if (old != Row || CellKind != ValueCell) RepaintNow(card->GetValueCell(old));
    RepaintNow(card->GetValueCell(r));
    card->GetValueCell(r)->SetFocus();
}

void UsrFieldWindow::NextRow() {
    MoveToRow(Row + 1);
}

void UsrFieldWindow::PrevRow() {
    MoveToRow(Row - 1);
}

// Keeps the row and switches between name and value; while browsing there is no edit to move to,
// so nothing happens.
void UsrFieldWindow::OtherColumn() {
    UserCardWindow* card = QvGlobals.CardWindow;
    if (card == nullptr || card->GetEditMode() == 0) return;
    const int other = CellKind == ValueCell ? NameCell : ValueCell;
    card->GetCell(Row, other)->GetEdit()->SetFocus();
    card->SetCaret(Row, other);
}

// UserCardWindow
// ----------------------------------------------------------------------------------------------

UserCardWindow::UserCardWindow(TWindow* parent, const char* title, TModule* module)
    : TLayoutWindow(parent, title, module) {
    Attr.Style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    for (int i = 0; i < kRows; ++i) {
        NameCells[i] = new UsrFieldWindow(this, UsrFieldWindow::NameCell, i);
        ValueCells[i] = new UsrFieldWindow(this, UsrFieldWindow::ValueCell, i);
        for (int kind = 0; kind < 2; ++kind) {
            TLayoutMetrics m;
            // Names take 2 to 20 % of the width and values 22 to 98 %. The tops scale with the
            // window's height while the cell height stays fixed.
            m.X.Set(lmLeft, lmPercentOf, lmParent, lmRight, kind == 0 ? 2 : 22);
            m.Width.Set(lmRight, lmPercentOf, lmParent, lmRight, kind == 0 ? 20 : 98);
            m.Y.Set(lmTop, lmPercentOf, lmParent, lmBottom, RowTop(i));
            m.Height.Absolute(lmHeight, 12);
            SetChildLayoutMetrics(kind == 0 ? *NameCells[i] : *ValueCells[i], m);
        }
    }
    QvGlobals.CardWindow = this;
}

// The cells are child windows: the class library deletes them with this window.
UserCardWindow::~UserCardWindow() = default;

void UserCardWindow::SetupWindow() {
    // The base class comes first, since the edits must exist as windows before they can be filled
    // or hidden.
    TLayoutWindow::SetupWindow();
    LoadNames();
    ShowValueEdits(0);
    ShowNameEdits(0);
    NewCard = 0;
    EditMode = 0;
    SelectedRow = 0;
    CaretRow = 0;
    CaretColumn = 1;
    // Cleared after LoadNames, whose insertions can set it.
    if (QvGlobals.CardButtons != nullptr) QvGlobals.CardButtons->SetNamesChanged(0);
}

UsrFieldWindow* UserCardWindow::GetNameCell(int row) const {
    return row >= 0 && row < kRows ? NameCells[row] : nullptr;
}

UsrFieldWindow* UserCardWindow::GetValueCell(int row) const {
    return row >= 0 && row < kRows ? ValueCells[row] : nullptr;
}

UsrEdit* UserCardWindow::GetNameEdit(int row) const {
    UsrFieldWindow* cell = GetNameCell(row);
    return cell != nullptr ? cell->GetEdit() : nullptr;
}

UsrEdit* UserCardWindow::GetValueEdit(int row) const {
    UsrFieldWindow* cell = GetValueCell(row);
    return cell != nullptr ? cell->GetEdit() : nullptr;
}

UsrFieldWindow* UserCardWindow::GetCell(int row, int column) const {
    return column == 0 ? GetNameCell(row) : GetValueCell(row);
}

void UserCardWindow::SetSelectedRow(int row) {
    // Clamped, so -1 becomes 0 and a row past the end becomes the last; looking up the selected
    // row's cell therefore does not give null.
    SelectedRow = static_cast<int16_t>(std::clamp(row, 0, kRows - 1));
}

void UserCardWindow::SetCaret(int row, int column) {
    CaretRow = static_cast<int16_t>(std::clamp(row, 0, kRows - 1));
    CaretColumn = static_cast<int16_t>(column != 0 ? 1 : 0);
}

void UserCardWindow::LoadValue(int row) {
    UsrEdit* edit = GetValueEdit(row);
    if (edit == nullptr) return;
    char text[kShownSize];
    OemToAnsiBounded(CardField(row), text, sizeof text);
    edit->Clear();
    edit->Insert(text);
    // Remembers what the edit returns and not what was inserted, because the edit may hold the
    // text differently. StoreFields reads it the same way, so an untouched edit compares equal.
    Loaded[row] = EditText(edit);
    LoadedValid[row] = true;
}

void UserCardWindow::LoadValues() {
    for (int i = 0; i < kRows; ++i) LoadValue(i);
}

void UserCardWindow::LoadName(int row) {
    UsrEdit* edit = GetNameEdit(row);
    if (edit == nullptr) return;
    char name[kNameSize];
    ReadFieldName(row, name);
    // Converted in place. No copy is kept as for the values; the names-changed flag tells whether
    // names need storing.
    OemToAnsi(name, name);
    edit->Clear();
    edit->Insert(name);
}

void UserCardWindow::LoadNames() {
    for (int i = 0; i < kRows; ++i) LoadName(i);
}

void UserCardWindow::StoreFields() {
    if (CurrentCard == nullptr) return;
    for (int i = 0; i < kRows; ++i) {
        const UsrEdit* edit = ValueCells[i]->GetEdit();
        // An edit the user left as it was loaded keeps the card's field whole and unconverted.
        if (LoadedValid[i] && EditText(edit) == Loaded[i]) continue;
        // Row 0 has its own length limit, separate from that of the other rows.
        CurrentCard->SetField(i, EditTextOem(edit, i == 0 ? kKeyChars : kFieldChars).c_str());
    }
}

void UserCardWindow::StoreFieldNames() {
    if (CurrentUserDict == nullptr) return;
    for (int i = 0; i < kRows; ++i)
        CurrentUserDict->SetFieldName(i, EditTextOem(NameCells[i]->GetEdit(), kNameSize - 1).c_str());
}

void UserCardWindow::ClearValueEdits() {
    for (int i = 0; i < kRows; ++i) {
        ValueCells[i]->GetEdit()->Clear();
        // Without this, a new card could lose text: if "huis" was loaded earlier and the user
        // types "huis" again, StoreFields would take it for untouched and skip it.
        LoadedValid[i] = false;
    }
}

void UserCardWindow::ClearNameEdits() {
    for (UsrFieldWindow* cell : NameCells) cell->GetEdit()->Clear();
}

// Sets the edit mode for the whole window, as ShowNameEdits does; the later call decides, so the
// two are given the same value.
void UserCardWindow::ShowValueEdits(int on) {
    for (UsrFieldWindow* cell : ValueCells) cell->GetEdit()->ShowWindow(on != 0 ? SW_SHOW : SW_HIDE);
    EditMode = static_cast<int16_t>(on != 0);
}

void UserCardWindow::ShowNameEdits(int on) {
    for (UsrFieldWindow* cell : NameCells) {
        // Only showing invalidates the cells; after hiding, the caller repaints them, as
        // LeaveEditMode does.
        if (on != 0) cell->Invalidate();
        cell->GetEdit()->ShowWindow(on != 0 ? SW_SHOW : SW_HIDE);
    }
    EditMode = static_cast<int16_t>(on != 0);
}

void UserCardWindow::InvalidateValues() {
    for (UsrFieldWindow* cell : ValueCells) cell->Invalidate(true);
}

void UserCardWindow::InvalidateNames() {
    for (UsrFieldWindow* cell : NameCells) cell->Invalidate(true);
}

// Paints at once, but only what is already marked invalid, so InvalidateValues has to come first.
void UserCardWindow::UpdateValues() {
    for (UsrFieldWindow* cell : ValueCells) cell->UpdateWindow();
}

void UserCardWindow::UpdateNames() {
    for (UsrFieldWindow* cell : NameCells) cell->UpdateWindow();
}

bool UserCardWindow::CardFieldsEmpty() const {
    // Looks at the card object before the edits: a new card counts as empty until StoreFields has
    // run.
    if (CurrentCard == nullptr || CurrentCard->PackedSize() == 0) return true;
    if (EditMode == 0) return false;
    // Catches a stored card whose edits have all been cleared while the object still holds the old
    // text. A single space in one edit already counts as content.
    return std::all_of(std::begin(ValueCells), std::end(ValueCells),
                       [](const UsrFieldWindow* cell) { return cell->GetEdit()->GetTextLen() == 0; });
}

} // namespace quilvera
