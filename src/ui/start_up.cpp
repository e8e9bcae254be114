#include "ui/start_up.h"

#include <QCryptographicHash>
#include <QDir>

namespace marevold::ui {

std::optional<CommandLine> ParseCommandLine(const QStringList& arguments) {
    CommandLine result;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == QStringLiteral("--data-dir") && hasValue) {
            result.DataDir = std::filesystem::path(arguments[++i].toStdString());
        } else if (argument.startsWith(QStringLiteral("--data-dir="))) {
            result.DataDir = std::filesystem::path(argument.mid(11).toStdString());
        } else if (argument == QStringLiteral("--seed") && hasValue) {
            bool isNumber = false;
            const uint seed = arguments[++i].toUInt(&isNumber);
            if (!isNumber) return std::nullopt;
            result.Seed = seed;
        } else if (argument == QStringLiteral("--selftest-wait")) {
            result.SelfTestWait = true;
        } else if (argument == QStringLiteral("--selftest-paint")) {
            result.SelfTestPaint = true;
        } else {
            return std::nullopt;
        }
    }
    return result;
}

SingleInstance::SingleInstance(const std::filesystem::path& dataDir) {
    const auto tryAt = [this](const QString& path) {
        path_ = path;
        lock_ = std::make_unique<QLockFile>(path);
        lock_->setStaleLockTime(0);
        acquired_ = lock_->tryLock(0);
        return acquired_ || lock_->error() == QLockFile::LockFailedError;
    };
    const QString inData = QString::fromStdString((dataDir / kInstanceLockName).string());
    if (tryAt(inData)) return;
    // A data folder that takes no lock file: the temporary folder holds it, named after the
    // data folder so that each folder still has its own game.
    const QByteArray key = QCryptographicHash::hash(QByteArray::fromStdString(dataDir.string()),
                                                    QCryptographicHash::Sha1)
                               .toHex()
                               .left(12);
    tryAt(QDir::temp().filePath(
        QStringLiteral("one_inst_mrvd_memfile-%1.lock").arg(QString::fromLatin1(key))));
}

}  // namespace marevold::ui
