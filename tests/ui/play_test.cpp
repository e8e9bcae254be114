// The game through the window's own mouse events: the fleet placed square by square on the
// player's field, then shots at the computer's field answered by the computer.
#include <QtTest>

#include "core/game_state.h"
#include "ui/info_panel.h"
#include "ui/square_grid.h"
#include "window_fixture.h"

using namespace marevold;
using namespace marevold::ui;
using marevold::ui::testing::WindowFixture;

namespace {

void PointAndClick(SquareGrid& field, int column, int row) {
    const QPoint centre = field.CellRect({column, row}).center();
    QTest::mouseMove(&field, centre);
    QTest::mouseClick(&field, Qt::LeftButton, Qt::NoModifier, centre);
}

}  // namespace

class PlayTest : public QObject {
    Q_OBJECT
  private slots:
    void TheFleetIsPlacedAndTheBattleFoughtWithTheMouse() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        Game& game = window.CurrentGame();
        game.Settings.PauseLength = 0;
        SquareGrid& own = window.Field(Side::Player);
        SquareGrid& enemy = window.Field(Side::Computer);

        // Every square in turn, top to bottom and left to right, until the fleet stands.
        for (int column = 0; column < kFieldSize && game.State.GamePhase == Phase::Placement;
             ++column) {
            for (int row = 0; row < kFieldSize && game.State.GamePhase == Phase::Placement; ++row) {
                PointAndClick(own, column, row);
            }
        }
        QCOMPARE(int(game.State.GamePhase), int(Phase::PlayerShot));
        QCOMPARE(int(game.State.PlaceObjectNo), kPlacedAllObject);
        int parts = 0;
        for (int c = 0; c < kFieldSize; ++c) {
            for (int r = 0; r < kFieldSize; ++r) {
                QCOMPARE(own.Code({c, r}), game.State.Player().Field.At(c, r));
                parts += IsPartCode(own.Code({c, r})) ? 1 : 0;
            }
        }
        QCOMPARE(parts, 5 + 5 + 4 + 2 * 4 + 3 * 3 + 4 * 2 + 5 + 3 + 1 + 1);
        QVERIFY(enemy.isEnabled());
        QVERIFY(!own.isEnabled());
        QVERIFY(window.TurnMarker(Side::Computer).isVisibleTo(&window));

        // A few shots: each lands on the view, and the computer answers whenever it has the turn.
        for (int shot = 0; shot < 6 && game.State.GamePhase == Phase::PlayerShot; ++shot) {
            const int column = (shot * 5) % kFieldSize;
            const int row = (shot * 7) % kFieldSize;
            const int before = game.State.Player().Moves;
            PointAndClick(enemy, column, row);
            QCOMPARE(int(game.State.Player().Moves), before + 1);
            QVERIFY(enemy.Code({column, row}) != kOcean ||
                    game.State.GamePhase != Phase::PlayerShot);
            if (game.State.GamePhase == Phase::PlayerShot) QCOMPARE(int(game.State.TurnSide), 1);
        }
        QVERIFY(game.State.Computer().Moves > 0 || game.State.Player().Moves == 6);
        QVERIFY(
            window.InfoBox(Side::Computer).Label(0).text().startsWith(QStringLiteral("Ходов - ")));
    }
};

QTEST_MAIN(PlayTest)
#include "play_test.moc"
