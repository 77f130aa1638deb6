/*
 * Resets the state shared by all tests, such as the program module, the modal responder and the
 * quit state, before and after each test, and builds one-coloured bitmaps for them.
 */
#include "platform/owl/tests/support/fixture.h"

#include "platform/win/loop.h"
#include "platform/win/qt_support.h"
#include "platform/win/window.h"

void OwlTest::SetUp() {
    qvplatform::EnsureQtApplication();
    TModule::Program().Clear();
    qvtest::SetModalResponder({});
    qvtest::ClearRecord();
    ClearQuit();
}

void OwlTest::TearDown() {
    qvtest::SetModalResponder({});
    // Waiting messages are handled before the quit state is cleared, so a quit they raise does not
    // reach the next test.
    PumpWaitingMessages();
    ClearQuit();
    NoteActivation(nullptr);
    TModule::Program().Clear();
}

TBitmapData SolidBitmap(int width, int height, uint32_t argb) {
    TBitmapData b;
    b.Width = width;
    b.Height = height;
    b.Pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), argb);
    return b;
}
