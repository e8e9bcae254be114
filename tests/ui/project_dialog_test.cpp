// "Проект судна.": the steps of modification and rotation, their limits, the preview, and
// "&Нет" giving the project back as it was.
#include "ui/project_dialog.h"

#include <QtTest>

#include "core/game_state.h"
#include "core/projects.h"
#include "ui/square_grid.h"
#include "window_fixture.h"

using namespace marevold;
using namespace marevold::ui;
using marevold::ui::testing::WindowFixture;

// Checks the step functions for modification and rotation, and the ProjectDialog built on the game
// state that the window holds.
class ProjectDialogTest : public QObject {
    Q_OBJECT
  private slots:
    // Each row gives a kind, a starting modification, a step and the expected result.
    // StepModification never goes below 1 or above the kind's last project. For example, kind 2 at
    // 17 with step +1 stays 17, kind 3 at 6 stays 6, and kinds 1, 7 and 10 stay at 1.
    void ModificationStaysWithinTheKindsProjects_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("modification");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("result");
        QTest::newRow("cross has one") << 1 << 1 << 1 << 1;
        QTest::newRow("carrier up") << 2 << 16 << 1 << 17;
        QTest::newRow("carrier past 17") << 2 << 17 << 1 << 17;
        QTest::newRow("base past 6") << 3 << 6 << 1 << 6;
        QTest::newRow("base down") << 3 << 4 << -1 << 3;
        QTest::newRow("never below 1") << 2 << 1 << -1 << 1;
        QTest::newRow("boat has one") << 7 << 1 << 1 << 1;
        QTest::newRow("bomber has one") << 10 << 1 << 1 << 1;
    }
    void ModificationStaysWithinTheKindsProjects() {
        QFETCH(int, kind);
        QFETCH(int, modification);
        QFETCH(int, step);
        QFETCH(int, result);
        QCOMPARE(StepModification(kind, modification, step), result);
    }

    // Rotation moves in steps of 90 degrees and wraps around: 270 + 90 gives 0, and 0 − 90 gives
    // 270.
    void RotationGoesRoundTheClock_data() {
        QTest::addColumn<int>("rotation");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("result");
        QTest::newRow("up") << 0 << 1 << 90;
        QTest::newRow("270 up is 0") << 270 << 1 << 0;
        QTest::newRow("down") << 180 << -1 << 90;
        QTest::newRow("0 down is 270") << 0 << -1 << 270;
    }
    void RotationGoesRoundTheClock() {
        QFETCH(int, rotation);
        QFETCH(int, step);
        QFETCH(int, result);
        QCOMPARE(StepRotation(rotation, step), result);
    }

    // The project is built before Open so that the dialog starts from modification 16 at 0
    // degrees. Two ModificationUp calls stop at 17, because the second one hits the limit.
    // RotationDown from 0 gives 270.
    void StepsShowTheNewProjectAndNoRestoresTheOldOne() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        Game& game = window.CurrentGame();
        game.State.PlaceKind = kCarrier;
        game.State.ProjectModification = 16;
        game.State.ProjectRotation = 0;
        BuildProject(game.State, false);
        ProjectDialog& dialog = *window.ProjectWindow();
        // reject later restores the values the project had at this Open.
        dialog.Open();
        QCOMPARE(dialog.ModificationText(), QStringLiteral("  Модификация №16"));
        QCOMPARE(dialog.RotationText(), QStringLiteral("  Расположение - 0 град."));
        dialog.ModificationUp();
        dialog.ModificationUp();
        QCOMPARE(int(game.State.ProjectModification), 17);
        dialog.RotationDown();
        QCOMPARE(game.State.ProjectRotation, 270);
        QCOMPARE(dialog.RotationText(), QStringLiteral("  Расположение - 270 град."));
        // The preview shows the grid the rules built for the new choice.
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 5; ++j) {
                // Each of the 5 by 5 preview cells must equal the ProjectGrid cell that
                // BuildProject produced for the new choice.
                QCOMPARE(dialog.Preview().Code({i, j}),
                         game.State.ProjectGrid[size_t(i)][size_t(j)]);
            }
        }
        QCOMPARE(int(dialog.Preview().Code({2, 2})), int(kWhole));
        // reject brings back modification 16 and rotation 0 and hides the dialog.
        dialog.reject();
        QCOMPARE(int(game.State.ProjectModification), 16);
        QCOMPARE(game.State.ProjectRotation, 0);
        QVERIFY(!dialog.isVisible());

        // Reopening after a reject and then accepting keeps the step: 0 + 90 stays at 90.
        dialog.Open();
        dialog.RotationUp();
        dialog.accept();
        QCOMPARE(game.State.ProjectRotation, 90);
    }

    void UnderSeparationTheProjectStandsOnLandWithAnOceanRing() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        Game& game = window.CurrentGame();
        // SeparationOption is set before BuildProject, which is called with true, so the build
        // sees the option.
        game.Settings.SeparationOption = 1;
        game.State.PlaceKind = kBoat;
        BuildProject(game.State, true);
        ProjectDialog& dialog = *window.ProjectWindow();
        dialog.Open();
        // The centre cell holds the boat, cell (1,1) on the ring around it is ocean, and the
        // corner cell (0,0) is land.
        QCOMPARE(int(dialog.Preview().Code({2, 2})), int(kWhole));
        QCOMPARE(int(dialog.Preview().Code({1, 1})), int(kOcean));
        QCOMPARE(int(dialog.Preview().Code({0, 0})), int(kLand));
        dialog.accept();
    }
};

QTEST_MAIN(ProjectDialogTest)
#include "project_dialog_test.moc"
