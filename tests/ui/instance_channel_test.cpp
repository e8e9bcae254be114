// A second start brings the running game forward: the request reaches the game on the same
// data folder, and no listener - missing, left behind by a killed game or stuck - holds the
// second start up for more than its budget: typically under 200 ms, and never for the seconds a
// blocking wait would take (the longest of the runs may be late by the machine's load alone).
#include "ui/instance_channel.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <vector>

#include "ui/start_up.h"
#include "window_fixture.h"

using namespace marevold::ui;

namespace {

constexpr int kTypicalDelayMs = 200;
constexpr int kMostDelayMs = 2000;

// A raw socket at the place the game would listen, for listeners that misbehave.
class RawListener {
  public:
    enum class Kind { Stale, Deaf, Full };

    RawListener(const QString& lockPath, Kind kind) {
        path_ = QDir::temp().filePath(InstanceChannelName(lockPath)).toStdString();
        ::unlink(path_.c_str());
        fd_ = Bound(path_);
        if (kind == Kind::Stale) {
            // A game killed while listening leaves the socket file and nobody behind it.
            ::close(fd_);
            fd_ = -1;
            return;
        }
        ::listen(fd_, kind == Kind::Full ? 0 : 64);
        if (kind == Kind::Full) {
            // A game stopped in a debugger: its queue of waiting connections is full.
            for (int i = 0; i < 8; ++i) {
                const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
                clients_.push_back(client);
                if (::connect(client, Address(path_), sizeof(sockaddr_un)) != 0) break;
            }
        }
    }
    ~RawListener() {
        for (int client : clients_) ::close(client);
        if (fd_ >= 0) ::close(fd_);
        ::unlink(path_.c_str());
    }
    RawListener(const RawListener&) = delete;
    RawListener& operator=(const RawListener&) = delete;

  private:
    static const sockaddr* Address(const std::string& path) {
        static sockaddr_un address;
        address = {};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        return reinterpret_cast<const sockaddr*>(&address);
    }
    static int Bound(const std::string& path) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ::bind(fd, Address(path), sizeof(sockaddr_un));
        return fd;
    }

    std::string path_;
    int fd_ = -1;
    std::vector<int> clients_;
};

QString LockIn(const QTemporaryDir& dir) {
    return QString::fromStdString(
        (std::filesystem::path(dir.path().toStdString()) / kInstanceLockName).string());
}

}  // namespace

class InstanceChannelTest : public QObject {
    Q_OBJECT
  private slots:
    void TheRequestReachesTheGameOnTheSameFolderOnly() {
        QTemporaryDir dir;
        QTemporaryDir otherDir;
        InstanceChannel channel(LockIn(dir));
        QVERIFY(channel.Listening());
        QSignalSpy requests(&channel, &InstanceChannel::ShowRequested);
        QVERIFY(AskRunningGameToShow(LockIn(dir)));
        QVERIFY(requests.wait(2000));
        QCOMPARE(requests.size(), 1);

        // Another folder's game is not disturbed; nor do stray bytes count as a request.
        QVERIFY(!AskRunningGameToShow(LockIn(otherDir)));
        QLocalSocket stray;
        stray.connectToServer(InstanceChannelName(LockIn(dir)));
        QVERIFY(stray.waitForConnected(1000));
        stray.write("hello\n");
        QVERIFY(stray.waitForBytesWritten(1000));
        QTest::qWait(100);
        QCOMPARE(requests.size(), 1);
        QVERIFY(AskRunningGameToShow(LockIn(dir)));
        QTRY_COMPARE(requests.size(), 2);
    }

    void AMissingStaleOrStuckListenerCostsTheSecondStartLittle() {
        struct Case {
            const char* Name;
            std::optional<RawListener::Kind> Listener;
            bool Delivered;
        };
        const Case cases[] = {
            {"missing", std::nullopt, false},
            {"stale", RawListener::Kind::Stale, false},
            {"deaf", RawListener::Kind::Deaf, true},
            {"full", RawListener::Kind::Full, false},
        };
        for (const Case& c : cases) {
            QTemporaryDir dir;
            std::optional<RawListener> listener;
            if (c.Listener) listener.emplace(LockIn(dir), *c.Listener);
            std::vector<qint64> delays;
            for (int run = 0; run < 7; ++run) {
                QElapsedTimer clock;
                clock.start();
                const bool delivered = AskRunningGameToShow(LockIn(dir));
                delays.push_back(clock.elapsed());
                QVERIFY2(delivered == c.Delivered, c.Name);
            }
            std::sort(delays.begin(), delays.end());
            qInfo("%s listener: median %lld ms, most %lld ms", c.Name,
                  static_cast<long long>(delays[delays.size() / 2]),
                  static_cast<long long>(delays.back()));
            QVERIFY2(delays[delays.size() / 2] < kTypicalDelayMs, c.Name);
            QVERIFY2(delays.back() < kMostDelayMs, c.Name);
        }
    }

    void TheSocketIsThePlayersAloneAndGoesWithTheGame() {
        QTemporaryDir dir;
        const std::string path =
            QDir::temp().filePath(InstanceChannelName(LockIn(dir))).toStdString();
        {
            InstanceChannel channel(LockIn(dir));
            QVERIFY(channel.Listening());
            struct stat status {};
            QCOMPARE(::stat(path.c_str(), &status), 0);
            QVERIFY(S_ISSOCK(status.st_mode));
            QCOMPARE(status.st_mode & 0077, 0u);
        }
        QVERIFY(::access(path.c_str(), F_OK) != 0);
        QVERIFY(!AskRunningGameToShow(LockIn(dir)));
    }

    void TheNextGameTakesOverASocketLeftByAKilledOne() {
        QTemporaryDir dir;
        const RawListener left(LockIn(dir), RawListener::Kind::Stale);
        InstanceChannel channel(LockIn(dir));
        QVERIFY(channel.Listening());
        QSignalSpy requests(&channel, &InstanceChannel::ShowRequested);
        QVERIFY(AskRunningGameToShow(LockIn(dir)));
        QVERIFY(requests.wait(2000));
    }

    void TheRequestBringsTheWindowBackAndInFront() {
        testing::WindowFixture fixture;
        MainWindow& window = fixture.Open();
        InstanceChannel channel(LockIn(fixture.Dir));
        connect(&channel, &InstanceChannel::ShowRequested, &window,
                [&window] { BringForward(window); });
        // Hidden to the tray (where there is none the game is minimised instead).
        window.HideToTray();
        QCoreApplication::processEvents();
        QVERIFY(!window.isVisible() || window.isMinimized());
        QVERIFY(AskRunningGameToShow(LockIn(fixture.Dir)));
        QTRY_VERIFY(window.isVisible() && !window.isMinimized());
        QTRY_COMPARE(QApplication::activeWindow(), &window);

        // Hidden as in the tray. (The offscreen platform does not hand the keyboard back to a
        // window shown again; the run under a real X server checks that.)
        window.hide();
        QVERIFY(AskRunningGameToShow(LockIn(fixture.Dir)));
        QTRY_VERIFY(window.isVisible() && !window.isMinimized());
    }
};

QTEST_MAIN(InstanceChannelTest)
#include "instance_channel_test.moc"
