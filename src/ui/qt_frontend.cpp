/*
 * Forwards each request of the game rules to the main window it holds by reference. Text arrives
 * as UTF-8 views and becomes QString; pictures, lamps, sounds, dialogs and log lines go to the
 * matching window method. Wait runs a local event loop between the window's BeginWait and EndWait.
 */
#include "ui/qt_frontend.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <cmath>

#include "ui/label_strip.h"
#include "ui/main_window.h"
#include "ui/square_grid.h"

namespace marevold::ui {
namespace {

// Passing the length explicitly means the view needs no terminating zero, and a view into a larger
// buffer converts only its own characters.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void QtFrontend::ShowStatus(std::string_view text) {
    window_.ShowStatusText(FromUtf8(text));
}

void QtFrontend::DrawSquare(Side side, Square square, CellCode image) {
    window_.Field(side).SetCode(square, image);
}

void QtFrontend::SetLabelLit(Side side, LabelStrip strip, int index, bool lit) {
    window_.Strip(side, strip).SetLit(index, lit);
}

void QtFrontend::ShowBlockNumber(Side side, std::string_view text) {
    window_.BlockIndicator(side).setText(FromUtf8(text));
}

void QtFrontend::SetFieldEnabled(Side side, bool) {
    window_.SetFieldAccepts(side);
}

void QtFrontend::SetTurnMarker(Side) {
    window_.ShowTurnMarker();
}

// Playing is asynchronous: the call returns at once and the rules go on; no pending window
// event is processed in the middle of a turn.
void QtFrontend::PlayWave(Wave wave) {
    window_.PlaySoundWave(WaveNumber(wave));
}

void QtFrontend::ResetSoundEffects() {
    window_.ResetSoundWaves();
}

void QtFrontend::Wait(double seconds) {
    window_.BeginWait();
    // A negative pause counts as zero, and the rest rounds to whole milliseconds: 0.25 s gives
    // 250, 0.0004 s gives 0.
    const int milliseconds = static_cast<int>(std::lround(std::max(0.0, seconds) * 1000.0));
    if (milliseconds > 0) {
        QEventLoop loop;
        // The loop is the timer's context, so the quit reaches this loop only.
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    } else {
        // A pause that rounds to nothing still lets pending events run once before the rules go
        // on.
        QCoreApplication::processEvents();
    }
    window_.EndWait();
}

void QtFrontend::ShowInfo(std::string_view text) {
    window_.ShowInfoBox(FromUtf8(text));
}

void QtFrontend::ShowError(std::string_view text) {
    window_.ShowErrorBox(FromUtf8(text));
}

void QtFrontend::LogLineWritten(std::string_view line) {
    window_.AppendLogEntry(line);
}

void QtFrontend::LogRestarted() {
    window_.ClearLogText();
}

void QtFrontend::SetInfoLabels(const InfoLabels& labels) {
    window_.SetInfoLabels(labels);
}

void QtFrontend::OpenProjectDialog() {
    window_.OpenProjectDialog();
}

void QtFrontend::RequestNewGame() {
    window_.RequestNewGame();
}

void QtFrontend::OpenConfirmDialog(const ConfirmRequest& request) {
    window_.OpenUserConfirm(request);
}

void QtFrontend::CloseConfirmDialog() {
    window_.HideUserConfirm();
}

void QtFrontend::UsersChanged() {
    window_.RefreshUsers();
}

void QtFrontend::SetMainCaption(std::string_view text) {
    window_.ShowCaption(FromUtf8(text));
}

}  // namespace marevold::ui
