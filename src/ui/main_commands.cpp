// The menu, the toolbar and the commands of the main window.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <map>
#include <span>

#include "core/game_log.h"
#include "core/new_game.h"
#include "maps/map_commands.h"
#include "settings/option_handlers.h"
#include "ui/help_files.h"
#include "ui/info_panel.h"
#include "ui/log_window.h"
#include "ui/main_window.h"
#include "ui/toolbar_icons.h"

namespace marevold::ui {
namespace {

const QString kMainSection = QStringLiteral("MainForm");

// The level and the pause are one choice each among their items: the menu marks them as radio
// items, one bullet per submenu.
constexpr std::array kLevelItems = {Command::LevelWeak, Command::LevelMedium, Command::LevelStrong};
constexpr std::array kPauseItems = {Command::Pause0, Command::PauseHalf, Command::Pause1,
                                    Command::Pause2, Command::Pause3,    Command::Pause5};
const std::array<std::span<const Command>, 2> kRadioGroups = {kLevelItems, kPauseItems};

}  // namespace

void MainWindow::BuildMenus() {
    std::map<Menu, QMenu*> menus;
    std::map<QString, QMenu*> submenus;
    for (Menu menu : {Menu::Game, Menu::Setup, Menu::View, Menu::Sound, Menu::HelpMenu}) {
        menus[menu] = menuBar()->addMenu(QString::fromUtf8(MenuTitle(menu)));
    }
    for (const MenuItem& item : MenuItems()) {
        QMenu* menu = menus[item.Parent];
        if (item.Submenu != nullptr) {
            const QString title = QString::fromUtf8(item.Submenu);
            if (submenus.count(title) == 0) {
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
        action->setShortcutContext(Qt::WindowShortcut);
        if (*item.Hint != '\0') action->setToolTip(QString::fromUtf8(item.Hint));
        action->setCheckable(item.Checkable);
        const Command command = item.Id;
        connect(action, &QAction::triggered, this,
                [this, command] { ReportErrors([this, command] { RunCommand(command); }); });
        actions_[static_cast<size_t>(item.Id)] = action;
    }
    for (std::span<const Command> members : kRadioGroups) {
        auto* group = new QActionGroup(this);
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
        for (Command member : members) group->addAction(actions_[static_cast<size_t>(member)]);
    }
    soundMenu_ = menus[Menu::Sound];

    for (const ToolbarItem& item : ToolbarItems()) {
        if (!item.Id) {
            toolBar_->addSeparator();
            continue;
        }
        QAction* action = actions_[static_cast<size_t>(*item.Id)];
        action->setIcon(item.Picture ? ToolbarIcon(*item.Picture) : ProgramIcon());
        toolBar_->addAction(action);
        if (QWidget* button = toolBar_->widgetForAction(action)) button->setFixedSize(24, 22);
    }
    // Menus show no pictures: the toolbar carries them.
    for (QAction* action : actions_) action->setIconVisibleInMenu(false);
}

void MainWindow::RunCommand(Command command) {
    switch (command) {
        case Command::MapGenerate:
        case Command::MapSave:
        case Command::MapSaveAs:
        case Command::MapLoad:
        case Command::MapLoadFrom:
        case Command::MapUseAsDefault:
            RunMapCommand(command);
            break;
        case Command::NewGame:
            NewGame();
            break;
        case Command::SaveGame:
            SaveGame();
            break;
        case Command::SaveGameAs:
            SaveGameAs();
            break;
        case Command::LoadGame:
            LoadGame();
            break;
        case Command::LoadGameFrom:
            LoadGameAs();
            break;
        case Command::Users:
            OpenUsers();
            break;
        case Command::Hide:
            HideToTray();
            break;
        case Command::Exit:
            close();
            break;
        case Command::Hints:
            ToggleHints();
            break;
        case Command::Dots:
            ToggleDots();
            break;
        case Command::Separation:
            ToggleSeparation();
            break;
        case Command::LogOption:
            ToggleLogOption();
            break;
        case Command::Clockwise:
            ChooseDirection(1);
            break;
        case Command::CounterClockwise:
            ChooseDirection(2);
            break;
        case Command::LevelWeak:
            ChooseLevel(1);
            break;
        case Command::LevelMedium:
            ChooseLevel(2);
            break;
        case Command::LevelStrong:
            ChooseLevel(3);
            break;
        case Command::Pause0:
            ChoosePause(0);
            break;
        case Command::PauseHalf:
            ChoosePause(1);
            break;
        case Command::Pause1:
            ChoosePause(2);
            break;
        case Command::Pause2:
            ChoosePause(3);
            break;
        case Command::Pause3:
            ChoosePause(4);
            break;
        case Command::Pause5:
            ChoosePause(5);
            break;
        case Command::MineProbability:
            OpenMineProbabilityDialog();
            break;
        case Command::SaveSettings:
            SaveSettings();
            break;
        case Command::ToolBar:
            ToggleToolBar();
            break;
        case Command::StatusBar:
            ToggleStatusLine();
            break;
        case Command::SwapFields:
            SwapFields();
            break;
        case Command::Help:
            Help();
            break;
        case Command::Rules:
            Rules();
            break;
        case Command::GameLog:
            ToggleLogWindow();
            break;
        case Command::Colours:
            OpenColours();
            break;
        case Command::Legend:
            OpenLegend();
            break;
        case Command::About:
            OpenAbout();
            break;
        case Command::Music:
            ToggleMusic();
            break;
        case Command::Effects:
            ToggleEffects();
            break;
        default:
            break;
    }
}

void MainWindow::NewGame() {
    if (Busy()) {
        deferred_.push_back([this] { NewGame(); });
        return;
    }
    RunHandler([this] {
        const bool logWasShown = logWindowShown_;
        if (logWasShown) ToggleLogWindow();
        hide();
        // Whatever happens to the new game, the window comes back.
        ReportErrors([this] { InitNewGame(game_, false); });
        ApplyViewSwitches();
        SyncSetupMenu();
        frontend_.ResetSoundEffects();
        frontend_.PlayWave(0);
        show();
        if (logWasShown && logWindow_ && !logWindowShown_) {
            logWindow_->show();
            logWindowShown_ = true;
        }
        raise();
        activateWindow();
        // The default map places the fleet in view: the pause of the computer's placement is
        // not spent behind a hidden window.
        ReportErrors([this] { LoadDefaultMap(game_); });
        SyncMapMark();
    });
}

void MainWindow::ApplyViewSwitches() {
    if (!ini_.ReadYesNo(kMainSection, QStringLiteral("ToolBarVisible"), true) && toolBarShown_) {
        ToggleToolBar();
    }
    if (!ini_.ReadYesNo(kMainSection, QStringLiteral("StatusBarVisible"), true) &&
        statusLineShown_) {
        ToggleStatusLine();
    }
    Action(Command::ToolBar).setChecked(toolBarShown_);
    Action(Command::StatusBar).setChecked(statusLineShown_);
    Action(Command::Music)
        .setChecked(ini_.ReadYesNo(QStringLiteral("Sound"), QStringLiteral("Music"), true));
    Action(Command::Effects)
        .setChecked(ini_.ReadYesNo(QStringLiteral("Sound"), QStringLiteral("Effects"), true));
    ApplySoundSwitches();
}

void MainWindow::SyncSetupMenu() {
    const GameSettings& settings = game_.Settings;
    Action(Command::Hints).setChecked(settings.HintsOption != 0);
    Action(Command::Dots).setChecked(settings.DotsOption != 0);
    Action(Command::Separation).setChecked(settings.SeparationOption != 0);
    Action(Command::LogOption).setChecked(settings.LogOption != 0);
    Action(Command::Clockwise).setChecked(settings.RotationDirection == 1);
    Action(Command::CounterClockwise).setChecked(settings.RotationDirection == 2);
    Action(Command::LevelWeak).setChecked(settings.IntelligenceLevel == 1);
    Action(Command::LevelMedium).setChecked(settings.IntelligenceLevel == 2);
    Action(Command::LevelStrong).setChecked(settings.IntelligenceLevel == 3);
    SyncMapMark();
    const std::optional<int> pause = PauseItemIndex(settings.PauseLength);
    for (size_t item = 0; item < kPauseItems.size(); ++item) {
        Action(kPauseItems[item]).setChecked(pause && *pause == static_cast<int>(item));
    }
}

void MainWindow::ToggleHints() {
    game_.Settings.HintsOption = game_.Settings.HintsOption != 0 ? 0 : 1;
    SyncSetupMenu();
    ApplyHints();
}

void MainWindow::ToggleDots() {
    RunHandler([this] { SetDotsOption(game_, game_.Settings.DotsOption == 0); });
    SyncSetupMenu();
}

void MainWindow::ToggleSeparation() {
    RunHandler([this] { SetSeparationOption(game_, game_.Settings.SeparationOption == 0); });
    SyncSetupMenu();
}

void MainWindow::ToggleLogOption() {
    RunHandler([this] { marevold::ToggleLogOption(game_); });
    // Switching off closes an open log window at once; switching on waits for the next game.
    if (game_.Settings.LogOption == 0 && logWindowShown_) HideLogWindowNow();
    SyncSetupMenu();
}

void MainWindow::ChooseDirection(int direction) {
    game_.Settings.RotationDirection = static_cast<std::uint8_t>(direction);
    SyncSetupMenu();
}

void MainWindow::ChooseLevel(int level) {
    SelectIntelligenceLevel(game_, level);
    SyncSetupMenu();
}

void MainWindow::ChoosePause(int item) {
    game_.Settings.PauseLength = kPauseLengths[static_cast<size_t>(item)];
    SyncSetupMenu();
}

// The help and the rules are HTML files shipped with the program; without them there is
// nothing to open and the commands stay silent.
void MainWindow::Help() {
    OpenHelpFile(QString::fromLatin1(kHelpFileName), HelpTopicOfPhase(game_.State.GamePhase));
}

void MainWindow::Rules() {
    OpenHelpFile(QString::fromLatin1(kRulesFileName), QStringLiteral("p1"));
}

void MainWindow::OpenHelpFile(const QString& name, const QString& topic) {
    if (!helpViewer_) return;
    const QString path = FindHelpFile(name, game_.DataDir());
    if (!path.isEmpty()) helpViewer_(path, topic);
}

// The windows of the game open the help at their own page.
void MainWindow::OpenDialogHelp(const QString& topic) {
    OpenHelpFile(QString::fromLatin1(kHelpFileName), topic);
}

}  // namespace marevold::ui
