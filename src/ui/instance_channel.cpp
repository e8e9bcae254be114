/*
 * Carries the single-instance request over a Unix stream socket whose name comes from a hash of
 * the lock file's absolute path. The running game binds and listens in the constructor, after
 * removing any socket file already there, and a notifier on the listening descriptor drives
 * Accept. Accept gives each connection its own notifier and Connection record. Read collects bytes
 * up to the request's length, Drop closes the connection, and ShowRequested is emitted only on an
 * exact match. AskRunningGameToShow is the second start's side: it connects and writes without
 * blocking, all within one deadline.
 */
#include "ui/instance_channel.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "core/descriptor.h"
#include "ui/main_window.h"

namespace marevold::ui {
namespace {

// The whole protocol: these five bytes, newline included, compared exactly by the reader.
const QByteArray kShowRequest = QByteArrayLiteral("show\n");

// The socket's address: the channel's name in the temporary folder. Nothing when the path is
// too long for a Unix socket.
std::optional<sockaddr_un> AddressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must hold the path and its terminating zero, so a path as long as the array is
    // refused too. The copy of size plus one bytes brings the zero along.
    if (path.empty() || path.size() >= sizeof address.sun_path) return std::nullopt;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

std::string SocketPath(const QString& lockPath) {
    return QDir::temp().filePath(InstanceChannelName(lockPath)).toStdString();
}

}  // namespace

QString InstanceChannelName(const QString& lockPath) {
    const QString where = QFileInfo(lockPath).absoluteFilePath();
    // The absolute path makes different spellings of the same lock give the same name. The first
    // 16 hex digits of the hash give a name of fixed length.
    const QByteArray key =
        QCryptographicHash::hash(where.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("one_inst_mrvd_memfile-%1").arg(QString::fromLatin1(key));
}

bool AskRunningGameToShow(const QString& lockPath, int budgetMs) {
    // One deadline covers both connect and send. With 150 ms, 40 ms spent retrying the connect
    // leaves about 110 ms for writing.
    const QDeadlineTimer deadline(budgetMs);
    const auto address = AddressOf(SocketPath(lockPath));
    if (!address) return false;
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (socket.Get() < 0) return false;
    // A listener whose queue is full refuses for now: try again until the budget is spent.
    while (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) !=
           0) {
        if (errno == EINTR) continue;
        // Only EAGAIN, which a non-blocking Unix socket gives when the listener's queue is full,
        // is retried. A missing file or an absent listener fails at once.
        if (errno != EAGAIN || deadline.remainingTime() <= 0) return false;
        // Retries every 5 ms, and the last sleep is cut to the time left, so the wait never
        // overruns the budget.
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(5, deadline.remainingTime())));
    }
    qsizetype sent = 0;
    while (sent < kShowRequest.size()) {
        const ssize_t n = ::send(socket.Get(), kShowRequest.constData() + sent,
                                 static_cast<size_t>(kShowRequest.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // A zero-byte send and EAGAIN both fall through to waiting for the socket to become
        // writable.
        if (n < 0 && errno != EAGAIN) return false;
        const qint64 left = deadline.remainingTime();
        if (left <= 0) return false;
        // The wait ends when the socket is writable or the time left runs out; the next pass tries
        // to send again, and the deadline check ends the loop.
        pollfd writable{socket.Get(), POLLOUT, 0};
        ::poll(&writable, 1, static_cast<int>(left));
    }
    // True means the request was handed to the socket, not that the game has already come forward.
    return true;
}

// One accepted connection, until its request is read or it goes away.
struct InstanceChannel::Connection {
    int Fd = -1;
    QSocketNotifier* Notifier = nullptr;
    QByteArray Received;
};

InstanceChannel::InstanceChannel(const QString& lockPath, QObject* parent)
    : QObject(parent), path_(SocketPath(lockPath)) {
    const auto address = AddressOf(path_);
    // A path too long for a socket leaves fd_ at -1, so Listening reports false.
    if (!address) return;
    // Whoever holds the lock owns the name: a socket left by a game that was killed goes.
    ::unlink(path_.c_str());
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return;
    // Owner-only read and write on the socket file, so only processes of the same user can
    // connect. Up to 16 connections can wait in the queue.
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
        ::chmod(path_.c_str(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd_, 16) != 0) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    acceptor_ = new QSocketNotifier(static_cast<qintptr>(fd_), QSocketNotifier::Read, this);
    connect(acceptor_, &QSocketNotifier::activated, this, &InstanceChannel::Accept);
}

InstanceChannel::~InstanceChannel() {
    // The connections' notifiers are children of this object and go with it; only their
    // descriptors need closing here.
    for (const auto& connection : connections_) ::close(connection->Fd);
    // Only a channel that listened closes its socket and removes its file.
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(path_.c_str());
}

bool InstanceChannel::Listening() const {
    return fd_ >= 0;
}

void InstanceChannel::Accept() {
    for (;;) {
        // One notification drains every pending connection; the loop ends when accept4 fails,
        // which is EAGAIN once the queue is empty.
        const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR) continue;
            return;
        }
        auto connection = std::make_unique<Connection>();
        connection->Fd = fd;
        connection->Notifier =
            new QSocketNotifier(static_cast<qintptr>(fd), QSocketNotifier::Read, this);
        // The Connection lives on the heap, so this pointer stays valid while the vector grows and
        // moves its unique_ptrs.
        Connection* raw = connection.get();
        connect(connection->Notifier, &QSocketNotifier::activated, this,
                [this, raw] { Read(*raw); });
        connections_.push_back(std::move(connection));
    }
}

void InstanceChannel::Read(Connection& connection) {
    // One short request a connection; anything else is dropped unread.
    char bytes[8];
    // Asks only for the bytes still missing, at most five, which fit the 8-byte buffer; anything a
    // client sends beyond that is never read.
    const auto wanted = static_cast<size_t>(kShowRequest.size() - connection.Received.size());
    const ssize_t n = ::recv(connection.Fd, bytes, wanted, 0);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (n > 0) connection.Received.append(bytes, n);
    // A partial request keeps waiting, for example "sh" followed by "ow\n". An end of stream (n ==
    // 0), an error or a full length decides now.
    if (n > 0 && connection.Received.size() < kShowRequest.size()) return;
    const bool show = connection.Received == kShowRequest;
    // The match is computed before Drop, because Drop destroys the Connection that this reference
    // names.
    Drop(connection);
    if (show) emit ShowRequested();
}

void InstanceChannel::Drop(const Connection& connection) {
    const auto found = std::find_if(connections_.begin(), connections_.end(),
                                    [&](const auto& entry) { return entry.get() == &connection; });
    if (found == connections_.end()) return;
    (*found)->Notifier->setEnabled(false);
    (*found)->Notifier->deleteLater();
    ::close((*found)->Fd);
    connections_.erase(found);
}

void BringForward(MainWindow& window) {
    // A window hidden in the tray goes through RestoreFromTray instead of being raised.
    if (!window.isVisible()) {
        window.RestoreFromTray();
        return;
    }
    if (window.isMinimized()) window.showNormal();
    window.raise();
    window.activateWindow();
}

}  // namespace marevold::ui
