// Dialogs from templates (controls, dialog units, transfer, modality) and the file dialogs.
#include "platform/owl/applicat.h"
#include "platform/owl/controls.h"
#include "platform/owl/dialog.h"
#include "platform/owl/framewin.h"
#include "platform/owl/qt_window.h"
#include "platform/owl/tests/support/fixture.h"
#include "platform/win/loop.h"
#include "platform/win/window.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QWindow>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Registers template 310, whose numbers are dialog units, not pixels. LookUpDialog binds items 311
// and 312 to objects of its own and leaves the other four to the dialog. BS_DEFPUSHBUTTON on the
// OK item is what makes Enter in the edit end the dialog with IDOK.
void AddLookUpDialog() {
    TDialogTemplate t;
    t.X = 10;
    t.Y = 31;
    t.W = 250;
    t.H = 103;
    t.Style = WS_POPUP | WS_VISIBLE | WS_DLGFRAME | DS_MODALFRAME;
    // Each item gives class, id, text, style, then x, y, width and height. The height of 73 for
    // the combo box includes its opened list, as is usual in Windows templates. The statics share
    // the id -1 because nothing looks them up.
    t.Items = {{"EDIT", 311, "", WS_BORDER | WS_TABSTOP, 5, 20, 115, 12},
               {"COMBOBOX", 312, "", CBS_DROPDOWNLIST, 130, 20, 115, 73},
               {"BUTTON", IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 30, 70, 80, 20},
               {"BUTTON", IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 140, 70, 80, 20},
               {"STATIC", -1, "Zoek op:", SS_LEFT, 6, 11, 30, 8},
               {"STATIC", -1, "", SS_BLACKFRAME, 0, 57, 255, 1}};
    TModule::Program().AddDialog(310, t);
}

class LookUpDialog : public TDialog {
public:
    // The control objects take only an id, so place and size come from the template item with the
    // same id. Template 310 must be registered before the dialog is executed; the fixture's SetUp
    // does that.
    explicit LookUpDialog(TWindow* parent) : TDialog(parent, 310) {
        edit = new TEdit(this, 311, 80);
        combo = new TComboBox(this, 312, 80);
    }
    // The base call comes first because the controls get their windows there, and the list entries
    // and the focus need those windows.
    void SetupWindow() override {
        TDialog::SetupWindow();
        combo->AddString("appel");
        combo->AddString("boom");
        edit->SetFocus();
    }
    // Runs on each change notification of edit 311 and stores the text as it is after the change,
    // so typing "ap" leaves "a" and "ap".
    void Changed() { changes.push_back(edit->GetWindowTextString()); }
    bool CanClose() override { return agree; }
    TEdit* edit;
    TComboBox* combo;
    std::vector<std::string> changes;
    // The answer of CanClose. A test sets it to false to make the dialog refuse OK.
    bool agree = true;
    DECLARE_RESPONSE_TABLE(LookUpDialog);
};
DEFINE_RESPONSE_TABLE1(LookUpDialog, TDialog)
EV_EN_CHANGE(311, Changed), END_RESPONSE_TABLE;

// A top-level window that counts the private messages it receives.
class Window : public TFrameWindow {
public:
    explicit Window(const char* title) : TFrameWindow(nullptr, title) {
        Attr.W = 300;
        Attr.H = 200;
        Attr.Style |= WS_VISIBLE;
    }
    // Answers with the new count. Posted messages arrive only when a loop runs, so the count shows
    // whether a modal loop also serves this window.
    LRESULT Ping(WPARAM, LPARAM) { return ++pings; }
    int pings = 0;
    DECLARE_RESPONSE_TABLE(Window);
};
DEFINE_RESPONSE_TABLE1(Window, TFrameWindow)
EV_MESSAGE(WM_USER + 1, Ping), END_RESPONSE_TABLE;

class DialogTest : public OwlTest {
protected:
    // The base fixture is set up first; the template is then registered afresh for each test.
    void SetUp() override {
        OwlTest::SetUp();
        AddLookUpDialog();
    }
};

TEST_F(DialogTest, TemplateControlsInDialogUnitsWithAliases) {
    Window parent("parent");
    ASSERT_TRUE(parent.Create());
    LookUpDialog dlg(&parent);
    // The responder stands in for the user: it runs while the dialog is open, and the id it
    // returns becomes the result of Execute. It captures locals by reference, so they have to live
    // until Execute has returned.
    qvtest::SetModalResponder([&](qvtest::ModalRequest& r) {
        EXPECT_EQ(r.kind, qvtest::ModalKind::Dialog);
        EXPECT_EQ(r.resourceId, 310);
        EXPECT_EQ(r.window, dlg.HWindow);
        TPoint editPos = dlg.DialogUnitsToPixels(TPoint(5, 20));
        TPoint editSize = dlg.DialogUnitsToPixels(TPoint(115, 12));
        // Shows that scaling took place at all: with a factor of one, the two comparisons below
        // would also pass for unconverted template numbers.
        EXPECT_GT(editSize.x, 115);
        EXPECT_EQ(dlg.edit->Attr.X, editPos.x);
        EXPECT_EQ(dlg.edit->Attr.W, editSize.x);
        // The template's width of 250 units is that of the client area; a window frame comes on
        // top of it.
        EXPECT_EQ(dlg.GetClientRect().Width(), dlg.DialogUnitsToPixels(TPoint(250, 0)).x);
        // The dialog made the controls nobody bound.
        auto* ok = dynamic_cast<TButton*>(dlg.ChildWithId(IDOK));
        // The null test comes first in the chain, so a missing or wrongly typed button fails the
        // expectation instead of crashing the test.
        EXPECT_TRUE(ok != nullptr && ok->IsDefault() && ok->HWindow != nullptr);
        EXPECT_NE(dlg.ChildWithId(IDCANCEL), nullptr);
        EXPECT_EQ(dlg.combo->GetCount(), 2);
        return IDCANCEL;
    });
    EXPECT_EQ(dlg.Execute(), IDCANCEL);
    // Execute destroys the window but not the object, which is why members such as changes can
    // still be read after a dialog has ended.
    EXPECT_EQ(dlg.HWindow, nullptr);
}

TEST_F(DialogTest, ModalDialogDisablesOnlyItsParentAndServesTheOthers) {
    Window parent("parent"), other("other");
    ASSERT_TRUE(parent.Create());
    ASSERT_TRUE(other.Create());
    LookUpDialog dlg(&parent);
    bool parentEnabled = true, otherEnabled = false;
    int pingsInside = 0;
    qvtest::SetModalResponder([&](qvtest::ModalRequest&) {
        parentEnabled = parent.IsWindowEnabled();
        otherEnabled = other.IsWindowEnabled();
        // The message is only queued here. The pump inside the responder has to deliver it while
        // the dialog is still open, otherwise pingsInside would stay 0.
        other.PostMessage(WM_USER + 1);
        qvtest::PumpMessages();
        pingsInside = other.pings;
        qvtest::TypeText(*dlg.edit, "ap");
        return IDOK;
    });
    EXPECT_EQ(dlg.Execute(), IDOK);
    EXPECT_FALSE(parentEnabled);
    EXPECT_TRUE(otherEnabled);
    EXPECT_EQ(pingsInside, 1);
    EXPECT_TRUE(parent.IsWindowEnabled());
    // Exactly two entries: one for each typed character and none from filling or focusing the
    // controls in SetupWindow.
    EXPECT_EQ(dlg.changes, (std::vector<std::string>{"a", "ap"}));
}

// No responder is set here, so Execute runs its real nested loop and something inside that loop
// has to end it. Each case is one such way, with the result it must give.
TEST_F(DialogTest, TheNestedLoopEndsByTheButtonsKeysAndQuit) {
    Window parent("parent");
    ASSERT_TRUE(parent.Create());
    struct Case {
        const char* what;
        std::function<void(LookUpDialog&)> act;
        int expected;
    } cases[] = {
        {"OK button", [](LookUpDialog& d) { qvtest::ClickControl(*d.ChildWithId(IDOK)); }, IDOK},
        {"Cancel button", [](LookUpDialog& d) { qvtest::ClickControl(*d.ChildWithId(IDCANCEL)); }, IDCANCEL},
        {"Enter", [](LookUpDialog& d) { qvtest::PressKeyIn(*d.edit, VK_RETURN); }, IDOK},
        // A focused push button is pressed by Enter, not the default button.
        {"Enter on the focused Cancel button",
         [](LookUpDialog& d) { qvtest::PressKeyIn(*d.ChildWithId(IDCANCEL), VK_RETURN); }, IDCANCEL},
        {"Enter on the focused OK button",
         [](LookUpDialog& d) { qvtest::PressKeyIn(*d.ChildWithId(IDOK), VK_RETURN); }, IDOK},
        {"Enter on the list", [](LookUpDialog& d) { qvtest::PressKeyIn(*d.combo, VK_RETURN); }, IDOK},
        {"Escape", [](LookUpDialog& d) { qvtest::PressKeyIn(*d.edit, VK_ESCAPE); }, IDCANCEL},
        {"quit", [](LookUpDialog&) { PostQuitMessage(0); }, IDCANCEL},
    };
    for (auto& c : cases) {
        LookUpDialog dlg(&parent);
        // Queued before Execute but run by its loop, when the dialog's controls exist. The
        // references to c and dlg stay valid because Execute returns within the same iteration.
        RunAfterCurrentMessage([&] { c.act(dlg); });
        EXPECT_EQ(dlg.Execute(), c.expected) << c.what;
        EXPECT_TRUE(parent.IsWindowEnabled()) << c.what;
        // Drops the quit request that the last case posts, so that it cannot also end the loop of
        // the refusing dialog below.
        ClearQuit();
    }
    // OK waits for CanClose.
    LookUpDialog refusing(&parent);
    refusing.agree = false;
    // OK is clicked while CanClose refuses, and the pump gives a wrongly accepted close the chance
    // to happen. Cancel then ends the dialog. A result of IDOK would mean that the first click had
    // got through.
    RunAfterCurrentMessage([&] {
        qvtest::ClickControl(*refusing.ChildWithId(IDOK));
        qvtest::PumpMessages();
        refusing.agree = true;
        qvtest::ClickControl(*refusing.ChildWithId(IDCANCEL));
    });
    EXPECT_EQ(refusing.Execute(), IDCANCEL);
}

// The members stand in the order in which AboutDialog creates its lists: program, with two
// entries, goes to list 303 and database, with one, to list 304.
struct CreditsBuffer {
    TListBoxData program;
    TListBoxData database;
};

class AboutDialog : public TDialog {
public:
    // The dialog works on the caller's buffer and not on a copy, so the buffer must outlive the
    // dialog. Both lists are switched on for transfer explicitly.
    AboutDialog(TWindow* parent, CreditsBuffer& buffer) : TDialog(parent, 300) {
        first = new TListBox(this, 303);
        second = new TListBox(this, 304);
        first->EnableTransfer();
        second->EnableTransfer();
        SetTransferBuffer(&buffer);
    }
    TListBox *first, *second;
};

TEST_F(DialogTest, TransferFillsTheListsOnEveryOpening) {
    TDialogTemplate t;
    t.W = 282;
    t.H = 161;
    t.Items = {{"LISTBOX", 303, "", WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 130, 28, 143, 30},
               {"LISTBOX", 304, "", WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 132, 73, 143, 51},
               {"BUTTON", IDOK, "OK", BS_PUSHBUTTON, 146, 132, 117, 18}};
    TModule::Program().AddDialog(300, t);
    CreditsBuffer credits;
    credits.program.AddString("Programma: A. Auteur");
    credits.program.AddString("Vormgeving: B. Ontwerper");
    credits.database.AddString("Woorden: C. Lexicograaf");
    Window parent("parent");
    ASSERT_TRUE(parent.Create());
    // Both openings share one buffer, so the second starts from what the first wrote back. Counts
    // of 2 and 1 on both passes show that the round trip neither loses nor doubles entries.
    for (int opening = 0; opening < 2; ++opening) {
        AboutDialog dlg(&parent, credits);
        int counts[2] = {0, 0};
        qvtest::SetModalResponder([&](qvtest::ModalRequest&) {
            counts[0] = dlg.first->GetCount();
            counts[1] = dlg.second->GetCount();
            dlg.first->SetSelIndex(1);
            return IDOK;
        });
        EXPECT_EQ(dlg.Execute(), IDOK);
        EXPECT_EQ(counts[0], 2);
        EXPECT_EQ(counts[1], 1);
        EXPECT_EQ(credits.program.SelIndices, (std::vector<int>{1})); // transferred back on OK
    }
}

TEST_F(DialogTest, FileDialogsReturnThePathWithinTheBuffer) {
    Window parent("parent");
    ASSERT_TRUE(parent.Create());
    TOpenSaveDialog::TData data(OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOREADONLYRETURN,
                                "Bestand (*.st)|*.st|");
    EXPECT_EQ(data.MaxPath, 80);
    bool parentEnabled = true;
    std::string answer = "/home/gebruiker/MIJN.ST";
    qvtest::SetModalResponder([&](qvtest::ModalRequest& r) {
        parentEnabled = parent.IsWindowEnabled();
        if (r.kind == qvtest::ModalKind::FileOpen) {
            // The three flags passed above, combined: 0x2 for the overwrite prompt, 0x4 for hiding
            // the read-only box and 0x8000 for returning no read-only file.
            EXPECT_EQ(r.style, 0x8006u);
            EXPECT_EQ(r.filter, "Bestand (*.st)|*.st|");
        }
        if (answer.empty()) return IDCANCEL;
        r.fileName = answer;
        return IDOK;
    });
    EXPECT_EQ(TFileOpenDialog(&parent, data).Execute(), IDOK);
    EXPECT_STREQ(data.FileName, "/home/gebruiker/MIJN.ST");
    EXPECT_FALSE(parentEnabled);
    EXPECT_TRUE(parent.IsWindowEnabled());

    // The responder holds answer by reference, so emptying it makes the same responder cancel from
    // here on.
    answer.clear();
    // A marker text: cancelling must leave the caller's buffer as it was.
    std::strcpy(data.FileName, "kept");
    EXPECT_EQ(TFileOpenDialog(&parent, data).Execute(), IDCANCEL);
    EXPECT_STREQ(data.FileName, "kept");

    TOpenSaveDialog::TData save(0, nullptr, nullptr, nullptr, "txt");
    // The name has no extension, so the default "txt" is added, with its dot.
    answer = "/tmp/export";
    EXPECT_EQ(TFileSaveDialog(&parent, save).Execute(), IDOK);
    EXPECT_STREQ(save.FileName, "/tmp/export.txt");
    EXPECT_EQ(qvtest::Recorded().modals.back().kind, qvtest::ModalKind::FileSave);
}

TEST_F(DialogTest, FileDialogRefusesAPathLongerThanTheBuffer) {
    Window parent("parent");
    ASSERT_TRUE(parent.Create());
    // 79 characters fit the 80-byte buffer; a longer path, also one made longer by the default
    // extension, would arrive shortened and name another file.
    struct Case {
        const char* what;
        std::string answer;
        const char* defExt;
        int expected;
    } cases[] = {
        {"fits exactly", "/" + std::string(75, 'd') + ".st", nullptr, IDOK},
        {"one too long", "/" + std::string(76, 'd') + ".st", nullptr, IDCANCEL},
        {"far too long", "/" + std::string(120, 'd') + "/x.st", nullptr, IDCANCEL},
        {"too long with the extension", "/" + std::string(75, 'e'), "txt", IDCANCEL},
    };
    // The lengths: 1 + 75 + 3 = 79 characters plus the terminating null fill the 80 bytes; 76
    // letters make it 80 characters, one too many. In the last case the 76 characters typed would
    // fit, but ".txt" brings them to 80.
    for (const Case& c : cases) {
        TOpenSaveDialog::TData data(0, nullptr, nullptr, nullptr, c.defExt);
        std::strcpy(data.FileName, "kept");
        qvtest::SetModalResponder([&](qvtest::ModalRequest& r) {
            r.fileName = c.answer;
            return IDOK;
        });
        EXPECT_EQ(TFileSaveDialog(&parent, data).Execute(), c.expected) << c.what;
        if (c.expected == IDOK) {
            EXPECT_EQ(data.FileName, c.answer) << c.what;
            EXPECT_EQ(data.Error, 0u) << c.what;
        } else {
            EXPECT_STREQ(data.FileName, "kept") << c.what;
            // The result is IDCANCEL, as for a user who cancels; Error is what tells the caller
            // that the path was too long.
            EXPECT_EQ(data.Error, FNERR_BUFFERTOOSMALL) << c.what;
        }
        EXPECT_TRUE(parent.IsWindowEnabled()) << c.what;
    }
}

// Finds the dialog among the application's top-level widgets, since Execute does not hand it out.
// Hidden ones are passed over, so null means that none is on screen.
QFileDialog* ShownFileDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dlg = qobject_cast<QFileDialog*>(w); dlg != nullptr && dlg->isVisible()) return dlg;
    return nullptr;
}

// A frame that keeps its file-dialog data, as the program's frames do.
class FileFrame : public Window {
public:
    FileFrame() : Window("file frame") {}
    // Lives inside the frame, so deleting the frame also takes away the buffer that a dialog would
    // write its answer to.
    TOpenSaveDialog::TData data;
};

TEST_F(DialogTest, FileDialogEndsWithItsParentsWindow) {
    // The parent is deleted, with the data it keeps, while the dialog is open: the answer that comes
    // afterwards is not written into them.
    auto* frame = new FileFrame;
    ASSERT_TRUE(frame->Create());
    qvtest::SetModalResponder([&](qvtest::ModalRequest& r) {
        // The responder still returns IDOK with a file name, yet Execute must report IDCANCEL,
        // because the parent and the data are gone. Neither frame nor frame->data may be used
        // after this.
        delete frame;
        r.fileName = "/tmp/chosen.st";
        return IDOK;
    });
    EXPECT_EQ(TFileOpenDialog(frame, frame->data).Execute(), IDCANCEL);
    // Without a responder the next Execute shows a real QFileDialog, which the second half needs.
    qvtest::SetModalResponder({});

    // The parent's window is destroyed under a shown dialog: the dialog goes at once, cancelled. (Were
    // it left open, it would take a file after a while.)
    Window parent("parent");
    ASSERT_TRUE(parent.Create());
    TOpenSaveDialog::TData data(0, nullptr, nullptr, ::testing::TempDir().c_str());
    std::strcpy(data.FileName, "kept");
    bool shown = false;
    RunAfterCurrentMessage([&] {
        QFileDialog* dlg = ShownFileDialog();
        shown = dlg != nullptr;
        if (dlg == nullptr) return;
        dlg->selectFile(QString::fromStdString(::testing::TempDir() + "/late.st"));
        // Keeps the test from hanging if the dialog stays open: it would then accept late.st and
        // fail the expectations below. With dlg as context object, the timer is dropped when the
        // dialog is destroyed.
        QTimer::singleShot(2000, dlg, [dlg] { QMetaObject::invokeMethod(dlg, "accept"); });
        parent.Destroy();
    });
    EXPECT_EQ(TFileOpenDialog(&parent, data).Execute(), IDCANCEL);
    EXPECT_TRUE(shown);
    EXPECT_STREQ(data.FileName, "kept");
    EXPECT_EQ(ShownFileDialog(), nullptr);
}

TEST_F(DialogTest, ParentIsUsableAgainWhenTheDialogGoesWhileOpen) {
    Window parent("parent");
    ASSERT_TRUE(parent.Create());
    // The deletion is tried on both paths: from deferred work inside the real loop, and from a
    // responder. On the second path the returned IDOK must not count, as the dialog no longer
    // exists.
    for (bool responder : {false, true}) {
        auto* dlg = new LookUpDialog(&parent);
        if (responder)
            qvtest::SetModalResponder([&](qvtest::ModalRequest&) {
                delete dlg;
                return IDOK;
            });
        else
            RunAfterCurrentMessage([&] { delete dlg; });
        // The object is deleted during this call, so dlg must not be used afterwards; only the
        // parent is checked.
        EXPECT_EQ(dlg->Execute(), IDCANCEL) << responder;
        EXPECT_TRUE(parent.IsWindowEnabled()) << responder;
        // The responder refers to the dlg of this iteration and must not remain set beyond it.
        qvtest::SetModalResponder({});
    }
}

TEST_F(DialogTest, ShownFileDialogReturnsTheChosenFile) {
    Window parent("parent");
    ASSERT_TRUE(parent.Create());
    std::string dir = ::testing::TempDir();
    TOpenSaveDialog::TData data(0, "Bestand (*.st)|*.st|", nullptr, dir.c_str());
    bool parentEnabledInside = true;
    RunAfterCurrentMessage([&] {
        parentEnabledInside = parent.IsWindowEnabled();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dlg = qobject_cast<QFileDialog*>(w);
            if (dlg == nullptr || !dlg->isVisible()) continue;
            // It takes the keyboard (no window manager may give it), and belongs to its parent's window.
            for (int i = 0; i < 200 && !dlg->isActiveWindow(); ++i) QApplication::processEvents();
            EXPECT_TRUE(dlg->isActiveWindow());
            EXPECT_TRUE(dlg->windowHandle() != nullptr &&
                        dlg->windowHandle()->transientParent() == parent.Bridge()->Outer()->windowHandle());
            // The Windows-style pair of description and pattern becomes a single Qt filter that
            // carries only the description.
            EXPECT_EQ(dlg->nameFilters(), QStringList{QStringLiteral("Bestand (*.st)")});
            // The user types the name into the dialog's name field, which has the focus.
            auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // The field is looked up by the object name it has inside Qt's own dialog. If it is
            // not found, the dialog is rejected so that Execute returns and the test ends.
            if (name == nullptr) {
                ADD_FAILURE() << "no name field";
                dlg->reject();
                continue;
            }
            name->setText(QString::fromStdString(dir + "/nieuw.st"));
            // QFileDialog::accept is protected, so it is called by name through the meta-object,
            // directly and not queued.
            QMetaObject::invokeMethod(dlg, "accept", Qt::DirectConnection);
        }
    });
    EXPECT_EQ(TFileOpenDialog(&parent, data).Execute(), IDOK);
    EXPECT_FALSE(parentEnabledInside);
    EXPECT_TRUE(parent.IsWindowEnabled());
    // Compares only the last nine characters, the length of "/nieuw.st", so the spelling of the
    // temporary directory does not matter.
    EXPECT_EQ(std::string(data.FileName).substr(std::string(data.FileName).size() - 9), "/nieuw.st");
}

} // namespace
