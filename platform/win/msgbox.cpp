/*
 * Shows a message box and blocks its caller in a nested message loop until the box is answered.
 * The owner's top-level window is disabled meanwhile, which is what makes the box modal, and is
 * enabled and activated again afterwards. When a test responder is installed it supplies the
 * answer and no box appears. An end without a usable answer yields the cancelling result of the
 * button set.
 */
#include "platform/win/msgbox.h"

#include "platform/win/constants.h"
#include "platform/win/loop.h"
#include "platform/win/qt_support.h"
#include "platform/win/testhook.h"
#include "platform/win/window.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QWidget>

namespace {

// Room beside a caption for the window manager's buttons and margins.
constexpr int kCaptionReserve = 120;

// The low four bits of type choose the button set. A Yes/No box that ends without a click gives
// IDNO; a box with only OK has no refusal, so it gives IDOK.
int CancelResult(UINT type) {
    switch (type & 0x0F) {
    case MB_OKCANCEL:
        return IDCANCEL;
    case MB_YESNO:
        return IDNO;
    default:
        return IDOK;
    }
}

bool ValidResult(UINT type, int result) {
    switch (type & 0x0F) {
    case MB_OKCANCEL:
        return result == IDOK || result == IDCANCEL;
    case MB_YESNO:
        return result == IDYES || result == IDNO;
    default:
        return result == IDOK;
    }
}

int ShowBox(QWidget* ownerWidget, const char* text, const char* caption, UINT type, bool utf8) {
    auto* box = new QMessageBox();
    // The box must outlive its closing, since it is still hidden and released by hand after the
    // loop.
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->setWindowTitle(qvplatform::TextToQString(caption != nullptr ? caption : "", utf8));
    box->setTextFormat(Qt::PlainText); // the text may hold what the user typed, shown as it is
    box->setText(qvplatform::TextToQString(text != nullptr ? text : "", utf8));
    switch (type & 0xF0) {
    case MB_ICONHAND:
        box->setIcon(QMessageBox::Critical);
        break;
    case MB_ICONQUESTION:
        box->setIcon(QMessageBox::Question);
        break;
    case MB_ICONEXCLAMATION:
        box->setIcon(QMessageBox::Warning);
        break;
    case MB_ICONASTERISK:
        box->setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    // Stays 0 until a button is clicked; closing the box another way or a posted quit leaves it
    // so, and CancelResult then decides.
    int result = 0;
    auto add = [&](const char* label, QMessageBox::ButtonRole role, int value) {
        QPushButton* b = box->addButton(QString::fromLatin1(label), role);
        QObject::connect(b, &QPushButton::clicked, box, [&result, value] { result = value; });
        return b;
    };
    switch (type & 0x0F) {
    case MB_OKCANCEL:
        box->setDefaultButton(add("OK", QMessageBox::AcceptRole, IDOK));
        add("Annuleren", QMessageBox::RejectRole, IDCANCEL);
        break;
    case MB_YESNO:
        box->setDefaultButton(add("&Ja", QMessageBox::YesRole, IDYES));
        add("&Nee", QMessageBox::NoRole, IDNO);
        break;
    default:
        box->setDefaultButton(add("OK", QMessageBox::AcceptRole, IDOK));
        break;
    }
    // A short text would make a box narrower than its caption, which the window manager then cuts: the
    // box is at least as wide as its caption plus what the window manager puts beside it.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        const int captionWidth =
            QFontMetrics(box->font()).horizontalAdvance(box->windowTitle()) + kCaptionReserve;
        // A spacer of zero height in a new last row spans all columns, so it forces the width: a
        // caption of 200 pixels asks for at least 320.
        grid->addItem(new QSpacerItem(captionWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    bool finished = false;
    QObject::connect(box, &QMessageBox::finished, box, [&finished] { finished = true; });
    // Qt's own modality stays off, as the disabled owner and the loop below do that work.
    box->setWindowModality(Qt::NonModal);
    qvplatform::SetOwner(box, ownerWidget); // above its owner, which is disabled meanwhile
    box->show();
    if (ownerWidget != nullptr) {
        QRect o = ownerWidget->frameGeometry();
        // Done after show, when the box has its laid-out size. An owner frame 800 wide at x 100
        // has its centre at 499, so a box 300 wide goes to x 349.
        box->move(o.center() - QPoint(box->width() / 2, box->height() / 2));
    }
    box->activateWindow();
    // Also returns when a quit is posted, with finished still false.
    RunMessageLoop([&finished] { return finished; });
    box->hide();
    box->deleteLater();
    return result != 0 ? result : CancelResult(type);
}

int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type, bool utf8) {
    qvplatform::EnsureQtApplication();
    // With a quit already posted the nested loop would end at once, so no box is put up.
    if (QuitPosted()) return CancelResult(type);
    HWND top = GetTopLevel(owner);
    // Remembers whether this call did the disabling. A box opened while its owner is already
    // disabled by an outer one must not enable that owner on its way out.
    bool disabled = top != nullptr && IsWindowEnabled(top);
    if (disabled) EnableWindow(top, FALSE);
    NoteActivation(nullptr);

    int result = 0;
    if (qvtest::HasModalResponder()) {
        qvtest::ModalRequest request;
        request.kind = qvtest::ModalKind::MessageBox;
        request.owner = owner;
        request.text = text != nullptr ? text : "";
        request.caption = caption != nullptr ? caption : "";
        request.style = type;
        request.utf8 = utf8;
        // Messages waiting before the question, and those the responder causes, are delivered as
        // the loop of a real box would.
        PumpWaitingMessages();
        result = qvtest::AskModalResponder(request);
        PumpWaitingMessages();
        // An answer for a button the box lacks, such as IDYES for an OK/Cancel box, counts as
        // cancelling.
        if (!ValidResult(type, result)) result = CancelResult(type);
    } else {
        result = ShowBox(qvplatform::WidgetOf(top), text, caption, type, utf8);
    }

    // Handlers that ran meanwhile may have destroyed the window, so the handle is checked again.
    if (disabled && IsWindow(top)) EnableWindow(top, TRUE);
    if (IsWindow(top)) SetActiveWindow(top);
    return result;
}

} // namespace

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    return ShowMessageBox(owner, text, caption, type, false);
}

int MessageBoxUtf8(HWND owner, const char* text, const char* caption, UINT type) {
    return ShowMessageBox(owner, text, caption, type, true);
}
