// The fixture of the dictionary program's tests: a clean program state around every test, a directory of
// its own (current directory, settings directory QVDIR, and program directory unless the demo data are
// used), word databases written from small lexicons, and the program started without or with its loop.
//
// Message boxes and dialogs are answered by a responder that records them (OK unless a test says
// otherwise); the tick clock runs fast so the splash window's wait ends at once; the desktop is
// 1024 x 768 unless a test sets another size.
#pragma once

#include "app/buttonwin.h"
#include "app/globals.h"
#include "app/inputwin.h"
#include "app/lanswin.h"
#include "app/mainframe.h"
#include "app/quilvera.h"
#include "app/radiowin.h"
#include "app/transwin.h"
#include "platform/owl/testing.h"
#include "platform/win/testhook.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quilvera {

// A small lexicon in Dutch, English and German (the databases dutch.wdb, english.wdb, german.wdb):
//   bank      three meanings: bench (with zitbank; bench 'a', seat 'b', pew 'c'), money, couch (sofa, divan)
//   huis      house (woning; house, dwelling); boom tree; lopen walk
//   ren       a noun meaning whose word carries its own part of speech h4 (and g1)
//   raar      a meaning and a word without part of speech (items k2 and l3)
//   groot     an adjective with seven companions (fors ... machtig)
// Dutch words in order: bank boom divan enorm fors gigantisch groot huis immens kolossaal lopen machtig
// raar ren reusachtig sofa woning zitbank.
extern const char* const kTestLexicon;

class QuilveraTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The test's own directory (ends in '/'); the current directory during the test.
    const std::string& Dir() const { return dir_; }
    // The working directory the test was started in (where pictures are written).
    const std::string& StartDir() const { return oldCwd_; }
    // Writes the word databases of the given languages (indices) from a lexicon into the program
    // directory; versions override the lexicon's data version per language (-1: keep). Fails the test
    // when the lexicon is wrong.
    void WriteDatabases(const char* lexicon, const std::vector<int>& languages,
                        const std::vector<int>& versions = {}, const std::vector<int>& formatLevels = {});
    // The test lexicon in Dutch, English and German.
    void WriteTestDatabases() { WriteDatabases(kTestLexicon, {0, 1, 3}); }
    // Copies the demo resource file into the current directory.
    void CopyDemoResources();
    // Uses the demo data of QV_PROGRAM_DIR (word databases and morphology files) as the program directory,
    // and their resource file.
    void UseDemoData();
    bool HaveDemoData() const;
    void WriteSettings(const std::string& text);
    std::string ReadSettings() const;
    // The value of a key in the settings file as written ("" when absent); Has tells whether it is there.
    std::string SettingsValue(const std::string& key) const;
    bool SettingsHas(const std::string& key) const;

    // Builds the application and its main window as Run does, without running the loop.
    void Start();
    // Deletes the application object (the shutdown of the exit command).
    void Stop();
    // Builds the application and runs its loop; script runs in the loop once the main window exists and
    // must end it (close the main window). Returns Run's result.
    int RunWithScript(std::function<void()> script);

    quilveraApp* App() const { return app_; }
    SDIDecFrame* Frame() const { return QvGlobals.MainFrame; }
    TQvInputWindow* Input() const { return QvGlobals.InputWindow; }
    QvEdit* Edit() const { return QvGlobals.InputWindow->GetEdit(); }
    TComboBox* Neighbours() const { return QvGlobals.InputWindow->GetNeighbourList(); }
    TQvListBox* Left() const { return QvGlobals.TransWindow->GetLeft(); }
    TQvListBox* Right() const { return QvGlobals.TransWindow->GetRight(); }
    TQvButtonWindow* Buttons() const { return QvGlobals.ButtonWindow; }
    TQvLansWindow* Lans() const { return QvGlobals.LansWindow; }
    TQvRadioWindow* Radio() const { return QvGlobals.RadioWindow; }

    // Types into the input line (replacing its text), then presses Enter there.
    void TypeWord(const char* text);
    void LookUp(const char* text);
    // The texts of a row's cells (code page 437 as stored).
    static std::vector<std::string> RowTexts(const TQvListBox& list, int row);
    // The texts of the cells of one line of a row (cells with that top).
    static std::vector<std::string> LineTexts(const TQvListBox& list, int row, int line);
    // The entries of a combo box.
    static std::vector<std::string> ComboEntries(const TComboBox& combo);
    // The point in the middle of a cell, in the list's client coordinates.
    static TPoint CellCentre(const TQvListBox& list, int row, int cell);
    std::string CounterText() const;
    // The message boxes shown since the last ClearRecord, as "caption: text".
    std::vector<std::string> Messages() const;

    // Answer of the responder for message boxes (IDOK) and dialogs; a test may replace it.
    std::function<int(qvtest::ModalRequest&)> respond;

private:
    void FreshRun();

    std::string dir_;
    std::string oldCwd_;
    quilveraApp* app_ = nullptr;
};

} // namespace quilvera
