/*
 * Holds the state behind the test hooks: the modal responder, the record with its switch, the tick
 * source and the desktop size. Each is a function-local static built on first use, so no order of
 * static initialisation matters. The setters write this state and the window-system calls read it
 * when they run.
 */
#include "platform/win/testhook.h"

#include "platform/win/testhook_internal.h"

namespace qvtest {
namespace {
ModalResponder& Responder() {
    static ModalResponder responder;
    return responder;
}
} // namespace

void SetModalResponder(ModalResponder responder) {
    Responder() = std::move(responder);
}
bool HasModalResponder() {
    return static_cast<bool>(Responder());
}

int AskModalResponder(ModalRequest& request) {
    const bool recorded = IsRecording();
    if (recorded) Recorded().modals.push_back(request);
    const std::size_t slot = Recorded().modals.size() - 1;
    // A copy, so that a responder may set another responder or clear the record while it runs.
    ModalResponder responder = Responder();
    int result = responder ? responder(request) : 0;
    // The request was recorded before the responder filled in the chosen path, so the path is
    // copied over now. The slot is checked again because the responder may have emptied the
    // record.
    if (recorded && slot < Recorded().modals.size()) Recorded().modals[slot].fileName = request.fileName;
    return result;
}

namespace {
bool& RecordingOn() {
    static bool on = false;
    return on;
}
} // namespace

Record& Recorded() {
    static Record record;
    return record;
}

void ClearRecord() {
    Recorded() = Record{};
    RecordingOn() = true;
}

void StopRecording() {
    Recorded() = Record{};
    RecordingOn() = false;
}

bool IsRecording() {
    return RecordingOn();
}

std::function<DWORD()>& TickSource() {
    static std::function<DWORD()> source;
    return source;
}

void SetTickSource(std::function<DWORD()> source) {
    TickSource() = std::move(source);
}

DesktopOverride& Desktop() {
    static DesktopOverride d;
    return d;
}

void SetDesktopSize(int width, int height) {
    Desktop().width = width;
    Desktop().height = height;
}

} // namespace qvtest
