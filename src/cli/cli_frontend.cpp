/*
 * Implements the Frontend interface by writing calls as "kind: text" lines through Event, which
 * flattens the text with OneLine and flushes. Status, waves, info, errors, log lines, dialogs and
 * caption changes are always written. The other calls go through Trace and appear only with
 * tracing on. New-game and project-dialog requests only set flags that the driver takes later, and
 * the last confirm request is stored for LastConfirmRequest.
 */
#include "cli/cli_frontend.h"

#include <sstream>
#include <string>

#include "cli/text_lines.h"

namespace marevold {

std::string_view SideWord(Side side) {
    return side == Side::Player ? "player" : "computer";
}

void CliFrontend::Event(std::string_view kind, std::string_view text) {
    *out_ << kind << ": " << OneLine(text) << '\n';
    out_->flush();
}

void CliFrontend::Trace(std::string_view kind, std::string_view text) {
    if (trace_) Event(kind, text);
}

void CliFrontend::ShowStatus(std::string_view text) {
    Event("status", text);
}

void CliFrontend::DrawSquare(Side side, Square square, CellCode image) {
    // Returning early skips building the text, which Trace would drop anyway.
    if (!trace_) return;
    Trace("draw", std::string(SideWord(side)) + " " + SquareName(square) + " " +
                      std::to_string(int(image)));
}

void CliFrontend::SetLabelLit(Side side, LabelStrip strip, int index, bool lit) {
    if (!trace_) return;
    Trace("lit", std::string(SideWord(side)) +
                     (strip == LabelStrip::Column ? " column " : " row ") + std::to_string(index) +
                     (lit ? " on" : " off"));
}

void CliFrontend::ShowBlockNumber(Side side, std::string_view text) {
    if (!trace_) return;
    Trace("block", std::string(SideWord(side)) + " " + std::string(text));
}

void CliFrontend::SetFieldEnabled(Side side, bool enabled) {
    if (!trace_) return;
    Trace("enable", std::string(SideWord(side)) + (enabled ? " on" : " off"));
}

// The turn marker goes through Trace too, so it is shown only with tracing.
void CliFrontend::SetTurnMarker(Side side) {
    Trace("marker", SideWord(side));
}

void CliFrontend::PlayWave(Wave wave) {
    // A wave is written by its number, not its name.
    Event("wave", std::to_string(WaveNumber(wave)));
}

void CliFrontend::ResetSoundEffects() {
    Trace("reset-sounds", "");
}

// No time passes. The length is only printed, in the stream's default format, for example 0.5 as
// "0.5".
void CliFrontend::Wait(double seconds) {
    if (!trace_) return;
    std::ostringstream text;
    text << seconds;
    Trace("wait", text.str());
}

void CliFrontend::ShowInfo(std::string_view text) {
    Event("info", text);
}

void CliFrontend::ShowError(std::string_view text) {
    Event("error", text);
}

void CliFrontend::LogLineWritten(std::string_view line) {
    Event("log", line);
}

void CliFrontend::LogRestarted() {
    Trace("log-restart", "");
}

void CliFrontend::SetInfoLabels(const InfoLabels&) {
    Trace("labels", "");
}

void CliFrontend::OpenProjectDialog() {
    // The flag is set even without tracing; only the line depends on it.
    projectDialogRequested_ = true;
    Trace("project-dialog", "");
}

void CliFrontend::RequestNewGame() {
    newGameRequested_ = true;
    Trace("new-game", "");
}

void CliFrontend::OpenConfirmDialog(const ConfirmRequest& request) {
    confirm_ = request;
    Event("dialog", request.Caption + " | " + request.Name +
                        (request.NameEditable ? " | editable" : " | fixed"));
}

void CliFrontend::SetMainCaption(std::string_view text) {
    // Starts from the stored default caption, so setting the same text again prints nothing.
    if (text == caption_) return;
    caption_ = std::string(text);
    Event("caption", text);
}

}  // namespace marevold
