// The game window on a fresh data folder showing one status message, for looking at the status
// line on a real screen: status_window DATA_DIR CODE. Runs until the window is closed.
#include <QApplication>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>

#include "core/messages.h"
#include "ui/main_window.h"
#include "ui/program_font.h"

int main(int argc, char** argv) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: status_window DATA_DIR CODE\n");
        return 2;
    }
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(style);
    }
    marevold::ui::ApplyProgramFont();
    marevold::ui::MainWindow window({argv[1], 7u, {}});
    window.show();
    const std::string_view text =
        marevold::MessageText(static_cast<marevold::Msg>(std::atoi(argv[2])));
    window.ShowStatusText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    return QApplication::exec();
}
