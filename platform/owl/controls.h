// Controls: edit, combo box, push button, check box, radio button, group box, static text, list box.
// Every control is a child window whose notifications (WM_COMMAND with the control's id, notification
// code and handle) go to its direct parent only. Each control also has an alias constructor
// (parent dialog, resource id) that binds it to a control of the dialog's template.
// Texts are in the Windows character set (UTF-8 after UseUtf8Text) and are shown as they are (never read
// as markup).
#pragma once

#include "platform/owl/window.h"

#include <string>
#include <vector>

class TGroupBox;

class TControl : public TWindow {
public:
    TControl(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
             TModule* module = nullptr);
    // Binds the control to control resId of the parent dialog's template.
    TControl(TWindow* parent, int resId, TModule* module = nullptr);
    bool IsBoundToResource() const { return BoundToResource; }
    // Sends a notification to the parent.
    void NotifyParent(UINT code);

protected:
    bool BoundToResource = false;
};

// A single-line edit control.
//   The limit: textLen is the buffer length including the NUL, so at most textLen - 1 characters (no
//   limit for 0). Typing, Insert and Paste are cut to the limit; SetText and SetWindowText are not
//   (as WM_SETTEXT is not), so a longer text can be put in and read back whole.
//   EN_CHANGE is sent to the parent synchronously, before the call returns: for typing, Cut, Paste and
//   Insert whenever they change the text, and for every SetText, SetWindowText and Clear. Hidden edits
//   notify too, and take Clear, Insert, SetSelection and Copy like visible ones.
class TEdit : public TControl {
public:
    TEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, UINT textLen = 0,
          bool multiline = false, TModule* module = nullptr);
    TEdit(TWindow* parent, int resId, UINT textLen = 0, TModule* module = nullptr);

    // Copies at most maxChars - 1 characters and a NUL; returns the number copied.
    int GetText(char* buf, int maxChars) const;
    int GetTextLen() const;
    void SetText(const char* text);
    void SetWindowText(const char* text) override { SetText(text); }
    void Clear();
    // Replaces the selection (or inserts at the caret) with text cut to the limit.
    void Insert(const char* text);
    // Selects characters start .. end - 1 (both kept within the text; end -1: to the end); the caret goes
    // to end.
    void SetSelection(int start, int end);
    void GetSelection(int& start, int& end) const;
    bool HasSelection() const;
    // Copy: the selection to the clipboard; with an empty selection the clipboard stays as it was.
    void Copy();
    void Cut();
    // Replaces the selection with the clipboard's text (cut to the limit); nothing without text.
    void Paste();
    void LimitText(UINT maxChars);
    UINT GetLimit() const { return Limit; }

    void CmEditCut() { Cut(); }
    void CmEditCopy() { Copy(); }
    void CmEditPaste() { Paste(); }
    void CmEditClear() { Clear(); }
    void CeEditCut(TCommandEnabler& ce) { ce.Enable(HasSelection()); }
    void CeEditCopy(TCommandEnabler& ce) { ce.Enable(HasSelection()); }
    void CeEditPaste(TCommandEnabler& ce);

    // Used by the screen window: whether typing text now would stay within the limit.
    int RoomLeft() const;

protected:
    void CreateScreenWindow() override;
    void SetupWindow() override;

    UINT TextLen;
    UINT Limit;

    DECLARE_RESPONSE_TABLE(TEdit);
};

// A combo box; CBS_DROPDOWNLIST (the default) has no edit field and its window text is the selected
// entry ("" with none). CBN_SELCHANGE goes to the parent only for selections the user makes (with the
// mouse in the list, or with the arrow keys on the closed box), never for SetSelIndex or AddString.
class TComboBox : public TControl {
public:
    TComboBox(TWindow* parent, int id, int x, int y, int w, int h, uint32_t style = CBS_DROPDOWNLIST,
              UINT textLen = 0, TModule* module = nullptr);
    TComboBox(TWindow* parent, int resId, UINT textLen = 0, TModule* module = nullptr);

    // Appends (unsorted boxes) and returns the entry's index.
    int AddString(const char* text);
    int InsertString(const char* text, int index);
    int DeleteString(int index);
    void ClearList();
    int GetCount() const;
    // -1 clears the selection; returns the index, or -1 for an index outside the list.
    int SetSelIndex(int index);
    int GetSelIndex() const;
    // Entry index into buf (at most maxChars - 1 characters); -1 for an index outside the list.
    int GetString(char* buf, int maxChars, int index) const;
    // The selected entry (at most maxChars - 1 characters and a NUL).
    int GetText(char* buf, int maxChars) const;
    // Whether the list is dropped down; ShowList drops it down or closes it.
    bool IsListShown() const;
    void ShowList(bool show = true);

protected:
    void CreateScreenWindow() override;
    uint32_t ComboStyle;
    UINT TextLen;
};

// A push button; a user click (mouse or Space) sends BN_CLICKED, which the parent's EV_COMMAND or
// EV_BN_CLICKED entry for the id answers. The default button is drawn as such; Enter presses it only in
// windows with keyboard handling on.
class TButton : public TControl {
public:
    TButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h, bool isDefault = false,
            TModule* module = nullptr);
    TButton(TWindow* parent, int resId, TModule* module = nullptr);
    bool IsDefault() const { return Default; }
    // What a user click does (for the Enter key of keyboard handling).
    void Press();

protected:
    void CreateScreenWindow() override;
    bool Default;
};

inline constexpr UINT BF_UNCHECKED = 0;
inline constexpr UINT BF_CHECKED = 1;

// A check box (BS_AUTOCHECKBOX): a user click toggles it and then notifies the parent (BN_CLICKED).
// Every change through the user or through Check, Uncheck, Toggle and SetCheck also makes the group
// box, when the box belongs to one, post its notification (see TGroupBox).
class TCheckBox : public TControl {
public:
    TCheckBox(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
              TGroupBox* group = nullptr, TModule* module = nullptr);
    TCheckBox(TWindow* parent, int resId, TGroupBox* group = nullptr, TModule* module = nullptr);
    void Check() { SetCheck(BF_CHECKED); }
    void Uncheck() { SetCheck(BF_UNCHECKED); }
    void Toggle() { SetCheck(GetCheck() == BF_CHECKED ? BF_UNCHECKED : BF_CHECKED); }
    virtual void SetCheck(UINT state);
    UINT GetCheck() const;
    TGroupBox* GetGroup() const { return Group; }
    // A user click (the screen window calls it).
    virtual void UserClicked();

protected:
    void CreateScreenWindow() override;
    void SetupWindow() override;
    void ApplyCheck(UINT state);
    TGroupBox* Group;
    UINT InitialState = BF_UNCHECKED;
    friend class TRadioButton;
};

// A radio button: a user click checks it and unchecks the other radio buttons of its group (the same
// group box, or, without one, the radio buttons of the same parent that have none).
class TRadioButton : public TCheckBox {
public:
    TRadioButton(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
                 TGroupBox* group = nullptr, TModule* module = nullptr);
    TRadioButton(TWindow* parent, int resId, TGroupBox* group = nullptr, TModule* module = nullptr);
    void UserClicked() override;

protected:
    void CreateScreenWindow() override;
};

// A group box: a frame with a title, and the collector of its buttons' changes. On every check change
// of one of its buttons it posts WM_COMMAND(its id, notification code = the button's id, its handle) to
// its parent, which the parent's EV_CHILD_NOTIFY_ALL_CODES(id, ...) entry answers when the loop
// delivers it.
class TGroupBox : public TControl {
public:
    TGroupBox(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
              TModule* module = nullptr);
    TGroupBox(TWindow* parent, int resId, TModule* module = nullptr);
    virtual void SelectionChanged(int controlId);
    bool NotifyParentOn = true;

protected:
    void CreateScreenWindow() override;
};

// Static text (SS_LEFT, SS_CENTER, SS_RIGHT; WS_BORDER draws a border; SS_BLACKRECT and SS_BLACKFRAME a
// black rectangle or frame). A class with its own EV_WM_PAINT entry paints itself through Paint.
class TStatic : public TControl {
public:
    TStatic(TWindow* parent, int id, const char* title, int x, int y, int w, int h, UINT textLen = 0,
            TModule* module = nullptr);
    TStatic(TWindow* parent, int resId, UINT textLen = 0, TModule* module = nullptr);
    void SetText(const char* text) { SetWindowText(text); }
    int GetText(char* buf, int maxChars) const { return GetWindowText(buf, maxChars); }
    void Clear() { SetText(""); }

protected:
    void CreateScreenWindow() override;
    UINT TextLen;
};

// The transfer data of a list box: its strings and the selected indices.
class TListBoxData {
public:
    void AddString(const char* text, bool isSelected = false);
    void Clear();
    void ResetSelections() { SelIndices.clear(); }
    const std::vector<std::string>& GetStrings() const { return Strings; }
    const std::vector<int>& GetSelIndices() const { return SelIndices; }
    std::vector<std::string> Strings;
    std::vector<int> SelIndices;
};

// A list box. Transfer (dialogs): the buffer holds a TListBoxData object; tdSetData fills the list from
// it and selects its first selected index, tdGetData stores the selection back.
class TListBox : public TControl {
public:
    TListBox(TWindow* parent, int id, int x, int y, int w, int h, TModule* module = nullptr);
    TListBox(TWindow* parent, int resId, TModule* module = nullptr);
    int AddString(const char* text);
    void ClearList();
    int GetCount() const;
    int GetString(char* buf, int maxChars, int index) const;
    int GetSelIndex() const;
    int SetSelIndex(int index);
    UINT Transfer(void* buffer, TTransferDirection direction) override;

protected:
    void CreateScreenWindow() override;
};
