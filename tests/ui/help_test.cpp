// The help and the rules: the viewer opens the shipped files at the topic of the moment, every
// topic the program names is in the help, and every link and picture in them leads somewhere.
#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>
#include <set>

#include "case_trace.h"
#include "core/game_state.h"
#include "ui/colour_dialog.h"
#include "ui/commands.h"
#include "ui/help_files.h"
#include "ui/help_viewer.h"
#include "ui/log_window.h"
#include "ui/window_settings.h"
#include "window_fixture.h"

using namespace marevold;
using namespace marevold::ui;
using marevold::ui::testing::CaseTrace;
using marevold::ui::testing::WindowFixture;

namespace {

// Root of the source tree, fixed when the test is built; the assets and sources below are read
// from there, so the checks look at the files as they are kept in the sources.
const QString kSourceDir = QStringLiteral(MAREVOLD_SOURCE_DIR);

// Example: Asset("a.html") gives kSourceDir + "/assets/a.html"; the name is read as Latin-1, so it
// is expected to be plain ASCII.
QString Asset(const char* name) {
    return kSourceDir + QStringLiteral("/assets/") + QString::fromLatin1(name);
}

// Returns an empty string when the file cannot be opened, so callers test isEmpty() to tell a
// missing file; the bytes are decoded as UTF-8.
QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

// Collects capture group 1 of every match into a sorted set, so repeats collapse: href="#p1" twice
// with the pattern href="#([^"]+)" yields just {"p1"}. A set count is therefore 0 or 1, and an
// exact number of occurrences needs QString::count instead.
std::set<QString> Matches(const QString& text, const QString& pattern) {
    std::set<QString> found;
    auto it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext()) found.insert(it.next().captured(1));
    return found;
}

// Copies both shipped files into the fixture's data folder. QFile::copy refuses to overwrite an
// existing target, so this works once per fixture; a failed QVERIFY here leaves only this helper,
// and the calling test runs on.
void CopyHelpTo(const WindowFixture& fixture) {
    for (const char* name : {kHelpFileName, kRulesFileName}) {
        QVERIFY(QFile::copy(Asset(name), fixture.DataFile(QString::fromLatin1(name))));
    }
}

// The text of the line at the top of the viewer's page.
QString TopLine(HelpViewer& viewer) {
    // The probe point is a few pixels inside the viewport's top-left corner, so the block found is
    // the one shown first after the viewer scrolled to its anchor; its text is that section's
    // heading.
    HelpBrowser& browser = viewer.Browser();
    return browser.cursorForPosition(QPoint(4, 4)).block().text();
}

}  // namespace

// Each private slot is a separate test case that QtTest runs in declaration order; the window
// tests use their own WindowFixture, so no state is carried between them.
class HelpTest : public QObject {
    Q_OBJECT
  private slots:
    void TheViewerOpensTheHelpAtTheTopicOfEachPhase() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        HelpViewer& viewer = *window.HelpWindow();
        // No help beside the program or in its folder: nothing opens.
        window.Action(Command::Help).trigger();
        window.Action(Command::Rules).trigger();
        QVERIFY(!viewer.isVisible());
        QVERIFY(window.isEnabled());

        // From here the data folder holds both files, and every later command in this test finds
        // them.
        CopyHelpTo(fixture);
        struct Case {
            int Phase;
            const char* Topic;
            const char* Heading;
        };
        // Each phase number maps to the anchor the viewer must open and to the heading that must
        // then stand at the top; phases 4 and 5 share p28, and phase 10 expects the first page,
        // p1.
        const std::array<Case, 6> kCases = {{{1, "p24", "Расстановка флота"},
                                             {2, "p26", "Бой: Ваш выстрел"},
                                             {3, "p27", "Сдача судна после попадания на мину"},
                                             {4, "p28", "Выбор квадрата: анти-радар и база"},
                                             {5, "p28", "Выбор квадрата: анти-радар и база"},
                                             {10, "p1", "Marevold PRO 2.0 — помощь"}}};
        for (const Case& c : kCases) {
            const CaseTrace trace(QStringLiteral("phase %1").arg(c.Phase));
            // The phase is set straight on the state and cast from the table's integer, so no play
            // is needed to reach it.
            window.CurrentGame().State.GamePhase = static_cast<Phase>(c.Phase);
            window.Action(Command::Help).trigger();
            QVERIFY(viewer.isVisible());
            QCOMPARE(viewer.windowTitle(), QStringLiteral("Помощь."));
            QCOMPARE(viewer.Topic(), QString::fromLatin1(c.Topic));
            // The heading check shows that the viewer really scrolled to the anchor, not only that
            // it stored the topic name.
            QCOMPARE(TopLine(viewer), QString::fromUtf8(c.Heading));
            // While the viewer is open, the main window and the log window are both disabled;
            // closing the viewer must enable the main window again, so each case starts from an
            // enabled window.
            QVERIFY(!window.isEnabled());
            QVERIFY(!window.GameLogWindow()->isEnabled());
            viewer.close();
            QVERIFY(window.isEnabled());
        }
        // The viewer was never resized in the loop, so it must still have the default size; the
        // remembered-size check at the end depends on this starting point.
        QCOMPARE(viewer.size(), QSize(kHelpDefaultWidth, kHelpDefaultHeight));
        QCOMPARE(viewer.Browser().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(viewer.Browser().isReadOnly());

        // The rules; F1 in the game log opens the help at the log's page.
        window.Action(Command::Rules).trigger();
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Правила игры."));
        QCOMPARE(TopLine(viewer), QStringLiteral("Правила игры"));
        viewer.close();
        // Only a key release is sent, and that alone has to open the help from the log window at
        // p17.
        QTest::keyRelease(window.GameLogWindow(), Qt::Key_F1);
        QCOMPARE(viewer.Topic(), QStringLiteral("p17"));
        QCOMPARE(TopLine(viewer), QStringLiteral("Лог игры"));

        viewer.close();
        // F1 in the colour dialog: its own page; the main window waits for both windows.
        window.Action(Command::Colours).trigger();
        QTest::keyRelease(window.ColourWindow(), Qt::Key_F1);
        QCOMPARE(viewer.Topic(), QStringLiteral("p32"));
        QCOMPARE(TopLine(viewer), QStringLiteral("Настройка цветов"));
        viewer.close();
        // The viewer is closed, but the main window stays disabled because the colour dialog is
        // still open; only its exit button gives the window back.
        QVERIFY(!window.isEnabled());
        window.ColourWindow()->ExitButton().click();
        QVERIFY(window.isEnabled());

        // The viewer keeps its size and place for the next time.
        window.Action(Command::Help).trigger();
        // Closing after a resize writes the HelpForm section of mrvd.ini; a fresh WindowSettings
        // reads it back from disk, so the check sees what was written, not a cached value.
        viewer.resize(600, 450);
        viewer.close();
        const WindowSettings ini(fixture.DataFile("mrvd.ini"), {});
        QCOMPARE(ini.ReadInteger("HelpForm", "Width", 0), 600);
        QCOMPARE(ini.ReadText("HelpForm", "State", ""), QStringLiteral("Normal"));
        window.Action(Command::Help).trigger();
        QCOMPARE(viewer.size(), QSize(600, 450));
        viewer.close();
    }

    // Within each folder set up here, the data folder's copy wins over the program folder's, and
    // that over prefix/share/marevold. The share folder is found from the program folder
    // prefix/bin: everywhere.html, present in all three, resolves to data; beside.html, in bin and
    // share, resolves to bin.
    void ShippedFilesAreFoundInTheDataFolderBesideTheProgramOrInTheInstallation() {
        // prefix/bin holds the program, prefix/share/marevold the installed files.
        QTemporaryDir root;
        const QString data = root.filePath(QStringLiteral("data"));
        const QString bin = root.filePath(QStringLiteral("prefix/bin"));
        const QString share = root.filePath(QStringLiteral("prefix/share/marevold"));
        for (const QString& folder : {data, bin, share}) QVERIFY(QDir().mkpath(folder));
        // Creates an empty file; a failed QVERIFY inside the lambda returns only from the lambda.
        const auto put = [](const QString& folder, const char* name) {
            QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        };
        put(share, "installed.wav");
        put(share, "everywhere.html");
        put(bin, "everywhere.html");
        put(data, "everywhere.html");
        put(share, "beside.html");
        put(bin, "beside.html");
        QVERIFY(QDir().mkpath(QDir(share).filePath(QStringLiteral("folder.wav"))));

        const std::filesystem::path dataDir(data.toStdString());
        struct Case {
            const char* Name;
            QString Expected;
        };
        const Case kCases[] = {
            {"installed.wav", QDir(share).filePath(QStringLiteral("installed.wav"))},
            {"everywhere.html", QDir(data).filePath(QStringLiteral("everywhere.html"))},
            {"beside.html", QDir(bin).filePath(QStringLiteral("beside.html"))},
            {"folder.wav", QString()},   // a folder of that name is no file
            {"missing.mid", QString()},  // nowhere at all
        };
        for (const Case& c : kCases) {
            const QString found = FindShippedFile(QString::fromLatin1(c.Name), dataDir, bin);
            // An empty expectation means nothing may be found. Otherwise QFileInfo equality is
            // used, so two spellings of the same path still compare equal.
            const bool right =
                c.Expected.isEmpty() ? found.isEmpty() : QFileInfo(found) == QFileInfo(c.Expected);
            QVERIFY2(
                right,
                qPrintable(QStringLiteral("%1 -> %2").arg(QString::fromLatin1(c.Name), found)));
        }
        // Without a data folder the program's folder and the installation still count.
        QCOMPARE(QFileInfo(FindShippedFile(QStringLiteral("everywhere.html"), {}, bin)),
                 QFileInfo(QDir(bin).filePath(QStringLiteral("everywhere.html"))));
        // The program's own search looks beside the running program: the build tree.
        QCOMPARE(FindHelpFile(QStringLiteral("installed.wav"), dataDir), QString());
        // FindHelpFile searches beside the running test program rather than the temporary
        // prefix/bin, so installed.wav is not found; the data folder is still searched, and the
        // result is an absolute path.
        QCOMPARE(
            FindHelpFile(QStringLiteral("everywhere.html"), dataDir),
            QFileInfo(QDir(data).filePath(QStringLiteral("everywhere.html"))).absoluteFilePath());
    }

    void EveryTopicTheProgramNamesIsInTheHelp() {
        // Every topic written in the program's sources, and the topics of every window with a
        // page of its own, including the windows that open the help from their own parts.
        std::set<QString> named = {QStringLiteral("p1"), QStringLiteral("p17")};
        // p1, p17 and p24 to p32 are added by hand next to whatever the source scan finds.
        for (int n = 24; n <= 32; ++n) named.insert(QStringLiteral("p%1").arg(n));
        QDirIterator sources(kSourceDir + QStringLiteral("/src"), {"*.cpp", "*.h"}, QDir::Files,
                             QDirIterator::Subdirectories);
        int fromSources = 0;
        while (sources.hasNext()) {
            for (const QString& topic :
                 Matches(ReadText(sources.next()), QStringLiteral("\"(p[0-9]+)\""))) {
                named.insert(topic);
                ++fromSources;
            }
        }
        // A wrong source path or a broken pattern would give zero matches and let the loop below
        // pass on the hand-written topics alone.
        QVERIFY(fromSources >= 5);  // the search itself works

        const QString help = ReadText(Asset(kHelpFileName));
        QVERIFY(!help.isEmpty());
        const std::set<QString> anchors = Matches(help, QStringLiteral("<a name=\"([^\"]+)\">"));
        for (const QString& topic : named) {
            QVERIFY2(anchors.count(topic) == 1, qPrintable(topic));
        }
        const QString rules = ReadText(Asset(kRulesFileName));
        QVERIFY(Matches(rules, QStringLiteral("<a name=\"([^\"]+)\">")).count("p1") == 1);
        // The set check above cannot see a doubled anchor, so the raw text is counted for p24 to
        // make sure it occurs exactly once.
        QCOMPARE(help.count(QStringLiteral("<a name=\"p24\">")), 1);
    }

    void EveryLinkAndPictureOfTheHelpLeadsSomewhere() {
        SquareImages images;
        // The browser is built on a SquareImages object and resolves the help's picture addresses
        // through it, the same way the viewer does.
        HelpBrowser browser(images);
        for (const char* name : {kHelpFileName, kRulesFileName}) {
            const QString text = ReadText(Asset(name));
            const std::set<QString> anchors =
                Matches(text, QStringLiteral("<a name=\"([^\"]+)\">"));
            for (const QString& link : Matches(text, QStringLiteral("href=\"#([^\"]+)\""))) {
                // Links are checked only against anchors of the same file: href="#x" needs <a
                // name="x"> in that file.
                QVERIFY2(anchors.count(link) == 1, qPrintable(link));
            }
            const std::set<QString> pictures = Matches(text, QStringLiteral("src=\"([^\"]+)\""));
            // At least ten distinct pictures per file shows that the src pattern still matches the
            // markup.
            QVERIFY(pictures.size() >= 10);
            for (const QString& picture : pictures) {
                // Each address goes through the browser's own resource loader; the result must
                // hold a non-null QImage.
                const QVariant loaded =
                    browser.loadResource(QTextDocument::ImageResource, QUrl(picture));
                QVERIFY2(loaded.canConvert<QImage>() && !loaded.value<QImage>().isNull(),
                         qPrintable(picture));
            }
        }
        // A picture address the game does not know is not made up.
        QVERIFY(browser.loadResource(QTextDocument::ImageResource, QUrl("square:29"))
                    .value<QImage>()
                    .isNull());
        // value<QImage>() gives a null image both when the variant holds a null image and when it
        // holds no image at all, so either result passes.
        QVERIFY(browser.loadResource(QTextDocument::ImageResource, QUrl("object:11:1:0"))
                    .value<QImage>()
                    .isNull());
    }
};

// QTEST_MAIN supplies main(), creates the application object the widgets need, and runs every
// private slot.
QTEST_MAIN(HelpTest)
#include "help_test.moc"
