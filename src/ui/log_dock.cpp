/*
 * Keeps the game-log window beside the main window. Restore sizes and places it from the "LogForm"
 * section and Store writes that section back. Every move of the log window reaches Snap, which
 * asks DockLogWindow whether it docks and keeps the offset to the main window. Follow and
 * MainHeightChanged later move it by that offset. The moving_ flag and expectedPosition_ let the
 * dock ignore the move events caused by its own moves, so only moves made by the player are judged
 * again.
 */
#include "ui/log_dock.h"

#include "ui/docking.h"
#include "ui/log_window.h"
#include "ui/window_settings.h"

namespace marevold::ui {
namespace {

const QString kLogSection = QStringLiteral("LogForm");

// Uses the frame geometry, title bar included, because docking compares the outer edges of the two
// windows.
WindowBox BoxOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    return WindowBox{frame.left(), frame.top(), frame.width(), frame.height()};
}

}  // namespace

LogDock::LogDock(QWidget& mainWindow) : main_(mainWindow) {}

LogDock::~LogDock() = default;

void LogDock::Attach(std::unique_ptr<LogWindow> window) {
    window_ = std::move(window);
}

void LogDock::Show() {
    if (!window_) return;
    window_->show();
    shown_ = true;
}

void LogDock::Hide() {
    if (!window_) return;
    window_->hide();
    shown_ = false;
}

void LogDock::SetEnabled(bool enabled) {
    if (window_) window_->setEnabled(enabled);
}

// Lines that arrive while the window is hidden are not lost: LogWindow reloads the whole file each
// time the program shows it.
void LogDock::Append(std::string_view line) {
    if (window_ && shown_) window_->AppendEntry(line);
}

void LogDock::Clear() {
    if (window_ && shown_) window_->ClearText();
}

// Width defaults to the main window's frame width and height to 150. The size is applied before
// the position is read, so the centred default uses the frame size the window really has.
void LogDock::Restore(WindowSettings& ini, bool logOption) {
    if (!window_) return;
    const QSize screen = ScreenSizeOf(main_);
    const int height = ini.ReadInteger(kLogSection, QStringLiteral("Height"), 150);
    const int width =
        ini.ReadInteger(kLogSection, QStringLiteral("Width"), main_.frameGeometry().width());
    window_->resize(width, height);
    const QSize frame = window_->frameGeometry().size();
    const int left = ini.ReadInteger(kLogSection, QStringLiteral("Left"),
                                     CentredPosition(screen.width(), frame.width()));
    const int top = ini.ReadInteger(kLogSection, QStringLiteral("Top"),
                                    CentredPosition(screen.height(), frame.height()));
    // Blocks Snap during this move; Snap then runs once, on the final place.
    moving_ = true;
    window_->move(left, top);
    moving_ = false;
    Snap();
    const bool visible = ini.ReadYesNo(kLogSection, QStringLiteral("Visible"), false);
    // Shown only when it was visible last time and the log option is still on.
    if (visible && logOption) Show();
}

bool LogDock::Store(WindowSettings& ini) {
    // Without a window there is nothing to write, which counts as success; the first failed write
    // stops the rest.
    if (!window_) return true;
    if (!ini.WritePlacement(kLogSection, *window_)) return false;
    if (!ini.WriteInteger(kLogSection, QStringLiteral("Height"), window_->height())) return false;
    if (!ini.WriteInteger(kLogSection, QStringLiteral("Width"), window_->width())) return false;
    return ini.WriteYesNo(kLogSection, QStringLiteral("Visible"), shown_);
}

void LogDock::Snap() {
    if (!window_ || moving_) return;
    // A move to the very position the dock itself chose is the echo of its own move. It is dropped
    // once, so later player moves are judged again.
    if (expectedPosition_ && *expectedPosition_ == window_->pos()) {
        expectedPosition_.reset();
        return;
    }
    const DockResult result = DockLogWindow(BoxOf(main_), BoxOf(*window_));
    docked_ = result.Docked;
    offsetLeft_ = result.OffsetLeft;
    offsetTop_ = result.OffsetTop;
    // Moves only when docked and not already in place, which avoids a needless move event.
    if (result.Docked && QPoint(result.Left, result.Top) != window_->pos()) {
        moving_ = true;
        window_->move(result.Left, result.Top);
        moving_ = false;
        expectedPosition_ = window_->pos();
    }
}

void LogDock::Follow() {
    if (!window_ || !docked_) return;
    // The offset is the main window's position minus the log window's. Main at (100,100) with
    // offsets (0,-400) puts the log at (100,500), just below.
    const QPoint target = main_.pos() - QPoint(offsetLeft_, offsetTop_);
    if (target == window_->pos()) return;
    moving_ = true;
    window_->move(target);
    moving_ = false;
    expectedPosition_ = window_->pos();
}

void LogDock::MainHeightChanged(int before, int after, bool follow) {
    if (!docked_) return;
    // A negative offsetTop_ means the log sits below. If the height shrinks by 20 (before − after
    // = 20), -400 becomes -380, so the log moves up 20 and stays on the bottom edge.
    if (window_ && offsetTop_ < 0) offsetTop_ += before - after;
    if (follow) Follow();
}

}  // namespace marevold::ui
