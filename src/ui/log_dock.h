// The game-log window beside the main window: shown and hidden by the command, following new
// lines, snapping against the main window when dropped near one of its sides and travelling
// with it, its place kept in "mrvd.ini", section "LogForm".
#pragma once

#include <QPoint>
#include <memory>
#include <optional>
#include <string_view>

class QWidget;

namespace marevold::ui {

class LogWindow;
class WindowSettings;

class LogDock {
  public:
    explicit LogDock(QWidget& mainWindow);
    ~LogDock();

    // The window itself, made with the secondary windows; until then the dock does nothing.
    void Attach(std::unique_ptr<LogWindow> window);
    LogWindow* Window() { return window_.get(); }

    bool Shown() const { return shown_; }
    bool Docked() const { return docked_; }
    void Show();
    void Hide();
    // The player closed it himself.
    void ClosedByPlayer() { shown_ = false; }
    // It waits, disabled, while a window over the main window is open.
    void SetEnabled(bool enabled);

    // New lines and a new log reach the window while it is shown.
    void Append(std::string_view line);
    void Clear();

    // Its size and place from "mrvd.ini" when the main window is shown; shown again when it
    // was and the log option allows.
    void Restore(WindowSettings& ini, bool logOption);
    // Writes its place; false once a write failed.
    bool Store(WindowSettings& ini);

    // Dropped somewhere: docks when near a side of the main window.
    void Snap();
    // The main window moved: a docked log window keeps its offset.
    void Follow();
    // The main window's height changed by the toolbar or the status line: a log window docked
    // below it stays against its bottom edge.
    void MainHeightChanged(int before, int after, bool follow);

  private:
    QWidget& main_;
    std::unique_ptr<LogWindow> window_;
    bool shown_ = false;
    bool docked_ = false;
    int offsetLeft_ = 0;
    int offsetTop_ = 0;
    bool moving_ = false;
    std::optional<QPoint> expectedPosition_;
};

}  // namespace marevold::ui
