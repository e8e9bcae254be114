// Every command of the main menu with its handler; a toolbar button runs exactly the command of
// its menu item.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "ui/toolbar_icons.h"

namespace marevold::ui {

class MainWindow;

enum class Command {
    NewGame,
    SaveGame,
    SaveGameAs,
    LoadGame,
    LoadGameFrom,
    MapGenerate,
    MapSave,
    MapSaveAs,
    MapLoad,
    MapLoadFrom,
    MapUseAsDefault,
    Users,
    Hide,
    Exit,
    MineProbability,
    Colours,
    Hints,
    Dots,
    Separation,
    LogOption,
    Clockwise,
    CounterClockwise,
    LevelWeak,
    LevelMedium,
    LevelStrong,
    Pause0,
    PauseHalf,
    Pause1,
    Pause2,
    Pause3,
    Pause5,
    SaveSettings,
    ToolBar,
    StatusBar,
    SwapFields,
    Music,
    Effects,
    Help,
    Rules,
    Legend,
    GameLog,
    About,
};

inline constexpr int kCommandCount = static_cast<int>(Command::About) + 1;

// The top-level menus, left to right.
enum class Menu { Game, Setup, View, Sound, HelpMenu };

// What a command does, on the window that runs it.
using CommandHandler = void (*)(MainWindow& window);

struct MenuItem {
    Command Id;
    Menu Parent;
    const char* Submenu;  // nullptr: directly in the menu
    const char* Text;
    const char* Shortcut;  // "" for none
    const char* Hint;      // the toolbar hint; "" for items without a button
    bool Checkable;
    bool SeparatorBefore;
    CommandHandler Run;
};

struct ToolbarItem {
    std::optional<Command> Id;              // nothing: a separator
    std::optional<ToolbarPicture> Picture;  // nothing: the program's icon
};

// The menu tree in order, with shortcuts and hints.
const std::array<MenuItem, kCommandCount>& MenuItems();
const MenuItem& MenuItemOf(Command command);
const char* MenuTitle(Menu menu);
// The toolbar, left to right.
std::span<const ToolbarItem> ToolbarItems();

// The pause items in menu order and their lengths; the item a stored pause marks (none for a
// value no item stands for).
inline constexpr std::array<double, 6> kPauseLengths = {0.0, 0.5, 1.0, 2.0, 3.0, 5.0};
std::optional<int> PauseItemIndex(double pauseLength);

}  // namespace marevold::ui
