// Controls: the edit's change notification and limits, the combo box's selection notification, the
// group box's posted notification, buttons, statics and list boxes.
#include "platform/owl/applicat.h"
#include "platform/owl/controls.h"
#include "platform/owl/framewin.h"
#include "platform/owl/gdi.h"
#include "platform/owl/qt_window.h"
#include "platform/owl/tests/support/fixture.h"
#include "platform/win/clipboard.h"

#include <string>
#include <vector>

namespace {

// A pane with an edit, a combo box and a button, recording the notifications it receives.
class Pane : public TFrameWindow {
public:
    // textLen counts the terminating null, so 6 leaves room for 5 characters. The controls get the
    // pane as their parent, and Pane itself never deletes them.
    explicit Pane(UINT textLen = 78) : TFrameWindow(nullptr, "pane") {
        Attr.W = 400;
        Attr.H = 200;
        Attr.Style |= WS_VISIBLE;
        edit = new TEdit(this, 600, "", 5, 5, 300, 24, textLen);
        combo = new TComboBox(this, 601, 5, 40, 200, 150);
        button = new TButton(this, 704, "Zoek op", 5, 80, 100, 26, true);
    }
    // Reads the text during the notification, so each entry shows what a handler finds at that
    // moment and not the text at the end of the test.
    void EnChange() { changes.push_back(edit->GetWindowTextString()); }
    void SelChange() { selections.push_back(combo->GetSelIndex()); }
    void Clicked() { ++clicks; }
    TEdit* edit;
    TComboBox* combo;
    TButton* button;
    std::vector<std::string> changes;
    std::vector<int> selections;
    int clicks = 0;
    DECLARE_RESPONSE_TABLE(Pane);
};
// The ids tie the entries to the controls made in the constructor: 600 the edit, 601 the combo
// box, 704 the button. Changing one side alone silently stops the recording.
DEFINE_RESPONSE_TABLE1(Pane, TFrameWindow)
EV_EN_CHANGE(600, EnChange), EV_CBN_SELCHANGE(601, SelChange), EV_COMMAND(704, Clicked), END_RESPONSE_TABLE;

using ControlsTest = OwlTest;

TEST_F(ControlsTest, EnChangeIsSentAtOnceForTypingAndForProgramChanges) {
    Pane pane;
    ASSERT_TRUE(pane.Create());
    qvtest::TypeText(*pane.edit, "ab");
    EXPECT_EQ(pane.changes, (std::vector<std::string>{"a", "ab"}));
    pane.changes.clear();
    // Each call has notified before it returns, with the text as it is after the change.
    pane.edit->Clear();
    // Comparing the whole list and not just its last entry shows that clearing "ab" notifies once,
    // with no step in between.
    EXPECT_EQ(pane.changes, (std::vector<std::string>{""}));
    pane.edit->Insert("huis");
    EXPECT_EQ(pane.changes.back(), "huis");
    pane.edit->SetText("boom");
    EXPECT_EQ(pane.changes.back(), "boom");
    // The end 80 lies beyond the 4 characters of "boom" and stands for the end of the text, so the
    // insert replaces everything.
    pane.edit->SetSelection(0, 80);
    pane.edit->Insert("x");
    EXPECT_EQ(pane.changes.back(), "x");
    // Four changes since the list was cleared: Clear, Insert, SetText and the replacing Insert.
    // Replacing a selection counts once, not as a deletion and an insertion.
    EXPECT_EQ(pane.changes.size(), 4u);
    // Setting the same text again still notifies (as WM_SETTEXT does); an empty insert does not.
    pane.edit->SetText("x");
    EXPECT_EQ(pane.changes.size(), 5u);
    pane.edit->SetSelection(1, 1);
    pane.edit->Insert("");
    EXPECT_EQ(pane.changes.size(), 5u);
}

TEST_F(ControlsTest, EditLimitCutsTypingInsertAndPasteButNotSetText) {
    Pane pane(6); // at most 5 characters
    ASSERT_TRUE(pane.Create());
    TEdit& e = *pane.edit;
    qvtest::TypeText(e, "abcdefg");
    EXPECT_EQ(e.GetWindowTextString(), "abcde");
    e.SetSelection(1, 3); // "bc" replaced, room for 2 + 0 more
    e.Insert("WXYZ");
    EXPECT_EQ(e.GetWindowTextString(), "aWXde");
    e.Clear();
    e.Insert("123456789");
    EXPECT_EQ(e.GetWindowTextString(), "12345");
    e.SetText("a text longer than the limit");
    EXPECT_EQ(e.GetWindowTextString(), "a text longer than the limit");
    // Seven bytes hold 6 characters and the null, so the copy ends after "a text" and the result
    // counts the characters without the null.
    char buf[7];
    EXPECT_EQ(e.GetText(buf, sizeof buf), 6);
    EXPECT_STREQ(buf, "a text");
    SetClipboardText("klembord\nsecond line");
    e.Clear();
    e.Paste();
    // The limit holds again after the longer SetText: the first 5 characters of the clipboard fill
    // the empty edit, and its second line never comes into play.
    EXPECT_EQ(e.GetWindowTextString(), "klemb");
}

TEST_F(ControlsTest, CopyWithAnEmptySelectionLeavesTheClipboard) {
    Pane pane;
    ASSERT_TRUE(pane.Create());
    SetClipboardText("before");
    pane.edit->SetText("woord");
    // Start and end are equal, so this is a caret after "wo" with nothing selected.
    pane.edit->SetSelection(2, 2);
    pane.edit->Copy();
    EXPECT_EQ(GetClipboardText(), "before");
    pane.edit->SetSelection(0, 80);
    pane.edit->Copy();
    EXPECT_EQ(GetClipboardText(), "woord");
    // The end is exclusive: 1 to 3 in "woord" takes the characters at 1 and 2, "oo", and leaves
    // "wrd".
    pane.edit->SetSelection(1, 3);
    pane.edit->Cut();
    EXPECT_EQ(GetClipboardText(), "oo");
    EXPECT_EQ(pane.edit->GetWindowTextString(), "wrd");
}

// An edit for file paths speaks UTF-8: what goes in comes out byte for byte, also characters that the
// Windows character set lacks, through typing, Insert, Copy and Paste; the others keep that set.
TEST_F(ControlsTest, EditInUtf8KeepsEveryCharacterBothWays) {
    Pane pane;
    pane.edit->UseUtf8Text();
    ASSERT_TRUE(pane.Create());
    TEdit& e = *pane.edit;
    const std::string path =
        "/home/ren\xC3\xA9/\xD0\xBA\xD0\xBD\xD0\xB8\xD0\xB3\xD0\xB8 \xE2\x82\xAC/caf\xC3\xA9";
    e.SetText(path.c_str());
    EXPECT_EQ(e.GetWindowTextString(), path);
    EXPECT_EQ(pane.changes.back(), path);
    char buf[80];
    EXPECT_EQ(e.GetText(buf, sizeof buf), static_cast<int>(path.size()));
    EXPECT_EQ(std::string(buf), path);

    // Typing (the test helper types text given in the Windows character set) and Insert.
    e.Clear();
    qvtest::TypeText(e, "caf\xE9");
    EXPECT_EQ(e.GetWindowTextString(), "caf\xC3\xA9");
    e.Insert("/\xCE\xB1");
    EXPECT_EQ(e.GetWindowTextString(), "caf\xC3\xA9/\xCE\xB1");

    e.SetText(path.c_str());
    e.SetSelection(0, -1);
    e.Copy();
    EXPECT_EQ(GetClipboardUtf8(), path);
    e.Clear();
    e.Paste();
    EXPECT_EQ(e.GetWindowTextString(), path);

    // A byte that belongs to no UTF-8 character shows as U+FFFD (and so reads back as its UTF-8).
    e.SetText("/home/caf\xE9");
    EXPECT_EQ(e.GetWindowTextString(), "/home/caf\xEF\xBF\xBD");

    // Without UTF-8 the same edit speaks the Windows character set.
    e.UseUtf8Text(false);
    e.SetText("caf\xE9");
    EXPECT_EQ(e.GetWindowTextString(), "caf\xE9");
}

TEST_F(ControlsTest, EditEnablersFollowSelectionAndClipboard) {
    Pane pane;
    ASSERT_TRUE(pane.Create());
    TCommandEnabler cut(CM_EDITCUT), paste(CM_EDITPASTE);
    pane.edit->SetText("abc");
    pane.edit->SetSelection(3, 3);
    pane.edit->CeEditCut(cut);
    EXPECT_FALSE(cut.IsEnabled());
    pane.edit->SetSelection(0, 2);
    // A new enabler for each question keeps the answer of the earlier call from being taken for
    // this one.
    TCommandEnabler cut2(CM_EDITCUT);
    pane.edit->CeEditCut(cut2);
    EXPECT_TRUE(cut2.IsEnabled());
    EmptyClipboard();
    pane.edit->CeEditPaste(paste);
    EXPECT_FALSE(paste.IsEnabled());
    SetClipboardText("t");
    TCommandEnabler paste2(CM_EDITPASTE);
    pane.edit->CeEditPaste(paste2);
    EXPECT_TRUE(paste2.IsEnabled());
}

TEST_F(ControlsTest, ComboSelChangeOnlyForTheUsersChoice) {
    Pane pane;
    ASSERT_TRUE(pane.Create());
    TComboBox& c = *pane.combo;
    for (const char* s : {"Nederlands", "Engels", "Duits"}) c.AddString(s);
    EXPECT_EQ(c.GetSelIndex(), -1);
    EXPECT_EQ(c.GetWindowTextString(), "");
    c.SetSelIndex(1);
    EXPECT_EQ(c.GetWindowTextString(), "Engels");
    c.SetSelIndex(-1);
    EXPECT_EQ(c.GetWindowTextString(), "");
    c.ClearList();
    for (const char* s : {"a", "b", "c"}) c.AddString(s);
    c.SetSelIndex(0);
    // Filling, clearing and four calls of SetSelIndex have gone by without a notification; a
    // handler may thus set the selection without being called again.
    EXPECT_TRUE(pane.selections.empty());

    qvtest::ChooseComboEntry(c, 2);
    EXPECT_EQ(pane.selections, (std::vector<int>{2}));
    // Arrow keys on the closed list change the selection as the user's choice.
    qvtest::PressKeyIn(c, VK_UP);
    EXPECT_EQ(pane.selections, (std::vector<int>{2, 1}));
    EXPECT_EQ(c.GetWindowTextString(), "b");
    char buf[8];
    EXPECT_EQ(c.GetString(buf, sizeof buf, 2), 1);
    EXPECT_STREQ(buf, "c");
    // With three entries, 3 is the first index past the end; reading and selecting both answer -1.
    EXPECT_EQ(c.GetString(buf, sizeof buf, 3), -1);
    EXPECT_EQ(c.SetSelIndex(3), -1);
}

TEST_F(ControlsTest, ButtonClickIsACommandOfItsIdEnterOnlyWithKeyboardHandling) {
    Pane pane;
    ASSERT_TRUE(pane.Create());
    qvtest::ClickControl(*pane.button);
    EXPECT_EQ(pane.clicks, 1);
    pane.button->EnableWindow(false);
    // The click is still sent to the disabled button, so the unchanged count shows that the button
    // ignores it.
    qvtest::ClickControl(*pane.button);
    EXPECT_EQ(pane.clicks, 1);
    pane.button->EnableWindow(true);
    // The default button is only a look here: Enter in the edit does nothing.
    qvtest::PressKeyIn(*pane.edit, VK_RETURN);
    EXPECT_EQ(pane.clicks, 1);

    Pane kb;
    // Keyboard handling is switched on before Create. This second pane is otherwise set up like
    // the first, so the differing result of Enter comes from that call alone.
    kb.EnableKBHandler();
    ASSERT_TRUE(kb.Create());
    qvtest::PressKeyIn(*kb.edit, VK_RETURN);
    EXPECT_EQ(kb.clicks, 1);
}

TEST_F(ControlsTest, TabMovesTheFocusOnlyWithKeyboardHandling) {
    for (bool kb : {false, true}) {
        Pane pane;
        // A second edit gives Tab somewhere to go; in a pane with nothing else to focus, the focus
        // could stay put for the wrong reason.
        auto* second = new TEdit(&pane, 602, "", 5, 120, 100, 24, 10);
        if (kb) pane.EnableKBHandler();
        ASSERT_TRUE(pane.Create());
        pane.edit->SetFocus();
        qvtest::PumpMessages();
        ASSERT_EQ(qvtest::FocusWindow(), pane.edit);
        qvtest::PressKey(VK_TAB);
        if (kb)
            EXPECT_NE(qvtest::FocusWindow(), pane.edit);
        else
            EXPECT_EQ(qvtest::FocusWindow(), pane.edit);
        // The second edit must stay empty in both rounds: the Tab is not entered there as a
        // character.
        EXPECT_EQ(second->GetWindowTextLength(), 0);
    }
}

// The view-mode pane: a group box collecting the changes of two radio buttons and a check box.
class RadioPane : public TFrameWindow {
public:
    RadioPane() : TFrameWindow(nullptr, "radio") {
        Attr.W = 400;
        Attr.H = 100;
        Attr.Style |= WS_VISIBLE;
        group = new TGroupBox(this, 500, "", 0, 0, 400, 60);
        overview = new TRadioButton(this, 501, "Overzicht", 10, 10, 100, 20, group);
        thesaurus = new TRadioButton(this, 502, "Thesaurus", 120, 10, 100, 20, group);
        // The last argument puts the control in the group, which is how its changes come to be
        // reported under the group's id 500.
        detail = new TCheckBox(this, 503, "Gedetailleerd", 230, 10, 120, 20, group);
    }
    void GroupNotify(UINT code) {
        notes.push_back(code);
        // Takes both radio states when the note is handled, not when the change was made; the test
        // tells posted notes from direct ones by this.
        statesSeen.push_back({overview->GetCheck(), thesaurus->GetCheck()});
    }
    void Clicked503() { ++clicks503; }
    TGroupBox* group;
    TRadioButton *overview, *thesaurus;
    TCheckBox* detail;
    std::vector<UINT> notes;
    std::vector<std::pair<UINT, UINT>> statesSeen;
    int clicks503 = 0;
    DECLARE_RESPONSE_TABLE(RadioPane);
};
// Every code from the group box 500 goes to GroupNotify, where the code is the id of the changed
// control. The check box also has an entry of its own; the radio buttons have none.
DEFINE_RESPONSE_TABLE1(RadioPane, TFrameWindow)
EV_CHILD_NOTIFY_ALL_CODES(500, GroupNotify), EV_BN_CLICKED(503, Clicked503), END_RESPONSE_TABLE;

TEST_F(ControlsTest, GroupBoxPostsOnEveryCheckChange) {
    RadioPane pane;
    ASSERT_TRUE(pane.Create());
    // Handles whatever creation left waiting, so that the notes counted below come from the test's
    // own changes.
    qvtest::PumpMessages();
    // A menu command's two changes: both posted, both handled later, both seeing the final states.
    pane.overview->Check();
    pane.thesaurus->Uncheck();
    EXPECT_TRUE(pane.notes.empty());
    qvtest::PumpMessages();
    EXPECT_EQ(pane.notes, (std::vector<UINT>{501, 502}));
    ASSERT_EQ(pane.statesSeen.size(), 2u);
    EXPECT_EQ(pane.statesSeen[0], std::make_pair(BF_CHECKED, BF_UNCHECKED));
    EXPECT_EQ(pane.statesSeen[1], std::make_pair(BF_CHECKED, BF_UNCHECKED));

    // The user's click on a radio button checks it and unchecks its partner.
    pane.notes.clear();
    qvtest::ClickControl(*pane.thesaurus);
    EXPECT_EQ(pane.thesaurus->GetCheck(), BF_CHECKED);
    EXPECT_EQ(pane.overview->GetCheck(), BF_UNCHECKED);
    qvtest::PumpMessages();
    // Only the clicked button posts: overview lost its check as a consequence, and no 501 appears.
    EXPECT_EQ(pane.notes, (std::vector<UINT>{502}));

    // A click on the check box toggles it, notifies the parent and the group.
    pane.notes.clear();
    qvtest::ClickControl(*pane.detail);
    EXPECT_EQ(pane.detail->GetCheck(), BF_CHECKED);
    // The parent's count is right before the loop has run, so that notification is direct, while
    // the group's two notes below need PumpMessages.
    EXPECT_EQ(pane.clicks503, 1);
    qvtest::ClickControl(*pane.detail);
    EXPECT_EQ(pane.detail->GetCheck(), BF_UNCHECKED);
    qvtest::PumpMessages();
    EXPECT_EQ(pane.notes, (std::vector<UINT>{503, 503}));
}

TEST_F(ControlsTest, StaticTextAndListBoxTransfer) {
    TFrameWindow frame(nullptr, "f");
    auto* counter = new TStatic(&frame, 701, "", 0, 0, 80, 20, 20);
    counter->Attr.Style |= SS_CENTER | WS_BORDER;
    auto* list = new TListBox(&frame, 303, 0, 30, 100, 80);
    ASSERT_TRUE(frame.Create());
    counter->SetText("2/3");
    char buf[8];
    EXPECT_EQ(counter->GetText(buf, sizeof buf), 3);
    EXPECT_STREQ(buf, "2/3");
    counter->Clear();
    EXPECT_EQ(counter->GetWindowTextLength(), 0);
    // A text that looks like markup takes the room of its characters: it is shown as it stands.
    const char* markup = "<b>W</b>";
    counter->SetText(markup);
    TClientDC dc(*counter);
    QWidget* label = counter->Bridge()->Outer();
    // Read as markup, the text would be one bold W and the label would ask for far less than the
    // width of all 8 characters.
    EXPECT_GE(label->sizeHint().width(), dc.GetTextExtent(markup).cx);

    TListBoxData data;
    data.AddString("een");
    // The second argument marks the entry as selected, which is why the list shows index 1 after
    // the transfer.
    data.AddString("twee", true);
    EXPECT_EQ(list->Transfer(&data, tdSetData), sizeof(TListBoxData));
    EXPECT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->GetSelIndex(), 1);
    // Moves the selection away from what data holds, so the {0} below can only come from reading
    // the list back, with the old {1} replaced and not added to.
    list->SetSelIndex(0);
    list->Transfer(&data, tdGetData);
    EXPECT_EQ(data.SelIndices, (std::vector<int>{0}));
    EXPECT_EQ(list->GetString(buf, sizeof buf, 1), 4);
    EXPECT_STREQ(buf, "twee");
}

} // namespace
