// The game window with measuring probes, for tests/e2e/measure.sh and click_latency.sh: the very
// start-up of the program, with one of these options (taken off before the program sees the
// command line):
//   --selftest-paint  prints the moment the battlefield is first painted ("first-paint-epoch-ms"),
//                     the peak resident memory and the processor time up to that frame
//                     ("first-frame-peak-kb", "first-frame-cpu-ms") and the
//                     start-up's named moments ("mark MS NAME", from main(); "cpu-mark MS NAME",
//                     the process's processor time at that moment, from its start), and ends;
//   --selftest-wait   prints the processor time of one five-second pause of the computer;
//   --selftest-click  plays one whole game at every level, pause 0, with mouse clicks sent to
//                     the fields, and prints the time from each release on the computer's field
//                     to the painted frame that shows the shot and the computer's answer.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/program.h"
#include "core/game.h"
#include "maps/map_battle.h"
#include "maps/map_generator.h"
#include "ui/main_window.h"
#include "ui/square_grid.h"
#include "ui/start_up_marks.h"

namespace {

using marevold::Side;
using marevold::ui::Command;
using marevold::ui::MainWindow;

QElapsedTimer sinceMain;

long long EpochMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The process's peak resident memory so far (VmHWM), in kB.
long PeakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

// Processor time of the whole process so far, in ms: unlike the clock, a loaded machine does not
// stretch it.
double ProcessorMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void RecordMark(const char* moment) {
    std::printf("mark %.1f %s\n", static_cast<double>(sinceMain.nsecsElapsed()) / 1e6, moment);
    std::printf("cpu-mark %.1f %s\n", ProcessorMs(), moment);
}

// Reports the moment the player's battlefield is first on screen: right after the frame of its
// first paint is handed to the window system, before anything the window queued after it.
// Filters of the application run newest first, so this one sees the paint before the window.
class FirstPaintProbe : public QObject {
  public:
    QObject* Field = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == Field && !reported_) {
            reported_ = true;
            RecordMark("first paint event");
            QTimer::singleShot(0, [] {
                RecordMark("first frame");
                std::printf("first-paint-epoch-ms %lld\n", EpochMs());
                // Before the rest of the start (the sound, the default map) that follows it.
                std::printf("first-frame-peak-kb %ld\n", PeakResidentKb());
                std::printf("first-frame-cpu-ms %.1f\n", ProcessorMs());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool reported_ = false;
};

// Watches a click being resolved: when each battlefield is first painted after the release (the
// paint itself included), and whether the rules waited on a timer on the way (a pause, a
// flash, a falling plane: they run a nested event loop).
class ClickWatch : public QObject {
  public:
    QObject* PlayerField = nullptr;
    QObject* ComputerField = nullptr;
    int BaseLoopLevel = 0;
    QElapsedTimer Clock;
    double PlayerPainted = -1.0;
    double ComputerPainted = -1.0;
    bool TimedWait = false;

    void Start() {
        PlayerPainted = -1.0;
        ComputerPainted = -1.0;
        TimedWait = false;
        BaseLoopLevel = QThread::currentThread()->loopLevel();
        Clock.start();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (QThread::currentThread()->loopLevel() > BaseLoopLevel) TimedWait = true;
        if (event->type() != QEvent::Paint ||
            (watched != PlayerField && watched != ComputerField)) {
            return QObject::eventFilter(watched, event);
        }
        watched->event(event);
        double& painted = watched == PlayerField ? PlayerPainted : ComputerPainted;
        if (painted < 0.0) painted = static_cast<double>(Clock.nsecsElapsed()) / 1e6;
        return true;
    }
};

QPoint SquareCentre(int column, int row) {
    return {2 + column * 16 + 7, 2 + row * 16 + 7};
}

void SendMouse(QWidget& field, QEvent::Type type, QPoint at) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), QPointF(field.mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&field, &event);
}

// Everything the window has asked to repaint is painted and handed to the window system.
void PaintPending() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

struct Figures {
    std::vector<double> Shot;    // the release to the first frame of the computer's field
    std::vector<double> Answer;  // the release to the frame after the computer's answer
    int Animated = 0;            // clicks whose resolution waited on a timer
    int Unpainted = 0;
};

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<size_t>(std::ceil(p * static_cast<double>(values.size()))) - 1;
    return values[std::min(at, values.size() - 1)];
}

// One whole game at the level: the player's fleet from the map generator, then clicks on the
// computer's field in a shuffled order (on the player's own field while a ship is to be given
// up), until the game is over.
Figures PlayOneGame(MainWindow& window, int level, std::uint32_t seed) {
    static constexpr Command kLevels[] = {Command::LevelWeak, Command::LevelMedium,
                                          Command::LevelStrong};
    window.Action(kLevels[level - 1]).trigger();
    window.Action(Command::Pause0).trigger();
    window.NewGame();
    marevold::Game& game = window.CurrentGame();
    window.RunHandler([&game] {
        marevold::GenerateMap(game);
        marevold::StartBattleFromMap(game, marevold::MapOrigin{});
    });
    PaintPending();

    ClickWatch watch;
    watch.PlayerField = &window.Field(Side::Player);
    watch.ComputerField = &window.Field(Side::Computer);
    qApp->installEventFilter(&watch);

    std::vector<QPoint> targets;
    for (int row = 0; row < 15; ++row) {
        for (int column = 0; column < 15; ++column) targets.push_back(SquareCentre(column, row));
    }
    std::mt19937 random(seed);
    std::shuffle(targets.begin(), targets.end(), random);
    size_t next = 0;
    int ownSquare = 0;
    Figures figures;
    for (int click = 0; click < 3000 && game.State.GamePhase != marevold::Phase::Over; ++click) {
        const bool givingUp = game.State.GamePhase == marevold::Phase::GiveUpShip;
        QWidget& field = window.Field(givingUp ? Side::Player : Side::Computer);
        const QPoint at = givingUp ? SquareCentre(ownSquare % 15, (ownSquare / 15) % 15)
                                   : targets[next % targets.size()];
        if (givingUp) {
            ++ownSquare;
        } else {
            ++next;
        }
        SendMouse(field, QEvent::MouseMove, at);
        PaintPending();
        SendMouse(field, QEvent::MouseButtonPress, at);
        const int playerMoves = game.State.Player().Moves;
        const int computerMoves = game.State.Computer().Moves;
        const marevold::Phase phase = game.State.GamePhase;
        watch.Start();
        SendMouse(field, QEvent::MouseButtonRelease, at);
        PaintPending();
        const double resolved = static_cast<double>(watch.Clock.nsecsElapsed()) / 1e6;
        const bool acted = game.State.Player().Moves != playerMoves ||
                           game.State.Computer().Moves != computerMoves ||
                           game.State.GamePhase != phase;
        // The last shot ends the game with its notices; it is no ordinary click.
        if (givingUp || !acted || game.State.GamePhase == marevold::Phase::Over) continue;
        const bool answered = game.State.Computer().Moves != computerMoves;
        // The platform may pace frames and hold an update back for a few milliseconds after the
        // last one: such a frame is waited for (at most half a second) and its wait counts.
        QElapsedTimer held;
        held.start();
        while ((watch.ComputerPainted < 0.0 || (answered && watch.PlayerPainted < 0.0)) &&
               held.elapsed() < 500) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            PaintPending();
        }
        if (watch.ComputerPainted < 0.0 || (answered && watch.PlayerPainted < 0.0)) {
            ++figures.Unpainted;
            continue;
        }
        figures.Shot.push_back(watch.ComputerPainted);
        if (watch.TimedWait) {
            ++figures.Animated;
        } else {
            figures.Answer.push_back(resolved);
        }
    }
    qApp->removeEventFilter(&watch);
    if (game.State.GamePhase != marevold::Phase::Over) {
        std::printf("level %d: the game did not end\n", level);
    }
    return figures;
}

void MeasureClicks(MainWindow& window) {
    // The notices at the end of a game wait for the player: the probe closes them.
    auto* closer = new QTimer(&window);
    QObject::connect(closer, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->reject();
        }
    });
    closer->start(20);
    int failures = 0;
    for (int level = 1; level <= 3; ++level) {
        const Figures figures = PlayOneGame(window, level, 1000u + static_cast<unsigned>(level));
        std::printf(
            "click-to-frame level %d: shot frame median %.2f ms, p99 %.2f ms (%zu clicks);"
            " answer frame median %.2f ms, p99 %.2f ms (%zu clicks; %d more with an"
            " animation or a timed pause); %d without their frame\n",
            level, Percentile(figures.Shot, 0.5), Percentile(figures.Shot, 0.99),
            figures.Shot.size(), Percentile(figures.Answer, 0.5), Percentile(figures.Answer, 0.99),
            figures.Answer.size(), figures.Animated, figures.Unpainted);
        failures += figures.Unpainted + (figures.Shot.empty() ? 1 : 0);
    }
    std::fflush(stdout);
    QCoreApplication::exit(failures == 0 ? 0 : 1);
}

}  // namespace

int main(int argc, char** argv) {
    sinceMain.start();
    const long long mainEpoch = EpochMs();
    bool paint = false;
    bool wait = false;
    bool click = false;
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--selftest-paint") == 0) {
            paint = true;
        } else if (std::strcmp(argv[i], "--selftest-wait") == 0) {
            wait = true;
        } else if (std::strcmp(argv[i], "--selftest-click") == 0) {
            click = true;
        } else {
            arguments.push_back(argv[i]);
        }
    }
    arguments.push_back(nullptr);
    int count = argc - static_cast<int>(paint) - static_cast<int>(wait) - static_cast<int>(click);
    if (paint) {
        std::printf("main-epoch-ms %lld\n", mainEpoch);
        marevold::ui::SetStartUpRecorder(RecordMark);
        RecordMark("main");
    }

    static FirstPaintProbe probe;
    marevold::app::ProgramHooks hooks;
    hooks.BeforeShow = [paint, wait, click](MainWindow& window) {
        if (paint) {
            probe.Field = &window.Field(Side::Player);
            qApp->installEventFilter(&probe);
        }
        if (wait) {
            QTimer::singleShot(0, &window, [&window] {
                // The pause of a running game: the rest of the start (the sound's loading
                // among it) is over before the clock starts.
                window.CompleteStartUp();
                const std::clock_t before = std::clock();
                window.RunHandler([&window] { window.CurrentGame().Ui().Wait(5.0); });
                const double cpuMs =
                    1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
                std::printf("wait-cpu-ms %.1f\n", cpuMs);
                std::fflush(stdout);
                window.close();
            });
        }
        if (click) QTimer::singleShot(500, &window, [&window] { MeasureClicks(window); });
    };
    return marevold::app::RunProgram(count, arguments.data(), hooks);
}
