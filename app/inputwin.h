// The input line of the main view: TQvInputWindow with its edit control QvEdit (600) and the neighbour
// list (combo box 601). On every change of the edit the neighbour list is filled with 31 words around the
// typed text (15 before the nearest word, the nearest, 15 after), from the source language's word
// database, merged with the private dictionary's key words when a private-dictionary object exists; the
// plain speaker beep sounds when the nearest word does not begin with the typed text. The neighbour
// list's selected entry is the word a look-up uses.
//
// The active element of the main view is exactly one of: the input line (QvEdit's input-active flag),
// the left result list's or the right result list's current cell (their active flags).
#pragma once

#include "platform/owl/controls.h"
#include "platform/owl/layout.h"

#include <cstdint>

namespace quilvera {

class QvEdit : public TEdit {
public:
    QvEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, UINT textLen);

    // Makes the input line the active element: "Morfologie..." disabled, the attribute texts removed
    // from the status bar, the input-active flag set, the focus here with the whole text selected, both
    // result lists inactive (not repainted).
    void Activate();
    // Clears the input-active flag.
    void Deactivate() { InputActive = 0; }
    int16_t IsInputActive() const { return InputActive; }

    void EvLButtonDown(UINT modKeys, const TPoint& point);

private:
    int16_t InputActive = 0;

    DECLARE_RESPONSE_TABLE(QvEdit);
};

// Activates the main view's input line (nothing before the main client exists).
void ActivateInputLine();

class TQvInputWindow : public TLayoutWindow {
public:
    static constexpr int kBufferSize = 80; // bytes of the input text and of each neighbour buffer
    static constexpr int16_t kBefore = 15; // neighbour words before the nearest one
    static constexpr int16_t kNeighbours = 31;

    TQvInputWindow(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);
    ~TQvInputWindow() override;

    QvEdit* GetEdit() const { return Edit; }
    TComboBox* GetNeighbourList() const { return NeighbourList; }
    // The edit's text converted to code page 437, as the last change read it.
    const char* GetInputText() const { return InputText; }
    // Neighbour buffer i (code page 437 before the list is filled, then the Windows character set);
    // null outside 0 .. 30 or before set-up.
    const char* GetNeighbour(int i) const;

    // Refreshes the neighbour list from the edit control (also called by the look-up).
    void EvInputChange();
    // The user chose an entry of the neighbour list: it replaces the edit's text, fully selected.
    void EvNeighbourSelected();
    // Replaces the edit's text without answering the change (the neighbour list stays), whole text
    // selected when select is true.
    void SetTextQuietly(const char* ansiText, bool select = false);
    void SetReactToChange(int16_t on) { ReactToChange = on; }
    int16_t GetReactToChange() const { return ReactToChange; }

    void CmEnter();
    void CmTab();
    void CmShiftTab();

protected:
    void SetupWindow() override;

private:
    void OnEditChange();

    QvEdit* Edit;
    TComboBox* NeighbourList;
    char* InputText = nullptr;
    int16_t Before = kBefore;
    int16_t NeighbourCount = kNeighbours;
    char (*Neighbours)[kBufferSize] = nullptr;
    int16_t ReactToChange = 0;

    DECLARE_RESPONSE_TABLE(TQvInputWindow);
};

} // namespace quilvera
