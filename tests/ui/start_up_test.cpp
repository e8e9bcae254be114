// Starting the program: the command line, and one game per data folder, also after a game
// that was killed.
#include "ui/start_up.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QtTest>

using namespace marevold::ui;

class StartUpTest : public QObject {
    Q_OBJECT
  private slots:
    void TheCommandLineIsReadOrRefused() {
        // With no arguments, both optionals stay empty, and that still counts as a successful
        // parse.
        const auto plain = ParseCommandLine({"marevold"});
        QVERIFY(plain && !plain->DataDir && !plain->Seed);
        // The value may follow as a separate argument, as here, or be joined with "=", as in the
        // next case.
        const auto full = ParseCommandLine({"marevold", "--seed", "77", "--data-dir", "/tmp/x"});
        QVERIFY(full);
        QCOMPARE(*full->Seed, 77u);
        QCOMPARE(full->DataDir->string(), std::string("/tmp/x"));
        const auto joined = ParseCommandLine({"marevold", "--data-dir=/srv/sea"});
        QVERIFY(joined && joined->DataDir->string() == "/srv/sea");
        // A non-numeric seed, a missing value, an unknown option and a bare positional argument
        // are each refused.
        QVERIFY(!ParseCommandLine({"marevold", "--seed", "many"}));
        QVERIFY(!ParseCommandLine({"marevold", "--seed"}));
        QVERIFY(!ParseCommandLine({"marevold", "--colour", "red"}));
        QVERIFY(!ParseCommandLine({"marevold", "game"}));
        // One line in the game's language, naming what is wrong.
        const std::pair<QStringList, QString> kErrors[] = {
            {{"marevold", "--colour", "red"}, "неизвестный параметр \"colour\""},
            {{"marevold", "--seed"}, "параметру --seed нужно значение"},
            {{"marevold", "--seed", "-1"}, "недопустимое значение \"-1\" параметра --seed"},
            {{"marevold", "--data-dir="}, "параметру --data-dir нужна папка"},
            {{"marevold", "extra"}, "лишний аргумент \"extra\""},
            // The measuring probes live in a program of their own, not in the game.
            {{"marevold", "--selftest-paint"}, "неизвестный параметр \"selftest-paint\""},
        };
        // When parsing fails, ParseCommandLine also fills the error string, which must match the
        // single line expected for each case exactly.
        for (const auto& [arguments, expected] : kErrors) {
            QString error;
            QVERIFY(!ParseCommandLine(arguments, &error));
            QCOMPARE(error, expected);
        }
        // The short -h and --version are both recorded in one parse. Neither of them makes the
        // parse fail.
        const auto help = ParseCommandLine({"marevold", "-h", "--version"});
        QVERIFY(help && help->Help && help->Version);
        // The help lists the options a player uses.
        const QString text = CommandLineHelp();
        for (const char* option : {"--data-dir", "--seed", "--help", "--version"}) {
            QVERIFY2(text.contains(QString::fromLatin1(option)), option);
        }
        // The help text must not mention the selftest option that the error cases above refuse.
        QVERIFY(!text.contains(QStringLiteral("selftest")));
        QCOMPARE(VersionText(), QStringLiteral("marevold 2.0\n"));
        // Answered before the window system: help wins, then the version, then a bad option;
        // with a single-dash option of Qt's about, the bad option waits for Qt to take its own.
        struct Early {
            QStringList Arguments;
            // An empty exit code means AnswerBeforeWindow returns nothing and start-up goes on to
            // the window system.
            std::optional<int> ExitCode;
            const char* Starts;
        };
        // Help is answered even when an unknown option or --version comes first. "-platform
        // offscreen" is left alone so that Qt can take it.
        const Early kEarly[] = {
            {{"marevold", "--seed", "3", "--version"}, 0, "marevold 2.0"},
            {{"marevold", "--bogus", "--help"}, 0, "Использование: marevold"},
            {{"marevold", "--version", "-h"}, 0, "Использование: marevold"},
            {{"marevold", "--bogus"}, 2, "marevold: неизвестный параметр \"bogus\""},
            {{"marevold", "--seed", "-1"}, 2, "marevold: недопустимое значение"},
            {{"marevold", "--seed", "3"}, std::nullopt, ""},
            {{"marevold", "-platform", "offscreen"}, std::nullopt, ""},
        };
        for (const Early& c : kEarly) {
            const auto answer = AnswerBeforeWindow(c.Arguments);
            const QString what = c.Arguments.join(QLatin1Char(' '));
            // An answer must exist exactly when the case expects an exit code.
            QVERIFY2(answer.has_value() == c.ExitCode.has_value(), qPrintable(what));
            if (!answer) continue;
            QCOMPARE(answer->ExitCode, *c.ExitCode);
            // Error answers carry exit code 2 in these cases, and IsError is set exactly when the
            // code is non-zero.
            QCOMPARE(answer->IsError, *c.ExitCode != 0);
            QVERIFY2(answer->Text.startsWith(QString::fromUtf8(c.Starts)),
                     qPrintable(answer->Text));
            // An error answer must be a single line ending in a newline. Answers with exit code 0
            // may have any number of lines.
            QVERIFY2(answer->Text.count(QLatin1Char('\n')) == 1 || *c.ExitCode == 0,
                     qPrintable(what));
        }
    }

    void ASecondGameOnTheSameFolderIsRefused() {
        QTemporaryDir dir;
        const std::filesystem::path folder(dir.path().toStdString());
        {
            const SingleInstance first(folder);
            QVERIFY(first.Acquired());
            // Every SingleInstance in the folder uses the same lock file, whose name contains this
            // fixed part.
            QVERIFY(first.LockPath().contains(QStringLiteral("one_inst_mrvd_memfile")));
            // A second holder in the same process is refused while the first is still alive.
            const SingleInstance second(folder);
            QVERIFY(!second.Acquired());
            // A game that has been running for an hour still holds its folder.
            QFile lockFile(first.LockPath());
            QVERIFY(lockFile.open(QIODevice::ReadWrite));
            // Moving the lock file's modification time an hour back must not make the lock look
            // stale while its owner still exists.
            QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                         QFileDevice::FileModificationTime));
            lockFile.close();
            const SingleInstance later(folder);
            QVERIFY(!later.Acquired());
            QTemporaryDir otherDir;
            // Locks in different folders do not affect each other.
            const SingleInstance elsewhere(std::filesystem::path(otherDir.path().toStdString()));
            QVERIFY(elsewhere.Acquired());
        }
        // The first lock is given up when the block above ends, so a new instance gets the folder.
        const SingleInstance afterwards(folder);
        QVERIFY(afterwards.Acquired());
    }

    void TheLockOfAKilledGameDoesNotLockThePlayerOut() {
        QTemporaryDir dir;
        const std::filesystem::path folder(dir.path().toStdString());
        const pid_t child = fork();
        // Only the child process runs this branch, and tryLock(0) gives up at once instead of
        // waiting.
        if (child == 0) {
            // The first game takes the lock and dies without giving it back.
            QLockFile lock(QString::fromStdString((folder / kInstanceLockName).string()));
            // _exit skips destructors, so the QLockFile never removes its file. The check below
            // confirms the file is left behind.
            _exit(lock.tryLock(0) ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        // The child must have taken the lock, otherwise the rest of the test would prove nothing.
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QVERIFY(QFile::exists(QString::fromStdString((folder / kInstanceLockName).string())));
        const SingleInstance next(folder);
        // The leftover file belongs to a process that no longer exists, and SingleInstance must
        // still acquire the folder.
        QVERIFY(next.Acquired());
    }
};

QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"
