#include "ui/commands.h"

#include "settings/menu_marks.h"

namespace marevold::ui {
namespace {

using enum Command;
using enum Menu;

constexpr std::array<MenuItem, kCommandCount> kMenuItems = {{
    {NewGame, Game, nullptr, "&Новая", "Ctrl+N", "Новая игра    Ctrl+N", false, false},
    {SaveGame, Game, nullptr, "&Сохранить", "F2", "Сохранить игру    F2", false, true},
    {SaveGameAs, Game, nullptr, "Сохранить &как ...", "Ctrl+F2", "", false, false},
    {LoadGame, Game, nullptr, "&Загрузить", "F3", "Загрузить игру    F3", false, false},
    {LoadGameFrom, Game, nullptr, "Загрузить &игру ...", "Ctrl+F3", "", false, false},
    {MapGenerate, Game, "К&арта", "&Генерация", "Ctrl+G", "Генерация карты    Ctrl+G", false,
     false},
    {MapSave, Game, "К&арта", "&Сохранить", "F5", "Сохранить карту    F5", false, true},
    {MapSaveAs, Game, "К&арта", "Сохранить &как ...", "Ctrl+F5", "", false, false},
    {MapLoad, Game, "К&арта", "&Загрузить", "F6", "Загрузить карту    F6", false, false},
    {MapLoadFrom, Game, "К&арта", "Загрузить кар&ту ...", "Ctrl+F6", "", false, false},
    {MapUseAsDefault, Game, "К&арта", "&Использовать по умолчанию", "", "", true, true},
    {Users, Game, nullptr, "П&ользователи ...", "Ctrl+W", "Пользователели    Ctrl+W", false, true},
    {Hide, Game, nullptr, "С&прятать", "Esc", "", false, true},
    {Exit, Game, nullptr, "&Выйти", "F10", "Выход    F10", false, false},
    {MineProbability, Setup, nullptr, "&Вероятность отказа мины", "", "Вероятность отказа мины",
     false, false},
    {Colours, Setup, nullptr, "Настройка &цветов ...", "", "Настройка цветов", false, false},
    {Hints, Setup, nullptr, "В&ывод подсказок", "", "Вывод подсказок", true, true},
    {Dots, Setup, nullptr, "&Простановка точек", "", "Простановка точек", true, false},
    {Separation, Setup, nullptr, "&Разделение океана от суши", "", "Разделение океана от суши",
     true, false},
    {LogOption, Setup, nullptr, "&Запись игры в \"Лог\"", "", "", true, false},
    {Clockwise, Setup, "&Направление", "&По часовой", "", "", true, true},
    {CounterClockwise, Setup, "&Направление", "П&ротив часовой", "", "", true, false},
    {LevelWeak, Setup, "&Уровень интеллекта", "С&лабый", "", "", true, false},
    {LevelMedium, Setup, "&Уровень интеллекта", "С&редний", "", "", true, false},
    {LevelStrong, Setup, "&Уровень интеллекта", "С&ильный", "", "", true, false},
    {Pause0, Setup, "&Длительность пауз", "&0  -  0 сек.", "", "", true, false},
    {PauseHalf, Setup, "&Длительность пауз", "&1  -  0,5 сек.", "", "", true, false},
    {Pause1, Setup, "&Длительность пауз", "&2  -  1 сек.", "", "", true, false},
    {Pause2, Setup, "&Длительность пауз", "&3  -  2 сек.", "", "", true, false},
    {Pause3, Setup, "&Длительность пауз", "&4  -  3 сек.", "", "", true, false},
    {Pause5, Setup, "&Длительность пауз", "&5  -  5 сек.", "", "", true, false},
    {SaveSettings, Setup, nullptr, "&Сохранить настройки", "Ctrl+S",
     "Сохранить настройки    Ctrl+S", false, true},
    {ToolBar, View, nullptr, "&Панель инструментов", "Ctrl+P", "", true, false},
    {StatusBar, View, nullptr, "&Область вывода сообщений", "Ctrl+O", "", true, false},
    {SwapFields, View, nullptr, "Поменять поля битв &местами", "Ctrl+C", "", false, true},
    {Music, Sound, nullptr, "&Мелодия", "Ctrl+M", "", true, false},
    {Effects, Sound, nullptr, "&Эффекты", "Ctrl+E", "", true, false},
    {Help, HelpMenu, nullptr, "&Помощь", "F1", "Помощь    F1", false, false},
    {Rules, HelpMenu, nullptr, "Правила &игры", "Ctrl+F1", "Правила игры    Ctrl+F1", false, false},
    {Legend, HelpMenu, nullptr, "&Условные обозначения", "Ctrl+U", "", false, true},
    {GameLog, HelpMenu, nullptr, "\"&Лог\" игры ...", "Ctrl+L", "\"Лог\" игры    Ctrl+L", false,
     false},
    {About, HelpMenu, nullptr, "&О программе", "", "О программе", false, true},
}};

constexpr std::optional<Command> kSeparator = std::nullopt;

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

const MenuItem& MenuItemOf(Command command) {
    return kMenuItems[static_cast<size_t>(command)];
}

const char* MenuTitle(Menu menu) {
    static constexpr std::array<const char*, 5> kTitles = {"&Игра", "&Настройка", "&Вид", "&Звук",
                                                           "&Справка"};
    return kTitles[static_cast<size_t>(menu)];
}

std::span<const ToolbarItem> ToolbarItems() {
    return kToolbar;
}

std::optional<int> PauseItemIndex(double pauseLength) {
    return MarkedPauseItem(pauseLength);
}

}  // namespace marevold::ui
