// Message-loop primitives shared by the application's loop and the nested loops of modal calls.
#pragma once

#include <functional>

// One pass without waiting: delivers the waiting window-system events (input, painting, activation),
// the posted messages and the work deferred to "after the current message".
void PumpWaitingMessages();

// Runs passes until done() is true or a quit is posted, waiting for events between passes and running
// the idle action after each pass. done is checked before every pass.
void RunMessageLoop(const std::function<bool()>& done);

// The action run when a loop has delivered everything that was waiting (the application's IdleAction).
void SetIdleAction(std::function<void()> idle);
void RunIdleAction();

// Runs work after the current message, in whichever loop passes next (while messages are held, once the
// hold ends).
void RunAfterCurrentMessage(std::function<void()> work);

// While a MessageHold exists, only the window system's own events (showing, painting) may be served:
// WaitForWindowSystem delivers them, and work due after the current message waits until the last hold
// ends. Posted messages are delivered only by the loops above, which do not run meanwhile.
class MessageHold {
public:
    MessageHold();
    ~MessageHold();
    MessageHold(const MessageHold&) = delete;
    MessageHold& operator=(const MessageHold&) = delete;
};
bool MessagesHeld();

// Serves the window system's events, no user input and (under a MessageHold) no posted work, until
// done() is true or timeoutMs milliseconds have passed; whether done() became true.
bool WaitForWindowSystem(const std::function<bool()>& done, int timeoutMs);
