/*
 * Builds the menu bar and the toolbar from the MenuItems and ToolbarItems tables. It makes one
 * QAction per menu item and stores it in actions_ at its Command's index, then keeps the check
 * marks in step with GameSettings. Every action runs its handler inside the main window's
 * ReportErrors. Toolbar buttons reuse the menu's actions, so a check mark or enabled state shows
 * in both places.
 */
#include "ui/window_commands.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <map>
#include <span>

#include "core/game_settings.h"
#include "ui/main_window.h"
#include "ui/toolbar_icons.h"

namespace marevold::ui {
namespace {

// The level and the pause are one choice each among their items: the menu marks them as radio
// items, one bullet per submenu.
constexpr std::array kLevelItems = {Command::LevelWeak, Command::LevelMedium, Command::LevelStrong};
constexpr std::array kPauseItems = {Command::Pause0, Command::PauseHalf, Command::Pause1,
                                    Command::Pause2, Command::Pause3,    Command::Pause5};
// Each span is one exclusive group built in the constructor. SyncSetupMarks also walks kPauseItems
// by position.
const std::array<std::span<const Command>, 2> kRadioGroups = {kLevelItems, kPauseItems};

}  // namespace

WindowCommands::WindowCommands(MainWindow& window, QMenuBar& menuBar, QToolBar& toolBar)
    : QObject(&window) {
    std::map<Menu, QMenu*> menus;
    // Submenus are keyed by title: items naming the same title go into one submenu, which is
    // created at its first mention.
    std::map<QString, QMenu*> submenus;
    for (Menu menu : {Menu::Game, Menu::Setup, Menu::View, Menu::Sound, Menu::HelpMenu}) {
        menus[menu] = menuBar.addMenu(QString::fromUtf8(MenuTitle(menu)));
    }
    for (const MenuItem& item : MenuItems()) {
        QMenu* menu = menus[item.Parent];
        if (item.Submenu != nullptr) {
            const QString title = QString::fromUtf8(item.Submenu);
            if (submenus.count(title) == 0) {
                // A separator before a new submenu goes into the parent menu; for a later item of
                // an existing submenu, it goes inside the submenu.
                if (item.SeparatorBefore) menu->addSeparator();
                submenus[title] = menu->addMenu(title);
            } else if (item.SeparatorBefore) {
                submenus[title]->addSeparator();
            }
            menu = submenus[title];
        } else if (item.SeparatorBefore) {
            menu->addSeparator();
        }
        QAction* action = menu->addAction(QString::fromUtf8(item.Text));
        action->setShortcut(QKeySequence(QString::fromUtf8(item.Shortcut)));
        // The shortcut works anywhere in the main window, not only while a menu is open.
        action->setShortcutContext(Qt::WindowShortcut);
        // A shortcut held down runs its command once: the keyboard's repeat is no new command.
        action->setAutoRepeat(false);
        // An empty hint leaves the action's default tooltip.
        if (*item.Hint != '\0') action->setToolTip(QString::fromUtf8(item.Hint));
        action->setCheckable(item.Checkable);
        // The handler is copied out of the table item. `window` is this object's parent, so it
        // outlives the connection.
        const CommandHandler run = item.Run;
        connect(action, &QAction::triggered, this,
                [&window, run] { window.ReportErrors([&window, run] { run(window); }); });
        actions_[static_cast<size_t>(item.Id)] = action;
    }
    for (std::span<const Command> members : kRadioGroups) {
        auto* group = new QActionGroup(this);
        // Checking one member unchecks the others in its group.
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
        for (Command member : members) group->addAction(&Action(member));
    }
    soundMenu_ = menus[Menu::Sound];

    for (const ToolbarItem& item : ToolbarItems()) {
        // An entry with no command is a separator.
        if (!item.Id) {
            toolBar.addSeparator();
            continue;
        }
        QAction& action = Action(*item.Id);
        // An entry with no picture shows the program's icon.
        action.setIcon(item.Picture ? ToolbarIcon(*item.Picture) : ProgramIcon());
        toolBar.addAction(&action);
        if (QWidget* button = toolBar.widgetForAction(&action)) button->setFixedSize(24, 22);
    }
    // Menus show no pictures: the toolbar carries them.
    for (QAction* action : actions_) action->setIconVisibleInMenu(false);
}

// Plain options are checked when their value is nonzero. Rotation 1 and 2 pick clockwise and
// counter-clockwise, and level 1 to 3 picks weak to strong, so IntelligenceLevel 2 checks only
// LevelMedium.
void WindowCommands::SyncSetupMarks(const GameSettings& settings) {
    Action(Command::Hints).setChecked(settings.HintsOption != 0);
    Action(Command::Dots).setChecked(settings.DotsOption != 0);
    Action(Command::Separation).setChecked(settings.SeparationOption != 0);
    Action(Command::LogOption).setChecked(settings.LogOption != 0);
    Action(Command::Clockwise).setChecked(settings.RotationDirection == 1);
    Action(Command::CounterClockwise).setChecked(settings.RotationDirection == 2);
    Action(Command::LevelWeak).setChecked(settings.IntelligenceLevel == 1);
    Action(Command::LevelMedium).setChecked(settings.IntelligenceLevel == 2);
    Action(Command::LevelStrong).setChecked(settings.IntelligenceLevel == 3);
    const std::optional<int> pause = PauseItemIndex(settings.PauseLength);
    for (size_t item = 0; item < kPauseItems.size(); ++item) {
        // A pause item is checked only when its position in kPauseItems equals the index
        // PauseItemIndex returns.
        Action(kPauseItems[item]).setChecked(pause && *pause == static_cast<int>(item));
    }
}

}  // namespace marevold::ui
