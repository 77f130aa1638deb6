#include "platform/win/qt_support.h"

#include "platform/win/window.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

namespace qvplatform {
namespace {

// Code page 1252 bytes 0x80 .. 0x9F; 0 marks a byte the code page leaves undefined.
constexpr char16_t kCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t AnsiChar(unsigned char b) {
    if (b >= 0x80 && b < 0xA0 && kCp1252High[b - 0x80] != 0) return kCp1252High[b - 0x80];
    return b;
}

} // namespace

void EnsureQtApplication() {
    if (QCoreApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "quilvera";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    // The display's default font: a sans-serif face standing in for the system font.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    app->setFont(font);
    app->setQuitOnLastWindowClosed(false);
    // The texts of Qt's own dialogs (the file dialogs) in Dutch, like the rest of the interface, when
    // the system has Qt's Dutch translation.
    auto* qtTexts = new QTranslator(app);
    if (qtTexts->load(QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app->installTranslator(qtTexts);
}

QString AnsiToQString(std::string_view ansi) {
    QString out;
    out.reserve(static_cast<qsizetype>(ansi.size()));
    for (char c : ansi) out.append(QChar(AnsiChar(static_cast<unsigned char>(c))));
    return out;
}

std::string QStringToAnsi(const QString& text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (QChar qc : text) {
        char16_t u = qc.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.push_back(static_cast<char>(u));
            continue;
        }
        char found = '?';
        for (int i = 0; i < 32; ++i) {
            char16_t mapped = kCp1252High[i] != 0 ? kCp1252High[i] : static_cast<char16_t>(0x80 + i);
            if (mapped == u) {
                found = static_cast<char>(0x80 + i);
                break;
            }
        }
        out.push_back(found);
    }
    return out;
}

QString TextToQString(std::string_view text, bool utf8) {
    return utf8 ? QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())) : AnsiToQString(text);
}

std::string QStringToText(const QString& text, bool utf8) {
    return utf8 ? text.toStdString() : QStringToAnsi(text);
}

QWidget* WidgetOf(HWND hwnd) {
    WindowProcedure* proc = WindowProcedureOf(hwnd);
    return proc != nullptr ? proc->NativeWidget() : nullptr;
}

void SetOwner(QWidget* window, QWidget* owner) {
    if (window == nullptr || owner == nullptr || !window->isWindow()) return;
    QWidget* ownerTop = owner->window();
    if (ownerTop == window) return;
    // Both need their native windows for the one to be the other's transient.
    window->winId();
    ownerTop->winId();
    if (window->windowHandle() != nullptr)
        window->windowHandle()->setTransientParent(ownerTop->windowHandle());
}

} // namespace qvplatform
