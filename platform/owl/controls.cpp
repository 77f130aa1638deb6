/*
 * Puts Qt widgets behind the control classes and turns their signals into Windows-style
 * notifications. Constructors only record position, id and style in Attr; CreateScreenWindow later
 * builds the widget through Make, which attaches it to the control's bridge. From then on methods
 * find the widget with OuterAs and fall back to a neutral result when there is none. User actions
 * travel from a Qt signal through the bridge's owner to NotifyParent, which sends WM_COMMAND
 * synchronously, while group boxes post theirs. Changes made by the program are kept apart from
 * user clicks by the choice of signal, by signal blockers or, in the edit, by the qvQuiet
 * property.
 */
#include "platform/owl/controls.h"

#include "platform/owl/applicat.h"
#include "platform/owl/qt_window.h"
#include "platform/win/clipboard.h"
#include "platform/win/qt_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cstring>
#include <limits>

using qvplatform::AnsiToQString;
using qvplatform::Bridged;
using qvplatform::OuterAs;
using qvplatform::QStringToAnsi;

namespace {

// Cuts s to fit and always ends it with a NUL: with maxChars 4, "abcdef" becomes "abc" and 3 is
// returned. A null buffer or a maxChars below 1 writes nothing and returns 0.
int CopyOut(const std::string& s, char* buf, int maxChars) {
    if (buf == nullptr || maxChars <= 0) return 0;
    size_t n = std::min(s.size(), static_cast<size_t>(maxChars - 1));
    std::memcpy(buf, s.data(), n);
    buf[n] = '\0';
    return static_cast<int>(n);
}

// The widget that new controls are placed in. Null without a parent or without the parent's
// bridge, and Qt then creates the control as a top-level widget.
QWidget* ParentClient(TWindow* w) {
    TWindow* p = w->GetParent();
    return p != nullptr && p->Bridge() != nullptr ? p->Bridge()->Client() : nullptr;
}

// Creates the widget and hands it to the control's bridge. The bridge is used unchecked, so it
// must exist before CreateScreenWindow runs.
template <class W>
W* Make(TWindow* self) {
    auto* w = new W(ParentClient(self));
    self->Bridge()->AdoptControl(w, w);
    return w;
}

// The line edit behind TEdit. It catches keys before QLineEdit does, so that the clipboard
// shortcuts and typing follow TEdit's limit.
class EditWidget : public Bridged<QLineEdit> {
public:
    using Bridged<QLineEdit>::Bridged;

protected:
    void NativeKeyPress(QKeyEvent* e) override {
        auto* edit = qvBridge != nullptr ? dynamic_cast<TEdit*>(qvBridge->Owner()) : nullptr;
        if (edit == nullptr) return QLineEdit::keyPressEvent(e);
        // QLineEdit's own paste knows nothing of Limit; TEdit::Paste cuts the text to it and
        // converts the character set. Cut and Copy go the same way for the conversion.
        if (e->matches(QKeySequence::Paste)) return edit->Paste();
        if (e->matches(QKeySequence::Cut)) return edit->Cut();
        if (e->matches(QKeySequence::Copy)) return edit->Copy();
        QString t = e->text();
        // Backspace, arrows and similar keys carry no printable text, so they still reach
        // QLineEdit when the edit is full.
        bool typed = !t.isEmpty() && t.at(0).isPrint() &&
                     (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
        if (typed && edit->RoomLeft() < t.size()) return; // the edit is full: the key is refused
        QLineEdit::keyPressEvent(e);
    }
};

using ComboWidget = Bridged<QComboBox>;
using ButtonWidget = Bridged<QPushButton>;
using CheckWidget = Bridged<QCheckBox>;
using RadioWidget = Bridged<QRadioButton>;
using GroupWidget = Bridged<QGroupBox>;
using StaticWidget = Bridged<QLabel>;
using ListWidget = Bridged<QListWidget>;

} // namespace

// TControl

TControl::TControl(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TModule* module)
    : TWindow(parent, title, module) {
    Attr.Id = id;
    Attr.X = x;
    Attr.Y = y;
    Attr.W = w;
    Attr.H = h;
    Attr.Style = WS_CHILD | WS_VISIBLE;
}

TControl::TControl(TWindow* parent, int resId, TModule* module) : TWindow(parent, nullptr, module) {
    Attr.Id = resId;
    Attr.Style = WS_CHILD | WS_VISIBLE;
    BoundToResource = true;
}

// Does nothing until both windows exist, so setting up a control before creation raises no
// notification. The id goes in the low word and the code in the high word: id 101 with EN_CHANGE
// (0x0300) gives 0x03000065. The parent's handler has finished when this returns.
void TControl::NotifyParent(UINT code) {
    if (Parent == nullptr || Parent->HWindow == nullptr || HWindow == nullptr) return;
    ::SendMessage(Parent->HWindow, WM_COMMAND,
                  MAKEWPARAM(static_cast<WORD>(Attr.Id), static_cast<WORD>(code)),
                  reinterpret_cast<LPARAM>(HWindow));
}

// TEdit

TEdit::TEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, UINT textLen, bool,
             TModule* module)
    : TControl(parent, id, text, x, y, w, h, module), TextLen(textLen), Limit(textLen > 0 ? textLen - 1 : 0) {
    Attr.Style |= WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
}

// A textLen of 0 must be tested first: subtracting 1 from an unsigned 0 would wrap to a huge
// limit, whereas a Limit of 0 is what RoomLeft reads as unlimited.
TEdit::TEdit(TWindow* parent, int resId, UINT textLen, TModule* module)
    : TControl(parent, resId, module), TextLen(textLen), Limit(textLen > 0 ? textLen - 1 : 0) {}

void TEdit::CreateScreenWindow() {
    auto* w = Make<EditWidget>(this);
    // The control's own limit is not given to Qt, because setMaxLength would also cut texts set by
    // SetText. RoomLeft enforces it for typing and Insert instead.
    w->setMaxLength(32767);
    w->setFrame((Attr.Style & WS_BORDER) != 0);
    // Qt's context menu and drag and drop would change the text without passing through Insert and
    // its limit.
    w->setContextMenuPolicy(Qt::NoContextMenu);
    w->setAcceptDrops(false);
    w->setDragEnabled(false);
    w->setText(qvplatform::TextToQString(Title, Utf8Text));
    // Connected after the initial setText, so the starting title raises no EN_CHANGE. While
    // qvQuiet is set the signal is ignored, since SetText sends its own notification.
    QObject::connect(w, &QLineEdit::textChanged, w, [w] {
        if (w->qvBridge == nullptr) return;
        if (auto* edit = dynamic_cast<TEdit*>(w->qvBridge->Owner());
            edit != nullptr && !w->property("qvQuiet").toBool())
            edit->NotifyParent(EN_CHANGE);
    });
}

void TEdit::SetupWindow() {
    TControl::SetupWindow();
}

int TEdit::GetText(char* buf, int maxChars) const {
    return GetWindowText(buf, maxChars);
}
int TEdit::GetTextLen() const {
    return GetWindowTextLength();
}

void TEdit::SetText(const char* text) {
    // Title is stored even without a widget; CreateScreenWindow shows it later.
    Title = text != nullptr ? text : "";
    QLineEdit* w = OuterAs<QLineEdit>(this);
    if (w == nullptr) return;
    // Qt emits textChanged only when the text differs, but SetText must notify every time and just
    // once. The signal is therefore silenced and EN_CHANGE sent by hand. The flag is cleared
    // before that, so edits made inside the parent's handler notify normally.
    w->setProperty("qvQuiet", true);
    w->setText(qvplatform::TextToQString(Title, Utf8Text));
    w->setProperty("qvQuiet", false);
    NotifyParent(EN_CHANGE);
}

void TEdit::Clear() {
    SetText("");
}

// The number of characters that can still go in, counting the selection as free because new text
// replaces it. With Limit 8, 8 characters and 3 of them selected, the room is 8 - (8 - 3) = 3. A
// text that SetText made longer than the limit gives 0, not a negative number.
int TEdit::RoomLeft() const {
    QLineEdit* w = OuterAs<QLineEdit>(this);
    if (Limit == 0) return std::numeric_limits<int>::max() / 2;
    int len = w != nullptr ? static_cast<int>(w->text().size()) : static_cast<int>(Title.size());
    int sel = w != nullptr ? static_cast<int>(w->selectedText().size()) : 0;
    return std::max(0, static_cast<int>(Limit) - (len - sel));
}

// With Limit 8, 6 characters and no selection, inserting "abcd" adds only "ab". The widget's
// textChanged signal sends the EN_CHANGE.
void TEdit::Insert(const char* text) {
    QLineEdit* w = OuterAs<QLineEdit>(this);
    if (w == nullptr || text == nullptr) return;
    QString s = qvplatform::TextToQString(text, Utf8Text);
    int room = RoomLeft();
    if (s.size() > room) s.truncate(room);
    // An empty string still goes on when something is selected, as inserting it deletes the
    // selection.
    if (s.isEmpty() && !w->hasSelectedText()) return;
    w->insert(s);
}

void TEdit::SetSelection(int start, int end) {
    QLineEdit* w = OuterAs<QLineEdit>(this);
    if (w == nullptr) return;
    int len = static_cast<int>(w->text().size());
    int s = std::clamp(start, 0, len);
    // Qt wants a start and a length: in a text of 5 characters, 1 to 3 becomes setSelection(1, 2),
    // and 1 to -1 becomes setSelection(1, 4).
    int e = end < 0 ? len : std::clamp(end, 0, len);
    w->setSelection(s, e - s);
}

void TEdit::GetSelection(int& start, int& end) const {
    QLineEdit* w = OuterAs<QLineEdit>(this);
    start = end = 0;
    if (w == nullptr) return;
    if (w->hasSelectedText()) {
        start = w->selectionStart();
        end = start + w->selectionLength();
    } else {
        // Without a selection both ends are the caret position, so start == end means nothing is
        // selected.
        start = end = w->cursorPosition();
    }
}

bool TEdit::HasSelection() const {
    QLineEdit* w = OuterAs<QLineEdit>(this);
    return w != nullptr && w->hasSelectedText();
}

void TEdit::Copy() {
    QLineEdit* w = OuterAs<QLineEdit>(this);
    if (w == nullptr || !w->hasSelectedText()) return;
    // Utf8Text decides the clipboard encoding; Paste makes the same choice when reading.
    if (Utf8Text)
        SetClipboardUtf8(w->selectedText().toStdString());
    else
        SetClipboardText(QStringToAnsi(w->selectedText()));
}

void TEdit::Cut() {
    QLineEdit* w = OuterAs<QLineEdit>(this);
    if (w == nullptr || !w->hasSelectedText()) return;
    // Copy must come first, because del removes the selection it reads.
    Copy();
    w->del();
}

void TEdit::Paste() {
    if (OuterAs<QLineEdit>(this) == nullptr || !IsClipboardFormatAvailable(CF_TEXT)) return;
    std::string text = Utf8Text ? GetClipboardUtf8() : GetClipboardText();
    // The edit holds a single line, so only the text before the first line break is taken:
    // "ab\r\ncd" pastes "ab".
    size_t stop = text.find_first_of("\r\n");
    if (stop != std::string::npos) text.resize(stop);
    Insert(text.c_str());
}

void TEdit::LimitText(UINT maxChars) {
    // Takes a count of characters, not a buffer length, so nothing is subtracted as in the
    // constructors. 0 lifts the limit. Text already present is not cut.
    Limit = maxChars;
}

void TEdit::CeEditPaste(TCommandEnabler& ce) {
    ce.Enable(IsClipboardFormatAvailable(CF_TEXT) != FALSE);
}

DEFINE_RESPONSE_TABLE1(TEdit, TControl)
EV_COMMAND(CM_EDITCUT, CmEditCut), EV_COMMAND(CM_EDITCOPY, CmEditCopy), EV_COMMAND(CM_EDITPASTE, CmEditPaste),
    EV_COMMAND(CM_EDITCLEAR, CmEditClear), EV_COMMAND_ENABLE(CM_EDITCUT, CeEditCut),
    EV_COMMAND_ENABLE(CM_EDITCOPY, CeEditCopy),
    EV_COMMAND_ENABLE(CM_EDITPASTE, CeEditPaste), END_RESPONSE_TABLE;

// TComboBox

TComboBox::TComboBox(TWindow* parent, int id, int x, int y, int w, int h, uint32_t style, UINT textLen,
                     TModule* module)
    : TControl(parent, id, nullptr, x, y, w, h, module), ComboStyle(style), TextLen(textLen) {
    // Only the low word of style, which holds the combo box's own bits, is merged into Attr.Style.
    Attr.Style |= WS_VSCROLL | WS_TABSTOP | (style & 0xFFFF);
}

TComboBox::TComboBox(TWindow* parent, int resId, UINT textLen, TModule* module)
    : TControl(parent, resId, module), ComboStyle(CBS_DROPDOWNLIST), TextLen(textLen) {}

void TComboBox::CreateScreenWindow() {
    // The resource constructor can only assume CBS_DROPDOWNLIST; the real kind is read from
    // Attr.Style when the widget is made.
    if (BoundToResource) ComboStyle = Attr.Style & 0xFFFF;
    auto* w = Make<ComboWidget>(this);
    // The two low bits give the kind of box, and only CBS_DROPDOWN gets an edit field here.
    w->setEditable((ComboStyle & 0x3) == CBS_DROPDOWN);
    w->setMaxVisibleItems(12);
    // Qt emits activated for the user's choices only; currentIndexChanged would also report
    // selections made by the program.
    QObject::connect(w, &QComboBox::activated, w, [w](int) {
        if (w->qvBridge == nullptr) return;
        if (auto* combo = dynamic_cast<TComboBox*>(w->qvBridge->Owner())) combo->NotifyParent(CBN_SELCHANGE);
    });
}

int TComboBox::AddString(const char* text) {
    QComboBox* w = OuterAs<QComboBox>(this);
    if (w == nullptr) return -1;
    QSignalBlocker block(w);
    w->addItem(AnsiToQString(text != nullptr ? text : ""));
    // Qt selects the first entry added to an empty box that is not editable. A list box of this
    // kind starts with no selection, so that is undone.
    if (w->count() == 1 && !w->isEditable()) w->setCurrentIndex(-1);
    return w->count() - 1;
}

int TComboBox::InsertString(const char* text, int index) {
    QComboBox* w = OuterAs<QComboBox>(this);
    if (w == nullptr) return -1;
    QSignalBlocker block(w);
    // An index outside 0 to count appends.
    int at = index < 0 || index > w->count() ? w->count() : index;
    int sel = w->currentIndex();
    w->insertItem(at, AnsiToQString(text != nullptr ? text : ""));
    // Keeps the same entry selected, or none. With entry 2 selected, inserting at 1 moves the
    // selection to 3, while inserting at 3 leaves it at 2.
    w->setCurrentIndex(sel < 0 ? -1 : (sel >= at ? sel + 1 : sel));
    return at;
}

// Returns the number of entries left, or -1 for an index outside the list.
int TComboBox::DeleteString(int index) {
    QComboBox* w = OuterAs<QComboBox>(this);
    if (w == nullptr || index < 0 || index >= w->count()) return -1;
    QSignalBlocker block(w);
    w->removeItem(index);
    return w->count();
}

void TComboBox::ClearList() {
    QComboBox* w = OuterAs<QComboBox>(this);
    if (w == nullptr) return;
    QSignalBlocker block(w);
    w->clear();
}

int TComboBox::GetCount() const {
    QComboBox* w = OuterAs<QComboBox>(this);
    return w != nullptr ? w->count() : 0;
}

int TComboBox::SetSelIndex(int index) {
    QComboBox* w = OuterAs<QComboBox>(this);
    if (w == nullptr || index >= w->count() || index < -1) return -1;
    QSignalBlocker block(w);
    w->setCurrentIndex(index);
    return index;
}

int TComboBox::GetSelIndex() const {
    QComboBox* w = OuterAs<QComboBox>(this);
    return w != nullptr ? w->currentIndex() : -1;
}

int TComboBox::GetString(char* buf, int maxChars, int index) const {
    QComboBox* w = OuterAs<QComboBox>(this);
    if (w == nullptr || index < 0 || index >= w->count()) return -1;
    return CopyOut(QStringToAnsi(w->itemText(index)), buf, maxChars);
}

int TComboBox::GetText(char* buf, int maxChars) const {
    return GetWindowText(buf, maxChars);
}

bool TComboBox::IsListShown() const {
    QComboBox* w = OuterAs<QComboBox>(this);
    return w != nullptr && w->view() != nullptr && w->view()->isVisible();
}

void TComboBox::ShowList(bool show) {
    QComboBox* w = OuterAs<QComboBox>(this);
    if (w == nullptr) return;
    if (show)
        w->showPopup();
    else
        w->hidePopup();
}

// TButton

TButton::TButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h, bool isDefault,
                 TModule* module)
    : TControl(parent, id, text, x, y, w, h, module), Default(isDefault) {
    Attr.Style |= WS_TABSTOP | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
}

TButton::TButton(TWindow* parent, int resId, TModule* module)
    : TControl(parent, resId, module), Default(false) {}

void TButton::CreateScreenWindow() {
    // A button bound to a resource is constructed with Default false, so the button type in the
    // low four bits of the style can still make it the default one.
    if ((Attr.Style & 0x0F) == BS_DEFPUSHBUTTON) Default = true;
    auto* w = Make<ButtonWidget>(this);
    w->setText(AnsiToQString(Title));
    // Qt would otherwise let a focused button in a dialog take over as the default button.
    w->setAutoDefault(false);
    w->setDefault(Default);
    w->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(w, &QPushButton::clicked, w, [w] {
        if (w->qvBridge == nullptr) return;
        if (auto* b = dynamic_cast<TButton*>(w->qvBridge->Owner())) b->NotifyParent(BN_CLICKED);
    });
}

// Notifies directly, without the widget's clicked signal. A disabled button, or one without a
// window, ignores it.
void TButton::Press() {
    if (HWindow != nullptr && IsWindowEnabled()) NotifyParent(BN_CLICKED);
}

// TCheckBox, TRadioButton

TCheckBox::TCheckBox(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TGroupBox* group,
                     TModule* module)
    : TControl(parent, id, title, x, y, w, h, module), Group(group) {
    Attr.Style |= WS_TABSTOP | BS_AUTOCHECKBOX;
}

TCheckBox::TCheckBox(TWindow* parent, int resId, TGroupBox* group, TModule* module)
    : TControl(parent, resId, module), Group(group) {}

void TCheckBox::CreateScreenWindow() {
    auto* w = Make<CheckWidget>(this);
    w->setText(AnsiToQString(Title));
    // clicked comes from the user and not from setChecked, and Qt has already toggled the box when
    // it arrives. UserClicked only has to read the new state.
    QObject::connect(w, &QCheckBox::clicked, w, [w] {
        if (w->qvBridge == nullptr) return;
        if (auto* b = dynamic_cast<TCheckBox*>(w->qvBridge->Owner())) b->UserClicked();
    });
}

void TCheckBox::SetupWindow() {
    TControl::SetupWindow();
    // Carries over a state set before the widget existed.
    ApplyCheck(InitialState);
}

// Sets the state without telling anyone, which lets a radio button uncheck its partners silently.
// InitialState is updated even without a widget, and GetCheck answers from it until there is one.
void TCheckBox::ApplyCheck(UINT state) {
    InitialState = state;
    if (QAbstractButton* b = OuterAs<QAbstractButton>(this)) {
        QSignalBlocker block(b);
        b->setChecked(state == BF_CHECKED);
    }
}

// Informs the group box but sends the parent no BN_CLICKED, which is kept for user clicks. On a
// radio button it does not uncheck the partners; only UserClicked does.
void TCheckBox::SetCheck(UINT state) {
    ApplyCheck(state);
    if (Group != nullptr) Group->SelectionChanged(Attr.Id);
}

UINT TCheckBox::GetCheck() const {
    QAbstractButton* b = OuterAs<QAbstractButton>(this);
    if (b == nullptr) return InitialState;
    return b->isChecked() ? BF_CHECKED : BF_UNCHECKED;
}

void TCheckBox::UserClicked() {
    auto alive = AliveToken().lock();
    if (QAbstractButton* b = OuterAs<QAbstractButton>(this))
        InitialState = b->isChecked() ? BF_CHECKED : BF_UNCHECKED;
    // The group box posts its message while BN_CLICKED is sent, so the parent handles BN_CLICKED
    // first although the group is told first.
    if (Group != nullptr) Group->SelectionChanged(Attr.Id);
    NotifyParent(BN_CLICKED);
}

TRadioButton::TRadioButton(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
                           TGroupBox* group, TModule* module)
    : TCheckBox(parent, id, title, x, y, w, h, group, module) {
    // The button type is a number in the low four bits, not a set of flags, so the check box type
    // must be cleared first: 3 | 9 would give 11, another type.
    Attr.Style = (Attr.Style & ~0x0Fu) | BS_AUTORADIOBUTTON;
}

TRadioButton::TRadioButton(TWindow* parent, int resId, TGroupBox* group, TModule* module)
    : TCheckBox(parent, resId, group, module) {}

void TRadioButton::CreateScreenWindow() {
    auto* w = Make<RadioWidget>(this);
    // Qt would make all radio buttons of one parent widget exclusive, whatever their Group. With
    // that off, clicking a checked button unchecks it, which is why UserClicked checks it again.
    w->setAutoExclusive(false);
    w->setText(AnsiToQString(Title));
    QObject::connect(w, &QRadioButton::clicked, w, [w] {
        if (w->qvBridge == nullptr) return;
        if (auto* b = dynamic_cast<TRadioButton*>(w->qvBridge->Owner())) b->UserClicked();
    });
}

void TRadioButton::UserClicked() {
    // A click checks the button and unchecks its partners (without notifications of their own).
    ApplyCheck(BF_CHECKED);
    if (Parent != nullptr) {
        for (TWindow* sibling : Parent->GetChildren()) {
            auto* r = dynamic_cast<TRadioButton*>(sibling);
            // Partners share the same Group pointer, null included. A click on a button of one
            // group box leaves buttons of another, or of none, as they are.
            if (r == nullptr || r == this || r->Group != Group) continue;
            r->ApplyCheck(BF_UNCHECKED);
        }
    }
    // Last, so that the parent's handler already finds the partners unchecked.
    TCheckBox::UserClicked();
}

// TGroupBox

TGroupBox::TGroupBox(TWindow* parent, int id, const char* text, int x, int y, int w, int h, TModule* module)
    : TControl(parent, id, text, x, y, w, h, module) {
    Attr.Style |= BS_GROUPBOX;
}

TGroupBox::TGroupBox(TWindow* parent, int resId, TModule* module) : TControl(parent, resId, module) {}

void TGroupBox::CreateScreenWindow() {
    auto* w = Make<GroupWidget>(this);
    w->setTitle(AnsiToQString(Title));
    // The buttons are siblings of the frame, not its children. Letting mouse events through and
    // lowering the frame keep it from covering them or taking their clicks.
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->lower();
}

// The button's id takes the place of the notification code: group 200 and button 101 give
// 0x006500C8. Posting lets the current click or SetCheck finish before the parent reacts.
void TGroupBox::SelectionChanged(int controlId) {
    if (!NotifyParentOn || Parent == nullptr || Parent->HWindow == nullptr || HWindow == nullptr) return;
    Parent->PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(Attr.Id), static_cast<WORD>(controlId)),
                        reinterpret_cast<LPARAM>(HWindow));
}

// TStatic

TStatic::TStatic(TWindow* parent, int id, const char* title, int x, int y, int w, int h, UINT textLen,
                 TModule* module)
    : TControl(parent, id, title, x, y, w, h, module), TextLen(textLen) {}

TStatic::TStatic(TWindow* parent, int resId, UINT textLen, TModule* module)
    : TControl(parent, resId, module), TextLen(textLen) {}

void TStatic::CreateScreenWindow() {
    auto* w = Make<StaticWidget>(this);
    // The low four bits hold one kind, so it is compared as a number. Kinds not named below are
    // shown as left-aligned text.
    uint32_t kind = Attr.Style & 0x0F;
    w->setTextFormat(Qt::PlainText); // a text that looks like markup is still shown as it is
    w->setText(AnsiToQString(Title));
    w->setWordWrap(true);
    w->setAlignment(Qt::AlignTop | (kind == SS_CENTER  ? Qt::AlignHCenter
                                    : kind == SS_RIGHT ? Qt::AlignRight
                                                       : Qt::AlignLeft));
    if ((Attr.Style & WS_BORDER) != 0 || kind == SS_BLACKFRAME) {
        w->setFrameShape(QFrame::Box);
        w->setLineWidth(1);
    }
    if (kind == SS_BLACKRECT) {
        // Without this Qt would not paint the label's background, and the black palette colour
        // would not show.
        w->setAutoFillBackground(true);
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, Qt::black);
        w->setPalette(pal);
    }
    // Rectangles and frames show no title, so the text set above is removed again.
    if (kind == SS_BLACKFRAME || kind == SS_BLACKRECT) w->setText(QString());
}

// TListBoxData, TListBox

void TListBoxData::AddString(const char* text, bool isSelected) {
    Strings.emplace_back(text != nullptr ? text : "");
    // The index is taken after the string is appended: the third string is recorded as 2.
    if (isSelected) SelIndices.push_back(static_cast<int>(Strings.size()) - 1);
}

void TListBoxData::Clear() {
    Strings.clear();
    SelIndices.clear();
}

TListBox::TListBox(TWindow* parent, int id, int x, int y, int w, int h, TModule* module)
    : TControl(parent, id, nullptr, x, y, w, h, module) {
    Attr.Style |= WS_BORDER | WS_VSCROLL | LBS_NOTIFY;
}

TListBox::TListBox(TWindow* parent, int resId, TModule* module) : TControl(parent, resId, module) {}

void TListBox::CreateScreenWindow() {
    auto* w = Make<ListWidget>(this);
    w->setFrameShape((Attr.Style & WS_BORDER) != 0 ? QFrame::Box : QFrame::NoFrame);
    // Reports mouse clicks on an entry, including one already selected; SetSelIndex raises no
    // notification.
    QObject::connect(w, &QListWidget::itemClicked, w, [w] {
        if (w->qvBridge == nullptr) return;
        if (auto* lb = dynamic_cast<TListBox*>(w->qvBridge->Owner())) lb->NotifyParent(LBN_SELCHANGE);
    });
}

int TListBox::AddString(const char* text) {
    QListWidget* w = OuterAs<QListWidget>(this);
    if (w == nullptr) return -1;
    w->addItem(AnsiToQString(text != nullptr ? text : ""));
    return w->count() - 1;
}

void TListBox::ClearList() {
    if (QListWidget* w = OuterAs<QListWidget>(this)) w->clear();
}

int TListBox::GetCount() const {
    QListWidget* w = OuterAs<QListWidget>(this);
    return w != nullptr ? w->count() : 0;
}

int TListBox::GetString(char* buf, int maxChars, int index) const {
    QListWidget* w = OuterAs<QListWidget>(this);
    if (w == nullptr || index < 0 || index >= w->count()) return -1;
    return CopyOut(QStringToAnsi(w->item(index)->text()), buf, maxChars);
}

int TListBox::GetSelIndex() const {
    QListWidget* w = OuterAs<QListWidget>(this);
    return w != nullptr ? w->currentRow() : -1;
}

int TListBox::SetSelIndex(int index) {
    QListWidget* w = OuterAs<QListWidget>(this);
    if (w == nullptr || index < -1 || index >= w->count()) return -1;
    w->setCurrentRow(index);
    // Removes the highlight along with the current row.
    if (index < 0) w->clearSelection();
    return index;
}

// The buffer is cast unchecked, so it must point to a TListBoxData. The size is returned in every
// case, even for a null buffer or another direction.
UINT TListBox::Transfer(void* buffer, TTransferDirection direction) {
    auto* data = static_cast<TListBoxData*>(buffer);
    if (data != nullptr && direction == tdSetData) {
        // Emptied first, so that repeated transfers do not add the strings twice.
        ClearList();
        for (const std::string& s : data->Strings) AddString(s.c_str());
        SetSelIndex(data->SelIndices.empty() ? -1 : data->SelIndices.front());
    } else if (data != nullptr && direction == tdGetData) {
        // Only the selection is written back, as no index or one; Strings stays as it was.
        data->SelIndices.clear();
        if (GetSelIndex() >= 0) data->SelIndices.push_back(GetSelIndex());
    }
    return sizeof(TListBoxData);
}
