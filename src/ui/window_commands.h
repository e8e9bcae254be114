// The menu and the toolbar of the main window: one action per command, built from the command
// table, each running its command's handler; the check marks of the "&Настройка" menu.
#pragma once

#include <QObject>
#include <array>

#include "ui/commands.h"

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;

namespace marevold {
struct GameSettings;
}  // namespace marevold

namespace marevold::ui {

class MainWindow;

class WindowCommands : public QObject {
  public:
    // Fills the menu bar and the toolbar; a triggered action runs its handler on the window,
    // an unexpected error reported by the window.
    WindowCommands(MainWindow& window, QMenuBar& menuBar, QToolBar& toolBar);

    QAction& Action(Command command) { return *actions_[static_cast<size_t>(command)]; }
    QMenu& SoundMenu() { return *soundMenu_; }
    // The marks of the options, the direction, the level and the pause follow the settings.
    void SyncSetupMarks(const GameSettings& settings);

  private:
    std::array<QAction*, kCommandCount> actions_{};
    QMenu* soundMenu_ = nullptr;
};

}  // namespace marevold::ui
