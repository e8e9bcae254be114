// The program's start: the command line, the data folder, one game per folder, the window and
// the event loop. The game's main() runs it as it is; the measuring programs hook into it.
#pragma once

#include <functional>

namespace marevold::ui {
class MainWindow;
}  // namespace marevold::ui

namespace marevold::app {

struct ProgramHooks {
    // The window is built and about to be shown for the first time.
    std::function<void(ui::MainWindow&)> BeforeShow;
};

int RunProgram(int argc, char** argv, const ProgramHooks& hooks = {});

}  // namespace marevold::app
