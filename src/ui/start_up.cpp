#include "ui/start_up.h"

#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QDir>

#include "core/version.h"

namespace marevold::ui {

namespace {

// The options the window takes; the self-tests are for the measurement scripts only and stay
// out of --help.
struct Options {
    QCommandLineOption DataDir{QStringLiteral("data-dir"),
                               QStringLiteral("хранить файлы игры в папке ПАПКА"),
                               QStringLiteral("ПАПКА")};
    QCommandLineOption Seed{QStringLiteral("seed"),
                            QStringLiteral("начальное число случайных чисел, 0..4294967295: "
                                           "то же число, та же игра"),
                            QStringLiteral("N")};
    QCommandLineOption SelfTestWait{QStringLiteral("selftest-wait")};
    QCommandLineOption SelfTestPaint{QStringLiteral("selftest-paint")};
    QCommandLineOption Help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("вывести этот список параметров и завершиться")};
    QCommandLineOption Version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("вывести версию программы и завершиться")};

    Options() {
        SelfTestWait.setFlags(QCommandLineOption::HiddenFromHelp);
        SelfTestPaint.setFlags(QCommandLineOption::HiddenFromHelp);
    }
    QList<QCommandLineOption> All() const {
        return {DataDir, Seed, SelfTestWait, SelfTestPaint, Help, Version};
    }
};

}  // namespace

std::optional<CommandLine> ParseCommandLine(const QStringList& arguments, QString* error) {
    const auto fail = [error](const QString& why) -> std::optional<CommandLine> {
        if (error != nullptr) *error = why;
        return std::nullopt;
    };
    const Options options;
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(options.All());
    // Qt's own reasons are English: the two it can have are told in the game's language.
    if (!arguments.isEmpty()) {
        const QString& last = arguments.last();
        for (const QCommandLineOption* option : {&options.DataDir, &options.Seed}) {
            const QString name = option->names().first();
            if (arguments.size() > 1 &&
                (last == QStringLiteral("--") + name || last == QStringLiteral("-") + name)) {
                return fail(QStringLiteral("параметру --%1 нужно значение").arg(name));
            }
        }
    }
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            return fail(QStringLiteral("неизвестный параметр \"%1\"")
                            .arg(parser.unknownOptionNames().first().left(40)));
        }
        return fail(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return fail(QStringLiteral("лишний аргумент \"%1\"")
                        .arg(parser.positionalArguments().first().left(40)));
    }
    CommandLine result;
    if (parser.isSet(options.DataDir)) {
        const QString folder = parser.values(options.DataDir).last();
        if (folder.isEmpty()) return fail(QStringLiteral("параметру --data-dir нужна папка"));
        result.DataDir = std::filesystem::path(folder.toStdString());
    }
    if (parser.isSet(options.Seed)) {
        const QString value = parser.values(options.Seed).last();
        bool isNumber = false;
        const uint seed = value.toUInt(&isNumber);
        if (!isNumber) {
            return fail(QStringLiteral("недопустимое значение \"%1\" параметра --seed")
                            .arg(value.left(40)));
        }
        result.Seed = seed;
    }
    result.SelfTestWait = parser.isSet(options.SelfTestWait);
    result.SelfTestPaint = parser.isSet(options.SelfTestPaint);
    result.Help = parser.isSet(options.Help);
    result.Version = parser.isSet(options.Version);
    return result;
}

QString CommandLineHelp() {
    QString text = QStringLiteral(
        "Использование: marevold [--data-dir ПАПКА] [--seed N]\n"
        "Marevold PRO: морской бой с компьютером на двух полях 15 × 15.\n\nПараметры:\n");
    for (const QCommandLineOption& option : Options().All()) {
        if (option.flags().testFlag(QCommandLineOption::HiddenFromHelp)) continue;
        QStringList names;
        for (const QString& name : option.names()) {
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        }
        QString left = names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty()) left += QLatin1Char(' ') + option.valueName();
        text += QStringLiteral("  %1  %2\n").arg(left, -20).arg(option.description());
    }
    return text;
}

QString VersionText() {
    return QStringLiteral("marevold %1\n").arg(QString::fromLatin1(kProgramVersion));
}

bool AsksForHelpOrVersion(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-h" || argument == "--help" || argument == "-v" ||
            argument == "--version") {
            return true;
        }
    }
    return false;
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
