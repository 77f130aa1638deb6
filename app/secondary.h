// What the main view asks of the morphology window (app/morphwin.h) and of the private-dictionary windows
// (app/userwin.h). All of the main view's calls into those windows go through these functions.
//
// Every function is safe to call when the window it concerns is not open (OpenMorphFrame /
// OpenUserFrame null): queries then answer false, 0 or null, and actions do nothing.
#pragma once

#include <cstdint>

class MEnviron;
class UserCard;

namespace quilvera {

// Morphology window -------------------------------------------------------------------------------------

// Check box 504 "Alle vormen in een lijst" and 505 "Selekteren inclusief context" of the open window.
bool MorphAllFormsInOneList();
bool MorphSelectWithContext();
// The "<<" and ">>" buttons after a change of MorphRow.
void MorphUpdateFormButtons();
// The window's copy command (the current form to the clipboard).
void MorphCopyForm();
// Enables or disables the copy button of its tool bar.
void MorphEnableCopyButton(bool enable);
// The form groups: their number, the label text of group i (code page 437; null outside), the forms
// table of the last generation (null after a failed one).
int16_t MorphGroupCount();
const char* MorphGroupLabel(int group);
const MEnviron* MorphFormsTable();
// The morphology text of the member under the active main list's current cell; null when it has none or
// no main list is active.
const char* ActiveMorphCode();
// Builds and shows a morphology window with that title (recorded in OpenMorphFrame), shows alternative
// 0, repaints its panes and activates its form-label pane.
void CreateMorphologyWindow(const char* title);
// Shuts the open morphology window down (its destructor stores its placement).
void ShutDownMorphologyWindow();
void BringMorphologyWindowToTop();

// Private-dictionary window -----------------------------------------------------------------------------

// Builds and shows the private-dictionary window with that title (the dictionary's base path, followed by
// " (alleen lezen)" when CurrentUserDict is open read-only), recorded in OpenUserFrame, and gives it the
// focus.
void CreateUserDictWindow(const char* title);
// Shuts the open private-dictionary window down (its destructor stores its placement and deletes
// CurrentUserDict and CurrentCard).
void ShutDownUserDictWindow();
void BringUserDictWindowToTop();
// Results of HandOverFoundCard.
enum TFoundCardResult {
    FoundCardShown,      // the card became CurrentCard and the window came to the top
    FoundCardDialogOpen, // the window's look-up dialog is open: the card was dropped, with its message
    FoundCardKept        // a card is being typed or changed there (or no window is open): dropped
};
// Hands a card that the main look-up found (owned by the call) to the private-dictionary window.
TFoundCardResult HandOverFoundCard(UserCard* card);

} // namespace quilvera
