// The main window: its size with and without the toolbar and status line, the swap of the
// fields, the stored view switches, the menu and toolbar, the log window, and that nothing
// that would change the game breaks into a click that is being resolved.
#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QtTest>
#include <stdexcept>

#include "case_trace.h"
#include "core/game_log.h"
#include "core/game_state.h"
#include "ui/client_area.h"
#include "ui/commands.h"
#include "ui/info_panel.h"
#include "ui/log_window.h"
#include "ui/project_dialog.h"
#include "ui/square_grid.h"
#include "ui/window_settings.h"
#include "window_fixture.h"

using namespace marevold;
using namespace marevold::ui;
using marevold::ui::testing::CaseTrace;
using marevold::ui::testing::CloseNextMessageBox;
using marevold::ui::testing::WindowFixture;

namespace {

// A new WindowSettings is opened on mrvd.ini for each call, so the value is what the window has
// written to disk by then. Callers pick a fallback unlike the expected value, so a missing key
// fails the check.
int IniInteger(const WindowFixture& fixture, const char* section, const char* key, int fallback) {
    const WindowSettings ini(fixture.DataFile("mrvd.ini"), {});
    return ini.ReadInteger(section, key, fallback);
}

}  // namespace

// Every case opens its own window on a fresh fixture; a Reopen builds a new window on the same
// data folder to check what was stored.
class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void TheClientAreaHasTheClassicSizeAndLayout() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        // The numbers fit together: the 30-pixel toolbar at the top and the 19-pixel status line
        // at 385 end at 385 + 19 = 404, and the fields stand at x 28 and x 304, each 243 wide.
        QCOMPARE(window.Client().size(), QSize(552, 404));
        QCOMPARE(window.Tools().geometry(), QRect(0, 0, 552, 30));
        QCOMPARE(window.StatusLine().geometry(), QRect(0, 385, 552, 19));
        QCOMPARE(window.Field(Side::Player).geometry(), QRect(28, 72, 243, 244));
        QCOMPARE(window.Field(Side::Computer).geometry(), QRect(304, 72, 243, 244));
        QCOMPARE(window.Title(Side::Computer).geometry(), QRect(304, 32, 243, 13));
        QCOMPARE(window.BlockIndicator(Side::Player).geometry(), QRect(4, 48, 22, 22));
        QCOMPARE(window.InfoBox(Side::Computer).geometry(), QRect(280, 318, 265, 65));
        QCOMPARE(window.windowTitle(), QStringLiteral("Marevold PRO 2.0 for Windows"));
        QCOMPARE(window.Title(Side::Player).text(), QStringLiteral("ПОЛЕ БИТВЫ ИГРОКА."));
        QCOMPARE(window.InfoBox(Side::Player).title(), QStringLiteral(" Компьютер "));
        QCOMPARE(window.InfoBox(Side::Player).Label(0).text(),
                 QStringLiteral("Ходов - 0, последний: нет"));
    }

    void HidingToolbarAndStatusLineMakesTheWindowFiftyPixelsLowerAndIsRemembered() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        window.ToggleToolBar();
        // Hiding the 30-pixel toolbar lifts everything by 30: height 404 - 30 = 374, field y 72 -
        // 30 = 42, status line y 385 - 30 = 355.
        QCOMPARE(window.Client().height(), 374);
        QCOMPARE(window.Field(Side::Player).y(), 42);
        QCOMPARE(window.StatusLine().y(), 355);
        window.ToggleStatusLine();
        // The status line takes another 20 pixels (374 to 354), so both together make the 50 of
        // the test's name.
        QCOMPARE(window.Client().height(), 354);
        QVERIFY(!window.Action(Command::ToolBar).isChecked());
        QVERIFY(!window.Action(Command::StatusBar).isChecked());
        // Each toggle is written at once, and the fallback of 1 makes a missing key fail.
        QCOMPARE(IniInteger(fixture, "MainForm", "ToolBarVisible", 1), 0);
        QCOMPARE(IniInteger(fixture, "MainForm", "StatusBarVisible", 1), 0);

        // The new window must read both flags back and start at the lower height; showing both
        // again restores 404 and field y 72.
        MainWindow& again = fixture.Reopen();
        QVERIFY(!again.ToolBarShown());
        QVERIFY(!again.StatusLineShown());
        QCOMPARE(again.Client().height(), 354);
        again.ToggleToolBar();
        again.ToggleStatusLine();
        QCOMPARE(again.Client().height(), 404);
        QCOMPARE(again.Field(Side::Player).y(), 72);
    }

    void SwappingTwiceRestoresTheNormalArrangement() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        // A swap moves the player's field to x 304 and the computer's to 28; the computer's turn
        // marker moves to x 4 and the player's info box to x 280. The arrangement is stored as 1.
        window.SwapFields();
        QCOMPARE(window.Field(Side::Player).x(), 304);
        QCOMPARE(window.Field(Side::Computer).x(), 28);
        QCOMPARE(window.TurnMarker(Side::Computer).x(), 4);
        QCOMPARE(window.InfoBox(Side::Player).x(), 280);
        QCOMPARE(IniInteger(fixture, "MainForm", "FieldsArrangement", 0), 1);
        // The player's turn marker is visible and the computer's hidden, so the swap moves the
        // markers without changing whose turn is shown.
        QVERIFY(window.TurnMarker(Side::Player).isVisibleTo(&window));
        QVERIFY(!window.TurnMarker(Side::Computer).isVisibleTo(&window));

        MainWindow& again = fixture.Reopen();
        QVERIFY(again.FieldsSwapped());
        QCOMPARE(again.Field(Side::Player).x(), 304);
        again.SwapFields();
        QCOMPARE(again.Field(Side::Player).x(), 28);
        QCOMPARE(again.Field(Side::Computer).x(), 304);
        // A second swap writes 0 back; the fallback of 1 means an unwritten key would fail.
        QCOMPARE(IniInteger(fixture, "MainForm", "FieldsArrangement", 1), 0);
    }

    void WithoutAnIniFileTheWindowsStandCentred() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        // Without an ini file, the left edge is the screen's width centred against the frame's
        // width, as CentredPosition computes it.
        const QSize screen = ScreenSizeOf(window);
        QCOMPARE(window.pos().x(), CentredPosition(screen.width(), window.frameGeometry().width()));
        LogWindow* log = window.GameLogWindow();
        QVERIFY(log != nullptr);
        QCOMPARE(log->height(), 150);
        // The log window starts 150 pixels tall, as wide as the main window's frame, and hidden.
        QCOMPARE(log->width(), window.frameGeometry().width());
        QVERIFY(!window.LogWindowShown());
        window.move(40, 50);
        // Hiding the window writes its position and the log window's state; the fallback of -1
        // makes a missing key fail.
        window.hide();
        QCOMPARE(IniInteger(fixture, "MainForm", "Left", -1), 40);
        QCOMPARE(IniInteger(fixture, "MainForm", "Top", -1), 50);
        QCOMPARE(IniInteger(fixture, "LogForm", "Height", -1), 150);
        QCOMPARE(IniInteger(fixture, "LogForm", "Visible", -1), 0);
    }

    void TheMenuAndToolbarFollowTheTables() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        for (int i = 0; i < kCommandCount; ++i) {
            // The menu table is indexed by the Command enum, and entry i must carry Id i, so the
            // table order has to follow the enum's order.
            QCOMPARE(int(MenuItemOf(static_cast<Command>(i)).Id), i);
        }
        QCOMPARE(window.Action(Command::NewGame).shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+N")));
        QCOMPARE(window.Action(Command::GameLog).text(), QStringLiteral("\"&Лог\" игры ..."));
        QCOMPARE(window.Action(Command::Users).toolTip(),
                 QStringLiteral("Пользователели    Ctrl+W"));
        const QList<Command> expected = {
            Command::NewGame,     Command::SaveGame,     Command::LoadGame,
            Command::MapGenerate, Command::MapSave,      Command::MapLoad,
            Command::Users,       Command::Exit,         Command::MineProbability,
            Command::Colours,     Command::Hints,        Command::Dots,
            Command::Separation,  Command::SaveSettings, Command::Help,
            Command::Rules,       Command::GameLog,      Command::About};
        QList<QAction*> buttons;
        for (QAction* action : window.Tools().actions()) {
            if (!action->isSeparator()) buttons << action;
        }
        QCOMPARE(buttons.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            // Each toolbar button, separators skipped, must be the very QAction the window returns
            // for that command, so the toolbar and the menu share one action and one checked
            // state.
            QCOMPARE(buttons[i], &window.Action(expected[i]));
            QVERIFY(!buttons[i]->icon().isNull());
        }
        // The options start as the settings say.
        QVERIFY(window.Action(Command::Hints).isChecked());
        QVERIFY(window.Action(Command::Dots).isChecked());
        QVERIFY(!window.Action(Command::Separation).isChecked());
        QVERIFY(window.Action(Command::LevelMedium).isChecked());
        QVERIFY(window.Action(Command::Pause2).isChecked());
        QVERIFY(window.Action(Command::Clockwise).isChecked());
    }

    void PauseItemsFollowTheStoredLength_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("item");  // -1: none
        // The exact lengths 0, 0.5, 1, 2, 3 and 5 seconds give items 0 to 5; the last three rows
        // show that 4 marks no item, while 0.25 marks half and 1.5 marks one.
        QTest::newRow("none") << 0.0 << 0;
        QTest::newRow("half") << 0.5 << 1;
        QTest::newRow("one") << 1.0 << 2;
        QTest::newRow("two") << 2.0 << 3;
        QTest::newRow("three") << 3.0 << 4;
        QTest::newRow("five") << 5.0 << 5;
        QTest::newRow("four marks none") << 4.0 << -1;
        QTest::newRow("a quarter counts as half") << 0.25 << 1;
        QTest::newRow("one and a half counts as one") << 1.5 << 2;
    }
    void PauseItemsFollowTheStoredLength() {
        QFETCH(double, seconds);
        QFETCH(int, item);
        // value_or(-1) turns the "no item" result into the table's -1.
        QCOMPARE(PauseItemIndex(seconds).value_or(-1), item);
    }

    void OptionItemsChangeTheSettingsAndTheirMarks() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        Game& game = window.CurrentGame();
        window.Action(Command::Dots).trigger();
        QCOMPARE(int(game.Settings.DotsOption), 0);
        QVERIFY(!window.Action(Command::Dots).isChecked());
        window.Action(Command::Separation).trigger();
        QCOMPARE(int(game.Settings.SeparationOption), 1);
        // With separation on and nothing placed yet, square (0,0) of the player's field must show
        // code 23, which the existing comment calls land.
        QCOMPARE(int(window.Field(Side::Player).Code({0, 0})), 23);  // nothing placed: all land
        window.Action(Command::LevelStrong).trigger();
        // The scored level is raised to 3 by hand so that the switch to the weak level can be seen
        // lowering it to 1.
        game.State.ScoredLevel = 3;
        window.Action(Command::LevelWeak).trigger();
        QCOMPARE(int(game.Settings.IntelligenceLevel), 1);
        QCOMPARE(int(game.State.ScoredLevel), 1);  // never scored above the level played
        QVERIFY(window.Action(Command::LevelWeak).isChecked());
        QVERIFY(!window.Action(Command::LevelStrong).isChecked());
        window.Action(Command::PauseHalf).trigger();
        QCOMPARE(game.Settings.PauseLength, 0.5);
        QVERIFY(window.Action(Command::PauseHalf).isChecked());
        // Pause2 was the checked item at the start; choosing PauseHalf unchecks it through the
        // exclusive group.
        QVERIFY(!window.Action(Command::Pause2).isChecked());
        window.Action(Command::CounterClockwise).trigger();
        QCOMPARE(int(game.Settings.RotationDirection), 2);
        QVERIFY(!window.Action(Command::Clockwise).isChecked());
        window.Action(Command::Hints).trigger();
        // Turning hints off clears the info label's tooltip, and turning them on again restores
        // it.
        QVERIFY(window.InfoBox(Side::Player).Label(1).toolTip().isEmpty());
        window.Action(Command::Hints).trigger();
        QVERIFY(!window.InfoBox(Side::Player).Label(1).toolTip().isEmpty());
    }

    void AnErrorInACommandIsShownAndTheGameGoesOn() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        // An empty help file is created so that the Help command finds a file and reaches the
        // replaced viewer, which then throws.
        QFile help(fixture.DataFile("mrvd_help.html"));
        QVERIFY(help.open(QIODevice::WriteOnly));
        window.SetHelpViewer([](const QString&, const QString&) {
            throw std::runtime_error("Файл справки не читается.");
        });
        QString shown;
        CloseNextMessageBox(&shown);
        window.Action(Command::Help).trigger();
        QVERIFY(shown.contains(QStringLiteral("Файл справки не читается.")));
        // After the error box the window must still carry out commands, here the field swap.
        window.Action(Command::SwapFields).trigger();
        QVERIFY(window.FieldsSwapped());
    }

    void AWindowSettingsFileThatCannotBeWrittenCostsOneMessagePerStep() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        // A folder named mrvd.ini takes the place of the file, so every write of the window
        // settings fails.
        QVERIFY(QDir(fixture.Dir.path()).mkdir(QStringLiteral("mrvd.ini")));
        QStringList shown;
        QTimer closer;
        // Every 10 ms the timer closes any modal box and keeps the labels that name mrvd.ini, so
        // each failed write is counted without a person answering it.
        QObject::connect(&closer, &QTimer::timeout, [&shown] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                for (QLabel* label : box->findChildren<QLabel*>()) {
                    if (label->text().contains(QStringLiteral("mrvd.ini"))) shown << label->text();
                }
                box->close();
            }
        });
        closer.start(10);
        window.hide();
        // Hiding writes several keys, yet exactly one message appears; the toolbar toggle adds
        // exactly one more.
        QCOMPARE(shown.size(), 1);
        window.ToggleToolBar();
        QCOMPARE(shown.size(), 2);
        QVERIFY(!window.ToolBarShown());  // the window goes on as asked
        closer.stop();
    }

    void LevelAndPauseAreRadioItemsAndAnOddPauseMarksNone() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        const QList<QList<Command>> groups = {
            {Command::LevelWeak, Command::LevelMedium, Command::LevelStrong},
            {Command::Pause0, Command::PauseHalf, Command::Pause1, Command::Pause2, Command::Pause3,
             Command::Pause5}};
        for (const QList<Command>& members : groups) {
            const CaseTrace trace(window.Action(members.front()).text());
            const QActionGroup* group = window.Action(members.front()).actionGroup();
            QVERIFY(group != nullptr);
            QVERIFY(group->isExclusive());
            QCOMPARE(group->actions().size(), members.size());
            for (Command member : members) QCOMPARE(window.Action(member).actionGroup(), group);
        }
        // The level items and the pause items must sit in two different groups, or choosing a
        // pause would uncheck the level.
        QCOMPARE(window.Action(Command::LevelWeak).actionGroup() ==
                     window.Action(Command::Pause0).actionGroup(),
                 false);

        window.Action(Command::Pause5).trigger();
        window.Action(Command::Pause5).trigger();  // choosing it again keeps it
        // Triggering a checked item of an exclusive group again leaves it checked and keeps the
        // length at 5.
        QCOMPARE(window.CurrentGame().Settings.PauseLength, 5.0);
        QVERIFY(window.Action(Command::Pause5).isChecked());
        window.CurrentGame().Settings.PauseLength = 4.0;
        // A length of 4 seconds matches no item (see the data rows above), so after a new game no
        // pause item is marked.
        window.NewGame();
        for (Command member : groups[1]) QVERIFY(!window.Action(member).isChecked());
    }

    void TheLogWindowShowsTheLogAndFollowsIt() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        window.Action(Command::GameLog).trigger();
        LogWindow& log = *window.GameLogWindow();
        QVERIFY(log.isVisible());
        QCOMPARE(log.windowTitle(), QStringLiteral("Лог игры ..."));
        QVERIFY(log.Text().contains(QStringLiteral("Начата новая игра.")));
        LogLine(window.CurrentGame(), "Игрок установил судно \"Катер\" (А1).");
        // LogLine appends to the current game's log, and the open window shows the new line at its
        // end.
        QVERIFY(log.Text().endsWith(QStringLiteral("Игрок установил судно \"Катер\" (А1).")));

        // A new game empties the log and brings the window back.
        window.NewGame();
        // Pending events are processed so that whatever the new game posted is handled before the
        // window and its text are checked.
        QCoreApplication::processEvents();
        QVERIFY(window.LogWindowShown());
        QVERIFY(log.isVisible());
        QVERIFY(!log.Text().contains(QStringLiteral("Катер")));

        window.Action(Command::GameLog).trigger();
        QVERIFY(!log.isVisible());
    }

    void SpaceInTheLogWindowBringsTheMainWindowBack() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        window.ToggleLogWindow();
        LogWindow& log = *window.GameLogWindow();
        log.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &log);
        auto* text = log.findChild<QPlainTextEdit*>();
        QVERIFY(text != nullptr);
        // Space is sent to the text view inside the log window; it must hand activation back to
        // the main window while the log window stays shown.
        QTest::keyClick(text, Qt::Key_Space);
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        QVERIFY(log.isVisible());
    }

    void ALogWindowDroppedBesideTheMainWindowSnapsAndFollowsIt() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        window.move(100, 100);
        window.ToggleLogWindow();
        LogWindow& log = *window.GameLogWindow();
        const QRect main = window.frameGeometry();
        // The log window is dropped 20 pixels to the right of the main window's right edge; it
        // must dock and snap flush to right() + 1.
        log.move(main.right() + 1 + 20, main.top());
        QTRY_VERIFY(window.LogDocked());
        QTRY_COMPARE(log.frameGeometry().left(), main.right() + 1);
        // Moving the main window must carry the docked log window along, keeping it at the new
        // right edge and top.
        window.move(130, 90);
        QTRY_COMPARE(log.frameGeometry().topLeft(),
                     QPoint(window.frameGeometry().right() + 1, window.frameGeometry().top()));

        // Docked below, the log window stays against the bottom edge when the window shrinks.
        log.move(window.frameGeometry().left() + 10, window.frameGeometry().bottom() + 1 + 12);
        // Dropped 12 pixels below the bottom edge, it snaps to bottom() + 1; hiding the toolbar
        // makes the main window 30 pixels lower, and the log window must follow the edge up.
        QTRY_COMPARE(log.frameGeometry().top(), window.frameGeometry().bottom() + 1);
        window.ToggleToolBar();
        QTRY_COMPARE(log.frameGeometry().top(), window.frameGeometry().bottom() + 1);
        log.move(600, 700);
        // A drop far away from both edges undocks it.
        QTRY_VERIFY(!window.LogDocked());
    }

    void SwitchingTheLogOffActsAtOnceAndOnWaitsForTheNextGame() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        Game& game = window.CurrentGame();
        window.ToggleLogWindow();
        // Switching the log off takes effect at once: the window hides, the mark clears, and
        // showing the log window is refused afterwards.
        window.Action(Command::LogOption).trigger();
        QCOMPARE(int(game.Settings.LogOption), 0);
        QVERIFY(!window.GameLogWindow()->isVisible());
        QVERIFY(!window.Action(Command::LogOption).isChecked());
        window.ToggleLogWindow();  // refused while the log is off
        QVERIFY(!window.LogWindowShown());

        QString notice;
        CloseNextMessageBox(&notice);
        // Switching it on only shows a notice; the setting and the mark stay off until the next
        // game, which turns both on.
        window.Action(Command::LogOption).trigger();
        QVERIFY(notice.contains(QStringLiteral("Данный параметр вступит в силу")));
        QCOMPARE(int(game.Settings.LogOption), 0);
        QVERIFY(!window.Action(Command::LogOption).isChecked());
        window.NewGame();
        QCOMPARE(int(game.Settings.LogOption), 1);
        QVERIFY(window.Action(Command::LogOption).isChecked());
    }

    void ANewGameAsksDuringAClickWaitsUntilTheClickIsResolved() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        Game& game = window.CurrentGame();
        // RunHandler runs the lambda as if inside a click being resolved. The new game and the
        // close asked for inside it must wait, so the phase and the visibility are still unchanged
        // when the lambda ends.
        window.RunHandler([&] {
            game.State.GamePhase = Phase::PlayerShot;
            window.Action(Command::NewGame).trigger();
            window.close();
            QCOMPARE(int(game.State.GamePhase), int(Phase::PlayerShot));
            QVERIFY(window.isVisible());
        });
        // After the handler returns, both deferred requests run: the game restarts in placement,
        // and the window closes.
        QTRY_COMPARE(int(game.State.GamePhase), int(Phase::Placement));
        QTRY_VERIFY(!window.isVisible());
    }

    // A shortcut held down runs its command once: the keyboard's repeat of Ctrl+N (which a
    // window hidden and shown again while the key is down also receives) starts no new game.
    void AHeldShortcutRunsItsCommandOnce() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        Game& game = window.CurrentGame();
        const struct {
            bool Repeat;
            bool NewGame;
        } kPresses[] = {{true, false}, {false, true}};
        for (const auto& press : kPresses) {
            // Each press starts from the battle phase, so a new game shows as the phase going back
            // to Placement.
            game.State.GamePhase = Phase::PlayerShot;
            // As the window system hands a key in: the shortcuts have the first look at it.
            qt_sendShortcutOverrideEvent(&window.Field(Side::Player), 0, Qt::Key_N,
                                         Qt::ControlModifier, QString(), press.Repeat);
            // Pending events are processed so that a command started by the shortcut has run
            // before the check.
            QCoreApplication::processEvents();
            QVERIFY2((game.State.GamePhase == Phase::Placement) == press.NewGame,
                     press.Repeat ? "repeated" : "pressed");
        }
    }

    void AWaitKeepsTheWindowAliveWithBothFieldsRefusingTheMouse() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        bool timerRan = false;
        bool fieldsRefused = false;
        // The timer fires 30 ms into the wait, so it shows that events keep running during Wait
        // and sees the state of both fields at that moment.
        QTimer::singleShot(30, [&] {
            timerRan = true;
            fieldsRefused = !window.Field(Side::Player).isEnabled() &&
                            !window.Field(Side::Computer).isEnabled();
        });
        QElapsedTimer clock;
        clock.start();
        window.CurrentGame().Ui().Wait(0.2);
        // The 0.2-second wait must last at least 190 ms, which leaves 10 ms for timer granularity.
        QVERIFY(clock.elapsed() >= 190);
        QVERIFY(timerRan);
        QVERIFY(fieldsRefused);
        // After the wait the player's field takes the mouse again, while the computer's stays
        // disabled as it was before the wait.
        QVERIFY(window.Field(Side::Player).isEnabled());
        QVERIFY(!window.Field(Side::Computer).isEnabled());
    }

    void ARightClickOpensTheProjectDialogAndClosingItGivesTheWindowBack() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        SquareGrid& field = window.Field(Side::Player);
        QTest::mouseMove(&field, field.CellRect({5, 5}).center());
        // The pointer is moved to the square first, and then the right button is clicked on the
        // same point.
        QTest::mouseClick(&field, Qt::RightButton, Qt::NoModifier, field.CellRect({5, 5}).center());
        QWidget* dialog = window.ProjectWindow();
        QVERIFY(dialog->isVisible());
        QVERIFY(!window.isEnabled());
        QVERIFY(!window.GameLogWindow()->isEnabled());
        // The windows behind it wait; the dialog itself takes the player's clicks.
        QVERIFY(dialog->isEnabled());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Проект судна."));
        // An error met meanwhile (a settings file that cannot be written) can still be closed.
        bool boxEnabled = false;
        QTimer::singleShot(20, [&boxEnabled] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                boxEnabled = box->isEnabled();
                box->close();
            }
        });
        // The timer fires while ShowErrorBox waits, records whether the box can take input, and
        // closes it, so the call returns.
        window.ShowErrorBox(QStringLiteral("Ошибка записи."));
        QVERIFY(boxEnabled);
        dialog->move(70, 80);
        dialog->close();
        QVERIFY(!dialog->isVisible());
        QVERIFY(window.isEnabled());
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        // Closing the dialog stores its position in the ProektForm section, which is read back
        // here.
        QCOMPARE(IniInteger(fixture, "ProektForm", "Left", -1), 70);
        QCOMPARE(IniInteger(fixture, "ProektForm", "Top", -1), 80);
    }

    void HelpOpensTheFileThatIsThereAtThePageOfTheMoment() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        Game& game = window.CurrentGame();
        QStringList opened;
        // The real viewer is replaced by a recorder of "file topic" pairs, so no window opens and
        // only the choice of file and page is checked.
        window.SetHelpViewer([&opened](const QString& file, const QString& topic) {
            opened << QFileInfo(file).fileName() + ' ' + topic;
        });
        const auto place = [&fixture](const char* name) {
            QFile file(fixture.DataFile(QString::fromUtf8(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        };
        window.Action(Command::Help).trigger();
        window.Action(Command::Rules).trigger();
        QTest::keyRelease(window.GameLogWindow(), Qt::Key_F1);
        // With no help files present, none of the three requests may reach the viewer.
        QCOMPARE(opened, QStringList());

        // Empty files are enough, since only the file names and topics are recorded.
        place("mrvd_help.html");
        place("mrvd_rules.html");
        const std::array<std::pair<int, const char*>, 6> kPages = {
            {{1, "p24"}, {2, "p26"}, {3, "p27"}, {4, "p28"}, {5, "p28"}, {10, "p1"}}};
        QStringList expected;
        for (const auto& [phase, page] : kPages) {
            game.State.GamePhase = static_cast<Phase>(phase);
            window.Action(Command::Help).trigger();
            expected << QStringLiteral("mrvd_help.html ") + QString::fromUtf8(page);
        }
        window.Action(Command::Rules).trigger();
        QTest::keyRelease(window.GameLogWindow(), Qt::Key_F1);
        QTest::keyRelease(window.ProjectWindow(), Qt::Key_F1);
        // The rules open at p1, F1 in the log window at p17, and F1 in the project dialog at p24.
        expected << "mrvd_rules.html p1"
                 << "mrvd_help.html p17"
                 << "mrvd_help.html p24";
        QCOMPARE(opened, expected);
    }
};

// QTEST_MAIN supplies main() and the application object, then runs every private slot in order.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
