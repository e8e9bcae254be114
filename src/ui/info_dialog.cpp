/*
 * Shows one notice at a time in a fixed-size modal box and, while it is open, disables the window
 * the player was working in, or the main and log windows together. The nested exec in ShowInfo
 * keeps the caller waiting until the box is closed. Closing it reaches hideEvent, which stores the
 * placement, and then HandBack, which enables the same windows ShowInfo disabled and gives back
 * activation and keyboard focus. SetMainWindows has to come before the first ShowInfo; until then,
 * a notice with no active window disables nothing.
 */
#include "ui/info_dialog.h"

#include <QApplication>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include "ui/window_settings.h"

namespace marevold::ui {
namespace {

const QString kSection = QStringLiteral("InfoForm");

}  // namespace

// The flags leave the title bar without a close button, so the box is closed through OK or the
// dialog's own keys.
InfoDialog::InfoDialog(WindowSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      settings_(settings),
      text_(new QLabel(this)),
      ok_(new QPushButton(QStringLiteral("OK"), this)) {
    setWindowTitle(QStringLiteral("Информация ..."));
    setWindowModality(Qt::ApplicationModal);
    text_->setAlignment(Qt::AlignCenter);
    text_->setWordWrap(true);
    text_->setMinimumSize(200, 62);
    text_->setMaximumWidth(320);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_, 1);
    layout->addWidget(ok_, 0, Qt::AlignHCenter);
    // With a fixed-size constraint the box takes its layout's size, so the label's 200 to 320
    // pixel width and its word wrap decide the box's size for each notice.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ok_->setDefault(true);
    ok_->setMinimumWidth(75);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

void InfoDialog::SetMainWindows(QWidget* mainWindow, QWidget* logWindow) {
    mainWindow_ = mainWindow;
    logWindow_ = logWindow;
}

QString InfoDialog::Text() const {
    return text_->text();
}

void InfoDialog::ShowInfo(const QString& text) {
    if (showing_) {
        // A second notice that arrives during the first one's exec returns at once. It keeps the
        // window and field saved by the first call, so only one hand-back happens.
        text_->setText(text_->text() + QLatin1Char('\n') + text);
        return;
    }
    text_->setText(text);
    // The window the player was in waits behind the box, with the field that had the keys.
    returnTo_ = QApplication::activeWindow();
    // The box itself counts as no window, so the main and log windows are the ones disabled.
    if (returnTo_ == this) returnTo_ = nullptr;
    returnFocus_ = returnTo_ ? returnTo_->focusWidget() : nullptr;
    // No active window, or the main or log window, disables both of those together; any other
    // window, such as another dialog, is disabled alone.
    const bool overMain =
        returnTo_ == nullptr || returnTo_ == mainWindow_ || returnTo_ == logWindow_;
    if (overMain) {
        if (mainWindow_) mainWindow_->setEnabled(false);
        if (logWindow_) logWindow_->setEnabled(false);
    } else {
        returnTo_->setEnabled(false);
    }
    // A window of its own over the one it came from, so that it is not disabled with it.
    QWidget* owner = overMain ? mainWindow_.data() : returnTo_.data();
    // winId creates the native window, so windowHandle is not null yet on the first show and the
    // box can be tied to its owner.
    winId();
    if (owner != nullptr && owner->window()->windowHandle() != nullptr && windowHandle()) {
        windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    // The size for this text is set before the stored placement is read.
    adjustSize();
    settings_.ReadPlacement(kSection, *this);
    ok_->setFocus();
    // Set before exec, so notices arriving in the nested loop are appended; hideEvent clears it.
    showing_ = true;
    exec();
}

void InfoDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Hides made by the window system do not end the notice, and a hide with showing_ already
    // cleared does not enable the windows a second time.
    if (event->spontaneous() || !showing_) return;
    showing_ = false;
    settings_.WritePlacement(kSection, *this);
    HandBack();
}

void InfoDialog::HandBack() {
    const bool overMain =
        returnTo_ == nullptr || returnTo_ == mainWindow_ || returnTo_ == logWindow_;
    if (overMain) {
        if (mainWindow_) mainWindow_->setEnabled(true);
        if (logWindow_) logWindow_->setEnabled(true);
    } else {
        returnTo_->setEnabled(true);
    }
    // With no window saved, the main window gets the keys back.
    QWidget* back = returnTo_ ? returnTo_.data() : mainWindow_.data();
    // A window that is hidden, for example in the tray, is not activated.
    if (back == nullptr || !back->isVisible()) return;
    back->activateWindow();
    // The field that had the keys gets them again when it can take them; else the window's
    // first field that can.
    if (returnFocus_ && returnFocus_->isEnabled() && returnFocus_->window() == back) {
        returnFocus_->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* first = back->nextInFocusChain(); first != nullptr && first != back) {
        first->setFocus(Qt::TabFocusReason);
    }
}

}  // namespace marevold::ui
