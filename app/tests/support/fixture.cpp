/*
 * Gives each test its own temporary directory and reset program globals, then drives the real
 * application either step by step or inside its own message loop. SetUp points the settings,
 * program and current directories at that temporary directory; tests write databases and settings
 * there before starting the program, because start-up reads them. Start and RunWithScript both go
 * through FreshRun and leave the application object in app_, which Stop deletes. The remaining
 * helpers type into the live windows or read back their cells, the settings file and the recorded
 * message boxes.
 */
#include "app/tests/support/fixture.h"

#include "app/secondary.h"
#include "platform/owl/module.h"
#include "platform/win/loop.h"
#include "platform/win/window.h"
#include "tools/lexicon.h"
#include "tools/wdbwriter.h"
#include "userdict/usercard.h"
#include "userdict/userdict.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace quilvera {

namespace fs = std::filesystem;

const char* const kTestLexicon = R"(version 1 0 1
concept bank.seat 7 26 S*
nl bank : 1 g4 m N1
nl zitbank : 1 g4
en bench : 1 m N1
en seat : 1b
en pew : 5
de Bank : 1 g2
concept bank.money 7 11 S*
nl bank : 2 g4 m N1
en bank : 2
de Bank : 2 g2
concept bank.couch 7 26
nl bank : 3 g4 m N1
nl sofa : 3 g4
nl divan : 3 g4
en couch : 3
en sofa : 3
de Sofa : 3 g3
concept house.n 7 5 S*
nl huis : 1 g3
nl woning : 1 g4
en house : 1
en dwelling : 1b
de Haus : 1 g3
concept tree.n 7 7
nl boom : 1 g4
en tree : 1
de Baum : 1 g1
concept walk.v 4
nl lopen : 1
en walk : 1
de gehen : 1
concept race.n 7
nl ren : 1 h4 g1
en race : 1
de Rennen : 1 g3
concept odd.x k2
nl raar : 1 l3
en odd : 1
de seltsam : 1
concept big.a 9
nl groot : 1
nl fors : 1
nl enorm : 1
nl reusachtig : 1
nl kolossaal : 1
nl immens : 1
nl gigantisch : 1
nl machtig : 1
en big : 1
en large : 1
de gross : 1
)";

namespace {

// Runs a script at the first idle time of the application's own loop after the main window is shown.
class TestApp : public quilveraApp {
public:
    explicit TestApp(std::function<void()> script) : Script(std::move(script)) {}
    bool IdleAction(long idleCount) override {
        TFrameWindow* main = GetMainWindow();
        // Idle passes can come before the window exists or is shown, so the script waits until it
        // is visible and can take input.
        if (!Ran && main != nullptr && main->HWindow != nullptr && main->IsWindowVisible()) {
            // Set before the call, so that an idle pass entered from within the script cannot
            // start it a second time.
            Ran = true;
            Script();
        }
        return quilveraApp::IdleAction(idleCount);
    }
    std::function<void()> Script;
    bool Ran = false;
};

// The directory of the built demo data: QV_PROGRAM_DIR, else the build's program directory.
const char* DemoDataDir() {
    const char* dir = std::getenv("QV_PROGRAM_DIR");
    // A variable that is set but empty counts as unset.
    return dir != nullptr && dir[0] != '\0' ? dir : QV_BUILT_PROGRAM_DIR;
}

// Runs both before and after each test. Deleted pointers are nulled at once, so a second call
// finds nothing to free. It empties ProgramDir, so a caller that needs a program directory must
// set it afterwards.
void ResetProgramState() {
    QvGlobals = TQvGlobals();
    OpenUserFrame = nullptr;
    OpenMorphFrame = nullptr;
    delete CurrentUserDict;
    CurrentUserDict = nullptr;
    delete CurrentCard;
    CurrentCard = nullptr;
    ProgramDir[0] = '\0';
    SwapBeforeLookUp = 1;
    InitialSource = 0;
    InitialTarget = 1;
    LeftCellKept = 0;
    TheConceptLib.FreeAll();
    TheConceptLib.SetDirectory(nullptr);
    TheMorpher.Clear();
    TheRscMan.Close();
    TheCfgMan.Clear();
    CreditsBuffer.ProgramCredits.Clear();
    CreditsBuffer.DatabaseCredits.Clear();
}

} // namespace

void QuilveraTest::SetUp() {
    // mkdtemp replaces the X's in place, so this has to be a writable array. QVDIR gets the name
    // without a slash and dir_ the name with one; both lead to the same quilvera.ini.
    char pattern[] = "/tmp/qvapp-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = std::string(pattern) + "/";
    oldCwd_ = fs::current_path().string();
    fs::current_path(dir_);
    setenv("QVDIR", pattern, 1);
    ResetProgramState();
    std::strcpy(ProgramDir, dir_.c_str());
    respond = [](qvtest::ModalRequest&) { return IDOK; };
    // Calls through the member on each request, so a test can assign another respond at any time
    // without registering it again.
    qvtest::SetModalResponder([this](qvtest::ModalRequest& r) { return respond(r); });
    qvtest::ClearRecord();
    // Each reading of the clock is a second later: waits end at once.
    qvtest::SetTickSource([] {
        // Static, so the count runs on from test to test. A wait of 1000 that starts at reading
        // 5000 ends at the next one, 6000.
        static DWORD now = 0;
        return now += 1000;
    });
    qvtest::SetDesktopSize(1024, 768);
    ClearQuit();
}

void QuilveraTest::TearDown() {
    // Stop comes first because shutdown writes the settings and may still use the responder, the
    // clock and the globals, which are taken away below.
    Stop();
    PumpWaitingMessages();
    ClearQuit();
    NoteActivation(nullptr);
    qvtest::SetModalResponder({});
    qvtest::SetTickSource({});
    qvtest::SetDesktopSize(0, 0);
    ResetProgramState();
    TModule::Program().Clear();
    unsetenv("QVDIR");
    // The test directory is left before it is removed; the error code keeps a failed removal from
    // throwing.
    fs::current_path(oldCwd_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

// The versions and formatLevels run parallel to languages by position, not by language index: with
// languages {0, 1, 3}, formatLevels {-1, -1, 3} changes German only. Shorter lists leave the
// remaining languages as the lexicon has them. Each language index must be 0 to 5.
void QuilveraTest::WriteDatabases(const char* lexicon, const std::vector<int>& languages,
                                  const std::vector<int>& versions, const std::vector<int>& formatLevels) {
    LexiconParser parser;
    ASSERT_TRUE(parser.ParseText(lexicon, "test.lex")) << parser.Error();
    static const char* const stems[6] = {"dutch", "english", "french", "german", "spanish", "italian"};
    for (size_t i = 0; i < languages.size(); ++i) {
        // A new copy for each language, so an override does not carry over to the next one.
        Lexicon lex = parser.Result();
        if (i < versions.size() && versions[i] >= 0) lex.dataVersion = static_cast<int16_t>(versions[i]);
        if (i < formatLevels.size() && formatLevels[i] >= 0)
            lex.formatLevel = static_cast<int16_t>(formatLevels[i]);
        std::string error;
        // Goes by ProgramDir, not dir_: a test that changes ProgramDir first gets its databases
        // there, and after UseDemoData they would land among the demo data.
        std::string path = std::string(ProgramDir) + stems[languages[i]] + ".wdb";
        ASSERT_TRUE(WriteWordDatabase(lex, languages[i], WdbOptions{}, path, error)) << error;
    }
}

bool QuilveraTest::HaveDemoData() const {
    const char* dir = DemoDataDir();
    return fs::exists(fs::path(dir) / "dutch.wdb") && fs::exists(fs::path(dir) / "quilvera.rsc");
}

void QuilveraTest::CopyDemoResources() {
    const char* dir = DemoDataDir();
    fs::copy_file(fs::path(dir) / "quilvera.rsc", fs::path(dir_) / "quilvera.rsc",
                  fs::copy_options::overwrite_existing);
}

void QuilveraTest::UseDemoData() {
    const char* dir = DemoDataDir();
    std::string d = std::string(dir) + "/";
    // Strictly less, which leaves room for the terminating NUL.
    ASSERT_LT(d.size(), kProgramDirSize);
    std::strcpy(ProgramDir, d.c_str());
    CopyDemoResources();
}

void QuilveraTest::WriteSettings(const std::string& text) {
    std::ofstream out(dir_ + "quilvera.ini", std::ios::binary);
    out << text;
}

std::string QuilveraTest::ReadSettings() const {
    std::ifstream in(dir_ + "quilvera.ini", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool QuilveraTest::SettingsHas(const std::string& key) const {
    std::istringstream in(ReadSettings());
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + " = ", 0) == 0) return true;
    return false;
}

std::string QuilveraTest::SettingsValue(const std::string& key) const {
    std::istringstream in(ReadSettings());
    std::string line;
    while (std::getline(in, line)) {
        // The key must start the line and be followed by " = ", so "Qv" does not match "QvX = 12".
        if (line.rfind(key + " = ", 0) != 0) continue;
        // Skips the key and the three characters of " = ". For "QvX = 12\r" that leaves "12\r",
        // and the carriage return is then dropped. A key with an empty value also gives "", which
        // only SettingsHas tells from an absent key.
        std::string value = line.substr(key.size() + 3);
        if (!value.empty() && value.back() == '\r') value.pop_back();
        return value;
    }
    return "";
}

// What a new run of the program starts from (several runs may follow each other in one test).
void QuilveraTest::FreshRun() {
    // Drops the window pointers of the run before, so that run must have been stopped. ProgramDir
    // is kept and handed to the libraries here, so a test has to change it before starting the
    // program.
    QvGlobals = TQvGlobals();
    SwapBeforeLookUp = 1;
    InitialSource = 0;
    InitialTarget = 1;
    TheConceptLib.FreeAll();
    TheConceptLib.SetDirectory(ProgramDir);
    TheMorpher.Clear();
    TheMorpher.SetDirectory(ProgramDir);
    TheRscMan.Close();
}

// Overwrites app_, so an earlier application needs a Stop first. A failed ASSERT returns from this
// method only, and the calling test goes on.
void QuilveraTest::Start() {
    app_ = new quilveraApp;
    FreshRun();
    app_->InitMainWindow();
    TFrameWindow* frame = app_->GetMainWindow();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->Create());
    // Read after InitMainWindow, which may change it: a maximised start becomes SW_SHOWNORMAL.
    frame->ShowWindow(app_->nCmdShow);
    qvtest::PumpMessages();
}

void QuilveraTest::Stop() {
    // Deleting null does nothing, so TearDown may call this after a test has already stopped the
    // program.
    delete app_;
    app_ = nullptr;
}

int QuilveraTest::RunWithScript(std::function<void()> script) {
    auto* app = new TestApp(std::move(script));
    // Stored before Run so that App() works inside the script. The object outlives the loop and is
    // deleted by the next Stop, at the latest in TearDown.
    app_ = app;
    FreshRun();
    return app->Run();
}

void QuilveraTest::TypeWord(const char* text) {
    Edit()->SetFocus();
    // The range 0 to -1 selects the whole text, so the first typed character replaces it.
    Edit()->SetSelection(0, -1);
    qvtest::TypeText(*Edit(), text);
}

void QuilveraTest::LookUp(const char* text) {
    TypeWord(text);
    qvtest::PressKeyIn(*Edit(), VK_RETURN);
    qvtest::PumpMessages();
}

std::vector<std::string> QuilveraTest::RowTexts(const TQvListBox& list, int row) {
    std::vector<std::string> texts;
    const TQvItemList* r = list.GetRow(row);
    if (r == nullptr) return texts;
    // A cell without text gives "", which keeps the positions in the result equal to the cell
    // numbers.
    for (int c = 0; c < r->GetCount(); ++c) texts.emplace_back(r->GetText(c) != nullptr ? r->GetText(c) : "");
    return texts;
}

std::vector<std::string> QuilveraTest::LineTexts(const TQvListBox& list, int row, int line) {
    std::vector<std::string> texts;
    const TQvItemList* r = list.GetRow(row);
    if (r == nullptr) return texts;
    for (int c = 0; c < r->GetCount(); ++c)
        if (r->GetRect(c).top == line * list.GetLineHeight()) texts.emplace_back(r->GetText(c));
    return texts;
}

std::vector<std::string> QuilveraTest::ComboEntries(const TComboBox& combo) {
    std::vector<std::string> entries;
    char buf[128];
    for (int i = 0; i < combo.GetCount(); ++i) {
        combo.GetString(buf, sizeof buf, i);
        entries.emplace_back(buf);
    }
    return entries;
}

TPoint QuilveraTest::CellCentre(const TQvListBox& list, int row, int cell) {
    TRect r = list.ScreenRect(row, cell);
    return TPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

std::string QuilveraTest::CounterText() const {
    char buf[32];
    Buttons()->GetCounter()->GetText(buf, sizeof buf);
    return buf;
}

std::vector<std::string> QuilveraTest::Messages() const {
    std::vector<std::string> out;
    // Dialogs are recorded in the same list and are skipped here.
    for (const qvtest::ModalRequest& r : qvtest::Recorded().modals)
        if (r.kind == qvtest::ModalKind::MessageBox) out.push_back(r.caption + ": " + r.text);
    return out;
}

} // namespace quilvera
