#include "ui/instance_channel.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include "ui/main_window.h"

namespace marevold::ui {
namespace {

const QByteArray kShowRequest = QByteArrayLiteral("show\n");

}  // namespace

QString InstanceChannelName(const QString& lockPath) {
    const QString where = QFileInfo(lockPath).absoluteFilePath();
    const QByteArray key =
        QCryptographicHash::hash(where.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("one_inst_mrvd_memfile-%1").arg(QString::fromLatin1(key));
}

bool AskRunningGameToShow(const QString& lockPath, int budgetMs) {
    const QDeadlineTimer deadline(budgetMs);
    QLocalSocket socket;
    socket.connectToServer(InstanceChannelName(lockPath), QIODevice::WriteOnly);
    if (socket.state() != QLocalSocket::ConnectedState &&
        !socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
        return false;
    }
    socket.write(kShowRequest);
    bool sent = true;
    while (sent && socket.bytesToWrite() > 0) {
        const qint64 left = deadline.remainingTime();
        sent = left > 0 && socket.waitForBytesWritten(static_cast<int>(left));
    }
    socket.abort();
    return sent;
}

InstanceChannel::InstanceChannel(const QString& lockPath, QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)) {
    const QString name = InstanceChannelName(lockPath);
    // Whoever holds the lock owns the name: a socket left by a game that was killed goes.
    QLocalServer::removeServer(name);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    server_->listen(name);
    connect(server_, &QLocalServer::newConnection, this, &InstanceChannel::Accept);
}

InstanceChannel::~InstanceChannel() = default;

bool InstanceChannel::Listening() const {
    return server_->isListening();
}

void InstanceChannel::Accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // One short request a connection; anything else is dropped unread.
            if (socket->bytesAvailable() < kShowRequest.size()) return;
            const bool show = socket->read(kShowRequest.size()) == kShowRequest;
            socket->abort();
            socket->deleteLater();
            if (show) emit ShowRequested();
        });
    }
}

void BringForward(MainWindow& window) {
    if (!window.isVisible()) {
        window.RestoreFromTray();
        return;
    }
    if (window.isMinimized()) window.showNormal();
    window.raise();
    window.activateWindow();
}

}  // namespace marevold::ui
