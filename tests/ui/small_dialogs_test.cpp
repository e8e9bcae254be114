// The colour dialog, the legend, the information box and the about box: what the player picks
// is refused or applied as the game promises, new colours reach every picture on screen, and
// closing a box hands the keys back to the window the player was in.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include "ui/about_dialog.h"
#include "ui/colour_dialog.h"
#include "ui/commands.h"
#include "ui/info_dialog.h"
#include "ui/legend_dialog.h"
#include "ui/log_window.h"
#include "ui/square_grid.h"
#include "ui/window_settings.h"
#include "window_fixture.h"

using namespace marevold;
using namespace marevold::ui;
using marevold::ui::testing::WindowFixture;

namespace {

QColor PanelColour(QFrame& panel) {
    return panel.palette().color(QPalette::Window);
}

QColor Rgb(std::uint32_t schemeColour) {
    return QColor::fromRgb(SchemeRgb(schemeColour));
}

// The colour at the middle of a cell of a grid as it is on screen; an empty square shows its
// background there.
QColor ShownColour(SquareGrid& grid, int column, int row) {
    const QImage shot = grid.grab().toImage();
    return QColor(shot.pixel(grid.CellRect({column, row}).center()));
}

std::array<QImage, kImageCount> AllImages(const SquareImages& images) {
    std::array<QImage, kImageCount> copy;
    for (int code = 0; code < kImageCount; ++code) {
        copy[static_cast<size_t>(code)] = images.Image(static_cast<CellCode>(code)).copy();
    }
    return copy;
}

bool SameImages(const std::array<QImage, kImageCount>& before, const SquareImages& images) {
    for (int code = 0; code < kImageCount; ++code) {
        if (before[static_cast<size_t>(code)] != images.Image(static_cast<CellCode>(code)))
            return false;
    }
    return true;
}

// Presses OK of the information box once it is up, checking that OK has the keys, and notes
// what stood disabled meanwhile.
void AnswerInfoBox(MainWindow& window, QWidget* watched, bool* watchedEnabled) {
    marevold::ui::testing::AnswerInfoBox(window, [watched, watchedEnabled](InfoDialog& box) {
        if (watchedEnabled != nullptr) *watchedEnabled = watched->isEnabled();
        QVERIFY(box.OkButton().hasFocus());
    });
}

}  // namespace

class SmallDialogsTest : public QObject {
    Q_OBJECT
  private slots:
    void ColoursAlreadyAmongTheSevenAreRefused() {
        SquareImages images;
        const QTemporaryDir dir;
        WindowSettings ini(dir.filePath("mrvd.ini"), {});
        ColourDialog dialog(images, ini, kDefaultColours);
        const QColor land = Rgb(kDefaultColours[kLandColour]);
        // The picker offers the land colour for the ocean: the panel keeps its colour.
        dialog.SetPicker([&land](const QColor&) { return std::optional<QColor>(land); });
        dialog.PickColour(kOceanColour);
        QCOMPARE(dialog.ChosenColours(), kDefaultColours);
        QCOMPARE(PanelColour(dialog.ChosenPanel(kOceanColour)), Rgb(kDefaultColours[kOceanColour]));
        // A colour of its own is taken.
        QVERIFY(dialog.ChooseColour(kOceanColour, QColor(10, 20, 30)));
        QCOMPARE(PanelColour(dialog.ChosenPanel(kOceanColour)), QColor(10, 20, 30));
        QCOMPARE(dialog.ChosenColours()[kOceanColour], 0x001E140Au);
        QCOMPARE(PanelColour(dialog.CurrentPanel(kOceanColour)),
                 Rgb(kDefaultColours[kOceanColour]));

        // A scheme with two equal colours (as a damaged settings file may bring) is never
        // applied: the pictures stay as they are.
        ColourScheme twins = kDefaultColours;
        twins[kLandColour] = twins[kOceanColour];
        ColourDialog damaged(images, ini, twins);
        const auto before = AllImages(images);
        damaged.Apply();
        QVERIFY(SameImages(before, images));
        QCOMPARE(images.Applied(), kDefaultColours);
        QCOMPARE(damaged.AppliedColours(), kDefaultColours);
    }

    void ApplyRecoloursTheFieldsAndTheLegendsAtOnce() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        window.Action(Command::Legend).trigger();
        LegendDialog& legend = *window.LegendWindow();
        QVERIFY(legend.isVisible());
        window.Action(Command::Colours).trigger();
        ColourDialog& colours = *window.ColourWindow();
        QVERIFY(colours.isVisible());
        QVERIFY(!window.isEnabled());
        QCOMPARE(colours.focusWidget(), &colours.ApplyButton());

        const QColor sea(10, 20, 30);
        const QColor land(200, 100, 50);
        QVERIFY(colours.ChooseColour(kOceanColour, sea));
        QVERIFY(colours.ChooseColour(kLandColour, land));
        // Nothing changes on screen before "&Применить".
        QCOMPARE(ShownColour(window.Field(Side::Player), 0, 0), Rgb(kDefaultColours[kOceanColour]));
        colours.ApplyButton().click();
        QCOMPARE(ShownColour(window.Field(Side::Player), 0, 0), sea);
        QCOMPARE(ShownColour(window.Field(Side::Computer), 7, 7), sea);
        QCOMPARE(ShownColour(const_cast<SquareGrid&>(legend.Strip(0)), 3, 0), sea);
        QCOMPARE(ShownColour(const_cast<SquareGrid&>(legend.Strip(1)), 3, 0), land);
        QCOMPARE(ShownColour(colours.LegendGrid(), 0, 0), sea);   // "Океан."
        QCOMPARE(ShownColour(colours.LegendGrid(), 1, 0), land);  // "Суша."
        QCOMPARE(PanelColour(colours.CurrentPanel(kOceanColour)), sea);
        QCOMPARE(window.CurrentGame().Settings.Colours, colours.AppliedColours());
        QCOMPARE(window.ChosenColours(), colours.AppliedColours());

        // "По &умолчанию" and then "В&ыход": nothing was applied, nothing changes, and the
        // colours to save are the applied ones again.
        const ColourScheme applied = colours.AppliedColours();
        const auto before = AllImages(window.Images());
        colours.DefaultsButton().click();
        QCOMPARE(colours.ChosenColours(), kDefaultColours);
        QCOMPARE(colours.focusWidget(), &colours.ApplyButton());
        colours.ExitButton().click();
        QVERIFY(!colours.isVisible());
        QVERIFY(SameImages(before, window.Images()));
        QCOMPARE(window.Images().Applied(), applied);
        QCOMPARE(window.ChosenColours(), applied);
        QCOMPARE(ShownColour(window.Field(Side::Player), 0, 0), sea);
        // The legend is still open: the main window waits for it too.
        QVERIFY(!window.isEnabled());
        legend.accept();
        QVERIFY(window.isEnabled());
        QVERIFY(window.GameLogWindow()->isEnabled());
        const WindowSettings ini(fixture.DataFile("mrvd.ini"), {});
        QVERIFY(ini.ReadInteger("ColSetForm", "Left", -100000) != -100000);
        QVERIFY(ini.ReadInteger("UslOboznForm", "Top", -100000) != -100000);
    }

    void TheLegendShowsTheNineStrips() {
        SquareImages images;
        const QTemporaryDir dir;
        WindowSettings ini(dir.filePath("mrvd.ini"), {});
        LegendDialog legend(images, ini);
        QCOMPARE(legend.windowTitle(), QStringLiteral("Условные обозначения ..."));
        for (int i = 0; i < kLegendStripCount; ++i) {
            for (int n = 0; n < 8; ++n) {
                QCOMPARE(legend.Strip(i).Code({n, 0}),
                         LegendStrips()[static_cast<size_t>(i)].Codes[static_cast<size_t>(n)]);
            }
        }
        const auto labels = legend.findChildren<QLabel*>();
        QStringList texts;
        for (const QLabel* label : labels) texts << label->text();
        QVERIFY(texts.contains(
            QStringLiteral("-  точка (зона, выстрел по которой\nне имеет смысла);")));
    }

    void TheInformationBoxHandsTheKeysBackToTheConfirmationDialog() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        // A confirmation dialog over the disabled main window, its name field with the keys.
        window.setEnabled(false);
        QDialog confirmation;
        auto* layout = new QVBoxLayout(&confirmation);
        auto* name = new QLineEdit(&confirmation);
        auto* password = new QLineEdit(&confirmation);
        layout->addWidget(name);
        layout->addWidget(password);
        confirmation.show();
        confirmation.activateWindow();
        name->setFocus();
        QTRY_COMPARE(QApplication::activeWindow(), &confirmation);

        bool confirmationEnabled = true;
        AnswerInfoBox(window, &confirmation, &confirmationEnabled);
        window.ShowInfoBox(
            QStringLiteral("Действие отменено по причине отсутствия ввода имени "
                           "пользователя."));
        QVERIFY(!confirmationEnabled);
        QVERIFY(confirmation.isEnabled());
        QTRY_COMPARE(QApplication::activeWindow(), &confirmation);
        QCOMPARE(QApplication::focusWidget(), name);
        QVERIFY(!window.isEnabled());  // the confirmation dialog is still open over it

        // From the main window the box gives the main and log windows back.
        confirmation.close();
        window.setEnabled(true);
        window.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        bool mainEnabled = true;
        AnswerInfoBox(window, &window, &mainEnabled);
        window.ShowInfoBox(
            QStringLiteral("Данный параметр вступит в силу только после начала "
                           "новой или загрузки сохраненной игры."));
        QVERIFY(!mainEnabled);
        QVERIFY(window.isEnabled());
        QVERIFY(window.GameLogWindow()->isEnabled());
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        const WindowSettings ini(fixture.DataFile("mrvd.ini"), {});
        QVERIFY(ini.ReadInteger("InfoForm", "Left", -100000) != -100000);
    }

    void TheAboutBoxCyclesItsCreditsOnlyWhileOpen() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        window.Action(Command::About).trigger();
        AboutDialog& about = *window.AboutWindow();
        QVERIFY(about.isVisible());
        QVERIFY(!window.isEnabled());
        QVERIFY(about.Cycle().isActive());
        QCOMPARE(about.Cycle().interval(), 250);
        const auto colourOf = [&about](int i) {
            return about.Credit(i).palette().color(QPalette::WindowText);
        };
        // Red, blue, yellow, green; each name one step behind the one above it.
        const QColor red(255, 0, 0), blue(0, 0, 255), yellow(230, 180, 0), green(0, 160, 0);
        const QList<QColor> start = {red, green, yellow, blue};
        for (int i = 0; i < 4; ++i) QCOMPARE(colourOf(i), start[i]);
        about.Advance();
        const QList<QColor> next = {blue, red, green, yellow};
        for (int i = 0; i < 4; ++i) QCOMPARE(colourOf(i), next[i]);
        QTRY_VERIFY(about.Step() >= 3);
        QVERIFY(about.Contact().text().contains(QStringLiteral("mailto:")));
        about.accept();
        QVERIFY(!about.Cycle().isActive());
        const int stopped = about.Step();
        QTest::qWait(300);
        QCOMPARE(about.Step(), stopped);
        QVERIFY(window.isEnabled());
    }
};

QTEST_MAIN(SmallDialogsTest)
#include "small_dialogs_test.moc"
