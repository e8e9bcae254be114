// The whole game without the mouse: the fleet placed and shots fired with the arrow keys and
// Enter only; the right button's meanings on Shift, Ctrl and Alt with Enter; Tab to the other
// field; the dotted focus rectangle; and the keys the game already had keep their meaning.
#include <QtTest>

#include "core/game_state.h"
#include "ui/log_window.h"
#include "ui/project_dialog.h"
#include "ui/square_grid.h"
#include "window_fixture.h"

using namespace marevold;
using namespace marevold::ui;
using marevold::ui::testing::WindowFixture;

namespace {

// A key as the player presses it: to whatever has the keyboard in the game window.
void Press(MainWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || target->window() != &window) target = &window;
    QTest::keyClick(target, key, modifiers);
}

// Arrow keys until the focus square stands on (column, row); false when there is none.
bool MoveTo(MainWindow& window, SquareGrid& field, int column, int row) {
    if (!field.FocusSquare()) return false;
    while (field.FocusSquare()->Column < column) Press(window, Qt::Key_Right);
    while (field.FocusSquare()->Column > column) Press(window, Qt::Key_Left);
    while (field.FocusSquare()->Row < row) Press(window, Qt::Key_Down);
    while (field.FocusSquare()->Row > row) Press(window, Qt::Key_Up);
    return true;
}

MainWindow& OpenWithKeyboard(WindowFixture& fixture) {
    MainWindow& window = fixture.Open();
    window.activateWindow();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&window);
    window.CurrentGame().Settings.PauseLength = 0;
    return window;
}

}  // namespace

class KeyboardPlayTest : public QObject {
    Q_OBJECT
  private slots:
    void TheFleetIsPlacedAndShotsFiredWithKeysOnly() {
        WindowFixture fixture;
        MainWindow& window = OpenWithKeyboard(fixture);
        Game& game = window.CurrentGame();
        SquareGrid& own = window.Field(Side::Player);
        SquareGrid& enemy = window.Field(Side::Computer);
        QVERIFY(!own.FocusSquare() && !enemy.FocusSquare());

        // The first arrow shows the focus square on the field the placement waits on.
        Press(window, Qt::Key_Down);
        QCOMPARE(own.FocusSquare(), std::optional<Square>(Square{7, 7}));
        QVERIFY(!enemy.FocusSquare());
        QVERIFY(MoveTo(window, own, 0, 0));
        Press(window, Qt::Key_Up);  // the edge holds it
        Press(window, Qt::Key_Left);
        QCOMPARE(own.FocusSquare(), std::optional<Square>(Square{0, 0}));

        // Enter on every square in turn, down each column, until the fleet stands.
        for (int column = 0; column < kFieldSize && game.State.GamePhase == Phase::Placement;
             ++column) {
            for (int row = 0; row < kFieldSize && game.State.GamePhase == Phase::Placement; ++row) {
                QVERIFY(MoveTo(window, own, column, row));
                QCOMPARE(game.State.LastPointedSquare.Column, column);
                QCOMPARE(game.State.LastPointedSquare.Row, row);
                Press(window, Qt::Key_Return);
            }
        }
        QCOMPARE(int(game.State.GamePhase), int(Phase::PlayerShot));
        QCOMPARE(int(game.State.PlaceObjectNo), kPlacedAllObject);
        int parts = 0;
        for (int c = 0; c < kFieldSize; ++c) {
            for (int r = 0; r < kFieldSize; ++r) parts += IsPartCode(own.Code({c, r})) ? 1 : 0;
        }
        QCOMPARE(parts, 49);
        // The battle: the focus square has gone over to the computer's field.
        QVERIFY(!own.FocusSquare());
        QCOMPARE(enemy.FocusSquare(), std::optional<Square>(Square{7, 7}));

        for (int shot = 0; shot < 5 && game.State.GamePhase == Phase::PlayerShot; ++shot) {
            QVERIFY(MoveTo(window, enemy, (shot * 4) % kFieldSize, (shot * 3) % kFieldSize));
            const int before = game.State.Player().Moves;
            Press(window, Qt::Key_Enter);  // the keypad's Enter too
            QCOMPARE(int(game.State.Player().Moves), before + 1);
            QVERIFY(enemy.Code({(shot * 4) % kFieldSize, (shot * 3) % kFieldSize}) != kOcean ||
                    game.State.GamePhase != Phase::PlayerShot);
        }
        QVERIFY(game.State.Player().Moves >= 1);
    }

    void EnterWithShiftCtrlAltIsTheRightButton() {
        WindowFixture fixture;
        MainWindow& window = OpenWithKeyboard(fixture);
        Game& game = window.CurrentGame();
        Press(window, Qt::Key_Right);
        // The cross has one project; the carrier, next, has rotations and modifications.
        Press(window, Qt::Key_Return);
        QCOMPARE(int(game.State.PlaceObjectNo), 2);
        QVERIFY(MoveTo(window, window.Field(Side::Player), 2, 2));

        const int rotation = game.State.ProjectRotation;
        Press(window, Qt::Key_Return, Qt::ShiftModifier);
        QVERIFY(game.State.ProjectRotation != rotation);
        const int modification = game.State.ProjectModification;
        Press(window, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(game.State.ProjectModification != modification);
        QCOMPARE(int(game.State.PlaceObjectNo), 2);  // nothing was placed by either

        ProjectDialog& dialog = *window.ProjectWindow();
        QVERIFY(!dialog.isVisible());
        Press(window, Qt::Key_Return, Qt::AltModifier);
        QVERIFY(dialog.isVisible());
        dialog.close();
    }

    void TabMovesToTheOtherFieldAndADisabledFieldTakesNoEnter() {
        WindowFixture fixture;
        MainWindow& window = OpenWithKeyboard(fixture);
        Game& game = window.CurrentGame();
        SquareGrid& own = window.Field(Side::Player);
        SquareGrid& enemy = window.Field(Side::Computer);
        Press(window, Qt::Key_Left);
        QCOMPARE(own.FocusSquare(), std::optional<Square>(Square{7, 7}));
        Press(window, Qt::Key_Tab);
        QVERIFY(!own.FocusSquare());
        QCOMPARE(enemy.FocusSquare(), std::optional<Square>(Square{7, 7}));
        // The computer's field takes no shot during the placement.
        QVERIFY(!enemy.isEnabled());
        Press(window, Qt::Key_Return);
        QCOMPARE(int(game.State.GamePhase), int(Phase::Placement));
        QCOMPARE(int(game.State.Player().Moves), 0);
        Press(window, Qt::Key_Right);
        QCOMPARE(enemy.FocusSquare(), std::optional<Square>(Square{8, 7}));
        Press(window, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(own.FocusSquare(), std::optional<Square>(Square{7, 7}));
        QVERIFY(!enemy.FocusSquare());
    }

    void TheFocusSquareIsADottedRectangleOverThePicture() {
        WindowFixture fixture;
        MainWindow& window = OpenWithKeyboard(fixture);
        SquareGrid& own = window.Field(Side::Player);
        const QRect cell = own.CellRect({3, 4});
        const QImage before = own.grab().toImage();
        own.SetFocusSquare(Square{3, 4});
        const QImage after = own.grab().toImage();
        const qreal ratio = after.devicePixelRatio();
        const auto at = [ratio](const QImage& image, int x, int y) {
            return image.pixel(int(x * ratio), int(y * ratio));
        };
        // Every other pixel of the edge changes; those between and the inside stay.
        QVERIFY(at(after, cell.left(), cell.top()) != at(before, cell.left(), cell.top()));
        QVERIFY(at(after, cell.left() + 2, cell.bottom()) !=
                at(before, cell.left() + 2, cell.bottom()));
        QCOMPARE(at(after, cell.left() + 1, cell.top()), at(before, cell.left() + 1, cell.top()));
        QCOMPARE(at(after, cell.center().x(), cell.center().y()),
                 at(before, cell.center().x(), cell.center().y()));
        // The neighbouring cell is untouched.
        const QRect next = own.CellRect({4, 4});
        QCOMPARE(at(after, next.left(), next.top()), at(before, next.left(), next.top()));
        own.SetFocusSquare(std::nullopt);
        QCOMPARE(own.grab().toImage(), before);
    }

    void SpaceAndTheOtherKeysKeepTheirMeaning() {
        WindowFixture fixture;
        MainWindow& window = OpenWithKeyboard(fixture);
        Game& game = window.CurrentGame();
        // Letters and digits are no moves; the game stays as it was.
        Press(window, Qt::Key_A);
        Press(window, Qt::Key_5);
        QVERIFY(!window.Field(Side::Player).FocusSquare());
        QCOMPARE(int(game.State.PlaceObjectNo), 1);
        // Space is no move either: it stays the log window's key.
        if (!window.LogWindowShown()) window.ToggleLogWindow();
        LogWindow& log = *window.GameLogWindow();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        Press(window, Qt::Key_Space);
        QVERIFY(log.isVisible());
        QVERIFY(!window.Field(Side::Player).FocusSquare());
        QCOMPARE(int(game.State.PlaceObjectNo), 1);
    }
};

QTEST_MAIN(KeyboardPlayTest)
#include "keyboard_play_test.moc"
