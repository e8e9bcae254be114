// The commands of the main window: the game, the options, the view and the help.
#include <QAction>
#include <QMenuBar>

#include "core/game_log.h"
#include "core/new_game.h"
#include "maps/map_commands.h"
#include "settings/option_handlers.h"
#include "ui/help_files.h"
#include "ui/info_panel.h"
#include "ui/log_window.h"
#include "ui/main_window.h"
#include "ui/window_commands.h"

namespace marevold::ui {
namespace {

const QString kMainSection = QStringLiteral("MainForm");

}  // namespace

void MainWindow::BuildMenus() {
    commands_ = new WindowCommands(*this, *menuBar(), *toolBar_);
}

void MainWindow::RunCommand(Command command) {
    MenuItemOf(command).Run(*this);
}

void MainWindow::NewGame() {
    CompleteStartUp();
    if (Busy()) {
        deferred_.push_back([this] { NewGame(); });
        return;
    }
    RunHandler([this] {
        const bool logWasShown = logDock_.Shown();
        if (logWasShown) ToggleLogWindow();
        hide();
        // Whatever happens to the new game, the window comes back.
        ReportErrors([this] { InitNewGame(game_, false); });
        ApplyViewSwitches();
        SyncSetupMenu();
        frontend_.ResetSoundEffects();
        frontend_.PlayWave(Wave::Greeting);
        show();
        if (logWasShown && !logDock_.Shown()) logDock_.Show();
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
    commands_->SyncSetupMarks(game_.Settings);
    SyncMapMark();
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
    if (game_.Settings.LogOption == 0 && logDock_.Shown()) logDock_.Hide();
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
