// "Генерация карты ...": opened by Ctrl+G in placement only, a fresh complete map however fast
// "&Новая" is pressed, the battle started from the applied map, and the map menu's files.
#include "ui/map_dialog.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "maps/map_file.h"
#include "ui/commands.h"
#include "ui/info_dialog.h"
#include "ui/log_window.h"
#include "ui/square_grid.h"
#include "ui/window_settings.h"
#include "window_fixture.h"

using namespace marevold;
using namespace marevold::ui;
using marevold::ui::testing::AnswerInfoBox;
using marevold::ui::testing::WindowFixture;

namespace {

// Walks every cell of the kFieldSize by kFieldSize field and returns false at the first preview
// code that differs from the map. It returns true only when all cells match.
bool PreviewShowsTheMap(MapDialog& dialog, const MapData& map) {
    for (int c = 0; c < kFieldSize; ++c)
        for (int r = 0; r < kFieldSize; ++r)
            if (dialog.Preview().Code({c, r}) != map.MapField.At(c, r)) return false;
    return true;
}

// The key goes to the main window rather than to any one widget, so the test exercises the
// window's own shortcut routing.
void PressCtrlG(MainWindow& window) {
    QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier);
}

}  // namespace

class MapDialogTest : public QObject {
    Q_OBJECT
  private slots:
    // Ctrl+G must leave the main window and the log window disabled while the dialog alone stays
    // enabled. Apply is both the default button and the focused one, so Enter applies the map. The
    // count of cells whose preview code passes IsWholeCode must come to exactly 49.
    void CtrlGOpensTheDialogAndApplyStartsTheBattle() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        PressCtrlG(window);
        MapDialog* dialog = window.MapWindow();
        QVERIFY(dialog != nullptr && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Генерация карты ..."));
        QVERIFY(!window.isEnabled());
        QVERIFY(!window.GameLogWindow()->isEnabled());
        QVERIFY(dialog->isEnabled());
        QVERIFY(dialog->ApplyButton().isDefault());
        QVERIFY(dialog->ApplyButton().hasFocus());
        const Game& game = window.CurrentGame();
        QVERIFY(MapIsPlayable(game.Map.Data));
        QVERIFY(PreviewShowsTheMap(*dialog, game.Map.Data));
        // Whole parts show as they are: the preview is not masked.
        int parts = 0;
        for (int c = 0; c < kFieldSize; ++c)
            for (int r = 0; r < kFieldSize; ++r)
                parts += IsWholeCode(dialog->Preview().Code({c, r}));
        QCOMPARE(parts, 49);

        // A copy is taken because game is a reference into the window. After the battle starts,
        // the player's field is checked against the map as it stood when Apply was pressed.
        const MapData applied = game.Map.Data;
        // The dialog is moved before Apply so that the MapForm Left and Top keys written to
        // mrvd.ini can be checked afterwards.
        dialog->move(60, 70);
        dialog->ApplyButton().click();
        // QTRY_VERIFY keeps processing events until the phase becomes PlayerShot or the timeout
        // passes, so the battle may start after the click has returned.
        QTRY_VERIFY(game.State.GamePhase == Phase::PlayerShot);
        QVERIFY(!dialog->isVisible());
        QVERIFY(window.isEnabled());
        QVERIFY(window.GameLogWindow()->isEnabled());
        QCOMPARE(game.State.Player().Field, applied.MapField);
        QCOMPARE(window.Field(Side::Player).Code({3, 3}), applied.MapField.At(3, 3));
        QVERIFY(window.Field(Side::Computer).isEnabled());
        // The -1 fallback makes a missing key fail the comparison instead of passing by accident.
        const WindowSettings ini(fixture.DataFile("mrvd.ini"), {});
        QCOMPARE(ini.ReadInteger(QStringLiteral("MapForm"), QStringLiteral("Left"), -1), 60);
        QCOMPARE(ini.ReadInteger(QStringLiteral("MapForm"), QStringLiteral("Top"), -1), 70);

        // In the battle the command is refused with the information box.
        QString text;
        // The answerer is installed before the trigger so that the information box is closed and
        // its text is captured into text.
        AnswerInfoBox(window, &text);
        window.Action(Command::MapGenerate).trigger();
        QCOMPARE(text, QStringLiteral("Данная команда (функция) может быть доступна только на "
                                      "этапе расстановки судов и объектов."));
        QVERIFY(!dialog->isVisible());
    }

    // PauseLength 1.0 stretches the computer's placement, so the Apply click is still inside its
    // wait when the timer fires. A NewGame and a MapLoad are requested from inside that wait.
    void ANewGameAskedForDuringTheComputersPlacementWaitsForIt() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        Game& game = window.CurrentGame();
        game.Settings.PauseLength = 1.0;
        PressCtrlG(window);
        bool busy = false;
        int phaseRightAfter = 0;
        // The lambda can only run while the click below is still processing events. busy is
        // checked straight after the click, so a true value proves both that the lambda ran during
        // the click and that the window was busy and waiting at that moment.
        QTimer::singleShot(300, [&] {
            busy = window.Busy() && window.Waiting();
            window.NewGame();
            window.RunMapCommand(Command::MapLoad);
            phaseRightAfter = int(game.State.GamePhase);
        });
        // The click is synchronous and does not return until the wait it starts has ended.
        window.MapWindow()->ApplyButton().click();
        QVERIFY(busy);
        // The battle was set up whole before the new game began.
        QCOMPARE(phaseRightAfter, int(Phase::PlayerShot));
        // The deferred NewGame runs only after the battle was complete, and polling is needed to
        // see the phase go back to Placement.
        QTRY_COMPARE(game.State.GamePhase, Phase::Placement);
        QVERIFY(!window.Busy());
    }

    // Rapid presses of "&Новая" must end in a single playable map, with a preview that matches it
    // and focus back on Apply.
    void NewPressedTenTimesQuicklyLeavesOneCompleteMap() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        PressCtrlG(window);
        MapDialog& dialog = *window.MapWindow();
        QPushButton& button = dialog.NewButton();
        // Ten clicks wait in the queue; the first one's generation processes the others while
        // the dialog is disabled.
        for (int i = 0; i < 10; ++i) {
            const QPoint at = button.rect().center();
            // postEvent only queues each press and release, so all ten clicks are waiting before
            // any of them is handled. Sending them directly would handle each click on the spot.
            QCoreApplication::postEvent(
                &button, new QMouseEvent(QEvent::MouseButtonPress, at, button.mapToGlobal(at),
                                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(
                &button, new QMouseEvent(QEvent::MouseButtonRelease, at, button.mapToGlobal(at),
                                         Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        }
        // This single pass delivers the first click. The generation it starts then takes care of
        // the rest of the queue.
        QCoreApplication::processEvents();
        // Both conditions are needed, so that a map still being generated, or a dialog still
        // disabled, is never checked.
        QTRY_VERIFY(!dialog.Generating() && dialog.isEnabled());
        QVERIFY(MapIsPlayable(window.CurrentGame().Map.Data));
        QVERIFY(PreviewShowsTheMap(dialog, window.CurrentGame().Map.Data));
        QVERIFY(dialog.ApplyButton().hasFocus());
        // Escape is "&Отменить": the game has not changed.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QVERIFY(window.isEnabled());
        QCOMPARE(window.CurrentGame().State.GamePhase, Phase::Placement);
    }

    // Saving and loading through the dialog, the default-map toggle, and loading a map from the
    // menu.
    void DialogFilesAndTheDefaultMapFromTheMenu() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        QString chosen;
        int asked = 0;
        // The chooser stands in for the file dialog. It counts each call and returns whatever
        // chosen holds at that moment, so each step sets chosen before its click.
        window.SetMapFileChooser([&](QWidget*, const Game&, bool) {
            ++asked;
            return chosen;
        });
        PressCtrlG(window);
        MapDialog& dialog = *window.MapWindow();
        // "Сохранить &как ..." cancelled saves nothing, not even "mrvd.map".
        dialog.SaveAsButton().click();
        // A single call shows that the chooser was consulted once for the first save.
        QCOMPARE(asked, 1);
        QVERIFY(!QFile::exists(fixture.DataFile("mrvd.map")));
        chosen = fixture.DataFile("первая.map");
        dialog.SaveAsButton().click();
        // A successful save writes exactly kMapFileSize bytes to the chosen path.
        QCOMPARE(QFileInfo(chosen).size(), qint64(kMapFileSize));
        // This snapshot is taken before "&Новая" replaces the map, so a later load of первая.map
        // can be compared against it.
        const MapData first = window.CurrentGame().Map.Data;
        dialog.NewButton().click();
        // A chosen file that does not exist loads nothing.
        chosen = fixture.DataFile("нет.map");
        const MapData second = window.CurrentGame().Map.Data;
        dialog.LoadFromButton().click();
        // Loading a path that does not exist leaves the map generated by "&Новая" untouched.
        QCOMPARE(window.CurrentGame().Map.Data, second);
        chosen = fixture.DataFile("первая.map");
        dialog.LoadFromButton().click();
        QCOMPARE(window.CurrentGame().Map.Data, first);
        QVERIFY(PreviewShowsTheMap(dialog, first));
        QVERIFY(dialog.ApplyButton().hasFocus());
        dialog.ApplyButton().click();
        QTRY_COMPARE(window.CurrentGame().State.GamePhase, Phase::PlayerShot);

        // "&Использовать по умолчанию" marks and writes the default map; the next game starts
        // from it; unmarked, the file goes and the next game is placed by hand.
        QAction& useAsDefault = window.Action(Command::MapUseAsDefault);
        // In the PlayerShot phase the toggle is available and checkable but starts unchecked.
        QVERIFY(useAsDefault.isEnabled() && useAsDefault.isCheckable());
        QVERIFY(!useAsDefault.isChecked());
        useAsDefault.trigger();
        QVERIFY(useAsDefault.isChecked());
        // Checking the toggle writes mrvd_def.map at once.
        QVERIFY(QFile::exists(fixture.DataFile("mrvd_def.map")));
        window.NewGame();
        QTRY_COMPARE(window.CurrentGame().State.GamePhase, Phase::PlayerShot);
        // The new game skips placement and starts from the default file, which holds first's
        // field.
        QCOMPARE(window.CurrentGame().State.Player().Field, first.MapField);
        QVERIFY(useAsDefault.isChecked());
        useAsDefault.trigger();
        QVERIFY(!useAsDefault.isChecked());
        // Unchecking the toggle removes the default file.
        QVERIFY(!QFile::exists(fixture.DataFile("mrvd_def.map")));
        window.NewGame();
        QTRY_COMPARE(window.CurrentGame().State.GamePhase, Phase::Placement);

        // "Загрузить кар&ту ..." from the menu starts the battle from the chosen file.
        window.Action(Command::MapLoadFrom).trigger();
        // There is no polling here, so the phase must already be PlayerShot when trigger returns.
        // chosen still names первая.map, so the player's objects are first's.
        QCOMPARE(window.CurrentGame().State.GamePhase, Phase::PlayerShot);
        QCOMPARE(window.CurrentGame().State.Player().Objects, first.MapObjects);
    }
};

QTEST_MAIN(MapDialogTest)
#include "map_dialog_test.moc"
