/*
 * A constant table of every menu command, with the window method each one runs, plus the toolbar's
 * layout and the top-level menu titles. Each handler is a plain function made from a template, so
 * a table row stores only a function pointer and the whole table can be constexpr. MenuItemOf
 * reaches a row by the command's numeric value, so the rows must stay in the order of the Command
 * enum. The toolbar list names commands from that same table, with empty entries standing for
 * separators.
 */
#include "ui/commands.h"

#include "settings/menu_marks.h"
#include "ui/main_window.h"

namespace marevold::ui {
namespace {

using enum Command;
using enum Menu;

// The handlers of the table.
template <void (MainWindow::*Method)()>
void Call(MainWindow& window) {
    (window.*Method)();
}
// Each map command gets its own instantiation that passes its own id to RunMapCommand, so the six
// map submenu items share one window method and the window tells them apart by that id.
template <Command Id>
void MapCommand(MainWindow& window) {
    window.RunMapCommand(Id);
}
// The number follows the menu: Clockwise runs Direction<1> and CounterClockwise runs Direction<2>.
template <int Way>
void Direction(MainWindow& window) {
    window.ChooseDirection(Way);
}
// Levels count from 1: weak is 1, medium 2 and strong 3.
template <int Number>
void Level(MainWindow& window) {
    window.ChooseLevel(Number);
}
// Item is the pause item's place in menu order, counted from 0, which is also its index into
// kPauseLengths: Pause<2> stands for kPauseLengths[2], one second.
template <int Item>
void Pause(MainWindow& window) {
    window.ChoosePause(Item);
}
// Exit closes the main window instead of calling a window method, so the menu item, its F10
// shortcut and its toolbar button all end in the same close.
void Close(MainWindow& window) {
    window.close();
}

// Row k must describe Command k, because MenuItemOf indexes this array by the command's value. The
// fields in order are id, menu, submenu title (nullptr for none), text, shortcut, toolbar hint,
// checkable, separator before, handler. In each text the '&' marks the mnemonic letter.
constexpr std::array<MenuItem, kCommandCount> kMenuItems = {{
    {NewGame, Game, nullptr, "&Новая", "Ctrl+N", "Новая игра    Ctrl+N", false, false,
     Call<&MainWindow::NewGame>},
    {SaveGame, Game, nullptr, "&Сохранить", "F2", "Сохранить игру    F2", false, true,
     Call<&MainWindow::SaveGame>},
    {SaveGameAs, Game, nullptr, "Сохранить &как ...", "Ctrl+F2", "", false, false,
     Call<&MainWindow::SaveGameAs>},
    {LoadGame, Game, nullptr, "&Загрузить", "F3", "Загрузить игру    F3", false, false,
     Call<&MainWindow::LoadGame>},
    {LoadGameFrom, Game, nullptr, "Загрузить &игру ...", "Ctrl+F3", "", false, false,
     Call<&MainWindow::LoadGameAs>},
    {MapGenerate, Game, "К&арта", "&Генерация", "Ctrl+G", "Генерация карты    Ctrl+G", false, false,
     MapCommand<MapGenerate>},
    {MapSave, Game, "К&арта", "&Сохранить", "F5", "Сохранить карту    F5", false, true,
     MapCommand<MapSave>},
    {MapSaveAs, Game, "К&арта", "Сохранить &как ...", "Ctrl+F5", "", false, false,
     MapCommand<MapSaveAs>},
    {MapLoad, Game, "К&арта", "&Загрузить", "F6", "Загрузить карту    F6", false, false,
     MapCommand<MapLoad>},
    {MapLoadFrom, Game, "К&арта", "Загрузить кар&ту ...", "Ctrl+F6", "", false, false,
     MapCommand<MapLoadFrom>},
    {MapUseAsDefault, Game, "К&арта", "&Использовать по умолчанию", "", "", true, true,
     MapCommand<MapUseAsDefault>},
    {Users, Game, nullptr, "П&ользователи ...", "Ctrl+W", "Пользователели    Ctrl+W", false, true,
     Call<&MainWindow::OpenUsers>},
    {Hide, Game, nullptr, "С&прятать", "Esc", "", false, true, Call<&MainWindow::HideToTray>},
    {Exit, Game, nullptr, "&Выйти", "F10", "Выход    F10", false, false, Close},
    {MineProbability, Setup, nullptr, "&Вероятность отказа мины", "", "Вероятность отказа мины",
     false, false, Call<&MainWindow::OpenMineProbabilityDialog>},
    {Colours, Setup, nullptr, "Настройка &цветов ...", "", "Настройка цветов", false, false,
     Call<&MainWindow::OpenColours>},
    {Hints, Setup, nullptr, "В&ывод подсказок", "", "Вывод подсказок", true, true,
     Call<&MainWindow::ToggleHints>},
    {Dots, Setup, nullptr, "&Простановка точек", "", "Простановка точек", true, false,
     Call<&MainWindow::ToggleDots>},
    {Separation, Setup, nullptr, "&Разделение океана от суши", "", "Разделение океана от суши",
     true, false, Call<&MainWindow::ToggleSeparation>},
    {LogOption, Setup, nullptr, "&Запись игры в \"Лог\"", "", "", true, false,
     Call<&MainWindow::ToggleLogOption>},
    {Clockwise, Setup, "&Направление", "&По часовой", "", "", true, true, Direction<1>},
    {CounterClockwise, Setup, "&Направление", "П&ротив часовой", "", "", true, false, Direction<2>},
    {LevelWeak, Setup, "&Уровень интеллекта", "С&лабый", "", "", true, false, Level<1>},
    {LevelMedium, Setup, "&Уровень интеллекта", "С&редний", "", "", true, false, Level<2>},
    {LevelStrong, Setup, "&Уровень интеллекта", "С&ильный", "", "", true, false, Level<3>},
    {Pause0, Setup, "&Длительность пауз", "&0  -  0 сек.", "", "", true, false, Pause<0>},
    {PauseHalf, Setup, "&Длительность пауз", "&1  -  0,5 сек.", "", "", true, false, Pause<1>},
    {Pause1, Setup, "&Длительность пауз", "&2  -  1 сек.", "", "", true, false, Pause<2>},
    {Pause2, Setup, "&Длительность пауз", "&3  -  2 сек.", "", "", true, false, Pause<3>},
    {Pause3, Setup, "&Длительность пауз", "&4  -  3 сек.", "", "", true, false, Pause<4>},
    {Pause5, Setup, "&Длительность пауз", "&5  -  5 сек.", "", "", true, false, Pause<5>},
    {SaveSettings, Setup, nullptr, "&Сохранить настройки", "Ctrl+S",
     "Сохранить настройки    Ctrl+S", false, true, Call<&MainWindow::SaveSettings>},
    {ToolBar, View, nullptr, "&Панель инструментов", "Ctrl+P", "", true, false,
     Call<&MainWindow::ToggleToolBar>},
    {StatusBar, View, nullptr, "&Область вывода сообщений", "Ctrl+O", "", true, false,
     Call<&MainWindow::ToggleStatusLine>},
    {SwapFields, View, nullptr, "Поменять поля битв &местами", "Ctrl+C", "", false, true,
     Call<&MainWindow::SwapFields>},
    {Music, Sound, nullptr, "&Мелодия", "Ctrl+M", "", true, false, Call<&MainWindow::ToggleMusic>},
    {Effects, Sound, nullptr, "&Эффекты", "Ctrl+E", "", true, false,
     Call<&MainWindow::ToggleEffects>},
    {Help, HelpMenu, nullptr, "&Помощь", "F1", "Помощь    F1", false, false,
     Call<&MainWindow::Help>},
    {Rules, HelpMenu, nullptr, "Правила &игры", "Ctrl+F1", "Правила игры    Ctrl+F1", false, false,
     Call<&MainWindow::Rules>},
    {Legend, HelpMenu, nullptr, "&Условные обозначения", "Ctrl+U", "", false, true,
     Call<&MainWindow::OpenLegend>},
    {GameLog, HelpMenu, nullptr, "\"&Лог\" игры ...", "Ctrl+L", "\"Лог\" игры    Ctrl+L", false,
     false, Call<&MainWindow::ToggleLogWindow>},
    {About, HelpMenu, nullptr, "&О программе", "", "О программе", false, true,
     Call<&MainWindow::OpenAbout>},
}};

// A toolbar entry with this id is a separator, not a button.
constexpr std::optional<Command> kSeparator = std::nullopt;

// Left to right, 18 buttons and 12 separators make up the 30 entries. Each button names a row of
// kMenuItems, so pressing it runs that row's handler. About alone has no picture and shows the
// program's icon.
const std::array<ToolbarItem, 30> kToolbar = {{
    {NewGame, ToolbarPicture::NewGame},
    {kSeparator, {}},
    {SaveGame, ToolbarPicture::SaveGame},
    {LoadGame, ToolbarPicture::LoadGame},
    {kSeparator, {}},
    {MapGenerate, ToolbarPicture::MapGenerate},
    {kSeparator, {}},
    {MapSave, ToolbarPicture::MapSave},
    {MapLoad, ToolbarPicture::MapLoad},
    {kSeparator, {}},
    {Users, ToolbarPicture::Users},
    {kSeparator, {}},
    {Exit, ToolbarPicture::Exit},
    {kSeparator, {}},
    {MineProbability, ToolbarPicture::MineProbability},
    {kSeparator, {}},
    {Colours, ToolbarPicture::Colours},
    {kSeparator, {}},
    {Hints, ToolbarPicture::Hints},
    {Dots, ToolbarPicture::Dots},
    {Separation, ToolbarPicture::Separation},
    {kSeparator, {}},
    {SaveSettings, ToolbarPicture::SaveSettings},
    {kSeparator, {}},
    {Help, ToolbarPicture::Help},
    {Rules, ToolbarPicture::Rules},
    {kSeparator, {}},
    {GameLog, ToolbarPicture::GameLog},
    {kSeparator, {}},
    {About, std::nullopt},
}};

}  // namespace

const std::array<MenuItem, kCommandCount>& MenuItems() {
    return kMenuItems;
}

// There is no range check here. Any Command value lands on its own row only because the table
// follows the enum's order.
const MenuItem& MenuItemOf(Command command) {
    return kMenuItems[static_cast<size_t>(command)];
}

const char* MenuTitle(Menu menu) {
    static constexpr std::array<const char*, 5> kTitles = {"&Игра", "&Настройка", "&Вид", "&Звук",
                                                           "&Справка"};
    // The titles are indexed by Menu's value, so they must follow the enum's order: Game, Setup,
    // View, Sound, HelpMenu.
    return kTitles[static_cast<size_t>(menu)];
}

std::span<const ToolbarItem> ToolbarItems() {
    return kToolbar;
}

// When there is a result, it counts pause items from 0 in menu order, the same way kPauseLengths
// does.
std::optional<int> PauseItemIndex(double pauseLength) {
    return MarkedPauseItem(pauseLength);
}

}  // namespace marevold::ui
