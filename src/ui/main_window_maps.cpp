// The maps in the main window: the "К&арта" commands and the map dialog.
#include <QAction>
#include <QFileInfo>
#include <QWindow>

#include "maps/map_battle.h"
#include "maps/map_commands.h"
#include "ui/log_window.h"
#include "ui/main_window.h"
#include "ui/toolbar_icons.h"

namespace marevold::ui {

void MainWindow::RunMapCommand(Command command) {
    // A map changes the game: never in the middle of a click being resolved.
    if (Busy()) {
        deferred_.push_back([this, command] { RunMapCommand(command); });
        return;
    }
    RunHandler([this, command] {
        switch (command) {
            case Command::MapGenerate:
                if (MapPlacementCommandAllowed(game_)) OpenMapDialog();
                break;
            case Command::MapSave:
                if (MapBattleCommandAllowed(game_)) SavePlayerMap(game_);
                break;
            case Command::MapSaveAs:
                if (MapBattleCommandAllowed(game_)) {
                    const QString file = mapFileChooser_(this, game_, true);
                    // A cancelled dialog saves nothing, not "mrvd.map" in its place.
                    if (file.isEmpty()) break;
                    game_.Map.SavePath = std::filesystem::path(file.toStdString());
                    SavePlayerMap(game_);
                }
                break;
            case Command::MapLoad:
                if (MapPlacementCommandAllowed(game_)) LoadMapAndStart(game_);
                break;
            case Command::MapLoadFrom:
                if (MapPlacementCommandAllowed(game_)) {
                    const QString file = mapFileChooser_(this, game_, false);
                    // Only a file that exists is loaded, never "mrvd.map" in its place.
                    if (file.isEmpty() || !QFileInfo(file).isFile()) break;
                    game_.Map.LoadPath = std::filesystem::path(file.toStdString());
                    LoadMapAndStart(game_);
                }
                break;
            case Command::MapUseAsDefault:
                ToggleDefaultMap(game_);
                break;
            default:
                break;
        }
    });
    SyncMapMark();
}

void MainWindow::SyncMapMark() {
    Action(Command::MapUseAsDefault).setChecked(game_.Map.DefaultMarked);
}

void MainWindow::OpenMapDialog() {
    if (!mapDialog_) {
        // A window of its own, as the other dialogs: a child would go grey with the main window.
        mapDialog_ = std::make_unique<MapDialog>(
            game_, ini_, images_, [this](QWidget* parent, const Game& game, bool save) {
                return mapFileChooser_(parent, game, save);
            });
        mapDialog_->setWindowIcon(ProgramIcon());
        connect(mapDialog_.get(), &MapDialog::Closed, this, [this] {
            setEnabled(true);
            logDock_.SetEnabled(true);
            activateWindow();
        });
        connect(mapDialog_.get(), &MapDialog::ApplyRequested, this, [this] {
            RunWhenIdle([this] {
                RunHandler([this] { StartBattleFromMap(game_, MapOrigin{}); });
                SyncMapMark();
            });
        });
        connect(mapDialog_.get(), &MapDialog::HelpRequested, this,
                [this] { OpenDialogHelp(QStringLiteral("p25")); });
    }
    setEnabled(false);
    logDock_.SetEnabled(false);
    mapDialog_->winId();
    if (QWindow* handle = mapDialog_->windowHandle()) handle->setTransientParent(windowHandle());
    mapDialog_->Open();
}

}  // namespace marevold::ui
