#include "platform/win/clipboard.h"

#include "platform/win/constants.h"
#include "platform/win/qt_support.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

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
    qvplatform::EnsureQtApplication();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) return "";
    return qvplatform::QStringToAnsi(data->text());
}

void SetClipboardUtf8(const std::string& utf8Text) {
    qvplatform::EnsureQtApplication();
    QGuiApplication::clipboard()->setText(QString::fromStdString(utf8Text));
}

std::string GetClipboardUtf8() {
    qvplatform::EnsureQtApplication();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) return "";
    return data->text().toStdString();
}
