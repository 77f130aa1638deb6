// TQvLansWindow: the language pane at the top of the main view: the source list (400), the swap button
// "< >" (402) and the target list (401). Both lists show the languages whose word database is present
// and usable (format level at most 2), in language-index order, by their display names. The pair chosen
// last is restored from the settings keys "Source" and "Target" and stored again at shutdown.
//
// A change is handed to the concept library; a pair that cannot be selected or whose databases carry
// different version numbers is refused with the default message beep and a message, and the previous
// choice comes back. A new source language repeats the look-up (when results are shown); a new target
// language refills only the right list.
#pragma once

#include "platform/owl/controls.h"
#include "platform/owl/layout.h"

#include <cstdint>

namespace quilvera {

class TQvLansWindow : public TLayoutWindow {
public:
    TQvLansWindow(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);
    ~TQvLansWindow() override;

    // Fills both lists with the usable languages; a present but unusable one is reported
    // ("<name> niet compatibel!") and left out.
    void FillLanguages();
    // Selects the start-up pair from the settings (or the defaults) in the lists and the concept library.
    void RestoreLanguages();
    void SwapLanguages();
    // Stores "Source" and "Target" and saves the settings file.
    void SaveLanguages();
    // The first position showing the language; -1 when it is not listed.
    int16_t PositionOfLanguage(int16_t language) const;
    // The first present language other than InitialSource, else InitialSource.
    int16_t ChooseDefaultTarget() const;
    // Refills the right result list for the current pair.
    void RefillRightPane();
    // Fills the lists again and selects the previous pair (never called by the program).
    void ReloadLanguages();

    // The language at a position; -1 outside the listed ones.
    int16_t LanguageAt(int position) const;
    int16_t GetSourceLanguage() const { return LanguageAt(SourcePosition); }
    int16_t GetTargetLanguage() const { return LanguageAt(TargetPosition); }
    int16_t GetSourcePosition() const { return SourcePosition; }
    int16_t GetTargetPosition() const { return TargetPosition; }
    int16_t GetLanguageCount() const { return LanguageCount; }
    TComboBox* GetSourceList() const { return SourceList; }
    TComboBox* GetTargetList() const { return TargetList; }

    void EvSourceChange();
    void EvTargetChange();
    void CmSwap();

protected:
    void SetupWindow() override;

private:
    // A refused change: the default beep, the message, the list back at its position, the previous pair.
    void RefuseChange(TComboBox* list, int16_t position, int message);
    // The choice of the source (source true) or target list, whose chosen position is position: false
    // when it is no change, or when the new pair is refused (the list goes back); else the pair is
    // selected, position takes the new choice and the results whose databases went are dropped.
    bool AcceptChange(TComboBox* list, int16_t& position, bool source);

    TComboBox* SourceList;
    TComboBox* TargetList;
    TButton* Swap;
    int16_t SourcePosition = -1;
    int16_t TargetPosition = -1;
    int16_t Languages[6] = {-1, -1, -1, -1, -1, -1};
    int16_t LanguageCount = 0;

    DECLARE_RESPONSE_TABLE(TQvLansWindow);
};

} // namespace quilvera
