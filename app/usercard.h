// The card window of the private-dictionary window: the current word card (CurrentCard) as seven rows,
// each a name cell (the field's name, from the dictionary's field-names card) and a value cell (the
// field's text); row 0 is the key word.
//
// Outside edit mode the cells paint their texts themselves and the user selects a row (mouse, Tab,
// Shift+Tab), whose value Copy takes. In edit mode, which the card buttons start and end, every cell shows
// its edit (UsrEdit, at most 79 characters) in which the user types the card's texts and the field names.
// Texts shown are converted from code page 437 to the Windows character set, texts taken from the edits
// back to code page 437.
//
// Layout (percentages of the card window's width or height, heights in layout units): row i's top at
// 4, 26, 38, 50, 62, 74, 86 % of the height; every cell 12 units high; name cells from 2 % to 20 % of the
// width, value cells from 22 % to 98 %. Each cell holds its edit (id 600 in value cells, 730 in name cells)
// at left 2 (value) or 0 (name), top 1, right 100 % of the cell, height 11. Every cell uses accelerator
// table 800: Tab 811 (next row), Shift+Tab 812 (previous row), Ctrl+Tab 813 (other column).
//
// Stored lengths: 49 characters for the key word, 98 for the other fields, 39 for a field name. A field
// the user did not change in an edit ("Wijzigen" of a stored card) is stored back as it was, whole, even
// when it is longer than the edit holds or holds characters the Windows character set lacks.
#pragma once

#include "platform/owl/controls.h"
#include "platform/owl/layout.h"

#include <cstdint>
#include <string>

namespace quilvera {

class UserCardWindow;

// The edit of one cell: remembers its row and column (the cell's kind: 0 name, 1 value).
class UsrEdit : public TEdit {
public:
    UsrEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, UINT textLen, int row,
            int column);

    int16_t GetRow() const { return Row; }
    int16_t GetColumn() const { return Column; }

    // The edit's own handling, then the card window's caret := this edit's row and column.
    void EvLButtonDown(UINT modKeys, const TPoint& point);

private:
    int16_t Row;
    int16_t Column;

    DECLARE_RESPONSE_TABLE(UsrEdit);
};

// One cell of the card window.
class UsrFieldWindow : public TLayoutWindow {
public:
    enum Kind : int16_t { NameCell = 0, ValueCell = 1 };

    UsrFieldWindow(TWindow* parent, int kind, int row, const char* title = nullptr,
                   TModule* module = nullptr);

    UsrEdit* GetEdit() const { return Edit; }
    int16_t GetKind() const { return CellKind; }
    int16_t GetRow() const { return Row; }

    // Value cell: CurrentCard's field of the row at (4, 2), white on blue while the row is the selected
    // one. Name cell: the field's name at (0, 2) in the main frame's font 3.
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    // Value cell with a non-empty field: the row becomes the selected one (old and new cell repainted at
    // once) and the cell gets the focus. Nothing otherwise.
    void EvLButtonDown(UINT modKeys, const TPoint& point);
    // Outside edit mode, when the row's field is not empty: EvLButtonDown, then the frame's Copy.
    void EvRButtonDown(UINT modKeys, const TPoint& point);
    // EN_CHANGE of a name edit: the button pane's names-changed flag := 1.
    void EvNameChange();
    // Tab, Shift+Tab, Ctrl+Tab (see the card window).
    void NextRow();
    void PrevRow();
    void OtherColumn();

private:
    // In edit mode the focus to row r's edit of column kind (caret there); outside edit mode row r
    // becomes the selected one. Nothing for r outside 0 .. 6.
    void MoveToRow(int r);

    UsrEdit* Edit;
    int16_t CellKind;
    int16_t Row;

    DECLARE_RESPONSE_TABLE(UsrFieldWindow);
};

class UserCardWindow : public TLayoutWindow {
public:
    static constexpr int kRows = 7;
    static constexpr int kEditTextLength = 80; // at most 79 characters in an edit
    static constexpr int kKeyChars = 49;       // stored of the key word
    static constexpr int kFieldChars = 98;     // stored of the other fields
    static constexpr int kNameSize = 40;       // a field name's buffer (39 characters)

    // Builds the 7 rows (per row the name cell, then the value cell); records itself as
    // QvGlobals.CardWindow.
    UserCardWindow(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);
    ~UserCardWindow() override;

    // The row's value edit: emptied, then CurrentCard's field of the row (converted, at most 79
    // characters).
    void LoadValue(int row);
    void LoadValues();
    // The row's name edit: emptied, then the field's name (converted; "" without a field-names card).
    void LoadName(int row);
    void LoadNames();
    // Every value edit into CurrentCard (converted; 49 characters in row 0, 98 in the others; an empty
    // edit gives an empty text). A row whose edit still holds what LoadValue put there keeps its field.
    void StoreFields();
    // Every name edit (converted, 39 characters) as the field's name; results are not tested.
    void StoreFieldNames();
    void ClearValueEdits();
    void ClearNameEdits();
    // Shows (1) or hides every value edit; edit mode := on.
    void ShowValueEdits(int on);
    // 1: every name cell invalidated and its edit shown; 0: every name edit hidden. Edit mode := on.
    void ShowNameEdits(int on);
    void InvalidateValues();
    void InvalidateNames();
    void UpdateValues();
    void UpdateNames();
    // Whether the card being edited is empty: true when CurrentCard packs into nothing; otherwise false
    // outside edit mode, and in edit mode true exactly when every value edit is empty.
    bool CardFieldsEmpty() const;

    UsrFieldWindow* GetNameCell(int row) const;
    UsrFieldWindow* GetValueCell(int row) const;
    UsrEdit* GetNameEdit(int row) const;
    UsrEdit* GetValueEdit(int row) const;
    // The cell at (row, column): column 0 the name cell, else the value cell; null outside the rows.
    UsrFieldWindow* GetCell(int row, int column) const;

    int16_t GetRowCount() const { return RowCount; }
    int16_t GetSelectedRow() const { return SelectedRow; }
    void SetSelectedRow(int row);
    int16_t GetCaretRow() const { return CaretRow; }
    int16_t GetCaretColumn() const { return CaretColumn; }
    void SetCaret(int row, int column);
    int16_t GetNewCardFlag() const { return NewCard; }
    void SetNewCardFlag(int on) { NewCard = static_cast<int16_t>(on != 0); }
    int16_t GetEditMode() const { return EditMode; }

protected:
    // LoadNames; both kinds of edit hidden; new-card flag 0, edit mode 0, selected row 0, caret (0, 1);
    // the button pane's names-changed flag cleared.
    void SetupWindow() override;

private:
    UsrFieldWindow* NameCells[kRows];
    UsrFieldWindow* ValueCells[kRows];
    int16_t RowCount = kRows;
    int16_t SelectedRow = 0;
    int16_t CaretRow = 0;
    int16_t CaretColumn = 1;
    int16_t NewCard = 0;
    int16_t EditMode = 0;
    // What LoadValue put into each value edit (Windows character set); a row whose edit still holds it
    // is left as the card has it.
    std::string Loaded[kRows];
    bool LoadedValid[kRows] = {};
};

} // namespace quilvera
