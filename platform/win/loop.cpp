/*
 * Drives Qt's event processing and the posted-message queue together, once through or until a
 * condition holds. Both loops process Qt events, then deferred deletions, then posted messages;
 * the waiting loop adds the idle action after these.
 */
#include "platform/win/loop.h"

#include "platform/win/qt_support.h"
#include "platform/win/window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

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
        // processEvents leaves deferred deletions alone outside a running Qt event loop, so they
        // are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Makes at least two passes even when the first finds nothing; the limit of ten stops work
        // that keeps queueing more.
        if (DeliverPostedMessages() == 0 && PostedMessageCount() == 0 && pass >= 1) break;
    }
}

void RunMessageLoop(const std::function<bool()>& done) {
    qvplatform::EnsureQtApplication();
    while (!done() && !QuitPosted()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DeliverPostedMessages();
        // Delivery may have ended the loop's purpose, in which case the idle action is skipped.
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

void RunAfterCurrentMessage(std::function<void()> work) {
    qvplatform::EnsureQtApplication();
    QTimer::singleShot(0, QCoreApplication::instance(), std::move(work));
}
