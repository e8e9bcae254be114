// Games to save: a quiet frontend, a data folder of its own, and a simple player that places
// his fleet by hand and plays it to the end, stopping after every action so that the test can
// save the position.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "battle/player_placement.h"
#include "battle/player_shot.h"
#include "core/game.h"
#include "core/new_game.h"
#include "core/projects.h"
#include "core/random.h"
#include "core/temp_dir.h"

namespace marevold::testing {

// Remembers only what the saved-game tests look at.
class QuietFrontend : public Frontend {
  public:
    std::vector<std::string> LogLines;
    std::vector<std::string> Infos;
    std::vector<std::string> Errors;
    std::vector<Wave> Waves;
    int Draws = 0;
    int LogRestarts = 0;
    std::string Status;

    void ShowStatus(std::string_view text) override { Status = text; }
    void DrawSquare(Side, Square, CellCode) override { ++Draws; }
    void SetLabelLit(Side, LabelStrip, int, bool) override {}
    void ShowBlockNumber(Side, std::string_view) override {}
    void SetFieldEnabled(Side, bool) override {}
    void SetTurnMarker(Side) override {}
    void PlayWave(Wave wave) override { Waves.push_back(wave); }
    void ResetSoundEffects() override {}
    void Wait(double) override {}
    void ShowInfo(std::string_view text) override { Infos.emplace_back(text); }
    void ShowError(std::string_view text) override { Errors.emplace_back(text); }
    void LogLineWritten(std::string_view line) override {
        if (keepLog) LogLines.emplace_back(line);
    }
    void LogRestarted() override {
        ++LogRestarts;
        LogLines.clear();
    }
    void SetInfoLabels(const InfoLabels&) override {}
    void OpenProjectDialog() override {}
    void RequestNewGame() override { ++NewGameRequests; }

    bool keepLog = true;
    int NewGameRequests = 0;
};

// A player who places his fleet square by square with random projects and then shoots at
// random; `afterAction` runs after every move he makes.
class HandPlayer {
  public:
    HandPlayer(Game& game, QuietFrontend& ui, std::uint32_t seed)
        : game_(&game), ui_(&ui), random_(seed) {}

    // When no room is left for an object the game starts anew, as the window would.
    void PlaceFleet(const std::function<void()>& afterAction) {
        GameState& state = game_->State;
        for (int attempts = 0; state.GamePhase == Phase::Placement && attempts < 20000;
             ++attempts) {
            if (ui_->NewGameRequests > 0) {
                ui_->NewGameRequests = 0;
                InitNewGame(*game_, false);
            }
            const int kind = state.PlaceKind;
            if (random_.Random(4) == 0) {
                state.ProjectModification =
                    static_cast<std::uint8_t>(1 + random_.Random(ModificationCount(kind)));
                state.ProjectRotation = 90 * random_.Random(4);
                BuildProject(state, game_->Settings.SeparationOption != 0);
                ProjectDialogClosed(*game_);
            }
            const Square square{random_.Random(kFieldSize), random_.Random(kFieldSize)};
            PlayerFieldMouseMove(*game_, {}, square);
            afterAction();
            if (state.PlacementFits == 1) {
                PlayerFieldMouseUp(*game_, MouseButton::Left, {}, square);
                afterAction();
            }
        }
    }

    void PlayToTheEnd(const std::function<void()>& afterAction) {
        for (int actions = 0; game_->State.GamePhase != Phase::Over && actions < 2000; ++actions) {
            Act();
            afterAction();
        }
    }

    void Act() {
        GameState& state = game_->State;
        switch (state.GamePhase) {
            case Phase::PlayerShot: {
                std::vector<Square> targets;
                for (int c = 0; c < kFieldSize; ++c)
                    for (int r = 0; r < kFieldSize; ++r)
                        if (IsUntouched(state.Computer().Field.At(c, r))) targets.push_back({c, r});
                if (targets.empty()) return;
                Click(
                    Side::Computer,
                    targets[static_cast<size_t>(random_.Random(static_cast<int>(targets.size())))]);
                return;
            }
            case Phase::GiveUpShip:
                for (int n = 4; n <= 17; ++n) {
                    bool whole = true;
                    for (int p = 1; p <= ObjectSize(n); ++p)
                        whole = whole && state.Player().Field.At(
                                             state.Player().Objects.Part(n, p)) == kWhole;
                    if (whole) return Click(Side::Player, state.Player().Objects.Part(n, 1));
                }
                return;
            case Phase::RadarChoice:
            case Phase::StrikeChoice:
                return Click(Side::Computer,
                             Square{random_.Random(kFieldSize), random_.Random(kFieldSize)});
            default:
                return;
        }
    }

  private:
    void Click(Side side, Square square) {
        if (side == Side::Player) {
            PlayerFieldMouseMove(*game_, {}, square);
            PlayerFieldMouseUp(*game_, MouseButton::Left, {}, square);
        } else {
            ComputerFieldMouseMove(*game_, {}, square);
            ComputerFieldMouseUp(*game_, MouseButton::Left, {}, square);
        }
    }

    Game* game_;
    QuietFrontend* ui_;
    GameRandom random_;
};

// A record without the copies of the fields as last drawn: a load redraws both fields, and
// the copies then follow the fields.
inline std::vector<std::uint8_t> WithoutShown(std::vector<std::uint8_t> record) {
    std::fill(record.begin() + 457, record.begin() + 907, 0);
    return record;
}

// The offsets where two records differ, for the failure messages.
inline std::string Differences(const std::vector<std::uint8_t>& a,
                               const std::vector<std::uint8_t>& b) {
    std::string out;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            out +=
                std::to_string(i) + ":" + std::to_string(a[i]) + "/" + std::to_string(b[i]) + " ";
    if (a.size() != b.size())
        out += "sizes " + std::to_string(a.size()) + "/" + std::to_string(b.size());
    return out;
}

}  // namespace marevold::testing
