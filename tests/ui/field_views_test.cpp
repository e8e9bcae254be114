// The battlefields in the window: the masking of the computer's field as the view shows it,
// the lit coordinate labels, the block indicators and the label text.
#include <QLabel>
#include <QtTest>

#include "core/field_view.h"
#include "ui/label_strip.h"
#include "ui/square_grid.h"
#include "window_fixture.h"

using namespace marevold;
using namespace marevold::ui;
using marevold::ui::testing::WindowFixture;

namespace {

// Counts the lit labels over all kFieldSize indices of a strip, so a test can require exactly one.
int LitCount(LabelStripView& strip) {
    int count = 0;
    for (int i = 0; i < kFieldSize; ++i) count += strip.IsLit(i) ? 1 : 0;
    return count;
}

// The cell's own rectangle gives its centre, so a mouse move lands inside the square without the
// test knowing cell sizes.
QPoint CellCentre(const SquareGrid& grid, int column, int row) {
    return grid.CellRect({column, row}).center();
}

}  // namespace

class FieldViewsTest : public QObject {
    Q_OBJECT
  private slots:
    // Each row puts a code at (7, 7) of the computer's field on a uniform background, with an
    // optional killed code at the diagonal neighbour (8, 8) and an optional revealed area. "shown"
    // is the code the view must display. With separation on, ocean and ship look like land unless
    // a killed neighbour or the revealed area uncovers them. Phase 10 shows the true code.
    void TheComputersFieldIsShownMasked_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("separation");
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("killedNeighbour");  // 0: none, else its code one square away
        QTest::addColumn<bool>("inRadarArea");
        QTest::addColumn<int>("shown");
        QTest::newRow("whole part, no separation") << 10 << false << 2 << 0 << false << 6;
        QTest::newRow("mine, no separation") << 14 << false << 2 << 0 << false << 6;
        QTest::newRow("anti-radar, no separation") << 16 << false << 2 << 0 << false << 6;
        QTest::newRow("bomber, no separation") << 12 << false << 2 << 0 << false << 6;
        QTest::newRow("miss stays") << 8 << false << 2 << 0 << false << 8;
        QTest::newRow("wounded stays") << 2 << true << 2 << 0 << false << 2;
        QTest::newRow("dot stays") << 0 << true << 2 << 0 << false << 0;
        QTest::newRow("ship on land looks like land") << 10 << true << 2 << 0 << false << 23;
        QTest::newRow("ocean looks like land") << 6 << true << 2 << 0 << false << 23;
        QTest::newRow("next to a killed part") << 6 << true << 2 << 18 << false << 6;
        QTest::newRow("next to a killed mine") << 10 << true << 2 << 20 << false << 6;
        QTest::newRow("inside the revealed area") << 10 << true << 2 << 0 << true << 6;
        QTest::newRow("game over shows the ship") << 10 << true << 10 << 0 << false << 10;
        QTest::newRow("game over, no separation") << 16 << false << 10 << 0 << false << 16;
    }
    void TheComputersFieldIsShownMasked() {
        QFETCH(int, code);
        QFETCH(bool, separation);
        QFETCH(int, phase);
        QFETCH(int, killedNeighbour);
        QFETCH(bool, inRadarArea);
        QFETCH(int, shown);
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        Game& game = window.CurrentGame();
        // The background matches the option: land with separation, ocean without, so only the one
        // square differs.
        game.Settings.SeparationOption = separation ? 1 : 0;
        game.State.GamePhase = static_cast<Phase>(phase);
        game.State.Computer().Field.Fill(separation ? kLand : kOcean);
        game.State.Computer().Field.At(7, 7) = static_cast<CellCode>(code);
        if (killedNeighbour != 0) {
            game.State.Computer().Field.At(8, 8) = static_cast<CellCode>(killedNeighbour);
        }
        // An area at (6, 6) is expected to cover (7, 7), as the "inside the revealed area" row
        // requires.
        if (inRadarArea) {
            game.State.Player().RadarShown = 1;
            game.State.Player().RadarArea = Square{6, 6};
        }
        RedrawField(game, Side::Computer, true);
        QCOMPARE(int(window.Field(Side::Computer).Code({7, 7})), shown);
        // The player's own field is never masked.
        game.State.Player().Field.At(2, 2) = static_cast<CellCode>(code);
        RedrawField(game, Side::Player, true);
        QCOMPARE(int(window.Field(Side::Player).Code({2, 2})), code);
    }

    void ANewGameShowsEmptyFieldsAndThePrompt() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        for (Side side : {Side::Player, Side::Computer}) {
            for (int c = 0; c < kFieldSize; ++c) {
                for (int r = 0; r < kFieldSize; ++r)
                    QCOMPARE(int(window.Field(side).Code({c, r})), 6);
            }
            QCOMPARE(window.BlockIndicator(side).text(), QStringLiteral("??"));
        }
        QCOMPARE(window.StatusLine().text(),
                 QStringLiteral("Используя мышь, установите крест (левая кн. - установить; "
                                "правая кн. - изменить проект судна)"));
        QVERIFY(window.Field(Side::Player).isEnabled());
        QVERIFY(!window.Field(Side::Computer).isEnabled());
        // isVisibleTo(&window) asks whether the marker would be visible relative to the window, so
        // the check does not depend on the window being on screen.
        QVERIFY(window.TurnMarker(Side::Player).isVisibleTo(&window));
        QVERIFY(!window.TurnMarker(Side::Computer).isVisibleTo(&window));
    }

    // The second move must switch the first pair of labels off, leaving one letter and one number
    // lit. The computer's strips stay dark because only the hovered field lights its own labels.
    void MovingTheMouseLightsOneLetterAndOneNumber() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        SquareGrid& field = window.Field(Side::Player);
        LabelStripView& letters = window.Strip(Side::Player, LabelStrip::Column);
        LabelStripView& numbers = window.Strip(Side::Player, LabelStrip::Row);
        QTest::mouseMove(&field, CellCentre(field, 3, 5));
        QVERIFY(letters.IsLit(3));
        QVERIFY(numbers.IsLit(5));
        QTest::mouseMove(&field, CellCentre(field, 4, 6));
        QVERIFY(letters.IsLit(4) && numbers.IsLit(6));
        QCOMPARE(LitCount(letters), 1);
        QCOMPARE(LitCount(numbers), 1);
        QCOMPARE(window.BlockIndicator(Side::Player).text(), QStringLiteral("12"));
        QCOMPARE(LitCount(window.Strip(Side::Computer, LabelStrip::Column)), 0);
    }

    // After a swap the player's letter strip sits at x 304. Hovering must still light the player's
    // labels. The second swap puts the layout back.
    void TheHoverStillLightsTheRightLabelsAfterASwap() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        window.SwapFields();
        SquareGrid& field = window.Field(Side::Player);
        QTest::mouseMove(&field, CellCentre(field, 12, 1));
        QVERIFY(window.Strip(Side::Player, LabelStrip::Column).IsLit(12));
        QVERIFY(window.Strip(Side::Player, LabelStrip::Row).IsLit(1));
        QCOMPARE(window.Strip(Side::Player, LabelStrip::Column).x(), 304);
        window.SwapFields();
    }

    void BlockIndicatorsShowTwoDigitsOrQuestionMarks_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("first square") << 0 << 0 << QStringLiteral("01");
        QTest::newRow("last square") << 14 << 14 << QStringLiteral("25");
        QTest::newRow("block 11") << 1 << 7 << QStringLiteral("11");
        QTest::newRow("no square") << 16 << 16 << QStringLiteral("??");
    }
    void BlockIndicatorsShowTwoDigitsOrQuestionMarks() {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, text);
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        ShowBlockNumber(window.CurrentGame(), Side::Computer, Square{column, row});
        QCOMPARE(window.BlockIndicator(Side::Computer).text(), text);
        QCOMPARE(window.BlockIndicator(Side::Player).text(), QStringLiteral("??"));
    }

    // Row index 8 reads "  9" with two leading spaces, and index 9 reads "10". The text centre,
    // origin plus half the measured advance, must lie within half a pixel of cell.left() + 8, and
    // the vertical centre within half a pixel of cell.top() + 7.
    void RowNumbersAreCentredOnTheirMeasuredWidth() {
        QCOMPARE(LabelText(LabelStrip::Row, 8), QStringLiteral("  9"));
        QCOMPARE(LabelText(LabelStrip::Row, 9), QStringLiteral("10"));
        QCOMPARE(LabelText(LabelStrip::Column, 0), QStringLiteral("А"));
        QCOMPARE(LabelText(LabelStrip::Column, 14), QStringLiteral("П"));
        LabelStripView rows(LabelStrip::Row);
        const QFontMetrics metrics(rows.font());
        for (int index : {8, 9}) {
            const QRect cell = rows.CellRect(index);
            const QPoint origin = rows.TextOrigin(index);
            const double textCentre =
                origin.x() + metrics.horizontalAdvance(LabelText(LabelStrip::Row, index)) / 2.0;
            QVERIFY2(std::abs(textCentre - (cell.left() + 8)) <= 0.5,
                     qPrintable(QString::number(index)));
            QVERIFY(std::abs(origin.y() + metrics.height() / 2.0 - (cell.top() + 7)) <= 0.5);
        }
        // 13 / 2 = 6.5 rounds to 6 and 11 / 2 = 5.5 rounds to 6, both even; 14 / 2 = 7 is exact.
        QCOMPARE(HalfRounded(13), 6);  // halves go to the even neighbour
        QCOMPARE(HalfRounded(11), 6);
        QCOMPARE(HalfRounded(14), 7);
    }

    // Squares start at pixel 2 and step by 16, so (1, 1) hits nothing. Pixel 240 = 2 + 14 * 16 +
    // 14 still lies in square 14, and x = 242 = 2 + 15 * 16 hits nothing, since there is no
    // sixteenth column.
    void ThePointerOffTheSquaresPointsAtNothing() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        const SquareGrid& field = window.Field(Side::Player);
        QCOMPARE(field.SquareAt(QPoint(1, 1)), std::nullopt);
        QCOMPARE(field.SquareAt(QPoint(2, 2)), std::optional<Square>(Square{0, 0}));
        QCOMPARE(field.SquareAt(QPoint(2 + 14 * 16 + 14, 2 + 14 * 16 + 14)),
                 std::optional<Square>(Square{14, 14}));
        QCOMPARE(field.SquareAt(QPoint(2 + 15 * 16, 20)), std::nullopt);
        QCOMPARE(field.size(), QSize(243, 244));
    }
};

// Runs every private slot as a test function; each _data slot supplies the rows for the test of
// the same name.
QTEST_MAIN(FieldViewsTest)
#include "field_views_test.moc"
