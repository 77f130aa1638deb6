/*
 * Implements template-based dialogs on top of TWindow, and file dialogs on top of QFileDialog. For
 * a template dialog, CreateScreenWindow first measures the font to fix the dialog units, since
 * every later position and size depends on them. SetupWindow then builds the controls, creates
 * their windows and fills them from the transfer buffer. A modal run only waits for Ended: the
 * command handlers set it through End, and Execute does the tearing down. Both Execute methods run
 * a nested message loop in which windows may be deleted, so they check liveness tokens before
 * touching an object again.
 */
#include "platform/owl/dialog.h"

#include "platform/owl/controls.h"
#include "platform/owl/qt_window.h"
#include "platform/win/loop.h"
#include "platform/win/qt_support.h"
#include "platform/win/testhook.h"

#include <QFileDialog>
#include <QFontMetrics>
#include <cstring>

namespace {

// Only the point size comes from the template; a missing template or a size of zero or less gives
// 8 points.
QFont TemplateFont(const TDialogTemplate* t) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(t != nullptr && t->PointSize > 0 ? t->PointSize : 8);
    return f;
}

} // namespace

// A template's style replaces the default one, but WS_POPUP is added whatever the template says.
// When no template has this id, the default style stays and Title is not set here.
TDialog::TDialog(TWindow* parent, int resId, TModule* module)
    : TWindow(parent, nullptr, module), ResId(resId) {
    Attr.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    DisableAutoCreate();
    EnableKBHandler();
    if (const TDialogTemplate* t = TModule::Of(Module).FindDialog(ResId)) {
        Attr.Style = t->Style | WS_POPUP;
        Title = t->Caption;
    }
}

TDialog::~TDialog() = default;

// A horizontal unit is a quarter of BaseUnitX and a vertical one an eighth of BaseUnitY, with the
// fraction dropped. With the initial 6 and 13, (50, 14) gives 50*6/4 = 75 and 14*13/8 = 22.
// CreateScreenWindow replaces those initial values, so results from before and after it can
// differ.
TPoint TDialog::DialogUnitsToPixels(const TPoint& units) const {
    return {units.x * BaseUnitX / 4, units.y * BaseUnitY / 8};
}

void TDialog::CreateScreenWindow() {
    const TDialogTemplate* t = TModule::Of(Module).FindDialog(ResId);
    QFont font = TemplateFont(t);
    QFontMetrics fm(font);
    // Average width of the 52 letters; adding 26, half of 52, rounds to the nearest pixel instead
    // of down. A total of 390 gives 416/52 = 8, where plain division would give 7. The lower bound
    // of 1 keeps sizes from collapsing to zero.
    BaseUnitX = std::max(
        1,
        (fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) + 26) /
            52);
    BaseUnitY = std::max(1, fm.height());
    if (t != nullptr) {
        TPoint origin;
        // Template positions count from the parent's client area; without a parent window they
        // count from the screen's origin.
        if (Parent != nullptr && Parent->HWindow != nullptr) origin = Parent->ClientToScreen(TPoint(0, 0));
        TPoint pos = DialogUnitsToPixels(TPoint(t->X, t->Y));
        TPoint size = DialogUnitsToPixels(TPoint(t->W, t->H));
        Attr.X = origin.x + pos.x;
        Attr.Y = origin.y + pos.y;
        Attr.W = size.x;
        Attr.H = size.y;
    }
    // Position and size must be in Attr before this call creates the window, and bridge_ is used
    // only after it.
    TWindow::CreateScreenWindow();
    // The template gives the client area; a frame the dialog draws itself lies around it.
    bool ownFrame = (bridge_->Outer()->windowFlags() & Qt::FramelessWindowHint) != 0 &&
                    (Attr.Style & (WS_BORDER | WS_DLGFRAME)) != 0;
    if (t != nullptr && ownFrame) {
        Attr.W += 2;
        Attr.H += 2;
    }
    bridge_->Outer()->setFont(font);
    bridge_->Client()->setFont(font);
    QPalette pal = bridge_->Client()->palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    bridge_->Client()->setPalette(pal);
    bridge_->Outer()->setWindowTitle(qvplatform::AnsiToQString(Title));
}

// Makes and configures the control objects but creates no windows; SetupWindow does that
// afterwards. It needs the base units that CreateScreenWindow computed.
void TDialog::CreateTemplateControls() {
    const TDialogTemplate* t = TModule::Of(Module).FindDialog(ResId);
    if (t == nullptr) return;
    for (const TDialogItemTemplate& item : t->Items) {
        TPoint pos = DialogUnitsToPixels(TPoint(item.X, item.Y));
        TPoint size = DialogUnitsToPixels(TPoint(item.W, item.H));
        TWindow* bound = nullptr;
        for (TWindow* c : Children) {
            auto* control = dynamic_cast<TControl*>(c);
            // Ids are compared as 16-bit values, so -1 on one side matches 65535 on the other. A
            // child that already has a window is passed over.
            if (control != nullptr && control->IsBoundToResource() && c->HWindow == nullptr &&
                static_cast<WORD>(c->Attr.Id) == static_cast<WORD>(item.Id)) {
                bound = c;
                break;
            }
        }
        TWindow* w = bound;
        if (w == nullptr) {
            // The low four style bits tell the button kinds apart. They are consulted only after
            // the class names have been ruled out, because for other classes these bits mean
            // something else. An unrecognised class or kind becomes a push button.
            uint32_t kind = item.Style & 0x0F;
            const std::string& cls = item.ClassName;
            if (cls == "EDIT")
                w = new TEdit(this, item.Id, item.Text.c_str(), 0, 0, 0, 0);
            else if (cls == "LISTBOX")
                w = new TListBox(this, item.Id, 0, 0, 0, 0);
            else if (cls == "COMBOBOX")
                w = new TComboBox(this, item.Id, 0, 0, 0, 0, item.Style & 0xFFFF);
            else if (cls == "STATIC")
                w = new TStatic(this, item.Id, item.Text.c_str(), 0, 0, 0, 0);
            else if (kind == BS_GROUPBOX)
                w = new TGroupBox(this, item.Id, item.Text.c_str(), 0, 0, 0, 0);
            else if (kind == BS_AUTOCHECKBOX || kind == BS_CHECKBOX)
                w = new TCheckBox(this, item.Id, item.Text.c_str(), 0, 0, 0, 0);
            else if (kind == BS_AUTORADIOBUTTON || kind == BS_RADIOBUTTON)
                w = new TRadioButton(this, item.Id, item.Text.c_str(), 0, 0, 0, 0);
            else
                w = new TButton(this, item.Id, item.Text.c_str(), 0, 0, 0, 0, kind == BS_DEFPUSHBUTTON);
            OwnControls.push_back(w);
        }
        // These assignments apply to bound and new controls alike, which is why the constructors
        // above can be given zero positions and sizes. The style is replaced, not merged, so one
        // set earlier on a bound control does not survive.
        w->Attr.Id = item.Id;
        w->Attr.X = pos.x;
        w->Attr.Y = pos.y;
        w->Attr.W = size.x;
        w->Attr.H = size.y;
        w->Attr.Style = WS_CHILD | WS_VISIBLE | item.Style;
        // New controls received their text in the constructor. A bound one keeps its own text when
        // the template's is empty.
        if (bound != nullptr && !item.Text.empty()) w->SetWindowText(item.Text.c_str());
    }
}

// The order matters: control objects must exist before their windows, and the windows before the
// transfer puts data into them. The loop creates just those children that still have no window
// after the base class's setup.
void TDialog::SetupWindow() {
    CreateTemplateControls();
    TWindow::SetupWindow();
    for (TWindow* c : Children)
        if (c->HWindow == nullptr && !c->IsTopLevel()) c->Create();
    if (TransferBuffer != nullptr) TransferData(tdSetData);
}

bool TDialog::Create() {
    Ended = false;
    return TWindow::Create();
}

// Returns -1 if the window can't be created; the parent has not been disabled by then, so nothing
// needs undoing there.
int TDialog::Execute() {
    Modal = true;
    Ended = false;
    Result = IDCANCEL;
    // The token outlives the dialog: it has expired or holds false once the object is gone, so it
    // can be tested when members can't.
    auto alive = AliveToken();
    TWindow* parentTop = Parent != nullptr ? Parent->GetTopLevelWindow() : nullptr;
    std::weak_ptr<bool> parentAlive = parentTop != nullptr ? parentTop->AliveToken() : std::weak_ptr<bool>();
    // True only if this call will be the one to disable the parent. A parent that was already
    // disabled, for example by another modal dialog, is left disabled at the end.
    bool disabled = parentTop != nullptr && parentTop->HWindow != nullptr && parentTop->IsWindowEnabled();
    if (!TWindow::Create()) {
        Modal = false;
        return -1;
    }
    if (!IsWindowVisible()) ShowWindow(SW_SHOWNORMAL);
    if (disabled) parentTop->EnableWindow(false);

    if (qvtest::HasModalResponder()) {
        qvtest::ModalRequest request;
        request.kind = qvtest::ModalKind::Dialog;
        request.owner = Parent != nullptr ? Parent->HWindow : nullptr;
        request.window = HWindow;
        request.resourceId = ResId;
        PumpWaitingMessages();
        int answer = qvtest::AskModalResponder(request);
        // The responder may have ended or deleted the dialog itself; its answer counts only if
        // neither happened.
        if (auto a = alive.lock(); a && *a && !Ended) {
            // IDOK takes the normal route, so CanClose may refuse it. The dialog then still ends,
            // but with IDCANCEL, since no loop follows in which to try again.
            if (answer == IDOK) CloseWindow(IDOK);
            if (!Ended) {
                Ended = true;
                Result = answer == IDOK ? IDCANCEL : answer;
            }
        }
    } else {
        RunMessageLoop([this, alive] {
            // The token is tested first because Ended and HWindow can't be read after the object
            // is deleted.
            auto a = alive.lock();
            return !a || !*a || Ended || HWindow == nullptr;
        });
    }
    auto a = alive.lock();
    auto pa = parentAlive.lock();
    bool parentThere = pa && *pa;
    if (!a || !*a) {
        // The dialog object went during the loop; its parent, when it stays, is usable again.
        if (disabled && parentThere) parentTop->EnableWindow(true);
        if (parentThere && parentTop->HWindow != nullptr) SetActiveWindow(parentTop->HWindow);
        return IDCANCEL;
    }
    if (QuitPosted() && !Ended) Result = IDCANCEL;
    // The parent is enabled before the dialog's window goes, and activated after, so that a usable
    // window is there to take over.
    if (disabled && parentThere) parentTop->EnableWindow(true);
    Destroy();
    Modal = false;
    if (parentThere && parentTop->HWindow != nullptr) SetActiveWindow(parentTop->HWindow);
    return Result;
}

// A refusal by CanClose leaves both the dialog and the transfer buffer as they were.
void TDialog::CloseWindow(int retVal) {
    if (!CanClose()) return;
    TransferData(tdGetData);
    End(retVal);
}

// In the modal case this only records the result, and control returns to Execute, which destroys
// the window. The modeless case shuts the window down at once, so nothing here touches the object
// afterwards.
void TDialog::End(int result) {
    if (Modal) {
        Ended = true;
        Result = result;
        return;
    }
    ShutDownWindow(result);
}

void TDialog::CmOk() {
    CloseWindow(IDOK);
}

// Goes straight to End: cancelling neither asks CanClose nor transfers data.
void TDialog::CmCancel() {
    End(IDCANCEL);
}

void TDialog::EvClose() {
    CmCancel();
}

DEFINE_RESPONSE_TABLE1(TDialog, TWindow)
EV_COMMAND(IDOK, CmOk), EV_COMMAND(IDCANCEL, CmCancel), EV_WM_CLOSE, END_RESPONSE_TABLE;

// File dialogs.

namespace {

// The caller owns the copy and must free it with delete[]; null stays null.
char* CopyString(const char* s) {
    if (s == nullptr) return nullptr;
    size_t n = std::strlen(s);
    char* out = new char[n + 1];
    std::memcpy(out, s, n + 1);
    return out;
}

// Turns "Text|*.txt;*.asc|All|*.*|" into "Text (*.txt *.asc)" and "All (*.*)". Parts are taken in
// pairs, so the empty part after a closing bar has no partner and is dropped.
QStringList QtFilters(const char* filter) {
    QStringList out;
    if (filter == nullptr) return out;
    QStringList parts = qvplatform::AnsiToQString(filter).split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i], patterns = parts[i + 1];
        if (desc.isEmpty() && patterns.isEmpty()) continue;
        QString qtPatterns = patterns;
        qtPatterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // A description that already shows the patterns, in the space-separated form, is not given
        // them twice.
        out << (desc.contains(QLatin1Char('(')) && desc.contains(qtPatterns)
                    ? desc
                    : desc + QStringLiteral(" (") + qtPatterns + QStringLiteral(")"));
    }
    return out;
}

// A dot counts only after the last slash: with "txt", "/a.b/notes" becomes "/a.b/notes.txt", while
// "/a.b/notes.c" stays as it is.
std::string WithDefaultExtension(std::string path, const char* defExt) {
    if (defExt == nullptr || *defExt == '\0') return path;
    size_t slash = path.find_last_of('/');
    size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        path += std::string(".") + defExt;
    return path;
}

} // namespace

// A maxPath of zero or less becomes 80, so FileName always has room for a terminator. The zeroed
// buffer means no initial name; the customFilter argument is ignored.
TOpenSaveDialog::TData::TData(uint32_t flags, const char* filter, char*, const char* initialDir,
                              const char* defExt, int maxPath)
    : Flags(flags), MaxPath(maxPath > 0 ? maxPath : 80) {
    FileName = new char[static_cast<size_t>(MaxPath)];
    std::memset(FileName, 0, static_cast<size_t>(MaxPath));
    Filter = CopyString(filter);
    InitialDir = CopyString(initialDir);
    DefExt = CopyString(defExt);
}

// All four pointers are freed here, so a pointer put into one of these public fields must come
// from new[].
TOpenSaveDialog::TData::~TData() {
    delete[] FileName;
    delete[] Filter;
    delete[] InitialDir;
    delete[] DefExt;
}

void TOpenSaveDialog::TData::SetFilter(const char* filter) {
    delete[] Filter;
    Filter = CopyString(filter);
}

// Data is held by reference, so the path and error land in the caller's object. The template id
// and module are ignored.
TFileOpenDialog::TFileOpenDialog(TWindow* parent, TOpenSaveDialog::TData& data, int, const char* title,
                                 TModule*)
    : Parent(parent), Data(data), Title(title != nullptr ? title : "") {}

TFileSaveDialog::TFileSaveDialog(TWindow* parent, TOpenSaveDialog::TData& data, int templateId,
                                 const char* title, TModule* module)
    : TFileOpenDialog(parent, data, templateId, title, module) {
    Save = true;
}

int TFileOpenDialog::Execute() {
    qvplatform::EnsureQtApplication();
    TWindow* parentTop = Parent != nullptr ? Parent->GetTopLevelWindow() : nullptr;
    std::weak_ptr<bool> parentAlive = parentTop != nullptr ? parentTop->AliveToken() : std::weak_ptr<bool>();
    bool disabled = parentTop != nullptr && parentTop->HWindow != nullptr && parentTop->IsWindowEnabled();
    // The dialog belongs to its parent's window and ends with it.
    const bool owned = parentTop != nullptr && parentTop->HWindow != nullptr;
    // A dialog without a parent window never counts as orphaned. Otherwise the token is checked
    // before HWindow, which can't be read from a deleted parent.
    auto parentGone = [owned, parentTop, parentAlive] {
        if (!owned) return false;
        auto pa = parentAlive.lock();
        return !pa || !*pa || parentTop->HWindow == nullptr;
    };
    if (disabled) parentTop->EnableWindow(false);
    NoteActivation(nullptr);
    Data.Error = 0;

    std::string chosen;
    // Remains the answer when a quit is already pending, as no dialog is shown then.
    int result = IDCANCEL;
    if (qvtest::HasModalResponder()) {
        qvtest::ModalRequest request;
        request.kind = Save ? qvtest::ModalKind::FileSave : qvtest::ModalKind::FileOpen;
        request.owner = Parent != nullptr ? Parent->HWindow : nullptr;
        request.style = Data.Flags;
        request.filter = Data.Filter != nullptr ? Data.Filter : "";
        request.fileName = Data.FileName;
        PumpWaitingMessages();
        if (qvtest::AskModalResponder(request) == IDOK && !request.fileName.empty()) {
            result = IDOK;
            chosen = request.fileName;
        }
    } else if (!QuitPosted()) {
        auto* dlg = new QFileDialog(nullptr, qvplatform::AnsiToQString(Title));
        dlg->setOption(QFileDialog::DontUseNativeDialog, true);
        dlg->setAcceptMode(Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dlg->setFileMode(!Save && (Data.Flags & OFN_FILEMUSTEXIST) != 0 ? QFileDialog::ExistingFile
                                                                        : QFileDialog::AnyFile);
        if (Save && (Data.Flags & OFN_OVERWRITEPROMPT) == 0)
            dlg->setOption(QFileDialog::DontConfirmOverwrite, true);
        QStringList filters = QtFilters(Data.Filter);
        if (!filters.isEmpty()) dlg->setNameFilters(filters);
        if (Data.InitialDir != nullptr) dlg->setDirectory(qvplatform::AnsiToQString(Data.InitialDir));
        if (Data.FileName[0] != '\0') dlg->selectFile(qvplatform::AnsiToQString(Data.FileName));
        bool finished = false;
        // This signal also comes on rejection, so the dialog's result is checked after the loop.
        QObject::connect(dlg, &QFileDialog::finished, dlg, [&finished] { finished = true; });
        if (owned) qvplatform::SetOwner(dlg, parentTop->Bridge()->Outer());
        dlg->show();
        // It takes the keyboard at once, as a message box does (no window manager may give it).
        qvplatform::RaiseWindow(dlg);
        dlg->activateWindow();
        RunMessageLoop([&finished, &parentGone] { return finished || parentGone(); });
        if (finished && dlg->result() == QDialog::Accepted && !dlg->selectedFiles().isEmpty()) {
            result = IDOK;
            chosen = qvplatform::QStringToAnsi(dlg->selectedFiles().front());
        }
        dlg->hide();
        dlg->deleteLater();
    }
    // Must come before the next use of Data.
    if (parentGone()) return IDCANCEL;
    if (result == IDOK) {
        chosen = WithDefaultExtension(chosen, Data.DefExt);
        // Checked after the extension is added, and strictly less, to leave a byte for the
        // terminator: a MaxPath of 80 takes at most 79 characters.
        if (chosen.size() < static_cast<size_t>(Data.MaxPath)) {
            std::memcpy(Data.FileName, chosen.c_str(), chosen.size() + 1);
        } else {
            Data.Error = FNERR_BUFFERTOOSMALL;
            result = IDCANCEL;
        }
    }
    auto pa = parentAlive.lock();
    if (disabled && pa && *pa) parentTop->EnableWindow(true);
    if (pa && *pa && parentTop->HWindow != nullptr) SetActiveWindow(parentTop->HWindow);
    return result;
}
