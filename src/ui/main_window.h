// The main window "Marevold PRO 2.0 for Windows": both battlefields with their labels, the
// information boxes, the toolbar, the status line and the menu, at the coordinates of the
// classic layout. It owns the game and hands every click to the rules.
#pragma once

#include <QMainWindow>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/game.h"
#include "savegame/saved_game.h"
#include "ui/commands.h"
#include "ui/log_dock.h"
#include "ui/map_dialog.h"
#include "ui/message_line.h"
#include "ui/qt_frontend.h"
#include "ui/square_images.h"
#include "ui/window_settings.h"

class QAction;
class QLabel;
class QMenu;
class QToolBar;

namespace marevold::ui {

class AboutDialog;
class ClientArea;
class ColourDialog;
class HelpViewer;
class InfoDialog;
class InfoPanel;
class KeyboardPlay;
class LegendDialog;
class LabelStripView;
class LogWindow;
class MineProbabilityDialog;
class ProjectDialog;
class SquareGrid;
class TrayHiding;
class UserConfirmDialog;
class UsersWindow;
class WindowCommands;

}  // namespace marevold::ui

namespace marevold::sound {
class Sound;
class SoundDevice;
}  // namespace marevold::sound

namespace marevold::ui {

struct StartOptions {
    std::filesystem::path DataDir;
    std::optional<std::uint32_t> Seed;
    // The sound plugin; empty: the one beside the program or in its installation.
    std::filesystem::path SoundPlugin;
};

inline constexpr int kClientWidth = 552;
inline constexpr int kClientHeight = 404;
inline constexpr int kToolBarHeight = 30;
inline constexpr int kStatusLineHeight = 19;
inline constexpr int kStatusLineRoom = 20;  // the window grows by this when the line shows

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // Builds the window and runs the first new-game initialisation.
    explicit MainWindow(const StartOptions& options, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The game-log window, made after the main window, and the users file read; from then on
    // the other secondary windows are made when they first open.
    void CreateSecondaryWindows();
    // The rest of the start, run once the window's first frame is painted (or now, when it is
    // not run yet): the sound starts and the default map is loaded.
    void CompleteStartUp();

    marevold::Game& CurrentGame() { return game_; }
    SquareImages& Images() { return images_; }
    WindowSettings& IniFile() { return ini_; }

    SquareGrid& Field(Side side);
    LabelStripView& Strip(Side side, LabelStrip strip);
    QLabel& BlockIndicator(Side side);
    QLabel& TurnMarker(Side side);
    QLabel& Title(Side side);
    // The box under a side's field (" Компьютер " under the player's).
    InfoPanel& InfoBox(Side side);
    QLabel& StatusLine() { return *statusLine_; }
    ClientArea& Client() { return *client_; }
    QToolBar& Tools() { return *toolBar_; }
    LogWindow* GameLogWindow() { return logDock_.Window(); }
    // The secondary windows, each made when first asked for; none before
    // CreateSecondaryWindows.
    ProjectDialog* ProjectWindow();
    // The small dialogs (main_window_dialogs.cpp).
    ColourDialog* ColourWindow();
    LegendDialog* LegendWindow();
    AboutDialog* AboutWindow();
    HelpViewer* HelpWindow();
    InfoDialog* InfoWindow() { return infoDialog_.get(); }
    // The colours "&Сохранить настройки" writes: the colour dialog's chosen ones, which equal
    // the applied ones whenever the dialog is closed.
    const ColourScheme& ChosenColours() const;
    MineProbabilityDialog* MineProbabilityWindow() { return mineDialog_.get(); }
    // The users windows (main_window_users.cpp).
    UsersWindow* UsersWin();
    UserConfirmDialog* UserConfirmWin();
    MapDialog* MapWindow() { return mapDialog_.get(); }
    // Where the map commands ask for a file (a file dialog; tests answer it themselves).
    void SetMapFileChooser(MapFileChooser chooser) { mapFileChooser_ = std::move(chooser); }
    QAction& Action(Command command);

    bool FieldsSwapped() const { return swapped_; }
    bool ToolBarShown() const { return toolBarShown_; }
    bool StatusLineShown() const { return statusLineShown_; }
    bool LogWindowShown() const { return logDock_.Shown(); }
    bool LogDocked() const { return logDock_.Docked(); }
    // A click is being resolved: commands that would change the game wait for its end.
    bool Busy() const { return busy_ > 0; }
    bool Waiting() const { return waiting_ > 0; }

    // Requests of the rules (through the frontend).
    void ShowStatusText(const QString& text);
    void SetFieldAccepts(Side side);
    void ShowTurnMarker();
    void SetInfoLabels(const InfoLabels& labels);
    void OpenProjectDialog();
    void RequestNewGame();
    void AppendLogEntry(std::string_view line);
    void ClearLogText();
    void ShowInfoBox(const QString& text);
    void ShowErrorBox(const QString& text);
    void BeginWait();
    void EndWait();
    void OpenUserConfirm(const ConfirmRequest& request);
    void HideUserConfirm();
    void RefreshUsers();
    void ShowCaption(const QString& text);
    // Sound effects (main_window_sound.cpp).
    void PlaySoundWave(int n);
    void ResetSoundWaves();
    sound::Sound& GameSound() { return *sound_; }
    QMenu& SoundMenu();

    // Commands.
    void NewGame();
    void SaveGame();
    void SaveGameAs();
    void LoadGame();
    void LoadGameAs();
    // Where the saved-game commands get their file instead of the file dialog (the tests);
    // the argument tells saving from loading.
    void SetSavedGameChooser(
        std::function<std::optional<std::filesystem::path>(bool saving)> chooser) {
        savedGameChooser_ = std::move(chooser);
    }
    void ToggleToolBar();
    void ToggleStatusLine();
    void SwapFields();
    void ToggleLogWindow();
    void HideToTray();
    void RestoreFromTray();
    void ToggleHints();
    void ToggleDots();
    void ToggleSeparation();
    void ToggleLogOption();
    void ChooseDirection(int direction);
    void ChooseLevel(int level);
    void ChoosePause(int item);
    void OpenMineProbabilityDialog();
    void SaveSettings();
    void Help();
    void Rules();
    void OpenColours();
    void OpenLegend();
    void OpenAbout();
    void OpenUsers();
    void ToggleMusic();
    void ToggleEffects();
    // Runs the command's handler of the command table.
    void RunCommand(Command command);
    // The commands of the "К&арта" submenu (main_window_maps.cpp).
    void RunMapCommand(Command command);
    void OpenMapDialog();
    // The check mark of "&Использовать по умолчанию" follows the game.
    void SyncMapMark();
    // The typed code of the hidden reveal mode receives letters and digits from here.
    void RevealKeyTyped(QChar key);
    // Where the help commands hand the help file they found ("mrvd_help.hlp" with a topic, or
    // the plain "mrvd_help.rtf" with none); unset, they do nothing.
    void SetHelpViewer(std::function<void(const QString& file, const QString& topic)> viewer) {
        helpViewer_ = std::move(viewer);
    }

    // Runs a handler of the rules as one unit: commands that would change the game are held
    // back until it has returned, and an unexpected error is shown instead of lost.
    void RunHandler(const std::function<void()>& handler);
    // Runs a command; an unexpected error ends it with the general error message and the
    // program goes on.
    void ReportErrors(const std::function<void()>& command);
    // Runs now when no click is being resolved, else right after it.
    void RunWhenIdle(std::function<void()> action);

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildClientArea();
    void BuildMenus();
    void ConnectFields();
    void ApplyLayout();
    void ApplyViewSwitches();
    // The sound output and the waves, once per run; the "&Звук" menu follows the output.
    void StartSound();
    // The marks of "&Звук" reach the sound, and the melody starts when it should.
    void ApplySoundSwitches();
    void SyncSetupMenu();
    void ApplyHints();
    void PlaceOnShow();
    void StorePlacement();
    void AfterBusy();
    void OpenHelpFile(const QString& name, const QString& topic);
    void RunSavedGameCommand(const std::function<void()>& command);
    std::optional<std::filesystem::path> ChooseSavedGame(bool saving);
    void AfterLoad();
    void OpenDialogHelp(const QString& topic);
    void ShowHelp(const QString& file, const QString& topic);
    // A secondary window opens over the main window and the game log, which wait disabled
    // until the last one open has closed.
    void OpenSecondary(QWidget& window);
    void SecondaryClosed();
    void RepaintPictures();
    void UpdateFieldEnabling(Side side);
    int ClientHeight() const;

    QtFrontend frontend_;
    marevold::Game game_;
    SquareImages images_;
    WindowSettings ini_;

    ClientArea* client_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    MessageLine* statusLine_ = nullptr;
    std::array<SquareGrid*, 2> fields_{};
    std::array<LabelStripView*, 2> columnStrips_{};
    std::array<LabelStripView*, 2> rowStrips_{};
    std::array<QLabel*, 2> blockIndicators_{};
    std::array<QLabel*, 2> turnMarkers_{};
    std::array<QLabel*, 2> titles_{};
    std::array<InfoPanel*, 2> infoBoxes_{};
    WindowCommands* commands_ = nullptr;
    std::unique_ptr<ProjectDialog> projectDialog_;
    std::unique_ptr<ColourDialog> colourDialog_;
    std::unique_ptr<LegendDialog> legendDialog_;
    std::unique_ptr<AboutDialog> aboutDialog_;
    std::unique_ptr<HelpViewer> helpWindow_;
    std::unique_ptr<InfoDialog> infoDialog_;
    std::unique_ptr<MineProbabilityDialog> mineDialog_;
    std::unique_ptr<UsersWindow> usersWindow_;
    std::unique_ptr<UserConfirmDialog> confirmDialog_;
    std::unique_ptr<MapDialog> mapDialog_;
    MapFileChooser mapFileChooser_ = ChooseMapFileInDialog;
    std::unique_ptr<KeyboardPlay> keyboardPlay_;
    LogDock logDock_{*this};
    TrayHiding* tray_ = nullptr;
    std::filesystem::path soundPlugin_;
    std::unique_ptr<sound::SoundDevice> soundDevice_;
    std::unique_ptr<sound::Sound> sound_;

    bool swapped_ = false;
    bool toolBarShown_ = true;
    bool statusLineShown_ = true;
    bool mainShown_ = false;
    bool closing_ = false;
    bool secondaryWindows_ = false;
    bool startUpQueued_ = false;
    bool startUpComplete_ = false;
    int busy_ = 0;
    int waiting_ = 0;
    bool closePending_ = false;
    std::vector<std::function<void()>> deferred_;
    std::function<void(const QString&, const QString&)> helpViewer_;
    SavedGameNames savedGameNames_;
    std::function<std::optional<std::filesystem::path>(bool)> savedGameChooser_;
};

}  // namespace marevold::ui
