/*
 * Shows the game log in a read-only, non-wrapping text view. New entries are appended and scrolled
 * into view while it is open. Each show requested by the program rereads the whole log file,
 * converting it from Windows-1251. Close, move, F1 and Space are turned into signals for the main
 * window to act on.
 */
#include "ui/log_window.h"

#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>
#include <string>

#include "core/text_codec.h"

namespace marevold::ui {
namespace {

// Entries written with CR LF inside them become ordinary line breaks on screen.
QString DisplayText(std::string_view utf8) {
    // CR LF is replaced before a lone CR. The other order would turn each CR LF into two line
    // breaks.
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

}  // namespace

// A top-level window with a title, system menu and close button only; CustomizeWindowHint drops
// the other title-bar buttons.
LogWindow::LogWindow(std::filesystem::path logFile, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      logFile_(std::move(logFile)),
      text_(new QPlainTextEdit(this)) {
    setWindowTitle(QStringLiteral("Лог игры ..."));
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The filter sees keys before the text view does, so Space can be taken away from it.
    text_->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
}

void LogWindow::AppendEntry(std::string_view utf8) {
    text_->appendPlainText(DisplayText(utf8));
    // Scrolls to the bottom so the newest entry stays in view.
    text_->verticalScrollBar()->setValue(text_->verticalScrollBar()->maximum());
}

void LogWindow::ClearText() {
    text_->clear();
}

QString LogWindow::Text() const {
    return text_->toPlainText();
}

void LogWindow::Reload() {
    // Cleared first, so a missing or unreadable log file leaves the window empty.
    text_->clear();
    QFile file(QString::fromStdString(logFile_.string()));
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = file.readAll();
    QString text = DisplayText(
        Cp1251ToUtf8(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))));
    // The final line break is dropped so no blank line stands at the end. An empty file leaves the
    // view cleared.
    if (text.endsWith('\n')) text.chop(1);
    if (!text.isEmpty()) text_->setPlainText(text);
    text_->verticalScrollBar()->setValue(text_->verticalScrollBar()->maximum());
}

void LogWindow::showEvent(QShowEvent* event) {
    // Only shows made by the program reload the file. Spontaneous shows from the window system
    // keep the text as it is.
    if (!event->spontaneous()) Reload();
    QWidget::showEvent(event);
}

void LogWindow::closeEvent(QCloseEvent* event) {
    // Emitted on every close event; the receiver decides whether the player made it.
    emit ClosedByPlayer();
    QWidget::closeEvent(event);
}

void LogWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Emitted after the base handling, so pos() already holds the new place.
    emit Moved();
}

void LogWindow::keyReleaseEvent(QKeyEvent* event) {
    // Reacts on release and ignores auto-repeat, so holding F1 opens help once.
    if (event->key() == Qt::Key_F1 && !event->isAutoRepeat()) {
        emit HelpRequested();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

bool LogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        emit SpaceTyped();
        // Returning true swallows the Space, so the text view never gets it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace marevold::ui
