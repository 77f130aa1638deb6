/*
 * Plain-text clipboard access on top of Qt's clipboard, offered in two encodings. The setters turn
 * their bytes into a QString, and both getters read through one helper and differ only in the
 * conversion they apply at the end. Opening and closing keep no state, so the other calls work
 * without them.
 */
#include "platform/win/clipboard.h"

#include "platform/win/constants.h"
#include "platform/win/qt_support.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// The clipboard's text; empty when it holds none.
QString ClipboardQString() {
    qvplatform::EnsureQtApplication();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Contents without text, such as an image alone, give the same empty string as no contents.
    return data != nullptr && data->hasText() ? data->text() : QString();
}

} // namespace

BOOL OpenClipboard(HWND) {
    return TRUE;
}
BOOL CloseClipboard() {
    return TRUE;
}

BOOL EmptyClipboard() {
    qvplatform::EnsureQtApplication();
    QGuiApplication::clipboard()->clear();
    return TRUE;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    if (format != CF_TEXT) return FALSE;
    qvplatform::EnsureQtApplication();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasText() ? TRUE : FALSE;
}

void SetClipboardText(const std::string& ansiText) {
    qvplatform::EnsureQtApplication();
    QGuiApplication::clipboard()->setText(qvplatform::AnsiToQString(ansiText));
}

std::string GetClipboardText() {
    return qvplatform::QStringToAnsi(ClipboardQString());
}

void SetClipboardUtf8(const std::string& utf8Text) {
    qvplatform::EnsureQtApplication();
    QGuiApplication::clipboard()->setText(QString::fromStdString(utf8Text));
}

std::string GetClipboardUtf8() {
    return ClipboardQString().toStdString();
}
