// SDIDecFrame: the main window, a decorated frame around the main client with a tool bar (open a private
// dictionary, cut, paste, copy) at the top, a status bar at the bottom (command hints, and the attribute
// texts of the selected meaning and word), menu and accelerator table 1002.
//
// It keeps its placement in "QvX", "QvY", "QvW", "QvH" (see app/settings.h), builds the five fonts every
// view draws with, handles the main menu's commands, opens the private dictionary and the morphology
// window, and shows the splash window while it is built.
//
// Fonts, built when the screen window exists from the display font's metrics (height tmHeight, width
// tmAveCharWidth):
//
// | index | name            | face          | width                     | weight | italic |
// |-------|-----------------|---------------|---------------------------|--------|--------|
// | 0     | FontSystemBold  | "system"      | tmAveCharWidth            | 700    | no     |
// | 1     | FontSystem      | "system"      | tmAveCharWidth            | 400    | no     |
// | 2     | FontTimesLight  | "Times Roman" | tmAveCharWidth            | 200    | no     |
// | 3     | FontTimesItalic | "Times Roman" | tmAveCharWidth            | 200    | yes    |
// | 4     | FontTimesBold   | "Times Roman" | tmAveCharWidth * 4 / 3    | 700    | no     |
//
// Shutdown: the destructor sets "User" to the private dictionary whose window is open (removes it when
// none is), stores the placement and saves the settings file.
#pragma once

#include "engine/attributes.h"
#include "platform/owl/dialog.h"
#include "platform/owl/framewin.h"
#include "platform/owl/gadgets.h"
#include "platform/owl/gdi.h"

#include <cstdint>
#include <vector>

namespace quilvera {

class SDIDecFrame : public TDecoratedFrame {
public:
    enum FontIndex { FontSystemBold, FontSystem, FontTimesLight, FontTimesItalic, FontTimesBold };
    static constexpr int kFontCount = 5;
    // Size of the file-name buffer (a private dictionary's path); a "User" value that does not fit is
    // not opened.
    static constexpr int kFileNameSize = 1024;
    // Size of an attribute description buffer.
    static constexpr int kDescriptionSize = 250;

    // Placement from the settings; tool bar and status bar; the splash window for 1000 ms.
    SDIDecFrame(TWindow* parent, const char* title, TWindow* client, bool trackMenuSelection = true,
                TModule* module = nullptr);
    ~SDIDecFrame() override;

    // The five fonts (null before the set-up).
    TFont* Fonts[kFontCount] = {};

    // Opens or creates the private dictionary whose path is in the file-name buffer (its extension is cut
    // off in the buffer) and shows its window; each failure shows its message and opens no window.
    void OpenUserDict();
    // Opens the morphology window for the word in the input line (only while both result lists hold
    // rows); an open one is shut down first.
    void OpenMorphologyWindow();
    // The attribute texts of the current meaning and of the word under the active list's current cell:
    // slot 0 the part of speech ('h' of the word, else of the meaning), then the meaning's other items,
    // then the word's other items; a slot whose description is missing gets no gadget.
    void ShowAttributes();
    // Removes every attribute gadget.
    void ClearAttributeGadgets();
    // Adds the gadget of one attribute item (nothing when the resource file has no description).
    void AddAttributeGadget(const AttributeItem& item);
    // The attribute texts shown, in slot order.
    std::vector<const char*> AttributeTexts() const;
    // Command 2006: the input line's whole text to the clipboard.
    void CmCopy();
    // Appends the credit lines to CreditsBuffer.
    void FillCredits();

    char* GetFileName() const { return FileData.FileName; }
    TStatusBar* GetStatusBar() const { return StatusBar; }
    TControlBar* GetToolBar() const { return ToolBar; }

    // Commands and enablers.
    void CmOpenUserDict();
    void CeOpenUserDict(TCommandEnabler& ce);
    void CeCopy(TCommandEnabler& ce);
    void CmClearAll();
    void CeClearAll(TCommandEnabler& ce);
    void CmOverview();
    void CmThesaurus();
    void CmDetailed();
    void CmMorphology();
    void CeMorphology(TCommandEnabler& ce);
    void CmUserWindow();
    void CeUserWindow(TCommandEnabler& ce);
    void CmHelpIndex();
    void CmAbout();
    void CmProductInfo();
    void EvActivate(UINT active, bool minimized, HWND other);
    void EvSize(UINT sizeType, const TSize& size);

protected:
    void SetupWindow() override;

private:
    void BuildFonts();

    TOpenSaveDialog::TData FileData;
    TStatusBar* StatusBar = nullptr;
    TControlBar* ToolBar = nullptr;
    std::vector<TTextGadget*> AttributeGadgets;

    DECLARE_RESPONSE_TABLE(SDIDecFrame);
};

// Font index of the main frame (clamped to 0 .. 4); before the frame has built its fonts, a stand-in of
// the same face, weight and slant in the display font's size.
const TFont& ViewFont(int index);

// Cuts a path at its extension, in place: at the last '.' after the last '/' (a path without such a '.'
// stays whole).
void CutExtension(char* path);

} // namespace quilvera
