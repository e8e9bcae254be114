// "Пользователи ...": the registered players with their statistics, and the five buttons that
// select, disconnect, add and delete users. The decisions are the players' rules; this window
// shows the grid they fill and hands the clicks on.
#pragma once

#include <QDialog>
#include <functional>

#include "core/game.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace marevold::ui {

class WindowSettings;

class UsersWindow : public QDialog {
    Q_OBJECT
  public:
    UsersWindow(Game& game, WindowSettings& settings, QWidget* parent = nullptr);

    // `ShowUsersWindow`: fills the grid, places the window and shows it.
    void Open();
    // `FillUsersGrid`: every cell, the column widths, the status line and the selected row.
    void Fill();
    // Where the clicks go to the rules (the main window runs them as one handler each).
    void SetRunner(std::function<void(std::function<void()>)> runner) {
        runner_ = std::move(runner);
    }

    QTableWidget& Grid() { return *grid_; }
    QLabel& Status() { return *status_; }
    QPushButton& SelectButton() { return *select_; }
    QPushButton& DisconnectButton() { return *disconnect_; }
    QPushButton& AddButton() { return *add_; }
    QPushButton& DeleteButton() { return *delete_; }
    QPushButton& ExitButton() { return *exit_; }

    // Escape acts as "В&ыход".
    void reject() override { Exit(); }

  signals:
    // The window has been hidden and its place stored.
    void Closed();
    // F1 released: the help on the users, when the help file is there.
    void HelpRequested();

  protected:
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Run(void (*action)(Game&));
    void Exit();

    Game& game_;
    WindowSettings& settings_;
    QTableWidget* grid_;
    QLabel* status_;
    QPushButton* select_;
    QPushButton* disconnect_;
    QPushButton* add_;
    QPushButton* delete_;
    QPushButton* exit_;
    std::function<void(std::function<void()>)> runner_;
    bool filling_ = false;
};

}  // namespace marevold::ui
