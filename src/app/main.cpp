// Marevold PRO: one game window per data folder.
#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "core/data_folder.h"
#include "ui/instance_channel.h"
#include "ui/main_window.h"
#include "ui/program_font.h"
#include "ui/square_grid.h"
#include "ui/start_up.h"

namespace {

// Reports the moment the battlefield is first on screen, for the start-up measurement.
class FirstPaintProbe : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::system_clock::now().time_since_epoch());
                std::printf("first-paint-epoch-ms %lld\n", static_cast<long long>(now.count()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool reported_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    // --help, --version and a bad option need no display: answered before the window system.
    {
        QStringList arguments;
        for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
        if (const auto answer = marevold::ui::AnswerBeforeWindow(arguments)) {
            std::fputs(answer->Text.toLocal8Bit().constData(), answer->IsError ? stderr : stdout);
            return answer->ExitCode;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marevold PRO"));
    QApplication::setQuitOnLastWindowClosed(false);

    QString error;
    const std::optional<marevold::ui::CommandLine> commandLine =
        marevold::ui::ParseCommandLine(QApplication::arguments(), &error);
    if (!commandLine) {
        std::fputs(marevold::ui::CommandLineErrorLine(error).toLocal8Bit().constData(), stderr);
        return 2;
    }
    const auto dataDir = marevold::ChooseDataFolder(
        marevold::DataFolderSourcesFromProcess(commandLine->DataDir, argv[0]));
    if (!dataDir) {
        QMessageBox::critical(nullptr, QStringLiteral("Marevold PRO"),
                              QStringLiteral("Не найдена папка для файлов игры."));
        return 1;
    }
    // A second start on the same folder ends at once; it only brings the running game forward.
    const marevold::ui::SingleInstance instance(*dataDir);
    if (!instance.Acquired()) {
        marevold::ui::AskRunningGameToShow(instance.LockPath());
        return 0;
    }

    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(style);
    }
    marevold::ui::ApplyProgramFont();

    marevold::ui::MainWindow window({*dataDir, commandLine->Seed});
    window.CreateSecondaryWindows();
    marevold::ui::InstanceChannel channel(instance.LockPath());
    QObject::connect(&channel, &marevold::ui::InstanceChannel::ShowRequested, &window,
                     [&window] { marevold::ui::BringForward(window); });
    FirstPaintProbe probe;
    if (commandLine->SelfTestPaint) window.Field(marevold::Side::Player).installEventFilter(&probe);
    window.show();
    // The game starts with the keys and the hints of the battlefields at the player's hand.
    window.activateWindow();
    if (commandLine->SelfTestWait) {
        QTimer::singleShot(0, &window, [&window] {
            // The processor time the pause itself costs, for the measurement.
            const std::clock_t before = std::clock();
            window.RunHandler([&window] { window.CurrentGame().Ui().Wait(5.0); });
            const double cpuMs =
                1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
            std::printf("wait-cpu-ms %.1f\n", cpuMs);
            std::fflush(stdout);
            window.close();
        });
    }
    return QApplication::exec();
}
