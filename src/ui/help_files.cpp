#include "ui/help_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <map>

#include "core/data_folder.h"

namespace marevold::ui {

QString HelpTopicOfPhase(int phase) {
    static const std::map<int, QString> kTopics = {
        {1, QStringLiteral("p24")}, {2, QStringLiteral("p26")}, {3, QStringLiteral("p27")},
        {4, QStringLiteral("p28")}, {5, QStringLiteral("p28")}, {10, QStringLiteral("p1")}};
    const auto found = kTopics.find(phase);
    return found != kTopics.end() ? found->second : QString();
}

QString FindHelpFile(const QString& name, const std::filesystem::path& dataDir) {
    const QString programDir = QCoreApplication::instance() != nullptr
                                   ? QCoreApplication::applicationDirPath()
                                   : QString();
    return FindShippedFile(name, dataDir, programDir);
}

QString FindShippedFile(const QString& name, const std::filesystem::path& dataDir,
                        const QString& programDir) {
    QStringList folders;
    if (!dataDir.empty()) folders << QString::fromStdString(dataDir.string());
    if (!programDir.isEmpty()) {
        folders << programDir;
        const std::filesystem::path program(programDir.toStdString());
        folders << QString::fromStdString(InstalledFilesFolder(program).string());
    }
    for (const QString& folder : folders) {
        const QFileInfo file(QDir(folder).filePath(name));
        if (file.isFile()) return file.absoluteFilePath();
    }
    return QString();
}

QString HelpCaption(const QString& path) {
    return QFileInfo(path).fileName() == QString::fromLatin1(kRulesFileName)
               ? QStringLiteral("Правила игры.")
               : QStringLiteral("Помощь.");
}

}  // namespace marevold::ui
