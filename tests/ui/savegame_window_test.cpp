// The saved-game commands of the window: the menu items and buttons, the file dialogs, a game
// saved at any moment loaded back onto the fields, and files that are no saved game.
#include <QFileDialog>
#include <QLineEdit>
#include <QToolBar>
#include <QtTest>
#include <fstream>

#include "case_trace.h"
#include "core/field_view.h"
#include "core/game_state.h"
#include "savegame/saved_game.h"
#include "ui/square_grid.h"
#include "window_fixture.h"

using namespace marevold;
using namespace marevold::ui;
using marevold::ui::testing::CaseTrace;
using marevold::ui::testing::WindowFixture;

namespace {

// Moves the pointer to the centre of the cell before clicking there, so the grid gets a hover and
// then a left click at one point, as a player's click would give.
void PointAndClick(SquareGrid& field, int column, int row) {
    const QPoint centre = field.CellRect({column, row}).center();
    QTest::mouseMove(&field, centre);
    QTest::mouseClick(&field, Qt::LeftButton, Qt::NoModifier, centre);
}

// Serialises a snapshot of the game into a saved-game byte record, so two game states can be
// compared byte by byte.
std::vector<std::uint8_t> Record(const Game& game) {
    return SavedGameRecord(SnapshotOf(game));
}

// The fields the window shows are the fields of the game.
bool ViewsShowTheGame(MainWindow& window) {
    // Returns false at the first cell of either field whose shown code differs from DisplayCode
    // for that side and square.
    const Game& game = window.CurrentGame();
    for (Side side : {Side::Player, Side::Computer})
        for (int c = 0; c < kFieldSize; ++c)
            for (int r = 0; r < kFieldSize; ++r)
                if (window.Field(side).Code({c, r}) != DisplayCode(game, side, {c, r}))
                    return false;
    // Each grid's enabled state must also match FieldEnabled: index 0 for the player's field and 1
    // for the computer's.
    return window.Field(Side::Player).isEnabled() == game.View.FieldEnabled[0] &&
           window.Field(Side::Computer).isEnabled() == game.View.FieldEnabled[1];
}

}  // namespace

class SavedGameWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // For each of the four commands, checks that it is enabled, that its text carries the
    // ampersand mnemonic, and that its shortcut equals the key string parsed as a QKeySequence.
    void TheCommandsHaveTheirItemsKeysAndButtons() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        const struct {
            Command command;
            const char* text;
            const char* keys;
        } items[] = {{Command::SaveGame, "&Сохранить", "F2"},
                     {Command::SaveGameAs, "Сохранить &как ...", "Ctrl+F2"},
                     {Command::LoadGame, "&Загрузить", "F3"},
                     {Command::LoadGameFrom, "Загрузить &игру ...", "Ctrl+F3"}};
        for (const auto& item : items) {
            const CaseTrace trace(QString::fromUtf8(item.text));
            QAction& action = window.Action(item.command);
            QVERIFY(action.isEnabled());
            QCOMPARE(action.text(), QString::fromUtf8(item.text));
            QCOMPARE(action.shortcut(), QKeySequence(QString::fromUtf8(item.keys)));
        }
        // The tooltips give the text without the ampersand and then the key, separated by four
        // spaces.
        QCOMPARE(window.Action(Command::SaveGame).toolTip(),
                 QStringLiteral("Сохранить игру    F2"));
        QCOMPARE(window.Action(Command::LoadGame).toolTip(),
                 QStringLiteral("Загрузить игру    F3"));
        // Only the plain save and load commands are checked for a toolbar button.
        QVERIFY(window.Tools().actions().contains(&window.Action(Command::SaveGame)));
        QVERIFY(window.Tools().actions().contains(&window.Action(Command::LoadGame)));
    }

    // Saved during the battle, played on, loaded: the position and the fields come back.
    void AGameSavedMidBattleComesBackOnTheFields() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        Game& game = window.CurrentGame();
        // The pause is set to zero before any click, so the play that follows is not held back by
        // a pause.
        game.Settings.PauseLength = 0;
        SquareGrid& own = window.Field(Side::Player);
        // Clicks the player's own field column by column, and both loop conditions stop as soon as
        // placement ends, so no click lands after it; the phase must then be PlayerShot.
        for (int c = 0; c < kFieldSize && game.State.GamePhase == Phase::Placement; ++c)
            for (int r = 0; r < kFieldSize && game.State.GamePhase == Phase::Placement; ++r)
                PointAndClick(own, c, r);
        QCOMPARE(int(game.State.GamePhase), int(Phase::PlayerShot));
        // One shot at (7,7) on the computer's field. Events are processed afterwards so the
        // resulting work runs before the save.
        PointAndClick(window.Field(Side::Computer), 7, 7);
        QCoreApplication::processEvents();

        // With no chooser set, the plain save writes mrvd.sav into the fixture's data folder.
        window.Action(Command::SaveGame).trigger();
        QCoreApplication::processEvents();
        QVERIFY(QFile::exists(fixture.DataFile(QStringLiteral("mrvd.sav"))));
        // This record is the reference for the load. Up to five more shots go to (shot, 3·shot mod
        // kFieldSize), for example (1,3) and (2,6), stopping once the phase is no longer
        // PlayerShot.
        const auto saved = Record(game);
        for (int shot = 0; shot < 5 && game.State.GamePhase == Phase::PlayerShot; ++shot)
            PointAndClick(window.Field(Side::Computer), shot, 3 * shot % kFieldSize);
        QCoreApplication::processEvents();
        // The state must differ from the saved one, so the load is shown to change something.
        QVERIFY(Record(game) != saved);

        window.Action(Command::LoadGame).trigger();
        QCoreApplication::processEvents();
        auto loaded = Record(game);
        // Bytes from offset 457 up to 907 are zeroed in both copies, so that range is left out of
        // the comparison, and every other byte must match.
        std::fill(loaded.begin() + 457, loaded.begin() + 907, 0);
        auto expected = saved;
        std::fill(expected.begin() + 457, expected.begin() + 907, 0);
        QVERIFY(loaded == expected);
        QVERIFY(ViewsShowTheGame(window));
        // The status line must be empty exactly when the game's StatusText is empty.
        QCOMPARE(window.StatusLine().text().isEmpty(), game.State.StatusText.empty());
    }

    void SaveAsAndLoadAsGoThroughTheChosenFile() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        Game& game = window.CurrentGame();
        const std::filesystem::path chosen =
            fixture.DataFile(QStringLiteral("my.sav")).toStdString();
        int asked = 0;
        // The chooser ignores its bool argument, counts each call and always returns the chosen
        // path.
        window.SetSavedGameChooser([&](bool) {
            ++asked;
            return std::optional<std::filesystem::path>(chosen);
        });
        // One click on the player's field, so the state differs from a fresh game's.
        PointAndClick(window.Field(Side::Player), 2, 2);
        window.Action(Command::SaveGameAs).trigger();
        QCoreApplication::processEvents();
        QVERIFY(std::filesystem::exists(chosen));
        // Save As writes only the chosen file, never the default mrvd.sav.
        QVERIFY(!QFile::exists(fixture.DataFile(QStringLiteral("mrvd.sav"))));
        const auto saved = Record(game);
        // A new game before the load, so the load has a position to restore.
        window.NewGame();
        QCoreApplication::processEvents();
        window.Action(Command::LoadGameFrom).trigger();
        QCoreApplication::processEvents();
        // Two calls: one for Save As and one for Load From.
        QCOMPARE(asked, 2);
        QCOMPARE(int(game.State.PlaceObjectNo), 2);
        auto loaded = Record(game);
        // Byte 1421 and every byte from offset 976 to the end must match the saved record; the
        // bytes before 976 are not compared.
        QCOMPARE(loaded[1421], saved[1421]);
        QVERIFY(std::equal(loaded.begin() + 976, loaded.end(), saved.begin() + 976));
        QVERIFY(ViewsShowTheGame(window));

        // While the computer moves the dialog is not even opened.
        game.State.GameSavable = 0;
        window.Action(Command::SaveGameAs).trigger();
        window.Action(Command::LoadGameFrom).trigger();
        QCoreApplication::processEvents();
        QCOMPARE(asked, 2);
        game.State.GameSavable = 1;
    }

    void TheSaveDialogOpensInTheDataFolderWithItsTitleAndFilter() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        QString title;
        QStringList filters;
        QString folder;
        // The timer fires 50 ms later, inside the modal dialog's own event loop. It reads the
        // title, filters and folder, types a name and accepts. If no QFileDialog is modal by then,
        // nothing is recorded and the comparisons below fail.
        QTimer::singleShot(50, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            folder = dialog->directory().absolutePath();
            // The name typed into the dialog's name field, as a player types it.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // If the name field is not found, the dialog is left open and the file check fails.
            if (name == nullptr) return;
            name->setText(QStringLiteral("from-dialog"));
            static_cast<QDialog*>(dialog)->accept();
        });
        window.Action(Command::SaveGameAs).trigger();
        QCoreApplication::processEvents();
        QCOMPARE(title, QStringLiteral("Сохранить игру как ..."));
        QCOMPARE(filters, QStringList{QStringLiteral("Файлы игр \"Marevold PRO\" (*.sav)")});
        // Both sides are made canonical, so symbolic links or different path spellings do not
        // break the comparison.
        QCOMPARE(QDir(folder).canonicalPath(), QDir(fixture.Dir.path()).canonicalPath());
        // The name was typed without an extension, yet the saved file must appear as
        // from-dialog.sav.
        QVERIFY(QFile::exists(fixture.DataFile(QStringLiteral("from-dialog.sav"))));
    }

    // A crafted file is no saved game: the window redraws and goes on with its own game.
    void CraftedFilesChangeNothing() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        Game& game = window.CurrentGame();
        PointAndClick(window.Field(Side::Player), 2, 2);
        const auto before = Record(game);
        // Three file sizes, 1728 and one byte on either side of it. Each file is the seven
        // characters MRVDSAV followed by bytes of 0xC8, and each round overwrites mrvd.sav.
        for (std::size_t size : {std::size_t{1728}, std::size_t{1727}, std::size_t{1729}}) {
            std::string bytes(size, '\xC8');
            bytes.replace(0, 7, "MRVDSAV");
            std::ofstream(fixture.DataFile(QStringLiteral("mrvd.sav")).toStdString(),
                          std::ios::binary)
                << bytes;
            window.Action(Command::LoadGame).trigger();
            QCoreApplication::processEvents();
            // After each load the game record must be unchanged and the fields must still show the
            // game.
            QVERIFY(Record(game) == before);
            QVERIFY(ViewsShowTheGame(window));
        }
    }
};

QTEST_MAIN(SavedGameWindowTest)
#include "savegame_window_test.moc"
