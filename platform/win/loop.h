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

// Runs work after the current message, in whichever loop passes next.
void RunAfterCurrentMessage(std::function<void()> work);
