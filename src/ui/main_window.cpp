#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QSystemTrayIcon>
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
#include "ui/toolbar_icons.h"
#include "ui/user_confirm_dialog.h"
#include "ui/users_window.h"

namespace marevold::ui {
namespace {

const QString kMainSection = QStringLiteral("MainForm");
const QString kLogSection = QStringLiteral("LogForm");

struct Place {
    int Left;
    int Top;
    int Width;
    int Height;
};

// The player's group in the normal arrangement; the computer's group stands 276 pixels to the
// right, and swapping the fields exchanges the two.
enum GroupElement { kMarker, kTitle, kBlock, kColumns, kRows, kFieldElement, kInfo, kElementCount };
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

MainWindow::MainWindow(const StartOptions& options, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      frontend_(*this),
      game_(frontend_, options.DataDir, options.Seed),
      ini_(QString::fromStdString((options.DataDir / kWindowSettingsFile).string()),
           [this](const QString& text) { ShowErrorBox(text); }) {
    setWindowTitle(QStringLiteral("Marevold PRO 2.0 for Windows"));
    setWindowIcon(ProgramIcon());
    BuildClientArea();
    BuildMenus();
    ConnectFields();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    qApp->installEventFilter(this);

    LoadGameSettings(game_);
    StartSound();
    RunHandler([this] {
        InitNewGame(game_, true);
        LoadDefaultMap(game_);
    });
    images_.ApplyStartUpScheme(game_.Settings.Colours);
    ApplyViewSwitches();
    SyncSetupMenu();
    ApplyHints();
    // The program greets the player once it stands.
    frontend_.ResetSoundEffects();
    frontend_.PlayWave(0);
}

MainWindow::~MainWindow() {
    if (qApp != nullptr) qApp->removeEventFilter(this);
}

void MainWindow::CreateSecondaryWindows() {
    // A window of its own rather than a child: a child would go grey with the main window that
    // it disables while it is open.
    projectDialog_ = std::make_unique<ProjectDialog>(game_, images_, ini_, nullptr);
    connect(projectDialog_.get(), &ProjectDialog::Closed, this, [this] {
        // The keys go back to the battlefields, even where no window manager hands them on,
        // unless the help it opened is still being read.
        SecondaryClosed();
        RunHandler([this] { ProjectDialogClosed(game_); });
    });
    connect(projectDialog_.get(), &ProjectDialog::HelpRequested, this,
            [this] { OpenDialogHelp(QStringLiteral("p24")); });
    logWindow_ = std::make_unique<LogWindow>(game_.DataFile("mrvd.log"));
    logWindow_->setWindowIcon(ProgramIcon());
    connect(logWindow_.get(), &LogWindow::ClosedByPlayer, this, [this] {
        if (!closing_) logWindowShown_ = false;
    });
    connect(logWindow_.get(), &LogWindow::Moved, this, [this] { SnapLogWindow(); });
    connect(logWindow_.get(), &LogWindow::HelpRequested, this,
            [this] { OpenDialogHelp(QStringLiteral("p17")); });
    connect(logWindow_.get(), &LogWindow::SpaceTyped, this, [this] {
        raise();
        activateWindow();
    });
    CreateSmallDialogs();
    CreateUsersWindows();
}

SquareGrid& MainWindow::Field(Side side) {
    return *fields_[Index(side)];
}

LabelStripView& MainWindow::Strip(Side side, LabelStrip strip) {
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
    toolBar_->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 1px; }"));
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
    turnMarkers_[Index(Side::Computer)]->hide();
    connect(client_, &ClientArea::PointerLeftBackground, this,
            [this] { RunHandler([this] { LeaveFields(game_); }); });
    ApplyLayout();
}

int MainWindow::ClientHeight() const {
    return kClientHeight - (toolBarShown_ ? 0 : kToolBarHeight) -
           (statusLineShown_ ? 0 : kStatusLineRoom);
}

void MainWindow::ApplyLayout() {
    const int raise = toolBarShown_ ? 0 : kToolBarHeight;
    for (Side side : {Side::Player, Side::Computer}) {
        const size_t i = Index(side);
        const bool onLeft = (side == Side::Player) != swapped_;
        const int shift = onLeft ? 0 : kGroupShift;
        const std::array<QWidget*, kElementCount> group = {
            turnMarkers_[i], titles_[i], blockIndicators_[i], columnStrips_[i],
            rowStrips_[i],   fields_[i], infoBoxes_[i]};
        for (size_t e = 0; e < group.size(); ++e) {
            const Place& place = kGroupPlaces[e];
            group[e]->setGeometry(place.Left + shift, place.Top - raise, place.Width, place.Height);
        }
    }
    toolBar_->setGeometry(0, 0, kClientWidth, kToolBarHeight);
    toolBar_->setVisible(toolBarShown_);
    const int height = ClientHeight();
    statusLine_->setGeometry(0, height - kStatusLineHeight, kClientWidth, kStatusLineHeight);
    statusLine_->setVisible(statusLineShown_);
    client_->setFixedSize(kClientWidth, height);
}

void MainWindow::ConnectFields() {
    keyboardPlay_ = std::make_unique<KeyboardPlay>(*fields_[Index(Side::Player)],
                                                   *fields_[Index(Side::Computer)],
                                                   [this] { return int(game_.State.GamePhase); });
    for (Side side : {Side::Player, Side::Computer}) {
        SquareGrid* grid = fields_[Index(side)];
        connect(grid, &SquareGrid::PointerMoved, this,
                [this, side](PointedSquare square, Qt::KeyboardModifiers keys) {
                    const Modifiers modifiers{(keys & Qt::ShiftModifier) != 0,
                                              (keys & Qt::ControlModifier) != 0};
                    RunHandler([&] { PointAt(game_, side, square, modifiers); });
                });
        connect(grid, &SquareGrid::ButtonReleased, this,
                [this, side](PointedSquare square, Qt::MouseButton qtButton,
                             Qt::KeyboardModifiers keys) {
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
    try {
        command();
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("Непредвиденная ошибка."));
    }
}

void MainWindow::RunHandler(const std::function<void()>& handler) {
    ++busy_;
    ReportErrors(handler);
    --busy_;
    if (busy_ == 0) AfterBusy();
}

void MainWindow::RunWhenIdle(std::function<void()> action) {
    if (!Busy()) {
        action();
        return;
    }
    deferred_.push_back(std::move(action));
}

void MainWindow::AfterBusy() {
    if (deferred_.empty() && !closePending_) return;
    // Outside the handler's own stack: the click has been fully resolved by then.
    QTimer::singleShot(0, this, [this] {
        if (Busy()) return;
        std::vector<std::function<void()>> pending;
        pending.swap(deferred_);
        for (auto& action : pending) action();
        if (closePending_ && !Busy()) {
            closePending_ = false;
            close();
        }
    });
}

void MainWindow::BeginWait() {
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
        InfoLabel& label = InfoBox(n < 3 ? Side::Player : Side::Computer).Label(int(n % 3));
        label.setText(QString::fromStdString(labels.Captions[n]));
        label.adjustSize();
        label.SetHint(HintText(labels.Hints[n]));
    }
}

void MainWindow::ApplyHints() {
    const bool shown = game_.Settings.HintsOption != 0;
    for (InfoPanel* box : infoBoxes_) box->SetHintsShown(shown);
}

void MainWindow::OpenProjectDialog() {
    if (!projectDialog_) return;
    setEnabled(false);
    if (logWindow_) logWindow_->setEnabled(false);
    // It still stands over the main window.
    projectDialog_->winId();
    if (QWindow* handle = projectDialog_->windowHandle())
        handle->setTransientParent(windowHandle());
    projectDialog_->Open();
}

void MainWindow::RequestNewGame() {
    deferred_.push_back([this] { NewGame(); });
    if (!Busy()) AfterBusy();
}

void MainWindow::ShowInfoBox(const QString& text) {
    if (!infoDialog_) infoDialog_ = std::make_unique<InfoDialog>(ini_);
    infoDialog_->SetMainWindows(this, logWindow_.get());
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
    if (event->spontaneous()) return;
    PlaceOnShow();
    mainShown_ = true;
}

void MainWindow::PlaceOnShow() {
    ini_.ReadPlacement(kMainSection, *this);
    swapped_ = ini_.ReadInteger(kMainSection, QStringLiteral("FieldsArrangement"), 0) != 0;
    ApplyLayout();
    // A new game shows both fields afresh.
    RunHandler([this] {
        RedrawField(game_, Side::Player, true);
        RedrawField(game_, Side::Computer, true);
        RefreshFieldInfo(game_);
    });
    if (!logWindow_) return;
    const QSize screen = ScreenSizeOf(*this);
    const int height = ini_.ReadInteger(kLogSection, QStringLiteral("Height"), 150);
    const int width =
        ini_.ReadInteger(kLogSection, QStringLiteral("Width"), frameGeometry().width());
    logWindow_->resize(width, height);
    const QSize frame = logWindow_->frameGeometry().size();
    const int left = ini_.ReadInteger(kLogSection, QStringLiteral("Left"),
                                      CentredPosition(screen.width(), frame.width()));
    const int top = ini_.ReadInteger(kLogSection, QStringLiteral("Top"),
                                     CentredPosition(screen.height(), frame.height()));
    movingLog_ = true;
    logWindow_->move(left, top);
    movingLog_ = false;
    SnapLogWindow();
    const bool visible = ini_.ReadYesNo(kLogSection, QStringLiteral("Visible"), false);
    if (visible && game_.Settings.LogOption != 0) ShowLogWindowNow();
}

void MainWindow::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    if (!event->spontaneous()) StorePlacement();
}

void MainWindow::StorePlacement() {
    // The first write that fails ends the step with its one message, not one per key.
    if (!ini_.WritePlacement(kMainSection, *this) || !logWindow_) return;
    if (!ini_.WritePlacement(kLogSection, *logWindow_)) return;
    if (!ini_.WriteInteger(kLogSection, QStringLiteral("Height"), logWindow_->height())) return;
    if (!ini_.WriteInteger(kLogSection, QStringLiteral("Width"), logWindow_->width())) return;
    ini_.WriteYesNo(kLogSection, QStringLiteral("Visible"), logWindowShown_);
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (mainShown_ && logDocked_) FollowMainWindow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (Busy()) {
        // Never in the middle of a turn: the window closes once the click is resolved.
        closePending_ = true;
        event->ignore();
        return;
    }
    closing_ = true;
    mainShown_ = false;
    event->accept();
    QMainWindow::closeEvent(event);
    if (tray_ != nullptr) tray_->hide();
    if (projectDialog_) projectDialog_->hide();
    if (logWindow_) logWindow_->hide();
    QCoreApplication::quit();
}

void MainWindow::ToggleToolBar() {
    const int before = ClientHeight();
    toolBarShown_ = !toolBarShown_;
    Action(Command::ToolBar).setChecked(toolBarShown_);
    ini_.WriteYesNo(kMainSection, QStringLiteral("ToolBarVisible"), toolBarShown_);
    ApplyLayout();
    // A log window docked below the main window stays against its new bottom edge.
    if (logDocked_ && logWindow_ && logOffsetTop_ < 0) logOffsetTop_ += before - ClientHeight();
    if (logDocked_ && mainShown_) FollowMainWindow();
}

void MainWindow::ToggleStatusLine() {
    const int before = ClientHeight();
    statusLineShown_ = !statusLineShown_;
    Action(Command::StatusBar).setChecked(statusLineShown_);
    ini_.WriteYesNo(kMainSection, QStringLiteral("StatusBarVisible"), statusLineShown_);
    ApplyLayout();
    if (logDocked_ && logWindow_ && logOffsetTop_ < 0) logOffsetTop_ += before - ClientHeight();
    if (logDocked_ && mainShown_) FollowMainWindow();
}

void MainWindow::SwapFields() {
    swapped_ = !swapped_;
    ini_.WriteInteger(kMainSection, QStringLiteral("FieldsArrangement"), swapped_ ? 1 : 0);
    ApplyLayout();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return QMainWindow::eventFilter(watched, event);
    }
    // A key travels up from the focused control; it is looked at once, where it starts.
    const QWidget* widget = static_cast<QWidget*>(watched);
    if (watched != QGuiApplication::focusObject() || widget->window() != this || !isEnabled()) {
        return QMainWindow::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (keyboardPlay_ && keyboardPlay_->HandleKey(*key)) return true;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        return QMainWindow::eventFilter(watched, event);
    }
    if (key->key() == Qt::Key_Space) {
        if (logWindow_ && logWindowShown_) logWindow_->raise();
        return true;
    }
    const QString text = key->text();
    if (text.size() == 1 && text[0].unicode() < 128 && text[0].isLetterOrNumber()) {
        RevealKeyTyped(text[0]);
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace marevold::ui
