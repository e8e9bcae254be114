// "&Сохранить", "Сохранить &как ...", "&Загрузить" and "Загрузить &игру ..." of the main
// window: the engine's commands with the window's file dialogs.
#include <QFileDialog>

#include "savegame/saved_game.h"
#include "ui/log_window.h"
#include "ui/main_window.h"

namespace marevold::ui {

namespace {

const QString kSaveTitle = QStringLiteral("Сохранить игру как ...");
const QString kLoadTitle = QStringLiteral("Загрузить игру ...");
const QString kFilter = QStringLiteral("Файлы игр \"Marevold PRO\" (*.sav)");

}  // namespace

// A command that arrives while a click is being resolved waits for its end; while the computer
// is moving, the game cannot be saved or loaded at all and the command does nothing.
void MainWindow::RunSavedGameCommand(const std::function<void()>& command) {
    if (!SavedGameCommandsAllowed(game_)) {
        RunHandler(command);
        return;
    }
    RunWhenIdle([this, command] { RunHandler(command); });
}

void MainWindow::SaveGame() {
    RunSavedGameCommand([this] { marevold::SaveGame(game_, savedGameNames_); });
}

void MainWindow::SaveGameAs() {
    RunSavedGameCommand([this] {
        marevold::SaveGameAs(game_, savedGameNames_, [this] { return ChooseSavedGame(true); });
    });
}

void MainWindow::LoadGame() {
    RunSavedGameCommand([this] {
        marevold::LoadGame(game_, savedGameNames_);
        AfterLoad();
    });
}

void MainWindow::LoadGameAs() {
    RunSavedGameCommand([this] {
        marevold::LoadGameAs(game_, savedGameNames_, [this] { return ChooseSavedGame(false); });
        AfterLoad();
    });
}

// A loaded game brings its pending log option into force: the menu's mark follows.
void MainWindow::AfterLoad() {
    SyncSetupMenu();
}

std::optional<std::filesystem::path> MainWindow::ChooseSavedGame(bool saving) {
    if (savedGameChooser_) return savedGameChooser_(saving);
    // The main window waits behind the modal dialog; the game log waits with it.
    LogWindow* log = logDock_.Window();
    const bool logEnabled = log != nullptr && log->isEnabled();
    logDock_.SetEnabled(false);
    QFileDialog dialog(this, saving ? kSaveTitle : kLoadTitle,
                       QString::fromStdString(game_.DataDir().string()), kFilter);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("sav"));
    dialog.selectFile(QString::fromLatin1(kSavedGameFileName.data(),
                                          static_cast<qsizetype>(kSavedGameFileName.size())));
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    if (log != nullptr) log->setEnabled(logEnabled);
    if (!chosen) return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().constFirst().toStdString());
}

}  // namespace marevold::ui
