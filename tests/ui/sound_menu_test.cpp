// The "&Звук" menu: the marks of "&Мелодия" and "&Эффекты" switch the melody and the effects,
// are kept in "mrvd.ini" and come back at the next start; without a sound output, or without
// the plugin that brings the sound, the menu is greyed and the game goes on silent.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QtTest>

#include "sound/sound.h"
#include "ui/commands.h"
#include "window_fixture.h"

using namespace marevold;
using namespace marevold::ui;
using marevold::ui::testing::WindowFixture;

namespace {

// The shipped waves and melody, in the test's data folder where the program looks first.
void ShipSounds(const WindowFixture& fixture) {
    QStringList names{QString::fromLatin1(sound::kMelodyFileName)};
    for (int n = 0; n < sound::kWaveCount; ++n) {
        names << QString::fromStdString(sound::WaveFileName(n));
    }
    for (const QString& name : names) {
        QVERIFY(QFile::copy(QStringLiteral(MAREVOLD_SOURCE_DIR "/assets/") + name,
                            fixture.DataFile(name)));
    }
}

bool Stored(MainWindow& window, const char* key) {
    return window.IniFile().ReadYesNo(QStringLiteral("Sound"), QString::fromLatin1(key), true);
}

}  // namespace

class SoundMenuTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { qputenv("SDL_AUDIODRIVER", "dummy"); }

    void TheStartGreetsAndStartsTheMelody() {
        WindowFixture fixture;
        ShipSounds(fixture);
        MainWindow& window = fixture.Open();
        QVERIFY(window.SoundMenu().isEnabled());
        QVERIFY(window.Action(Command::Music).isChecked());
        QVERIFY(window.Action(Command::Effects).isChecked());
        const sound::Sound& sound = window.GameSound();
        QCOMPARE(sound.WaveList().size(), size_t(20));
        QVERIFY(!sound.MelodyFile().empty());
        // Wave 0 has played since the start-up's reset.
        QCOMPARE(std::vector<int>(sound.RecentWaves().begin(), sound.RecentWaves().end()),
                 std::vector<int>{0});
    }

    void TheMarksSwitchTheSoundAndComeBackAtTheNextStart() {
        WindowFixture fixture;
        ShipSounds(fixture);
        MainWindow& window = fixture.Open();
        window.Action(Command::Music).trigger();
        window.Action(Command::Effects).trigger();
        QVERIFY(!window.Action(Command::Music).isChecked());
        QVERIFY(!window.Action(Command::Effects).isChecked());
        QVERIFY(!Stored(window, "Music"));
        QVERIFY(!Stored(window, "Effects"));
        QVERIFY(window.GameSound().MelodyFile().empty());
        QVERIFY(!window.GameSound().EffectsOn);

        // A new game does not bring the melody back, nor the effects.
        window.NewGame();
        QVERIFY(window.GameSound().MelodyFile().empty());
        QVERIFY(window.GameSound().RecentWaves().empty());

        MainWindow& again = fixture.Reopen();
        QVERIFY(!again.Action(Command::Music).isChecked());
        QVERIFY(!again.Action(Command::Effects).isChecked());
        QVERIFY(again.GameSound().MelodyFile().empty());

        again.Action(Command::Music).trigger();
        again.Action(Command::Effects).trigger();
        QVERIFY(again.Action(Command::Music).isChecked());
        QVERIFY(Stored(again, "Music"));
        QVERIFY(Stored(again, "Effects"));
        QVERIFY(!again.GameSound().MelodyFile().empty());
        QVERIFY(again.GameSound().EffectsOn);
    }

    void WithoutAnOutputTheMenuIsGreyedAndTheGameGoesOn_data() {
        QTest::addColumn<QByteArray>("driver");
        QTest::addColumn<QString>("plugin");
        QTest::newRow("no output") << QByteArray("no-such-driver") << QString();
        QTest::newRow("no sound plugin")
            << QByteArray("dummy") << QStringLiteral("/nonexistent/marevold-sound.so");
        QTest::newRow("no library")
            << QByteArray("dummy") << QStringLiteral(MAREVOLD_SOURCE_DIR "/assets/mrvd.mid");
    }
    void WithoutAnOutputTheMenuIsGreyedAndTheGameGoesOn() {
        QFETCH(QByteArray, driver);
        QFETCH(QString, plugin);
        qputenv("SDL_AUDIODRIVER", driver);
        WindowFixture fixture;
        if (!plugin.isEmpty()) fixture.SoundPlugin = plugin.toStdString();
        ShipSounds(fixture);
        MainWindow& window = fixture.Open();
        QVERIFY(!window.SoundMenu().isEnabled());
        QVERIFY(!window.Action(Command::Music).isEnabled());
        QVERIFY(!window.Action(Command::Effects).isEnabled());
        QVERIFY(window.GameSound().WaveList().empty());
        QVERIFY(window.GameSound().MelodyFile().empty());
        window.NewGame();
        QVERIFY(window.isVisible());
    }
};

QTEST_MAIN(SoundMenuTest)
#include "sound_menu_test.moc"
