/*
 * Builds and runs the main window. For each side a group of seven widgets is placed from one fixed
 * table; the tool bar and the status line sit above and below them. The constructor loads the
 * settings and starts a game. The first paint of the player's field then queues CompleteStartUp
 * for the sound and the default map. Game handlers run through RunHandler, which counts how deeply
 * they nest. Actions and closes requested meanwhile wait and are run from a zero timer once the
 * count is back to zero. The placement is read from the ini file on show and written on hide, and
 * the log dock follows moves and height changes.
 */
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QProxyStyle>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include "battle/field_input.h"
#include "battle/player_placement.h"
#include "battle/player_shot.h"
#include "core/field_info.h"
#include "core/field_view.h"
#include "core/new_game.h"
#include "maps/map_commands.h"
#include "players/users_file.h"
#include "settings/settings_file.h"
#include "sound/sound.h"
#include "ui/about_dialog.h"
#include "ui/client_area.h"
#include "ui/colour_dialog.h"
#include "ui/help_viewer.h"
#include "ui/info_dialog.h"
#include "ui/info_panel.h"
#include "ui/keyboard_play.h"
#include "ui/label_strip.h"
#include "ui/legend_dialog.h"
#include "ui/log_window.h"
#include "ui/mine_probability_dialog.h"
#include "ui/project_dialog.h"
#include "ui/square_grid.h"
#include "ui/start_up_marks.h"
#include "ui/toolbar_icons.h"
#include "ui/tray_hiding.h"
#include "ui/user_confirm_dialog.h"
#include "ui/users_window.h"
#include "ui/window_commands.h"

namespace marevold::ui {
namespace {

// The tool bar's buttons close together, a pixel in from its edges: the game's buttons sit in
// one tight row. Only the bar's own metrics change; its buttons keep the window's style.
class ToolBarStyle : public QProxyStyle {
  public:
    // The style is parented to the tool bar, so Qt deletes it together with the bar.
    explicit ToolBarStyle(QObject* owner) { setParent(owner); }
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        // No space between buttons, no frame, one pixel of margin; every other metric comes from
        // the base style.
        switch (metric) {
            case PM_ToolBarItemSpacing:
                return 0;
            case PM_ToolBarItemMargin:
                return 1;
            case PM_ToolBarFrameWidth:
                return 0;
            default:
                return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

const QString kMainSection = QStringLiteral("MainForm");

struct Place {
    int Left;
    int Top;
    int Width;
    int Height;
};

// The player's group in the normal arrangement; the computer's group stands 276 pixels to the
// right, and swapping the fields exchanges the two.
enum GroupElement { kMarker, kTitle, kBlock, kColumns, kRows, kFieldElement, kInfo, kElementCount };
// The order must match GroupElement and the widget array built in ApplyLayout. For example, the
// player's field stands at (28,72) and, unswapped, the computer's at (304,72).
constexpr std::array<Place, kElementCount> kGroupPlaces = {{
    {4, 32, 22, 13},     // turn marker ">>"
    {28, 32, 243, 13},   // title
    {4, 48, 22, 22},     // block-number indicator
    {28, 48, 243, 22},   // column letters
    {4, 72, 22, 244},    // row numbers
    {28, 72, 243, 244},  // the field
    {4, 318, 265, 65},   // information box
}};
constexpr int kGroupShift = 276;

constexpr std::array<const char*, 2> kTitles = {"ПОЛЕ БИТВЫ ИГРОКА.", "ПОЛЕ БИТВЫ КОМПЬЮТЕРА."};

size_t Index(Side side) {
    return static_cast<size_t>(SideIndex(side));
}

QLabel* MakeLabel(const QString& text, QWidget* parent, bool bold) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    return label;
}

}  // namespace

// The order of steps matters. BuildMenus needs toolBar_ from BuildClientArea, and ConnectFields
// needs the fields. The fixed-size constraint makes the window follow the client area's size.
MainWindow::MainWindow(const StartOptions& options, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      frontend_(*this),
      game_(frontend_, options.DataDir, options.Seed),
      ini_(QString::fromStdString((options.DataDir / kWindowSettingsFile).string()),
           [this](const QString& text) { ShowErrorBox(text); }),
      soundPlugin_(options.SoundPlugin) {
    setWindowTitle(QStringLiteral("Marevold PRO 2.0 for Windows"));
    MarkStartUp("members");
    setWindowIcon(ProgramIcon());
    BuildClientArea();
    MarkStartUp("client area");
    BuildMenus();
    MarkStartUp("menus");
    tray_ = new TrayHiding(*this, logDock_);
    ConnectFields();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The application-wide filter sees every paint and key press; eventFilter uses it for the
    // start-up trigger and the keyboard.
    qApp->installEventFilter(this);
    MarkStartUp("widgets");

    LoadGameSettings(game_);
    MarkStartUp("settings");
    RunHandler([this] { InitNewGame(game_, true); });
    MarkStartUp("new game");
    // The colour scheme is applied only after the settings are loaded, because it comes from them.
    images_.ApplyStartUpScheme(game_.Settings.Colours);
    ApplyViewSwitches();
    SyncSetupMenu();
    ApplyHints();
    MarkStartUp("window");
}

// What the first frame does not show waits for it: the sound output, the melody and the
// greeting, and the default map, whose fleet then stands in view, as at every new game.
void MainWindow::CompleteStartUp() {
    // Runs once, whether it is reached first from the paint trigger or from NewGame.
    if (startUpComplete_) return;
    startUpComplete_ = true;
    StartSound();
    ApplySoundSwitches();
    MarkStartUp("sound");
    frontend_.ResetSoundEffects();
    frontend_.PlayWave(Wave::Greeting);
    // The map loads after the greeting starts, so the computer's placement pause is not spent in
    // silence.
    RunHandler([this] { LoadDefaultMap(game_); });
    SyncMapMark();
    MarkStartUp("default map");
}

MainWindow::~MainWindow() {
    // The filter is removed only while the application object still exists.
    if (qApp != nullptr) qApp->removeEventFilter(this);
}

void MainWindow::CreateSecondaryWindows() {
    secondaryWindows_ = true;
    // The log file lies in the game's data directory; the window is owned by the dock from here
    // on.
    auto logWindow = std::make_unique<LogWindow>(game_.DataFile("mrvd.log"));
    logWindow->setWindowIcon(ProgramIcon());
    connect(logWindow.get(), &LogWindow::ClosedByPlayer, this, [this] {
        // A close that happens while the main window is closing leaves the dock's shown state as
        // it was, so the stored "Visible" reflects the player's choice.
        if (!closing_) logDock_.ClosedByPlayer();
    });
    // Every move goes to Snap, including the dock's own; Snap filters those out itself.
    connect(logWindow.get(), &LogWindow::Moved, this, [this] { logDock_.Snap(); });
    connect(logWindow.get(), &LogWindow::HelpRequested, this,
            [this] { OpenDialogHelp(QStringLiteral("p17")); });
    connect(logWindow.get(), &LogWindow::SpaceTyped, this, [this] {
        raise();
        activateWindow();
    });
    logDock_.Attach(std::move(logWindow));
    MarkStartUp("log window");
    // The users file is read now; its window is made when it first opens.
    ReportErrors([this] { LoadUsers(game_); });
    // Set last: until then OpenHelpFile returns without opening anything.
    helpViewer_ = [this](const QString& file, const QString& topic) { ShowHelp(file, topic); };
}

// The other windows are made when they first open: a window of its own rather than a child, as
// a child would go grey with the main window that it disables while it is open.
ProjectDialog* MainWindow::ProjectWindow() {
    // Returns null before CreateSecondaryWindows; after that, the one dialog already made.
    if (projectDialog_ || !secondaryWindows_) return projectDialog_.get();
    // No parent: a top-level window, so disabling the main window does not disable it.
    projectDialog_ = std::make_unique<ProjectDialog>(game_, images_, ini_, nullptr);
    connect(projectDialog_.get(), &ProjectDialog::Closed, this, [this] {
        // The keys go back to the battlefields, even where no window manager hands them on,
        // unless the help it opened is still being read.
        SecondaryClosed();
        RunHandler([this] { ProjectDialogClosed(game_); });
    });
    connect(projectDialog_.get(), &ProjectDialog::HelpRequested, this,
            [this] { OpenDialogHelp(QStringLiteral("p24")); });
    return projectDialog_.get();
}

QAction& MainWindow::Action(Command command) {
    return commands_->Action(command);
}

QMenu& MainWindow::SoundMenu() {
    return commands_->SoundMenu();
}

SquareGrid& MainWindow::Field(Side side) {
    return *fields_[Index(side)];
}

LabelStripView& MainWindow::Strip(Side side, LabelStrip strip) {
    // Any strip other than Column gives the row strip.
    return strip == LabelStrip::Column ? *columnStrips_[Index(side)] : *rowStrips_[Index(side)];
}

QLabel& MainWindow::BlockIndicator(Side side) {
    return *blockIndicators_[Index(side)];
}
QLabel& MainWindow::TurnMarker(Side side) {
    return *turnMarkers_[Index(side)];
}
QLabel& MainWindow::Title(Side side) {
    return *titles_[Index(side)];
}
InfoPanel& MainWindow::InfoBox(Side side) {
    return *infoBoxes_[Index(side)];
}

void MainWindow::BuildClientArea() {
    client_ = new ClientArea(this);
    setCentralWidget(client_);

    toolBar_ = new QToolBar(client_);
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setIconSize(QSize(16, 16));
    toolBar_->setContentsMargins(0, 0, 0, 0);
    toolBar_->setStyle(new ToolBarStyle(toolBar_));
    // Every element is registered with the client area, which reports when the pointer leaves them
    // for the background.
    client_->Watch(*toolBar_);

    statusLine_ = new MessageLine(client_);
    client_->Watch(*statusLine_);

    for (Side side : {Side::Player, Side::Computer}) {
        const size_t i = Index(side);
        turnMarkers_[i] = MakeLabel(QStringLiteral(">>"), client_, true);
        QPalette red = turnMarkers_[i]->palette();
        red.setColor(QPalette::WindowText, QColor(255, 0, 0));
        turnMarkers_[i]->setPalette(red);

        titles_[i] = MakeLabel(QString::fromUtf8(kTitles[i]), client_, true);
        titles_[i]->setAlignment(Qt::AlignCenter);
        titles_[i]->setAutoFillBackground(true);
        QPalette aqua = titles_[i]->palette();
        aqua.setColor(QPalette::Window, QColor(0, 255, 255));
        aqua.setColor(QPalette::WindowText, QColor(0, 0, 0));
        titles_[i]->setPalette(aqua);

        blockIndicators_[i] = MakeLabel(QStringLiteral("??"), client_, true);
        QFont larger = blockIndicators_[i]->font();
        larger.setPointSize(9);
        blockIndicators_[i]->setFont(larger);
        blockIndicators_[i]->setAlignment(Qt::AlignCenter);
        blockIndicators_[i]->setToolTip(QStringLiteral("№ квадрата"));

        columnStrips_[i] = new LabelStripView(LabelStrip::Column, client_);
        rowStrips_[i] = new LabelStripView(LabelStrip::Row, client_);
        fields_[i] = new SquareGrid(images_, kFieldSize, kFieldSize, client_);
        infoBoxes_[i] = side == Side::Player
                            ? new InfoPanel(QStringLiteral(" Компьютер "),
                                            QStringLiteral("Информация о компьютере"), client_)
                            : new InfoPanel(QStringLiteral(" Игрок "),
                                            QStringLiteral("Информация об игроке"), client_);
        for (QWidget* element : std::initializer_list<QWidget*>{
                 turnMarkers_[i], titles_[i], blockIndicators_[i], columnStrips_[i], rowStrips_[i],
                 fields_[i], infoBoxes_[i]}) {
            client_->Watch(*element);
        }
    }
    // At start only the player's turn marker shows.
    turnMarkers_[Index(Side::Computer)]->hide();
    connect(client_, &ClientArea::PointerLeftBackground, this,
            [this] { RunHandler([this] { LeaveFields(game_); }); });
    ApplyLayout();
}

int MainWindow::ClientHeight() const {
    // Without the tool bar the client loses kToolBarHeight, and without the status line
    // kStatusLineRoom.
    return kClientHeight - (toolBarShown_ ? 0 : kToolBarHeight) -
           (statusLineShown_ ? 0 : kStatusLineRoom);
}

void MainWindow::ApplyLayout() {
    // With the tool bar hidden, every element moves up by its height.
    const int raise = toolBarShown_ ? 0 : kToolBarHeight;
    for (Side side : {Side::Player, Side::Computer}) {
        const size_t i = Index(side);
        // The player is on the left unless the fields are swapped, and the computer is on the left
        // only when they are.
        const bool onLeft = (side == Side::Player) != swapped_;
        const int shift = onLeft ? 0 : kGroupShift;
        const std::array<QWidget*, kElementCount> group = {
            turnMarkers_[i], titles_[i], blockIndicators_[i], columnStrips_[i],
            rowStrips_[i],   fields_[i], infoBoxes_[i]};
        for (size_t e = 0; e < group.size(); ++e) {
            const Place& place = kGroupPlaces[e];
            // Swapped with the tool bar shown, the player's field goes to (28+276, 72) = (304,72).
            group[e]->setGeometry(place.Left + shift, place.Top - raise, place.Width, place.Height);
        }
    }
    toolBar_->setGeometry(0, 0, kClientWidth, kToolBarHeight);
    toolBar_->setVisible(toolBarShown_);
    const int height = ClientHeight();
    // The status line takes the bottom strip of whatever height is current.
    statusLine_->setGeometry(0, height - kStatusLineHeight, kClientWidth, kStatusLineHeight);
    statusLine_->setVisible(statusLineShown_);
    // The window follows this size through the layout's fixed-size constraint.
    client_->setFixedSize(kClientWidth, height);
}

void MainWindow::ConnectFields() {
    // KeyboardPlay reads the game phase through the callback at each key, not once here.
    keyboardPlay_ = std::make_unique<KeyboardPlay>(*fields_[Index(Side::Player)],
                                                   *fields_[Index(Side::Computer)],
                                                   [this] { return game_.State.GamePhase; });
    for (Side side : {Side::Player, Side::Computer}) {
        SquareGrid* grid = fields_[Index(side)];
        connect(grid, &SquareGrid::PointerMoved, this,
                [this, side](PointedSquare square, Qt::KeyboardModifiers keys) {
                    // Only Shift and Control reach the game; other modifiers are dropped.
                    const Modifiers modifiers{(keys & Qt::ShiftModifier) != 0,
                                              (keys & Qt::ControlModifier) != 0};
                    // Capturing by reference is enough because RunHandler runs the lambda before
                    // returning.
                    RunHandler([&] { PointAt(game_, side, square, modifiers); });
                });
        connect(grid, &SquareGrid::ButtonReleased, this,
                [this, side](PointedSquare square, Qt::MouseButton qtButton,
                             Qt::KeyboardModifiers keys) {
                    // Any button other than left and right counts as the middle one.
                    const MouseButton button = qtButton == Qt::LeftButton    ? MouseButton::Left
                                               : qtButton == Qt::RightButton ? MouseButton::Right
                                                                             : MouseButton::Middle;
                    const Modifiers modifiers{(keys & Qt::ShiftModifier) != 0,
                                              (keys & Qt::ControlModifier) != 0};
                    // The pointer already stands there: its own moves brought it.
                    RunHandler([&] { ReleaseAt(game_, side, square, button, modifiers); });
                });
    }
}

void MainWindow::ReportErrors(const std::function<void()>& command) {
    // Every exception ends in an error box, so none escapes into Qt's event loop.
    try {
        command();
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("Непредвиденная ошибка."));
    }
}

void MainWindow::RunHandler(const std::function<void()>& handler) {
    // busy_ counts nested handlers. ReportErrors catches everything, so the decrement always runs,
    // and only the outermost handler calls AfterBusy.
    ++busy_;
    ReportErrors(handler);
    --busy_;
    if (busy_ == 0) AfterBusy();
}

void MainWindow::RunWhenIdle(std::function<void()> action) {
    // Runs at once when idle; otherwise it waits in deferred_ for AfterBusy.
    if (!Busy()) {
        action();
        return;
    }
    deferred_.push_back(std::move(action));
}

void MainWindow::AfterBusy() {
    // Nothing to do unless actions are queued or a close is pending.
    if (deferred_.empty() && !closePending_) return;
    // Outside the handler's own stack: the click has been fully resolved by then.
    QTimer::singleShot(0, this, [this] {
        // If another handler is running when the timer fires, it waits; that handler's own
        // AfterBusy schedules the next round.
        if (Busy()) return;
        std::vector<std::function<void()>> pending;
        // The queue is swapped out first. Actions queued while these run wait for a later round
        // instead of growing the list being walked.
        pending.swap(deferred_);
        for (auto& action : pending) action();
        // The delayed close comes after the deferred actions, and only if none of them left a
        // handler running.
        if (closePending_ && !Busy()) {
            closePending_ = false;
            close();
        }
    });
}

void MainWindow::BeginWait() {
    // Waits may nest; a field takes the mouse only when the count is back to zero and the game
    // allows it.
    ++waiting_;
    UpdateFieldEnabling(Side::Player);
    UpdateFieldEnabling(Side::Computer);
}

void MainWindow::EndWait() {
    --waiting_;
    UpdateFieldEnabling(Side::Player);
    UpdateFieldEnabling(Side::Computer);
}

void MainWindow::UpdateFieldEnabling(Side side) {
    Field(side).setEnabled(FieldAcceptsMouse(game_, side) && waiting_ == 0);
}

void MainWindow::ShowStatusText(const QString& text) {
    statusLine_->ShowMessage(text);
}

// The game has decided whether a side's field takes the mouse; the window follows it.
void MainWindow::SetFieldAccepts(Side side) {
    UpdateFieldEnabling(side);
}

void MainWindow::ShowTurnMarker() {
    const Side side = TurnMarkerSide(game_);
    TurnMarker(side).show();
    TurnMarker(Opponent(side)).hide();
}

void MainWindow::SetInfoLabels(const InfoLabels& labels) {
    for (size_t n = 0; n < 6; ++n) {
        // Entries 0–2 go to the player's box and 3–5 to the computer's; for example, n = 4 is the
        // computer's label 1.
        InfoLabel& label = InfoBox(n < 3 ? Side::Player : Side::Computer).Label(int(n % 3));
        label.setText(QString::fromStdString(labels.Captions[n]));
        // Resized so the label fits its new caption.
        label.adjustSize();
        label.SetHint(HintText(labels.Hints[n]));
    }
}

void MainWindow::ApplyHints() {
    const bool shown = game_.Settings.HintsOption != 0;
    for (InfoPanel* box : infoBoxes_) box->SetHintsShown(shown);
}

void MainWindow::OpenProjectDialog() {
    ProjectDialog* dialog = ProjectWindow();
    if (dialog == nullptr) return;
    // The main window and the log window are disabled; the dialog, a top-level window, stays
    // usable.
    setEnabled(false);
    logDock_.SetEnabled(false);
    // It still stands over the main window.
    dialog->winId();
    if (QWindow* handle = dialog->windowHandle()) handle->setTransientParent(windowHandle());
    dialog->Open();
}

void MainWindow::RequestNewGame() {
    // Always queued. When nothing is busy, AfterBusy starts it from a zero timer; otherwise the
    // running handler's end does.
    deferred_.push_back([this] { NewGame(); });
    if (!Busy()) AfterBusy();
}

void MainWindow::ShowInfoBox(const QString& text) {
    // Made on first use. It is given the log window each time, because that window may be created
    // only later.
    if (!infoDialog_) infoDialog_ = std::make_unique<InfoDialog>(ini_);
    infoDialog_->SetMainWindows(this, logDock_.Window());
    infoDialog_->ShowInfo(text);
}

void MainWindow::ShowErrorBox(const QString& text) {
    // Over a disabled main window (a dialog is open) the box stands alone, or it would be
    // disabled with it and could never be closed.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Marevold PRO"), text, QMessageBox::Ok,
                    isVisible() && isEnabled() ? this : nullptr);
    box.exec();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Spontaneous shows from the window system, such as restoring from minimised, do not reread
    // the placement.
    if (event->spontaneous()) return;
    PlaceOnShow();
    mainShown_ = true;
}

void MainWindow::PlaceOnShow() {
    ini_.ReadPlacement(kMainSection, *this);
    // Any non-zero "FieldsArrangement" means the fields are swapped.
    swapped_ = ini_.ReadInteger(kMainSection, QStringLiteral("FieldsArrangement"), 0) != 0;
    ApplyLayout();
    // A new game shows both fields afresh.
    RunHandler([this] {
        RedrawField(game_, Side::Player, true);
        RedrawField(game_, Side::Computer, true);
        RefreshFieldInfo(game_);
    });
    // Restored after the main window is placed, because the dock docks against its frame and
    // centres on its screen.
    logDock_.Restore(ini_, game_.Settings.LogOption != 0);
}

void MainWindow::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    // Only hides made by the program store the placement; spontaneous ones from the window system
    // do not.
    if (!event->spontaneous()) StorePlacement();
}

void MainWindow::StorePlacement() {
    // The first write that fails ends the step with its one message, not one per key.
    if (!ini_.WritePlacement(kMainSection, *this)) return;
    // The dock's write result is not checked further.
    logDock_.Store(ini_);
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // mainShown_ is still false while PlaceOnShow moves the window, so that move is not passed on
    // to the log window.
    if (mainShown_) logDock_.Follow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (Busy()) {
        // Never in the middle of a turn: the window closes once the click is resolved.
        closePending_ = true;
        // Ignored now; AfterBusy calls close() again once the handler is done.
        event->ignore();
        return;
    }
    // Set before the log window is hidden, so its close signal does not clear the dock's shown
    // state.
    closing_ = true;
    mainShown_ = false;
    event->accept();
    QMainWindow::closeEvent(event);
    tray_->RemoveIcon();
    if (projectDialog_) projectDialog_->hide();
    if (logDock_.Window() != nullptr) logDock_.Window()->hide();
    // The event loop ends here, without waiting for the other top-level windows.
    QCoreApplication::quit();
}

void MainWindow::ToggleToolBar() {
    // The height before the toggle is taken now; the dock uses the difference to keep a log window
    // docked below in place.
    const int before = ClientHeight();
    toolBarShown_ = !toolBarShown_;
    Action(Command::ToolBar).setChecked(toolBarShown_);
    ini_.WriteYesNo(kMainSection, QStringLiteral("ToolBarVisible"), toolBarShown_);
    ApplyLayout();
    logDock_.MainHeightChanged(before, ClientHeight(), mainShown_);
}

void MainWindow::ToggleStatusLine() {
    const int before = ClientHeight();
    statusLineShown_ = !statusLineShown_;
    Action(Command::StatusBar).setChecked(statusLineShown_);
    ini_.WriteYesNo(kMainSection, QStringLiteral("StatusBarVisible"), statusLineShown_);
    ApplyLayout();
    logDock_.MainHeightChanged(before, ClientHeight(), mainShown_);
}

void MainWindow::SwapFields() {
    swapped_ = !swapped_;
    ini_.WriteInteger(kMainSection, QStringLiteral("FieldsArrangement"), swapped_ ? 1 : 0);
    ApplyLayout();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The first paint of the player's field queues CompleteStartUp once, through a zero timer, so
    // sound and map wait until that frame is drawn.
    if (event->type() == QEvent::Paint && !startUpComplete_ && !startUpQueued_ &&
        watched == fields_[Index(Side::Player)]) {
        // Right after the frame this paint belongs to.
        startUpQueued_ = true;
        QTimer::singleShot(0, this, &MainWindow::CompleteStartUp);
    }
    // Only key presses on widgets go further; everything else passes on unchanged.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return QMainWindow::eventFilter(watched, event);
    }
    // A key travels up from the focused control; it is looked at once, where it starts.
    const QWidget* widget = static_cast<QWidget*>(watched);
    // A key travels up to the parents, so the filter sees it many times. It is handled only at the
    // focused object, inside this window, while nothing has disabled it.
    if (watched != QGuiApplication::focusObject() || widget->window() != this || !isEnabled()) {
        return QMainWindow::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // KeyboardPlay gets the key first; if it uses the key, nothing else sees it.
    if (keyboardPlay_ && keyboardPlay_->HandleKey(*key)) return true;
    // Ctrl and Alt combinations are left for the menus and shortcuts.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        return QMainWindow::eventFilter(watched, event);
    }
    if (key->key() == Qt::Key_Space) {
        if (logDock_.Shown()) logDock_.Window()->raise();
        // Space is swallowed even when no log window is shown.
        return true;
    }
    const QString text = key->text();
    // A single ASCII letter or digit is also passed to RevealKeyTyped, and the key still goes on
    // to its widget.
    if (text.size() == 1 && text[0].unicode() < 128 && text[0].isLetterOrNumber()) {
        RevealKeyTyped(text[0]);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::HideToTray() {
    tray_->Hide();
}

void MainWindow::RestoreFromTray() {
    tray_->Restore();
}

void MainWindow::AppendLogEntry(std::string_view line) {
    logDock_.Append(line);
}

void MainWindow::ClearLogText() {
    logDock_.Clear();
}

void MainWindow::ToggleLogWindow() {
    // With the log option off, the command does nothing.
    if (game_.Settings.LogOption == 0) return;
    if (logDock_.Shown()) {
        logDock_.Hide();
    } else {
        logDock_.Show();
    }
}

}  // namespace marevold::ui
