/*
 * Parses the game's command line, builds the help and version texts from the same option list,
 * decides before any window exists whether to answer and exit, and takes the single-instance lock
 * for a data folder. AnswerBeforeWindow runs ParseCommandLine and picks its text from
 * CommandLineHelp, VersionText or CommandLineErrorLine. SingleInstance tries a lock file in the
 * data folder first and the temporary folder second.
 */
#include "ui/start_up.h"

#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QDir>
#include <algorithm>

#include "core/version.h"

namespace marevold::ui {

namespace {

// The options the window takes.
struct Options {
    QCommandLineOption DataDir{QStringLiteral("data-dir"),
                               QStringLiteral("хранить файлы игры в папке ПАПКА"),
                               QStringLiteral("ПАПКА")};
    QCommandLineOption Seed{QStringLiteral("seed"),
                            QStringLiteral("начальное число случайных чисел, 0..4294967295: "
                                           "то же число, та же игра"),
                            QStringLiteral("N")};
    QCommandLineOption Help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("вывести этот список параметров и завершиться")};
    QCommandLineOption Version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("вывести версию программы и завершиться")};

    // The parser and CommandLineHelp both read this list.
    QList<QCommandLineOption> All() const { return {DataDir, Seed, Help, Version}; }
};

}  // namespace

std::optional<CommandLine> ParseCommandLine(const QStringList& arguments, QString* error) {
    const auto fail = [error](const QString& why) -> std::optional<CommandLine> {
        if (error != nullptr) *error = why;
        return std::nullopt;
    };
    const Options options;
    QCommandLineParser parser;
    // In this mode -seed 5 is read like --seed 5.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(options.All());
    // Qt's own reasons are English: the two it can have are told in the game's language.
    if (!arguments.isEmpty()) {
        const QString& last = arguments.last();
        for (const QCommandLineOption* option : {&options.DataDir, &options.Seed}) {
            const QString name = option->names().first();
            // Only a value option given as the very last argument is caught; size > 1 skips a lone
            // program name, so {prog, --seed} gets the message naming seed.
            if (arguments.size() > 1 &&
                (last == QStringLiteral("--") + name || last == QStringLiteral("-") + name)) {
                return fail(QStringLiteral("параметру --%1 нужно значение").arg(name));
            }
        }
    }
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            // The name is cut to 40 characters to keep the message one short line.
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
        // A repeated option keeps its last value: --seed 1 --seed 2 gives 2.
        const QString folder = parser.values(options.DataDir).last();
        if (folder.isEmpty()) return fail(QStringLiteral("параметру --data-dir нужна папка"));
        result.DataDir = std::filesystem::path(folder.toStdString());
    }
    if (parser.isSet(options.Seed)) {
        const QString value = parser.values(options.Seed).last();
        bool isNumber = false;
        // Anything toUInt cannot read as an unsigned number, including values past 4294967295, is
        // refused.
        const uint seed = value.toUInt(&isNumber);
        if (!isNumber) {
            return fail(QStringLiteral("недопустимое значение \"%1\" параметра --seed")
                            .arg(value.left(40)));
        }
        result.Seed = seed;
    }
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
        // A field width of -20 pads the names on the right to 20 characters, lining up the
        // descriptions.
        text += QStringLiteral("  %1  %2\n").arg(left, -20).arg(option.description());
    }
    return text;
}

QString VersionText() {
    return QStringLiteral("marevold %1\n").arg(QString::fromLatin1(kProgramVersion));
}

QString CommandLineErrorLine(const QString& error) {
    return QStringLiteral("marevold: %1 (параметры: marevold --help)\n").arg(error);
}

std::optional<EarlyAnswer> AnswerBeforeWindow(const QStringList& arguments) {
    // indexOf > 0 skips the program name at position 0.
    const auto isFlag = [&arguments](std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (arguments.indexOf(QString::fromLatin1(name)) > 0) return true;
        }
        return false;
    };
    // Help is answered before parsing, so it prints even beside an unknown option; version below
    // needs a line that parses.
    if (isFlag({"-h", "--help"})) return EarlyAnswer{CommandLineHelp(), 0, false};
    QString error;
    const auto line = ParseCommandLine(arguments, &error);
    if (line && line->Version) return EarlyAnswer{VersionText(), 0, false};
    if (line) return std::nullopt;
    // A single-dash word that does not start with a digit, such as -platform, may be Qt's; -5 and
    // --x do not count.
    const bool qtMayTakeSome =
        std::any_of(arguments.begin() + 1, arguments.end(), [](const QString& argument) {
            return argument.size() > 1 && argument[0] == QLatin1Char('-') &&
                   argument[1] != QLatin1Char('-') && !argument[1].isDigit();
        });
    if (qtMayTakeSome) return std::nullopt;
    // Exit code 2 and the error stream mark a bad command line.
    return EarlyAnswer{CommandLineErrorLine(error), 2, true};
}

SingleInstance::SingleInstance(const std::filesystem::path& dataDir) {
    const auto tryAt = [this](const QString& path) {
        path_ = path;
        lock_ = std::make_unique<QLockFile>(path);
        // A stale time of zero turns off ageing, so only a lock whose process is gone counts as
        // stale; tryLock(0) does not wait.
        lock_->setStaleLockTime(0);
        acquired_ = lock_->tryLock(0);
        // A lock held by another game also ends the search, since the folder can hold the file;
        // any other error moves the lock to the temporary folder.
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
    // This second result is kept whatever it is, and path_ then names the temporary file.
    tryAt(QDir::temp().filePath(
        QStringLiteral("one_inst_mrvd_memfile-%1.lock").arg(QString::fromLatin1(key))));
}

}  // namespace marevold::ui
