// The game settings in the window: the squares start in the colours of "mrvd.cfg", the menu
// and the toolbar follow the settings read (marking nothing for a value no item stands for),
// "&Сохранить настройки" writes the file with the scheme the squares carry, and the mine
// probability dialog keeps or restores its value.
#include <QAction>
#include <QFile>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "settings/settings_file.h"
#include "ui/colour_dialog.h"
#include "ui/commands.h"
#include "ui/info_panel.h"
#include "ui/log_window.h"
#include "ui/mine_probability_dialog.h"
#include "ui/square_images.h"
#include "ui/window_settings.h"
#include "window_fixture.h"

using namespace marevold;
using namespace marevold::ui;
using marevold::ui::testing::WindowFixture;

namespace {

// Seven distinct colours, none of them a default one.
constexpr ColourScheme kFileScheme = {0x00EEEEEE, 0x00101010, 0x00800000, 0x00008000,
                                      0x0000C0C0, 0x00305080, 0x00000080};

// Writes SettingsRecord of the settings and their own colours into mrvd.cfg. A failed open makes
// QVERIFY return from this helper only, and the caller goes on.
void StoreSettings(const WindowFixture& fixture, const GameSettings& settings) {
    const std::vector<std::uint8_t> record = SettingsRecord(settings, settings.Colours);
    QFile file(fixture.DataFile(QStringLiteral("mrvd.cfg")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(record.data()), qint64(record.size()));
}

// Yields an empty array when mrvd.cfg cannot be opened.
QByteArray StoredSettings(const WindowFixture& fixture) {
    QFile file(fixture.DataFile(QStringLiteral("mrvd.cfg")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// False when the toolbar has no QToolButton for the command's action.
bool ButtonPressed(MainWindow& window, Command command) {
    auto* button =
        qobject_cast<QToolButton*>(window.Tools().widgetForAction(&window.Action(command)));
    return button != nullptr && button->isChecked();
}

}  // namespace

class SettingsWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void TheWindowStartsWithTheSettingsAndColoursOfTheFile() {
        WindowFixture fixture;
        GameSettings stored;
        stored.Colours = kFileScheme;
        // A level of 4 and a pause of 4.0 have no menu item, so no level or pause item may end up
        // checked.
        stored.IntelligenceLevel = 4;
        stored.PauseLength = 4.0;
        stored.HintsOption = 0;
        stored.DotsOption = 0;
        stored.SeparationOption = 1;
        stored.RotationDirection = 2;
        StoreSettings(fixture, stored);
        MainWindow& window = fixture.Open();

        QCOMPARE(window.Images().Applied(), kFileScheme);
        QCOMPARE(window.Images().FoundScheme(), kFileScheme);
        // Pixel (7,7) of image 6 must carry the file's ocean colour; both sides are masked to
        // 0xFFFFFF so the alpha byte is ignored.
        QCOMPARE(window.Images().Image(6).pixel(7, 7) & 0xFFFFFF,
                 SchemeRgb(kFileScheme[kOceanColour]) & 0xFFFFFF);
        for (Command level : {Command::LevelWeak, Command::LevelMedium, Command::LevelStrong})
            QVERIFY(!window.Action(level).isChecked());
        for (Command pause : {Command::Pause0, Command::PauseHalf, Command::Pause1, Command::Pause2,
                              Command::Pause3, Command::Pause5})
            QVERIFY(!window.Action(pause).isChecked());
        QVERIFY(!window.Action(Command::Hints).isChecked());
        QVERIFY(!ButtonPressed(window, Command::Hints));
        QVERIFY(!ButtonPressed(window, Command::Dots));
        // SeparationOption 1 presses its button, while hints and dots at 0 leave theirs up.
        QVERIFY(ButtonPressed(window, Command::Separation));
        // RotationDirection 2 checks CounterClockwise.
        QVERIFY(window.Action(Command::CounterClockwise).isChecked());
        QVERIFY(window.InfoBox(Side::Player).Label(1).toolTip().isEmpty());

        // A choice in the menu marks its item again; the toolbar follows its menu item.
        window.Action(Command::LevelStrong).trigger();
        QVERIFY(window.Action(Command::LevelStrong).isChecked());
        // A click on the toolbar's Dots button sets DotsOption to 1 and also checks the menu
        // action.
        qobject_cast<QToolButton*>(window.Tools().widgetForAction(&window.Action(Command::Dots)))
            ->click();
        QCOMPARE(int(window.CurrentGame().Settings.DotsOption), 1);
        QVERIFY(window.Action(Command::Dots).isChecked());

        // Level 0 marks no level either; half a second marks its item.
        window.close();
        stored.IntelligenceLevel = 0;
        stored.PauseLength = 0.5;
        StoreSettings(fixture, stored);
        MainWindow& again = fixture.Open();
        for (Command level : {Command::LevelWeak, Command::LevelMedium, Command::LevelStrong})
            QVERIFY(!again.Action(level).isChecked());
        QVERIFY(again.Action(Command::PauseHalf).isChecked());
    }

    void SavingWritesTheSettingsWithTheColoursTheSquaresCarry() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        // Opening in a fresh folder already leaves a 48-byte mrvd.cfg.
        QCOMPARE(StoredSettings(fixture).size(), 48);  // the default file of a fresh folder
        QCOMPARE(window.Action(Command::SaveSettings).shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+S")));
        QVERIFY(window.Tools().actions().contains(&window.Action(Command::SaveSettings)));

        // The player chooses new colours in the colour dialog and applies them.
        ColourDialog& colours = *window.ColourWindow();
        colours.Open();
        for (int entry = 0; entry < 7; ++entry) {
            // Scheme values hold red in the low byte, green in the next and blue in the third. For
            // example, 0x00305080 becomes QColor(0x80, 0x50, 0x30).
            const std::uint32_t bgr = kFileScheme[static_cast<size_t>(entry)];
            QVERIFY(colours.ChooseColour(
                entry, QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF))));
        }
        colours.Apply();
        colours.Exit();
        // After Apply and Exit, the square images carry the chosen scheme.
        QCOMPARE(window.Images().Applied(), kFileScheme);
        // Pause3 is chosen before saving, so the saved record must carry it.
        window.Action(Command::Pause3).trigger();
        window.Action(Command::SaveSettings).trigger();
        const QByteArray saved = StoredSettings(fixture);
        QCOMPARE(saved.size(), 48);
        // Six bytes starting at offset 14 are compared against a fixed value.
        QCOMPARE(saved.mid(14, 6), QByteArray::fromHex("820000000040"));
        GameSettings expected = window.CurrentGame().Settings;
        // The whole file must equal SettingsRecord of the window's current settings with
        // kFileScheme as the colours.
        const std::vector<std::uint8_t> record = SettingsRecord(expected, kFileScheme);
        QCOMPARE(saved, QByteArray(reinterpret_cast<const char*>(record.data()),
                                   qsizetype(record.size())));
    }

    void TheMineDialogStoresEveryChangeAndNoRestores() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        // The game log is opened first, so the test can see it disabled while the dialog is up.
        window.Action(Command::GameLog).trigger();
        Game& game = window.CurrentGame();
        window.Action(Command::MineProbability).trigger();
        MineProbabilityDialog* dialog = window.MineProbabilityWindow();
        QVERIFY(dialog != nullptr);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Вероятность отказа мины."));
        QVERIFY(!window.isEnabled());
        QVERIFY(!window.GameLogWindow()->isEnabled());
        QCOMPARE(dialog->Spin().value(), 20);
        QCOMPARE(dialog->Spin().maximum(), 100);

        // setValue stores the new value in the settings at once, before any key is pressed.
        dialog->Spin().setValue(55);
        QCOMPARE(int(game.Settings.MineFailureProbability), 55);
        QTest::keyClick(&dialog->Spin(), Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        // Escape closes the dialog, restores the value it opened with, 20, and enables the main
        // and log windows again.
        QCOMPARE(int(game.Settings.MineFailureProbability), 20);
        QVERIFY(window.isEnabled());
        QVERIFY(window.GameLogWindow()->isEnabled());

        window.Action(Command::MineProbability).trigger();
        dialog->Spin().setValue(70);
        // Return closes the dialog and keeps 70.
        QTest::keyClick(&dialog->Spin(), Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(int(game.Settings.MineFailureProbability), 70);
        QVERIFY(window.isEnabled());
        const WindowSettings ini(fixture.DataFile(QStringLiteral("mrvd.ini")), {});
        // The dialog's left edge is stored in mrvd.ini under VerOtkMinForm; -1 is returned only
        // when the key is missing.
        QCOMPARE(ini.ReadInteger(QStringLiteral("VerOtkMinForm"), QStringLiteral("Left"), -1),
                 dialog->x());
    }
};

QTEST_MAIN(SettingsWindowTest)
#include "settings_window_test.moc"
