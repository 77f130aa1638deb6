// TQvRadioWindow: the view-mode pane below the result lists: "Overzicht" (501) and "Thesaurus" (502)
// choose between one row per result and the words of the current result; "Gedetailleerd" (503)
// replaces the right list by the grouped detail of the selected word.
//
// Every change of a check state (by the user or by the program) reaches the pane through the group box
// 500 as a posted notification, handled after the change with the states as they are then; each
// handler redisplays the lists from the current look-up, keeping the selected word where it can.
#pragma once

#include "platform/owl/controls.h"
#include "platform/owl/layout.h"

namespace quilvera {

class TQvRadioWindow : public TLayoutWindow {
public:
    TQvRadioWindow(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);

    TRadioButton* GetOverviewButton() const { return Overview; }
    TRadioButton* GetThesaurusButton() const { return Thesaurus; }
    TCheckBox* GetDetailedBox() const { return Detailed; }
    bool IsOverviewChecked() const;
    bool IsThesaurusChecked() const;
    bool IsDetailedChecked() const;

    // The notification of group 500: id is the control whose state changed (501, 502 or 503).
    void ViewChanged(UINT id);

    // The refills of the handler; each does nothing while there are no results.
    void ShowRightDetail();
    void ShowOverview();
    void ShowLeftOverview();
    void ShowRightOverview();
    void ShowLeftMembers();
    void ShowRightMembers();

protected:
    void SetupWindow() override;

private:
    TGroupBox* Group;
    TRadioButton* Overview;
    TRadioButton* Thesaurus;
    TCheckBox* Detailed;

    DECLARE_RESPONSE_TABLE(TQvRadioWindow);
};

} // namespace quilvera
