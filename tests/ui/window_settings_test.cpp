// "mrvd.ini" and the arithmetic of where windows stand: defaults, round trips, failures,
// centring and the docking of the game-log window.
#include "ui/window_settings.h"

#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include "ui/docking.h"

using namespace marevold::ui;

// Qt Test runs each private slot as a test, with init first each time; the tests share one
// temporary folder but each works on its own ini file.
class WindowSettingsTest : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir dir_;
    // Collects every text the settings object reports through its error callback; init empties it,
    // so a count such as the one expected after the failed write covers only the running test.
    QStringList errors_;

    // Each test, and each row of a table, has a file of its own: a profile reader may keep a
    // file it has read for as long as its size and time stamp stay the same.
    QString IniPath() const {
        // For the row "negative" of the value table this gives
        // "ValuesAreReadAsTheClassicProfileReadsThem-negative.ini" inside the temporary folder.
        return dir_.filePath(QString::fromLatin1(QTest::currentTestFunction()) + '-' +
                             QString::fromLatin1(QTest::currentDataTag()) + ".ini");
    }
    // Returns a fresh settings object on this test's file whose error reports go into errors_.
    WindowSettings Ini() {
        return WindowSettings(IniPath(), [this](const QString& text) { errors_ << text; });
    }
    // Truncate drops any earlier text; a failed QVERIFY here returns from this helper only, yet
    // still marks the running test as failed.
    void WriteFile(const QByteArray& text) {
        QFile file(IniPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

  private slots:
    // Runs before every test and before every row of a data table.
    void init() { errors_.clear(); }

    // The object is built before the file exists, and the read after WriteFile still finds
    // Left=10, so reads go to the file at the time of each call rather than to a copy taken when
    // the object was built.
    void AMissingFileOrKeyGivesTheDefaults() {
        const WindowSettings ini = Ini();
        QCOMPARE(ini.ReadInteger("LogForm", "Height", 150), 150);
        QCOMPARE(ini.ReadYesNo("MainForm", "ToolBarVisible", true), true);
        QCOMPARE(ini.ReadText("HelpForm", "State", "Normal"), QStringLiteral("Normal"));
        WriteFile("[MainForm]\nLeft=10\n");
        QCOMPARE(ini.ReadInteger("MainForm", "Top", 77), 77);
        QCOMPARE(ini.ReadInteger("MainForm", "Left", 77), 10);
    }

    // Each row stores one value under [S] K and gives what the integer read with default 5 and the
    // yes/no read with default true must return. In the rows that return 5 the expected true is
    // that default.
    void ValuesAreReadAsTheClassicProfileReadsThem_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("integer");
        QTest::addColumn<bool>("yesNo");
        QTest::newRow("number") << QByteArray("42") << 42 << true;
        QTest::newRow("negative") << QByteArray("-120") << -120 << true;
        QTest::newRow("zero is no") << QByteArray("0") << 0 << false;
        QTest::newRow("any non-zero is yes") << QByteArray("7") << 7 << true;
        QTest::newRow("not a number") << QByteArray("abc") << 5 << true;
        QTest::newRow("empty") << QByteArray("") << 5 << true;
        // Trailing text makes the whole value fail as a number, so the default 5 comes back rather
        // than 12.
        QTest::newRow("number with text") << QByteArray("12px") << 5 << true;
    }
    void ValuesAreReadAsTheClassicProfileReadsThem() {
        QFETCH(QByteArray, stored);
        QFETCH(int, integer);
        QFETCH(bool, yesNo);
        // For the row "negative" the file holds "[S]\nK=-120\n".
        WriteFile("[S]\nK=" + stored + "\n");
        const WindowSettings ini = Ini();
        QCOMPARE(ini.ReadInteger("S", "K", 5), integer);
        QCOMPARE(ini.ReadYesNo("S", "K", true), yesNo);
    }

    // Values go to three sections through one object; the raw file text is then checked as well,
    // which shows a false yes/no value stored as 0.
    void WrittenValuesReadBackAndLandInTheirSections() {
        WindowSettings ini = Ini();
        QVERIFY(ini.WriteInteger("MainForm", "Left", -35));
        QVERIFY(ini.WriteYesNo("MainForm", "StatusBarVisible", false));
        QVERIFY(ini.WriteText("HelpForm", "State", "Maximized"));
        QVERIFY(ini.WriteInteger("LogForm", "Height", 180));
        QCOMPARE(ini.ReadInteger("MainForm", "Left", 0), -35);
        QCOMPARE(ini.ReadYesNo("MainForm", "StatusBarVisible", true), false);
        QCOMPARE(ini.ReadText("HelpForm", "State", "Normal"), QStringLiteral("Maximized"));
        QFile file(ini.Path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("[MainForm]"));
        QVERIFY(text.contains("Left=-35"));
        QVERIFY(text.contains("StatusBarVisible=0"));
        QVERIFY(text.contains("[LogForm]"));
        QVERIFY(text.contains("Height=180"));
        QVERIFY(errors_.isEmpty());
    }

    // A value written again unchanged leaves the file as it is (the same file, not a new copy
    // renamed over it); a changed one replaces it.
    void AnUnchangedValueIsNotWrittenAgain() {
        WindowSettings ini = Ini();
        QVERIFY(ini.WriteInteger("MainForm", "Left", 12));
        // Uses the inode number from stat as the identity of the file, with 0 when stat fails;
        // hence the check that the first one is not 0.
        const auto fileId = [&ini] {
            struct stat info {};
            return ::stat(QFile::encodeName(ini.Path()).constData(), &info) == 0 ? info.st_ino
                                                                                 : ino_t{0};
        };
        const ino_t first = fileId();
        QVERIFY(first != 0);
        QVERIFY(ini.WriteInteger("MainForm", "Left", 12));
        QCOMPARE(fileId(), first);
        QVERIFY(ini.WriteInteger("MainForm", "Left", 13));
        QVERIFY(fileId() != first);
        QCOMPARE(ini.ReadInteger("MainForm", "Left", 0), 13);
        QVERIFY(errors_.isEmpty());
    }

    void AFailedWriteIsReportedAndTheProgramGoesOn() {
        // A folder that cannot exist: its parent is a plain file.
        QFile blocker(dir_.filePath(QStringLiteral("plain-file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        WindowSettings ini(dir_.filePath(QStringLiteral("plain-file/mrvd.ini")),
                           [this](const QString& text) { errors_ << text; });
        // The write returns false, reports exactly one text that names the file, and a later read
        // falls back to its default 9.
        QVERIFY(!ini.WriteInteger("MainForm", "Left", 1));
        QCOMPARE(errors_.size(), 1);
        QVERIFY(errors_.first().contains(QStringLiteral("mrvd.ini")));
        QCOMPARE(ini.ReadInteger("MainForm", "Left", 9), 9);
    }

    void PlacementRoundTripsAndDefaultsToTheCentre() {
        WindowSettings ini = Ini();
        QWidget window;
        window.resize(200, 100);
        // With no stored placement the window is centred using its frame size, e.g. a 1024-wide
        // screen and a 552-wide frame put it at 236.
        ini.ReadPlacement("ProektForm", window);
        const QSize screen = ScreenSizeOf(window);
        QCOMPARE(window.pos(),
                 QPoint(CentredPosition(screen.width(), window.frameGeometry().width()),
                        CentredPosition(screen.height(), window.frameGeometry().height())));
        window.move(33, 44);
        ini.WritePlacement("ProektForm", window);
        // A new widget proves the position comes from the file and not from the widget that was
        // moved.
        QWidget other;
        ini.ReadPlacement("ProektForm", other);
        QCOMPARE(other.pos(), QPoint(33, 44));
    }

    // The position is (screen - window) / 2 with halves rounded to even: 1024-553 gives 235.5, so
    // 236; 1024-551 gives 236.5, so 236; 800-553 gives 123.5, so 124; 640-701 gives -30.5, so -30.
    void CentringRoundsHalvesToEven_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("position");
        QTest::newRow("exact") << 1024 << 552 << 236;
        QTest::newRow("half down to even") << 1024 << 553 << 236;
        QTest::newRow("half up to even") << 1024 << 551 << 236;
        QTest::newRow("other half up") << 800 << 553 << 124;
        QTest::newRow("larger than the screen") << 640 << 701 << -30;
    }
    void CentringRoundsHalvesToEven() {
        QFETCH(int, screen);
        QFETCH(int, window);
        QFETCH(int, position);
        QCOMPARE(CentredPosition(screen, window), position);
    }

    void TheLogWindowDocksAgainstTheNearestSide_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("docked");
        QTest::addColumn<int>("dockedLeft");
        QTest::addColumn<int>("dockedTop");
        // The main window: 100, 100, 560 x 450 (right edge 660, bottom 550); the log window is
        // 560 x 150.
        QTest::newRow("below, a little off") << 110 << 560 << true << 100 << 550;
        // 25 both across and down still docks; the next row, level on the left, fails at 26 down,
        // so the limit includes 25.
        QTest::newRow("below, exactly 25 away") << 125 << 575 << true << 100 << 550;
        QTest::newRow("below, 26 away") << 100 << 576 << false << 100 << 576;
        // Bottom edge -60+150=90 is 10 above the main top 100, so the log window moves to
        // 100-150=-50, level with the main left edge 100.
        QTest::newRow("above") << 90 << -60 << true << 100 << -50;
        QTest::newRow("right, 20 to the right") << 680 << 100 << true << 660 << 100;
        QTest::newRow("right, a little lower") << 650 << 120 << true << 660 << 100;
        // Right edge -450+560=110 is 10 from the main left 100, so it moves to 100-560=-460 and
        // level with the top 100.
        QTest::newRow("left") << -450 << 90 << true << -460 << 100;
        QTest::newRow("far away") << 900 << 700 << false << 900 << 700;
        QTest::newRow("level but not near a side") << 300 << 100 << false << 300 << 100;
    }
    void TheLogWindowDocksAgainstTheNearestSide() {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(bool, docked);
        QFETCH(int, dockedLeft);
        QFETCH(int, dockedTop);
        const WindowBox main{100, 100, 560, 450};
        const DockResult result = DockLogWindow(main, WindowBox{left, top, 560, 150});
        QCOMPARE(result.Docked, docked);
        QCOMPARE(result.Left, dockedLeft);
        QCOMPARE(result.Top, dockedTop);
        // The offsets are the main window's corner minus the docked one, e.g. for "above"
        // 100-100=0 and 100-(-50)=150.
        QCOMPARE(result.OffsetLeft, main.Left - result.Left);
        QCOMPARE(result.OffsetTop, main.Top - result.Top);
    }

    void EachDockingTestWorksOnThePositionTheLastOneLeft() {
        // A tiny window near the top-left corner: the test above moves it level with the main
        // window's left edge, and only from there is it close enough for the test on the left.
        const WindowBox main{100, 100, 560, 450};
        // At first its right edge 140 is 40 from the main left edge, too far; its bottom 90 is 10
        // above the main top, which puts it at left 100, so its right edge is at 120, 20 away, and
        // the left docking gives 100-20=80 and top 100.
        const DockResult result = DockLogWindow(main, WindowBox{120, 70, 20, 20});
        QVERIFY(result.Docked);
        QCOMPARE(result.Left, 80);
        QCOMPARE(result.Top, 100);
    }
};

// The Q_OBJECT class lives in this .cpp, so its moc output has to be included here for the build
// to link.
QTEST_MAIN(WindowSettingsTest)
#include "window_settings_test.moc"
