// The yardstick for the game window's start-up and memory: the smallest Qt window, built the
// same way. --selftest-paint prints the moment of its first frame and the processor time up to
// it, and ends.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <ctime>

class Probe : public QLabel {
  public:
    using QLabel::QLabel;
    bool report = false;

  protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!report) return;
        report = false;
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::system_clock::now().time_since_epoch());
        std::printf("first-paint-epoch-ms %lld\n", static_cast<long long>(now.count()));
        timespec cpu{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        std::printf("first-frame-cpu-ms %.1f\n",
                    static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) / 1e6);
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Probe window(QStringLiteral("Marevold yardstick"));
    window.report = app.arguments().contains(QStringLiteral("--selftest-paint"));
    window.resize(552, 422);
    window.show();
    return QApplication::exec();
}
