// Hooks for tests: a responder that answers modal calls (message boxes, dialogs, file dialogs) instead
// of showing them, and the record of beeps, cursor changes and help requests. Program code does not use
// these.
#pragma once

#include "platform/win/types.h"

#include <functional>
#include <string>
#include <vector>

namespace qvtest {

enum class ModalKind { MessageBox, Dialog, FileOpen, FileSave };

// One modal call as the responder sees it.
struct ModalRequest {
    ModalKind kind = ModalKind::MessageBox;
    HWND owner = nullptr;  // the message box's owner or the dialog's parent (may be 0)
    HWND window = nullptr; // a dialog's own window, created and shown while the responder runs
    std::string text;      // message box text (Windows character set, or UTF-8 when utf8)
    std::string caption;   // message box caption
    bool utf8 = false;     // the message box's texts are UTF-8 (MessageBoxUtf8)
    UINT style = 0;        // MB_* of a message box, OFN_* flags of a file dialog
    int resourceId = 0;    // a dialog's template id
    std::string filter;    // a file dialog's filter ("Name|*.ext|...")
    std::string fileName;  // a file dialog: the initial name on entry; the chosen path on IDOK
};

// Answers a modal call with the result the call returns (IDOK, IDCANCEL, IDYES, IDNO). While it runs
// the call is "open": the owner is disabled and the responder may run code, including
// PumpWaitingMessages (platform/win/loop.h), which serves the other windows as the nested loop would.
using ModalResponder = std::function<int(ModalRequest&)>;

// Sets the responder; an empty one restores the shown modal windows.
void SetModalResponder(ModalResponder responder);
bool HasModalResponder();
// Asks the responder (only when one is set).
int AskModalResponder(ModalRequest& request);

struct HelpRequest {
    HWND owner = nullptr;
    std::string file;
    UINT command = 0;
    DWORD data = 0;
};

// What the layer recorded since the last ClearRecord. Nothing is recorded until a test starts the record
// with ClearRecord (the program itself never does), and nothing after StopRecording.
struct Record {
    std::vector<UINT> beeps;          // MessageBeep values, in order
    std::vector<int> cursors;         // IDC_* of every SetCursor, in order (0 for a null cursor)
    std::vector<HelpRequest> help;    // WinHelp calls
    std::vector<ModalRequest> modals; // every modal call, as asked
};
Record& Recorded();
// Empties the record and starts recording.
void ClearRecord();
// Stops recording and empties the record.
void StopRecording();
bool IsRecording();

// Replaces the tick clock (an empty function restores the real one).
void SetTickSource(std::function<DWORD()> source);
// Replaces the desktop size (0 x 0 restores the screen's).
void SetDesktopSize(int width, int height);

} // namespace qvtest
