// TQvButtonWindow: the button pane at the bottom of the main view. It carries the look-up (every way of
// starting one ends in CmLookUp), steps through the results ("<<" 700, ">>" 702, the counter 701 showing
// "%d/%d" of the current result and the total) and opens the morphology window ("Morfologie..." 703).
//
// Look-up: the word is the neighbour list's selected entry, which replaces the input line's text. When a
// private dictionary and its window are open, it is asked first; a card found while its look-up dialog
// is open ends the look-up with a message. Then the concept library searches the source language; the
// number of results goes into QvGlobals.HitCount (CurrentHit 0) and both result lists are filled in the
// overview or in the thesaurus view. Results that are dropped leave both lists cleared and HitCount 0.
#pragma once

#include "platform/owl/controls.h"
#include "platform/owl/layout.h"

namespace quilvera {

class TQvButtonWindow : public TLayoutWindow {
public:
    TQvButtonWindow(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);

    // The look-up (button 704 and every other trigger).
    void CmLookUp();
    // Searches a word (code page 437) and fills the lists.
    void LookUpWord(const char* word);
    // The counter shows CurrentHit + 1 and HitCount; ">>" enabled exactly when CurrentHit + 1 < HitCount,
    // "<<" exactly when CurrentHit is not 0.
    void ShowPosition();
    // The counter emptied; "<<" and ">>" disabled.
    void ClearPosition();
    void FillThesaurus();
    void FillOverview();
    // Updates the lists after a step from result previous.
    void ShowCurrentHit(int previous);
    // Drops the results: both lists cleared, HitCount 0, the counter cleared.
    void DropResults();

    void CmPrevious();
    void CmNext();
    void CmMorphology();

    void EnableLookUp(bool on);
    void EnableMorphology(bool on);
    void EnableStepButtons(bool previous, bool next);
    TButton* GetPreviousButton() const { return Previous; }
    TButton* GetNextButton() const { return Next; }
    TButton* GetMorphologyButton() const { return Morphology; }
    TButton* GetLookUpButton() const { return LookUp; }
    TStatic* GetCounter() const { return Counter; }

protected:
    void SetupWindow() override;

private:
    TButton* Previous;
    TButton* Next;
    TButton* Morphology;
    TButton* LookUp;
    TStatic* Counter;

    DECLARE_RESPONSE_TABLE(TQvButtonWindow);
};

} // namespace quilvera
