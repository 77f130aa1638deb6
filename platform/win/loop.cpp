/*
 * Delivers window-system events, posted messages and deferred work for the application's main loop
 * and for nested loops alike. Deferred work travels as zero-time Qt timers, so whichever loop next
 * processes events runs it. A hold count shared by the process diverts that work into a list, and
 * the end of the last hold queues it again.
 */
#include "platform/win/loop.h"

#include "platform/win/qt_support.h"
#include "platform/win/window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <thread>
#include <vector>

namespace {

std::function<void()>& IdleAction() {
    static std::function<void()> idle;
    return idle;
}

} // namespace

void PumpWaitingMessages() {
    qvplatform::EnsureQtApplication();
    // Delivering may queue more work (posted messages, zero-time timers, paints); a few passes let it
    // settle.
    for (int pass = 0; pass < 10; ++pass) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // processEvents alone can leave deleteLater requests pending in a hand-written loop, so
        // they are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // At least two passes run, so work queued by the first is served; the limit of ten ends
        // the call even when handlers keep posting.
        if (DeliverPostedMessages() == 0 && PostedMessageCount() == 0 && pass >= 1) break;
    }
}

void RunMessageLoop(const std::function<bool()>& done) {
    qvplatform::EnsureQtApplication();
    while (!done() && !QuitPosted()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DeliverPostedMessages();
        if (done() || QuitPosted()) break;
        RunIdleAction();
    }
}

void SetIdleAction(std::function<void()> idle) {
    IdleAction() = std::move(idle);
}

void RunIdleAction() {
    if (IdleAction()) IdleAction()();
}

namespace {

int& HoldCount() {
    static int holds = 0;
    return holds;
}

std::vector<std::function<void()>>& HeldWork() {
    static std::vector<std::function<void()>> work;
    return work;
}

} // namespace

void RunAfterCurrentMessage(std::function<void()> work) {
    qvplatform::EnsureQtApplication();
    // The hold is tested when the timer fires, not when the work is queued, so work queued before
    // a hold began waits as well.
    QTimer::singleShot(0, QCoreApplication::instance(), [work = std::move(work)]() mutable {
        if (MessagesHeld())
            HeldWork().push_back(std::move(work));
        else
            work();
    });
}

MessageHold::MessageHold() {
    ++HoldCount();
}

MessageHold::~MessageHold() {
    if (--HoldCount() > 0) return;
    std::vector<std::function<void()>> work;
    // The list is emptied before anything is queued again. The work does not run inside the
    // destructor but goes through a new timer, so a hold that starts before it fires catches it
    // once more.
    work.swap(HeldWork());
    for (auto& w : work) RunAfterCurrentMessage(std::move(w));
}

bool MessagesHeld() {
    return HoldCount() > 0;
}

bool WaitForWindowSystem(const std::function<bool()>& done, int timeoutMs) {
    qvplatform::EnsureQtApplication();
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() >= timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (done()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
