/*
 * Maps game phases to help anchors, finds shipped files in one fixed search order, and picks the
 * viewer's caption from a file's name.
 */
#include "ui/help_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <map>

#include "core/data_folder.h"

namespace marevold::ui {

// Both base choices share p28. Any phase not listed gives an empty topic, and the viewer reads an
// empty topic as the top of the file.
QString HelpTopicOfPhase(Phase phase) {
    static const std::map<Phase, QString> kTopics = {
        {Phase::Placement, QStringLiteral("p24")},    {Phase::PlayerShot, QStringLiteral("p26")},
        {Phase::GiveUpShip, QStringLiteral("p27")},   {Phase::RadarChoice, QStringLiteral("p28")},
        {Phase::StrikeChoice, QStringLiteral("p28")}, {Phase::Over, QStringLiteral("p1")}};
    const auto found = kTopics.find(phase);
    return found != kTopics.end() ? found->second : QString();
}

QString FindHelpFile(const QString& name, const std::filesystem::path& dataDir) {
    // Without a QCoreApplication there is no program folder to ask for, so only the data folder is
    // searched.
    const QString programDir = QCoreApplication::instance() != nullptr
                                   ? QCoreApplication::applicationDirPath()
                                   : QString();
    return FindShippedFile(name, dataDir, programDir);
}

// An empty data folder or program folder simply drops that place from the list. The first
// candidate that is a regular file wins and is returned as an absolute path.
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
    // Only the file name is compared, exactly, so a rules file in any folder gets the rules
    // caption.
    return QFileInfo(path).fileName() == QString::fromLatin1(kRulesFileName)
               ? QStringLiteral("Правила игры.")
               : QStringLiteral("Помощь.");
}

}  // namespace marevold::ui
