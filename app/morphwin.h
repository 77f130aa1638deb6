// The morphology window: the inflected forms of the word selected in the main window.
//
// TQvMorphFrameWindow is a top-level decorated frame (no parent) with a tool bar holding the copy button
// (glyph and command 2006, disabled at first), a status bar for command hints, menu and accelerator table
// 1004 ("&Bewerken": "&Kopiëren" 2006 Ctrl+C, "&Afsluiten" 24312), and a hidden edit 600 (text length 78)
// through which a form reaches the clipboard. Its client TQvMorphLayoutWindow holds a pair of result
// lists (TQvTransWindow): the left pane lists the form groups' names (display mode 3), the right pane the
// forms under a heading per group (display mode 4); below them the option pane TQvMorphCheckWindow with
// the check boxes 504 "Alle vormen in een lijst" and 505 "Selekteren inclusief context", and the buttons
// "<<" (700), ">>" (702) and "Alternatieven" (910).
//
// Layout of the client (percentages of its width or height, other values in layout units):
//
// | child           | left | right | top                        | height or bottom                 |
// |-----------------|------|-------|----------------------------|----------------------------------|
// | pane pair       | 2 %  | 98 %  | 4 %                        | bottom 36 above the client's bottom |
// | option pane     | 2 %  | 98 %  | 32 above the client's bottom | height 12                      |
// | "<<"            | 4 %  | 20 %  | 16 above the client's bottom | height 12                      |
// | ">>"            | 30 % | 46 %  | as "<<"                    | height 12                        |
// | "Alternatieven" | 54 % | 94 %  | as "<<"                    | height 12                        |
//
// Shared state (QvGlobals): MorphRow is the current form group of both panes, MorphCell the current form
// within it (cell 1 is the group's first form, cell 0 its heading), MorphAlternative the alternative
// shown; MorphFrame and MorphLayout are set by the constructors and name the last window after it has
// closed (use them only while OpenMorphFrame is set).
//
// Ownership: the client owns the label texts (one per form group, code page 437) and the forms table
// (MEnviron) of the last generation; both panes point into them, so they are replaced only after the
// panes have been cleared or refilled.
//
// Placement: "MrfX", "MrfY", "MrfW", "MrfH", each read on its own; a missing or negative value takes the
// secondary-window default (app/settings.h). The frame's destructor stores them and saves the settings.
#pragma once

#include "app/transwin.h"
#include "morph/menviron.h"
#include "platform/owl/controls.h"
#include "platform/owl/framewin.h"
#include "platform/owl/gadgets.h"
#include "platform/owl/layout.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quilvera {

class TQvListBox;

// The option pane: check box 504 (checked by the set-up) and 505 (unchecked).
class TQvMorphCheckWindow : public TLayoutWindow {
public:
    TQvMorphCheckWindow(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);
    ~TQvMorphCheckWindow() override;

    TCheckBox* GetAllFormsBox() const { return AllForms; }
    TCheckBox* GetWithContextBox() const { return WithContext; }
    bool IsAllFormsChecked() const;
    bool IsWithContextChecked() const;

    // The clicks of 504 and 505: passed to the client (TQvMorphLayoutWindow::AllFormsChanged and
    // TQvMorphLayoutWindow::WithContextChanged).
    void EvAllForms();
    void EvWithContext();

protected:
    void SetupWindow() override;

private:
    TCheckBox* AllForms;
    TCheckBox* WithContext;

    DECLARE_RESPONSE_TABLE(TQvMorphCheckWindow);
};

class TQvMorphLayoutWindow : public TLayoutWindow {
public:
    // Size of the buffer a group label is read into (at most 119 characters).
    static constexpr int kLabelSize = 120;

    // Builds the buttons, the pane pair and the option pane with the layout above; records itself as
    // QvGlobals.MorphLayout.
    TQvMorphLayoutWindow(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);
    // Deletes the label texts and the forms table.
    ~TQvMorphLayoutWindow() override;

    // Generates alternative n with TheMorpher and fills both panes: the forms table of the generation
    // replaces the previous one ("geen morfologie!" when there is none); the labels are the resource
    // texts (part UiLanguage) of the form groups' names, or the names themselves; the label pane gets
    // FillMorphList, the forms pane FillMorphForms(-1). ">>" is enabled when there is more than one group.
    // After a failed generation there are no groups (the engine may still hold the books of an earlier
    // word). MorphAlternative := n. When the window is closed from the main window while the message is
    // shown, the call returns at once without touching it (callers test AliveToken).
    void ShowAlternative(int n);
    // Repaints both panes at once.
    void RepaintPanes();
    // "<<" enabled unless MorphRow is 0; ">>" enabled while MorphRow < group count - 1.
    void UpdateFormButtons();
    // The focus to the label pane when it is the active pane, else to the forms pane.
    void FocusFormPane();

    // The panes and controls.
    TQvTransWindow* GetPanePair() const { return Panes; }
    TQvListBox* GetLabelPane() const;
    TQvListBox* GetFormPane() const;
    TQvMorphCheckWindow* GetCheckWindow() const { return CheckWindow; }
    TButton* GetPreviousButton() const { return Previous; }
    TButton* GetNextButton() const { return Next; }
    TButton* GetAlternativesButton() const { return Alternatives; }
    // The states of 504 and 505 (false before the option pane exists).
    bool IsAllFormsChecked() const;
    bool IsWithContextChecked() const;

    // What the panes show. Texts are code page 437 and live until the next generation.
    int16_t GetGroupCount() const { return GroupCount; }
    int16_t GetAlternativeCount() const { return AlternativeCount; }
    // The label of group i; null outside 0 .. group count - 1.
    const char* GetLabel(int i) const;
    // The forms table of the last generation; null when it failed.
    const MEnviron* GetForms() const { return Forms.get(); }
    // Form j of group i (TheMorpher's form slot in the forms table); null when there is no forms table,
    // no such form or the slot was not generated.
    const char* GetFormText(int i, int j) const;

    // Buttons 700, 702 and 910, and the check boxes' clicks.
    void CmPrevious();
    void CmNext();
    void CmAlternatives();
    void AllFormsChanged();
    void WithContextChanged();

protected:
    // The platform's set-up, then the engine is primed from the main view's active pane (word, language
    // of that side, word class from the current result's part of speech, morphology code), "<<" disabled,
    // the alternative count read and "Alternatieven" enabled when it exceeds 1.
    void SetupWindow() override;

private:
    void StepGroup(int d);
    void RefillForms();

    TButton* Previous;
    TButton* Next;
    TButton* Alternatives;
    TQvTransWindow* Panes;
    TQvMorphCheckWindow* CheckWindow;
    std::vector<std::string> Labels;
    int16_t GroupCount = 0;
    int16_t AlternativeCount = 0;
    std::unique_ptr<MEnviron> Forms;

    DECLARE_RESPONSE_TABLE(TQvMorphLayoutWindow);
};

class TQvMorphFrameWindow : public TDecoratedFrame {
public:
    // Builds the frame as described (with a new TQvMorphLayoutWindow when no client is given): placement
    // from "MrfX" .. "MrfH", tool bar, status bar, menu and accelerators 1004, the hidden edit; records
    // itself as QvGlobals.MorphFrame.
    TQvMorphFrameWindow(TWindow* parent, const char* title, TWindow* client = nullptr,
                        bool trackMenuSelection = true, TModule* module = nullptr);
    // Stores the placement, destroys the window, clears OpenMorphFrame.
    ~TQvMorphFrameWindow() override;

    // Command 2006: the current form of the forms pane (MorphRow, MorphCell) to the clipboard, with its
    // label and a blank before it while 505 is checked; cut to the edit's 77 characters.
    void CmCopy();
    // Enabled while the forms pane is the active pane.
    void CeCopy(TCommandEnabler& ce);
    // Command 24312: closes the window (the object is deleted with it).
    void CmClose();
    void EvSize(UINT sizeType, const TSize& size);

    // The tool-bar copy button, set directly when a pane is activated (forms pane on, label pane off).
    void EnableCopyButton(bool on);
    TButtonGadget* GetCopyGadget() const { return CopyGadget; }
    TControlBar* GetToolBar() const { return ToolBar; }
    TStatusBar* GetStatusBar() const { return StatusBar; }
    TEdit* GetClipboardEdit() const { return ClipboardEdit; }
    TQvMorphLayoutWindow* GetLayout() const;

private:
    TStatusBar* StatusBar;
    TControlBar* ToolBar;
    TButtonGadget* CopyGadget;
    TEdit* ClipboardEdit;

    DECLARE_RESPONSE_TABLE(TQvMorphFrameWindow);
};

// The morphology text of the member under the active main pane's current cell (left pane: the current
// result's source part, right pane: its target part); null when it has none or no main pane is active.
const char* GetActiveMorphCode();

} // namespace quilvera
