#include "app/program.h"

#include <QApplication>
#include <QMessageBox>
#include <QStyleFactory>
#include <cstdio>

#include "core/data_folder.h"
#include "core/file_io.h"
#include "ui/instance_channel.h"
#include "ui/main_window.h"
#include "ui/program_font.h"
#include "ui/start_up.h"
#include "ui/start_up_marks.h"
#include "ui/toolbar_icons.h"

namespace marevold::app {

int RunProgram(int argc, char** argv, const ProgramHooks& hooks) {
    // --help, --version and a bad option need no display: answered before the window system.
    {
        QStringList arguments;
        for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
        if (const auto answer = ui::AnswerBeforeWindow(arguments)) {
            std::fputs(answer->Text.toLocal8Bit().constData(), answer->IsError ? stderr : stdout);
            return answer->ExitCode;
        }
    }
    QApplication app(argc, argv);
    ui::MarkStartUp("application");
    QApplication::setApplicationName(QStringLiteral("Marevold PRO"));
    QApplication::setQuitOnLastWindowClosed(false);

    QString error;
    const std::optional<ui::CommandLine> commandLine =
        ui::ParseCommandLine(QApplication::arguments(), &error);
    if (!commandLine) {
        std::fputs(ui::CommandLineErrorLine(error).toLocal8Bit().constData(), stderr);
        return 2;
    }
    const auto dataDir =
        ChooseDataFolder(DataFolderSourcesFromProcess(commandLine->DataDir, argv[0]));
    if (!dataDir) {
        QMessageBox::critical(nullptr, QStringLiteral("Marevold PRO"),
                              QStringLiteral("Не найдена папка для файлов игры."));
        return 1;
    }
    // A second start on the same folder ends at once; it only brings the running game forward.
    const ui::SingleInstance instance(*dataDir);
    if (!instance.Acquired()) {
        ui::AskRunningGameToShow(instance.LockPath());
        return 0;
    }
    // What a killed write left behind (minutes old, so no other copy's write in hand) goes.
    RemoveLeftoverTemporaryFiles(*dataDir, kLeftoverAge);

    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(ui::WithGamePictures(style));
    }
    ui::ApplyProgramFont();
    ui::MarkStartUp("style");

    ui::MainWindow window({*dataDir, commandLine->Seed, {}});
    window.CreateSecondaryWindows();
    ui::MarkStartUp("secondary windows");
    ui::InstanceChannel channel(instance.LockPath());
    QObject::connect(&channel, &ui::InstanceChannel::ShowRequested, &window,
                     [&window] { ui::BringForward(window); });
    if (hooks.BeforeShow) hooks.BeforeShow(window);
    window.show();
    // The game starts with the keys and the hints of the battlefields at the player's hand.
    window.activateWindow();
    return QApplication::exec();
}

}  // namespace marevold::app
