// A frontend that records everything the engine asks of it, in order, for the tests.
#pragma once

#include <string>
#include <vector>

#include "core/frontend.h"
#include "support/vocabulary_printers.h"

namespace marevold::testing {

// One DrawSquare call kept as fields, so tests compare side, square and image without parsing
// Events.
struct DrawEvent {
    Side side;
    int column;
    int row;
    CellCode image;
};

// Each override appends one text line to Events, which keeps the order across all kinds of calls.
// Some overrides also keep a typed copy or a counter so a test can check one kind alone.
class RecordingFrontend : public Frontend {
  public:
    // Every call as one line, in order: "status: ...", "draw 2 3 4 10", "wave 5", "wait 0.5",
    // "info: ...", "error: ...", "log: ...", "log-restart", "labels", "enable 1 0", "marker 2",
    // "lit 1 column 3 1", "block 1 07", "reset-sounds", "project-dialog", "new-game",
    // "confirm 3 CAPTION | NAME | editable", "close-confirm", "users-changed", "caption: ...".
    std::vector<std::string> Events;
    // Texts exactly as passed, one per ShowStatus call.
    std::vector<std::string> Statuses;
    std::vector<std::string> LogLines;
    std::vector<Wave> Waves;
    std::vector<double> Waits;
    std::vector<std::string> Infos;
    std::vector<DrawEvent> Draws;
    InfoLabels Labels;
    // Counts of OpenProjectDialog and RequestNewGame calls; their Events lines carry no data.
    int ProjectDialogRequests = 0;
    int NewGameRequests = 0;
    std::vector<std::string> Captions;

    // Assigning a fresh object resets every list, Labels and both counters in one step, including
    // any field added later.
    void Clear() { *this = RecordingFrontend(); }

    void ShowStatus(std::string_view text) override {
        Statuses.emplace_back(text);
        Events.push_back("status: " + std::string(text));
    }
    void DrawSquare(Side side, Square square, CellCode image) override {
        Draws.push_back({side, square.Column, square.Row, image});
        // Side and image are written as integers, e.g. "draw 1 3 5 10".
        Events.push_back("draw " + std::to_string(int(side)) + " " + std::to_string(square.Column) +
                         " " + std::to_string(square.Row) + " " + std::to_string(int(image)));
    }
    void SetLabelLit(Side side, LabelStrip strip, int index, bool lit) override {
        // The format is "lit <side> column|row <index> 1|0", with 1 meaning lit.
        Events.push_back("lit " + std::to_string(int(side)) +
                         (strip == LabelStrip::Column ? " column " : " row ") +
                         std::to_string(index) + (lit ? " 1" : " 0"));
    }
    void ShowBlockNumber(Side side, std::string_view text) override {
        Events.push_back("block " + std::to_string(int(side)) + " " + std::string(text));
    }
    void SetFieldEnabled(Side side, bool enabled) override {
        Events.push_back("enable " + std::to_string(int(side)) + (enabled ? " 1" : " 0"));
    }
    void SetTurnMarker(Side side) override {
        Events.push_back("marker " + std::to_string(int(side)));
    }
    void PlayWave(Wave wave) override {
        Waves.push_back(wave);
        // Written as the number WaveNumber gives, the same one the failure printers use.
        Events.push_back("wave " + std::to_string(WaveNumber(wave)));
    }
    void ResetSoundEffects() override { Events.push_back("reset-sounds"); }
    void Wait(double seconds) override {
        Waits.push_back(seconds);
        // std::to_string of a double prints six decimals, so a wait of 0.5 is recorded as "wait
        // 0.500000". Waits keeps the exact value.
        Events.push_back("wait " + std::to_string(seconds));
    }
    void ShowInfo(std::string_view text) override {
        Infos.emplace_back(text);
        Events.push_back("info: " + std::string(text));
    }
    void ShowError(std::string_view text) override {
        Events.push_back("error: " + std::string(text));
    }
    void LogLineWritten(std::string_view line) override {
        LogLines.emplace_back(line);
        Events.push_back("log: " + std::string(line));
    }
    void LogRestarted() override { Events.push_back("log-restart"); }
    // Only the latest labels are kept; each call adds one "labels" event.
    void SetInfoLabels(const InfoLabels& labels) override {
        Labels = labels;
        Events.push_back("labels");
    }
    void OpenProjectDialog() override {
        ++ProjectDialogRequests;
        Events.push_back("project-dialog");
    }
    void RequestNewGame() override {
        ++NewGameRequests;
        Events.push_back("new-game");
    }
    void OpenConfirmDialog(const ConfirmRequest& r) override {
        // Mode is written as an integer, then caption and name joined by " | ", then "editable" or
        // "fixed".
        Events.push_back("confirm " + std::to_string(int(r.Mode)) + " " + r.Caption + " | " +
                         r.Name + (r.NameEditable ? " | editable" : " | fixed"));
    }
    void CloseConfirmDialog() override { Events.push_back("close-confirm"); }
    void UsersChanged() override { Events.push_back("users-changed"); }
    void SetMainCaption(std::string_view text) override {
        Captions.emplace_back(text);
        Events.push_back("caption: " + std::string(text));
    }
};

}  // namespace marevold::testing
