// "С&прятать": the game hides to the notification area, its icon bringing it back ("&Восстановить",
// a double click) or ending it ("&Закрыть"); without a notification area it goes to the task bar.
#pragma once

#include <QObject>

class QMainWindow;
class QSystemTrayIcon;

namespace marevold::ui {

class LogDock;

class TrayHiding : public QObject {
  public:
    TrayHiding(QMainWindow& window, LogDock& log);

    void Hide();
    void Restore();
    // The game ends: its icon goes with it.
    void RemoveIcon();

  private:
    QMainWindow& window_;
    LogDock& log_;
    QSystemTrayIcon* icon_ = nullptr;
    bool logOpenBefore_ = false;
};

}  // namespace marevold::ui
