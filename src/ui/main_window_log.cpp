// The game-log window beside the main window: shown and hidden by the command, following new
// lines, snapping against the main window and travelling with it.
#include "ui/docking.h"
#include "ui/log_window.h"
#include "ui/main_window.h"

namespace marevold::ui {
namespace {

// The frame geometry includes title bar and borders, so docking compares the outer boxes of both
// windows.
WindowBox BoxOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    return WindowBox{frame.left(), frame.top(), frame.width(), frame.height()};
}

}  // namespace

void MainWindow::AppendLogEntry(std::string_view line) {
    // Lines that arrive while the log is hidden are not kept for it.
    if (logWindow_ && logWindowShown_) logWindow_->AppendEntry(line);
}

void MainWindow::ClearLogText() {
    if (logWindow_ && logWindowShown_) logWindow_->ClearText();
}

void MainWindow::ShowLogWindowNow() {
    if (!logWindow_) return;
    logWindow_->show();
    logWindowShown_ = true;
}

void MainWindow::HideLogWindowNow() {
    if (!logWindow_) return;
    logWindow_->hide();
    logWindowShown_ = false;
}

void MainWindow::ToggleLogWindow() {
    // With the log option at 0 the command leaves the log as it is.
    if (game_.Settings.LogOption == 0) return;
    if (logWindowShown_) {
        HideLogWindowNow();
    } else {
        ShowLogWindowNow();
    }
}

void MainWindow::SnapLogWindow() {
    // A move made here, or one landing on the position last set here, is not a drag: the expected
    // position matches once and is cleared, and only other moves dock again and store the offsets
    // FollowMainWindow uses.
    if (!logWindow_ || movingLog_) return;
    if (expectedLogPosition_ && *expectedLogPosition_ == logWindow_->pos()) {
        expectedLogPosition_.reset();
        return;
    }
    const DockResult result = DockLogWindow(BoxOf(*this), BoxOf(*logWindow_));
    logDocked_ = result.Docked;
    logOffsetLeft_ = result.OffsetLeft;
    logOffsetTop_ = result.OffsetTop;
    if (result.Docked && QPoint(result.Left, result.Top) != logWindow_->pos()) {
        movingLog_ = true;
        logWindow_->move(result.Left, result.Top);
        movingLog_ = false;
        expectedLogPosition_ = logWindow_->pos();
    }
}

void MainWindow::FollowMainWindow() {
    if (!logWindow_) return;
    // For example, the main window at (300, 200) with offsets (-560, 0) puts the log at (860,
    // 200); the position is recorded so the resulting move is not snapped again.
    const QPoint target = pos() - QPoint(logOffsetLeft_, logOffsetTop_);
    if (target == logWindow_->pos()) return;
    movingLog_ = true;
    logWindow_->move(target);
    movingLog_ = false;
    expectedLogPosition_ = logWindow_->pos();
}

}  // namespace marevold::ui
