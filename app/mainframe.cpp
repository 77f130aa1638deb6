/*
 * Runs the main window from splash to shutdown and turns menu and tool bar commands into calls on
 * the panes, which it reaches through QvGlobals and must expect to be null. Set-up builds the
 * fonts first and only then reopens the last private dictionary. The path in FileData.FileName
 * links three steps: the dialog or the settings fill it, OpenUserDict cuts and opens it, and the
 * destructor stores it again. Attribute gadgets are owned here but shown by the status bar, so
 * they are removed there before they are deleted.
 */
#include "app/mainframe.h"

#include "app/about.h"
#include "app/buttonwin.h"
#include "app/framebars.h"
#include "app/globals.h"
#include "app/hourglass.h"
#include "app/inputwin.h"
#include "app/lanswin.h"
#include "app/logo.h"
#include "app/messages.h"
#include "app/quilvera.h"
#include "app/radiowin.h"
#include "app/resources.h"
#include "app/secondary.h"
#include "app/settings.h"
#include "app/transwin.h"
#include "platform/win/codepage.h"
#include "platform/win/msgbox.h"
#include "platform/win/system.h"
#include "userdict/usercard.h"
#include "userdict/userdict.h"

#include <cstring>
#include <string>

namespace quilvera {

namespace {

constexpr int kSelectAll = 80;
constexpr int kMorphTitleWord = 126; // the input line's text in the morphology window's title
constexpr const char* kHelpFile = "QUILVERA.HLP";
constexpr const char* kNoHelpFileText = "Kan helpbestand QUILVERA.HLP niet openen.";

// The first item of an attribute text with letter 'h'; ('?', -1) when there is none.
AttributeItem PartOfSpeech(const Attributes& a) {
    for (int i = 0; i < a.Count(); ++i)
        if (a.GetLetter(i) == 'h') return a.GetItem(i);
    return AttributeItem();
}

} // namespace

// Commands listed without an enabler, such as CM_OVERVIEW and CM_DETAILED, stay available at all
// times, so their handlers must themselves cope with a missing pane.
DEFINE_RESPONSE_TABLE1(SDIDecFrame, TDecoratedFrame)
EV_WM_ACTIVATE, EV_WM_SIZE, EV_COMMAND(CM_OPENUSERDICT, CmOpenUserDict),
    EV_COMMAND_ENABLE(CM_OPENUSERDICT, CeOpenUserDict), EV_COMMAND(CM_COPY, CmCopy),
    EV_COMMAND_ENABLE(CM_COPY, CeCopy), EV_COMMAND(CM_CLEARALL, CmClearAll),
    EV_COMMAND_ENABLE(CM_CLEARALL, CeClearAll), EV_COMMAND(CM_OVERVIEW, CmOverview),
    EV_COMMAND(CM_THESAURUS, CmThesaurus), EV_COMMAND(CM_DETAILED, CmDetailed),
    EV_COMMAND(CM_MORPHOLOGY, CmMorphology), EV_COMMAND_ENABLE(CM_MORPHOLOGY, CeMorphology),
    EV_COMMAND(CM_USERWINDOW, CmUserWindow), EV_COMMAND_ENABLE(CM_USERWINDOW, CeUserWindow),
    EV_COMMAND(CM_HELPINDEX, CmHelpIndex), EV_COMMAND(CM_ABOUT, CmAbout),
    EV_COMMAND(CM_PRODUCTINFO, CmProductInfo), END_RESPONSE_TABLE;

SDIDecFrame::SDIDecFrame(TWindow* parent, const char* title, TWindow* client, bool trackMenuSelection,
                         TModule* module)
    : TDecoratedFrame(parent, title, client, trackMenuSelection, module),
      FileData(0, nullptr, nullptr, nullptr, nullptr, kFileNameSize) {
    ReadPlacement("Qv", MainWindowDefaults(), *this);

    ToolBar = AddToolBar(*this, {CM_OPENUSERDICT, CM_CUT, CM_PASTE, CM_COPY});
    StatusBar = AddStatusBar(*this);

    // The splash window: a top-level pop-up (the frame has no screen window yet), held for 1000 ms
    // without processing messages.
    auto* logo = new TQvLogoWindow(this);
    logo->Create();
    logo->Invalidate();
    // Paints the logo at once. A paint left pending by Invalidate would not be handled during the
    // wait, and the splash would stay blank.
    logo->UpdateWindow();
    WaitTicks(1000);
    logo->Destroy();
    delete logo;
}

SDIDecFrame::~SDIDecFrame() {
    // An open window means that the buffer still holds the path that was opened, already without
    // its extension. That form can be passed to OpenUserDict again at the next start, since
    // cutting a name without a '.' changes nothing.
    if (OpenUserFrame != nullptr)
        TheCfgMan.SetString("User", FileData.FileName);
    else
        TheCfgMan.Remove("User");
    StorePlacement("Qv", *this);
    // The secondary windows draw with this frame's fonts and read the main view: they close before the
    // fonts and the panes go, however the main window was closed. The frame's panes store their keys
    // first, as they would going before the secondary windows (the language pane again when it goes).
    if (QvGlobals.LansWindow != nullptr) QvGlobals.LansWindow->SaveLanguages();
    CloseSecondaryWindows();
    for (TTextGadget* g : AttributeGadgets) {
        // The status bar must let go of the gadget first, or it would keep a pointer to a deleted
        // object.
        StatusBar->Remove(*g);
        delete g;
    }
    AttributeGadgets.clear();
    for (TFont*& font : Fonts) {
        delete font;
        font = nullptr;
    }
    if (QvGlobals.MainFrame == this) QvGlobals.MainFrame = nullptr;
}

void SDIDecFrame::SetupWindow() {
    // The base set-up comes first because BuildFonts needs the screen window for its device
    // context. The fonts come before the private dictionary, whose window may draw with them.
    TDecoratedFrame::SetupWindow();
    BuildFonts();
    const char* user = TheCfgMan.GetString("User");
    // A path that does not fit the file-name buffer is not opened.
    if (user != nullptr && user[0] != '\0' && std::strlen(user) < static_cast<size_t>(kFileNameSize)) {
        // The test above leaves room for the terminator: 1023 characters fit the buffer of 1024,
        // and 1024 are refused.
        std::strcpy(FileData.FileName, user);
        OpenUserDict();
    }
    FillCredits();
}

void SDIDecFrame::BuildFonts() {
    TClientDC dc(*this);
    TEXTMETRIC tm;
    dc.GetTextMetrics(tm);
    int h = tm.tmHeight, w = tm.tmAveCharWidth;
    Fonts[FontSystemBold] = new TFont("system", h, w, 0, 0, 700, 0, 0, 0, 0, DEFAULT_CHARSET);
    Fonts[FontSystem] = new TFont("system", h, w, 0, 0, 400, 0, 0, 0, 0, DEFAULT_CHARSET);
    Fonts[FontTimesLight] = new TFont("Times Roman", h, w, 0, 0, 200, 0, 0, 0, 0, DEFAULT_CHARSET);
    Fonts[FontTimesItalic] = new TFont("Times Roman", h, w, 0, 0, 200, 0, 1, 0, 0, DEFAULT_CHARSET);
    // Integer division rounds the extra third down: an average width of 8 gives 8 + 2 = 10.
    Fonts[FontTimesBold] = new TFont("Times Roman", h, w + w / 3, 0, 0, 700, 0, 0, 0, 0, DEFAULT_CHARSET);
}

void SDIDecFrame::FillCredits() {
    // CreditsBuffer outlives the frame, so a second frame would append the lines again. Testing
    // one list is enough because both are filled in the same pass.
    if (!CreditsBuffer.ProgramCredits.Strings.empty()) return; // once per run
    for (const char* line : {"Quilvera Demo 2.0", "Programma: het Quilvera-team",
                             "Morfologie: het Quilvera-team", "Vensters: ObjectWindows op Qt"})
        CreditsBuffer.ProgramCredits.AddString(line);
    for (const char* line : {"Demo-lexicon in zes talen:", "Nederlands, Engels, Frans,",
                             "Duits, Spaans, Italiaans", "samengesteld door het Quilvera-team"})
        CreditsBuffer.DatabaseCredits.AddString(line);
}

// The private dictionary ----------------------------------------------------------------------------------

void SDIDecFrame::CmOpenUserDict() {
    FileData.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOREADONLYRETURN;
    FileData.SetFilter("Bestand (*.st)|*.st|");
    // Empties the buffer so that the dialog starts without the previous path.
    FileData.FileName[0] = '\0';
    TFileOpenDialog dialog(this, FileData);
    if (dialog.Execute() == IDOK) OpenUserDict();
}

void SDIDecFrame::CeOpenUserDict(TCommandEnabler& ce) {
    // Also protects the file-name buffer: CmOpenUserDict empties it, while the destructor needs
    // the path in it for as long as a private dictionary's window is open.
    ce.Enable(OpenUserFrame == nullptr);
}

void SDIDecFrame::OpenUserDict() {
    // The window goes before the dictionary and the card, so that it is not left open over deleted
    // objects. Whatever happens below, the previous dictionary is closed by then.
    ShutDownUserDictWindow();
    delete CurrentUserDict;
    CurrentUserDict = nullptr;
    delete CurrentCard;
    CurrentCard = nullptr;
    CurrentUserDict = new UserDict(nullptr);
    // Exists, Open and Create all get the path without its extension, so "words.st" chosen in the
    // dialog reaches them as "words".
    CutExtension(FileData.FileName);
    const char* path = FileData.FileName;
    if (UserDict::Exists(path)) {
        if (CurrentUserDict->Open(path) != 0) {
            MessageBox(HWindow, MessageTable(MsgCannotOpenUserDict), MessageTable(MsgErrorCaption), MB_OK);
            return;
        }
    } else {
        // A new dictionary is created, then opened, and only then given its field names.
        if (CurrentUserDict->Create(path) != 0) {
            MessageBox(HWindow, "Kan file niet creeeren", "Quilvera Foutmelding", MB_OK);
            return;
        }
        if (CurrentUserDict->Open(path) != 0) {
            MessageBox(HWindow, "Kan file niet openen", "Quilvera Foutmelding", MB_OK);
            return;
        }
        char name[64];
        // Field names are stored in the OEM character set, while the message table is in the
        // Windows one. Field 0 becomes "Zoekwoord:" and fields 1 to 6 share "....".
        AnsiToOemBounded(MessageTable(MsgKeyFieldName), name, sizeof name);
        CurrentUserDict->SetFieldName(0, name);
        AnsiToOemBounded(MessageTable(MsgOtherFieldName), name, sizeof name);
        for (int i = 1; i <= 6; ++i) CurrentUserDict->SetFieldName(i, name);
    }
    // Reached only with an open dictionary; after a failure above CurrentCard stays null and no
    // window appears.
    CurrentCard = new UserCard();
    CreateUserDictWindow(path);
}

// The morphology window --------------------------------------------------------------------------------

void SDIDecFrame::OpenMorphologyWindow() {
    TQvListBox* left = LeftList();
    TQvListBox* right = RightList();
    // The null test on the left list stands for both, as the two lists are taken to exist
    // together.
    if (left == nullptr || !left->HasRows() || !right->HasRows()) return;
    THourGlass wait;
    ShutDownMorphologyWindow();
    char word[kMorphTitleWord] = "";
    // At most 125 characters of the input line reach the title, the last byte being the
    // terminator.
    if (QvGlobals.InputWindow != nullptr) QvGlobals.InputWindow->GetEdit()->GetText(word, sizeof word);
    std::string title = std::string(MessageTable(MsgMorphTitle)) + word;
    CreateMorphologyWindow(title.c_str());
}

// Attribute texts ----------------------------------------------------------------------------------------

void SDIDecFrame::ShowAttributes() {
    // Comes before the early return below, so that texts of an earlier selection do not remain
    // when no list is active or no cell is current.
    ClearAttributeGadgets();
    TheRscMan.SelectPart(UiLanguage);
    const int16_t hit = QvGlobals.CurrentHit;
    Attributes meaning = TheConceptLib.GetRefAttributes(hit);
    TQvListBox* left = LeftList();
    TQvListBox* right = RightList();
    TQvListBox* list = nullptr;
    ConceptPart* part = nullptr;
    if (left != nullptr && left->IsActive()) {
        list = left;
        part = TheConceptLib.GetSourcePart(hit);
    } else if (right != nullptr && right->IsActive()) {
        list = right;
        part = TheConceptLib.GetTargetPart(hit);
    }
    if (list == nullptr || !list->HasCurrentCell()) return;
    // A cell number is not a member index; GetCellSource translates it for the given result.
    // Without a member, word stays empty and only the meaning's items are shown.
    const ConceptMember* member =
        part != nullptr ? part->GetMember(list->GetCellSource(hit, list->CurrentCell())) : nullptr;
    Attributes word = member != nullptr ? member->GetAttributes() : Attributes();

    // A default item has the letter '?', so the letter tells whether an 'h' item was found. The
    // loop below skips every 'h' item, which keeps the part of speech from appearing twice. With h
    // and x on the meaning and h and y on the word, the gadgets are the word's h, then x, then y.
    AttributeItem pos = PartOfSpeech(word);
    if (pos.letter != 'h') pos = PartOfSpeech(meaning);
    if (pos.letter == 'h') AddAttributeGadget(pos);
    for (const Attributes* a : {&meaning, &word})
        for (int i = 0; i < a->Count(); ++i)
            if (a->GetLetter(i) != 'h') AddAttributeGadget(a->GetItem(i));
    // Gadgets are inserted without a layout of their own; one pass here places them all. Before
    // the status bar has a screen window there is nothing to lay out.
    if (StatusBar->HWindow != nullptr) StatusBar->LayoutSession();
}

void SDIDecFrame::AddAttributeGadget(const AttributeItem& item) {
    char text[kDescriptionSize];
    // A result other than 0 means there is no description, and text is then not used.
    if (TheRscMan.GetItemText(item, text, sizeof text) != 0) return;
    // Converts in place, which works because both character sets use one byte per character.
    OemToAnsi(text, text);
    if (text[0] == '\0') return;
    auto* gadget =
        new TTextGadget(0, TGadget::Recessed, TTextGadget::Left, static_cast<UINT>(std::strlen(text)), text);
    StatusBar->Insert(*gadget);
    AttributeGadgets.push_back(gadget);
}

void SDIDecFrame::ClearAttributeGadgets() {
    if (AttributeGadgets.empty()) return;
    for (TTextGadget* g : AttributeGadgets) {
        StatusBar->Remove(*g);
        delete g;
    }
    AttributeGadgets.clear();
    if (StatusBar->HWindow != nullptr) StatusBar->LayoutSession();
}

std::vector<const char*> SDIDecFrame::AttributeTexts() const {
    std::vector<const char*> texts;
    // The pointers come from the gadgets, so use them before the next ClearAttributeGadgets, which
    // deletes those.
    for (const TTextGadget* g : AttributeGadgets) texts.push_back(g->GetText());
    return texts;
}

// Commands -----------------------------------------------------------------------------------------------

void SDIDecFrame::CmCopy() {
    if (QvGlobals.InputWindow == nullptr) return;
    QvEdit* edit = QvGlobals.InputWindow->GetEdit();
    edit->SetSelection(0, kSelectAll);
    edit->Copy();
}

void SDIDecFrame::CeCopy(TCommandEnabler& ce) {
    TQvListBox* left = LeftList();
    TQvListBox* right = RightList();
    QvEdit* edit = QvGlobals.InputWindow != nullptr ? QvGlobals.InputWindow->GetEdit() : nullptr;
    if (edit == nullptr || left == nullptr) {
        ce.Enable(false);
        return;
    }
    // While the user is typing, the command follows the edit line's selection; otherwise an active
    // result list is enough.
    if (edit->IsInputActive())
        ce.Enable(edit->HasSelection());
    else
        ce.Enable(left->IsActive() || right->IsActive());
}

void SDIDecFrame::CmClearAll() {
    TQvListBox* left = LeftList();
    TQvListBox* right = RightList();
    if (left == nullptr) return;
    left->ClearRows();
    right->ClearRows();
    // The count drops together with the rows, so that the shared state does not announce results
    // the lists no longer hold.
    QvGlobals.HitCount = 0;
    TQvButtonWindow* buttons = QvGlobals.ButtonWindow;
    buttons->EnableLookUp(false);
    buttons->EnableMorphology(false);
    buttons->ClearPosition();
    QvEdit* edit = QvGlobals.InputWindow->GetEdit();
    edit->Clear(); // the change reaction empties the neighbour list
    edit->Activate();
}

void SDIDecFrame::CeClearAll(TCommandEnabler& ce) {
    TQvListBox* left = LeftList();
    ce.Enable(left != nullptr && left->HasRows());
}

void SDIDecFrame::CmOverview() {
    TQvRadioWindow* radio = QvGlobals.RadioWindow;
    if (radio == nullptr || radio->IsOverviewChecked()) return;
    // The two radio buttons are switched by hand: the other one goes off first, so both are never
    // checked together. CmThesaurus mirrors this.
    radio->GetThesaurusButton()->Uncheck();
    radio->GetOverviewButton()->Check();
}

void SDIDecFrame::CmThesaurus() {
    TQvRadioWindow* radio = QvGlobals.RadioWindow;
    if (radio == nullptr || radio->IsThesaurusChecked()) return;
    radio->GetOverviewButton()->Uncheck();
    radio->GetThesaurusButton()->Check();
}

void SDIDecFrame::CmDetailed() {
    TQvRadioWindow* radio = QvGlobals.RadioWindow;
    if (radio == nullptr) return;
    // The check box is independent of the two radio buttons, so this command toggles instead of
    // selecting.
    if (radio->IsDetailedChecked())
        radio->GetDetailedBox()->Uncheck();
    else
        radio->GetDetailedBox()->Check();
}

void SDIDecFrame::CmMorphology() {
    TQvButtonWindow* buttons = QvGlobals.ButtonWindow;
    // An enabled button means that a window can be opened for the word in the input line.
    // Otherwise the command only brings an already open window forward.
    if (buttons != nullptr && buttons->GetMorphologyButton()->IsWindowEnabled())
        OpenMorphologyWindow();
    else
        BringMorphologyWindowToTop();
}

void SDIDecFrame::CeMorphology(TCommandEnabler& ce) {
    TQvButtonWindow* buttons = QvGlobals.ButtonWindow;
    // The enabler can run before the button has a screen window, so HWindow is tested before its
    // enabled state is asked for. An open morphology window keeps the command available even with
    // the button disabled.
    bool enabled = buttons != nullptr && buttons->GetMorphologyButton()->HWindow != nullptr &&
                   buttons->GetMorphologyButton()->IsWindowEnabled();
    ce.Enable(enabled || OpenMorphFrame != nullptr);
}

void SDIDecFrame::CmUserWindow() {
    BringUserDictWindowToTop();
}

void SDIDecFrame::CeUserWindow(TCommandEnabler& ce) {
    ce.Enable(OpenUserFrame != nullptr);
}

void SDIDecFrame::CmHelpIndex() {
    // Without a help file the viewer shows nothing; the user is told so in the program's own words.
    if (!WinHelp(HWindow, kHelpFile, HELP_INDEX, 0))
        MessageBox(HWindow, kNoHelpFileText, MessageTable(MsgErrorCaption), MB_OK);
}

void SDIDecFrame::CmAbout() {
    auto* dialog = new AboutDlg(this, IDD_ABOUT);
    dialog->Execute();
    delete dialog;
}

void SDIDecFrame::CmProductInfo() {
    auto* dialog = new productDlg(this, IDD_PRODUCTINFO);
    dialog->Execute();
    delete dialog;
}

// Window messages ----------------------------------------------------------------------------------------

void SDIDecFrame::EvActivate(UINT active, bool minimized, HWND other) {
    TDecoratedFrame::EvActivate(active, minimized, other);
    // Only an activation restores the input position, and not during destruction, when the panes
    // may be going away.
    if (active == WA_INACTIVE || IsBeingDestroyed()) return;
    TQvListBox* left = LeftList();
    TQvListBox* right = RightList();
    if (left == nullptr || left->HWindow == nullptr || QvGlobals.InputWindow == nullptr) return;
    // Puts the user back where they were: in the active list's current cell, or in the input line
    // when neither list is active.
    if (left->IsActive())
        left->ActivateCurrentCell();
    else if (right->IsActive())
        right->ActivateCurrentCell();
    else
        QvGlobals.InputWindow->GetEdit()->Activate();
}

void SDIDecFrame::EvSize(UINT sizeType, const TSize& size) {
    // The base class lays out the client first, so the lists below already have their new size.
    // Scroll ranges are then set before the current cell is scrolled into view, as scrolling
    // depends on them.
    TDecoratedFrame::EvSize(sizeType, size);
    for (TQvListBox* list : {LeftList(), RightList()}) {
        if (list == nullptr || list->HWindow == nullptr) continue;
        list->Invalidate();
        list->UpdateWindow();
        list->SetScrollRanges();
        if (list->HasRows()) list->ScrollCurrentIntoView();
    }
}

// Free functions -----------------------------------------------------------------------------------------

const TFont& ViewFont(int index) {
    // Out-of-range indexes are clamped rather than refused: -1 gives font 0 and 7 gives font 4.
    index = index < 0 ? 0 : index >= SDIDecFrame::kFontCount ? SDIDecFrame::kFontCount - 1 : index;
    if (QvGlobals.MainFrame != nullptr && QvGlobals.MainFrame->Fonts[index] != nullptr)
        return *QvGlobals.MainFrame->Fonts[index];
    // Stand-ins until a main frame has built its fonts; kept for the whole run.
    static TFont** standIns = [] {
        TEXTMETRIC tm = TFont::SystemFont().GetTextMetrics();
        int h = tm.tmHeight, w = tm.tmAveCharWidth;
        auto** fonts = new TFont*[SDIDecFrame::kFontCount];
        // The order must match SDIDecFrame::FontIndex, since callers use the same index for both
        // sets.
        fonts[0] = new TFont("system", h, w, 0, 0, 700);
        fonts[1] = new TFont("system", h, w, 0, 0, 400);
        fonts[2] = new TFont("Times Roman", h, w, 0, 0, 200);
        fonts[3] = new TFont("Times Roman", h, w, 0, 0, 200, 0, 1);
        fonts[4] = new TFont("Times Roman", h, w + w / 3, 0, 0, 700);
        return fonts;
    }();
    return *standIns[index];
}

void CutExtension(char* path) {
    char* slash = std::strrchr(path, '/');
    // Searching from the last slash keeps a dot in a directory name from counting: "a.b/words"
    // stays whole, while "a.b/words.st" becomes "a.b/words".
    char* dot = std::strrchr(slash != nullptr ? slash : path, '.');
    if (dot != nullptr) *dot = '\0';
}

} // namespace quilvera
