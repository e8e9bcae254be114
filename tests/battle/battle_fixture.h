// A battle set up by hand: both fleets in one fixed arrangement, the battle under way, a data
// folder of its own, and helpers to read back what the player was shown.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/player_shot.h"
#include "core/game.h"
#include "core/messages.h"
#include "support/recording_frontend.h"

namespace marevold::testing {

class BattleDir {
  public:
    BattleDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "marevold-battle-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~BattleDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    BattleDir(const BattleDir&) = delete;
    BattleDir& operator=(const BattleDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// One arrangement of the 22 objects, parts in the order the project tables give them.
//   row 1:  cross (centre Б2), carrier Д2..И2, base Л2, М2, Н2, Н3
//   row 5:  destroyers А5..Г5 and Е5..И5, cruiser Л5..Н5
//   row 7:  cruisers А7..В7 and Д7..Ж7, battleships И7, К7 and М7, Н7
//   row 9:  battleships А9, Б9 and Г9, Д9, boats Ж9, И9, Л9, Н9
//   row 11: boat А11, mines В11, Д11, Ж11, anti-radar И11, bomber Л11
inline const std::array<std::vector<Square>, kObjectCount> kFleet = {{
    {{0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 1}},
    {{4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}},
    {{10, 1}, {11, 1}, {12, 1}, {12, 2}},
    {{0, 4}, {1, 4}, {2, 4}, {3, 4}},
    {{5, 4}, {6, 4}, {7, 4}, {8, 4}},
    {{10, 4}, {11, 4}, {12, 4}},
    {{0, 6}, {1, 6}, {2, 6}},
    {{4, 6}, {5, 6}, {6, 6}},
    {{8, 6}, {9, 6}},
    {{11, 6}, {12, 6}},
    {{0, 8}, {1, 8}},
    {{3, 8}, {4, 8}},
    {{6, 8}},
    {{8, 8}},
    {{10, 8}},
    {{12, 8}},
    {{0, 10}},
    {{2, 10}},
    {{4, 10}},
    {{6, 10}},
    {{8, 10}},
    {{10, 10}},
}};

inline const std::vector<Square>& FleetSquares(int objectNo) {
    return kFleet[static_cast<size_t>(objectNo - 1)];
}

class BattleTest : public ::testing::Test {
  protected:
    BattleDir dir;
    RecordingFrontend ui;
    Game game{ui, dir.Path(), 20240601u};

    void SetUp() override {
        game.Settings.SeparationOption = 0;
        game.Settings.DotsOption = 1;
        game.Settings.LogOption = 1;
        game.Settings.PauseLength = 2.0;
        game.Settings.IntelligenceLevel = 2;
        game.Settings.MineFailureProbability = 0;
        ResetGameState(game.State, false);
        for (Side side : {Side::Player, Side::Computer})
            for (int n = 1; n <= kObjectCount; ++n) Put(side, n, FleetSquares(n));
        game.State.GamePhase = Phase::PlayerShot;
        game.State.PlaceKind = kPlacedAllKind;
        game.State.PlaceObjectNo = kPlacedAllObject;
    }

    Field& FieldOf(Side side) { return game.State.Of(side).Field; }
    CellCode At(Side side, int column, int row) { return FieldOf(side).At(column, row); }

    // Puts object n of a side on the given squares with its whole code.
    void Put(Side side, int objectNo, const std::vector<Square>& squares) {
        const CellCode code = KindWholeCode(ObjectKind(objectNo).Kind);
        for (size_t p = 0; p < squares.size(); ++p) {
            game.State.Of(side).Objects.Part(objectNo, static_cast<int>(p) + 1) =
                Square{squares[p].Column, squares[p].Row};
            FieldOf(side).At(squares[p]) = code;
        }
    }

    // Gives object n of a side the code on all its squares.
    void Mark(Side side, int objectNo, CellCode code) {
        for (const Square& sq : FleetSquares(objectNo)) FieldOf(side).At(sq) = code;
    }

    // Object n of a side has been destroyed earlier in the game.
    void Wreck(Side side, int objectNo) {
        const CellCode whole = KindWholeCode(ObjectKind(objectNo).Kind);
        Mark(side, objectNo, KilledOf(WoundedOf(whole)));
        game.State.Of(side).Remaining =
            static_cast<std::uint8_t>(game.State.Of(side).Remaining - 1);
        if (objectNo == kCrossObject) game.State.Of(side).CrossAlive = 0;
    }

    // Every object of a side destroyed except those listed, and every other square a miss: the
    // side's field holds no square left to fire at but the survivors' parts.
    void LeaveOnly(Side side, const std::vector<int>& survivors) {
        FieldOf(side).Fill(kMissOcean);
        game.State.Of(side).Remaining = kObjectCount;
        for (int n = 1; n <= kObjectCount; ++n) {
            if (std::find(survivors.begin(), survivors.end(), n) != survivors.end())
                Mark(side, n, KindWholeCode(ObjectKind(n).Kind));
            else
                Wreck(side, n);
        }
    }

    // The player's click on a square of the computer's field.
    void ShootAt(int column, int row) {
        ComputerFieldMouseUp(game, MouseButton::Left, Modifiers{}, Square{column, row});
    }

    // The log lines with the time stamp taken off.
    std::vector<std::string> Logged() const {
        std::vector<std::string> lines;
        for (const std::string& line : ui.LogLines) {
            const size_t stamp = line.find("] >> ");
            lines.push_back(line.rfind("[", 0) == 0 && stamp != std::string::npos
                                ? line.substr(stamp + 5)
                                : line);
        }
        return lines;
    }
    bool WasLogged(const std::string& text) const {
        const auto lines = Logged();
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
    // Whether the line was written with the log's time stamp.
    bool LoggedWithStamp(const std::string& text) const {
        for (const std::string& line : ui.LogLines)
            if (line.rfind("[", 0) == 0 && line.ends_with("] >> " + text)) return true;
        return false;
    }

    // The status texts shown, as message codes where they are catalogue texts (Msg::None
    // otherwise).
    std::vector<Msg> Messages() const {
        std::vector<Msg> codes;
        for (const std::string& status : ui.Statuses) {
            Msg found = Msg::None;
            for (int code = 1; code <= 100 && found == Msg::None; ++code) {
                const std::string_view text = MessageText(static_cast<Msg>(code));
                if (!text.empty() && text == status) found = static_cast<Msg>(code);
            }
            codes.push_back(found);
        }
        return codes;
    }
    bool Shown(Msg code) const {
        const auto codes = Messages();
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    }
    // The first status shown; nothing when none was.
    std::optional<Msg> FirstMessage() const {
        const auto codes = Messages();
        if (codes.empty()) return std::nullopt;
        return codes.front();
    }

    bool Heard(Wave wave) const {
        return std::find(ui.Waves.begin(), ui.Waves.end(), wave) != ui.Waves.end();
    }
    // Whether the events contain `first` and, later, `second`.
    bool InOrder(const std::string& first, const std::string& second) const {
        const auto a = std::find(ui.Events.begin(), ui.Events.end(), first);
        return a != ui.Events.end() && std::find(a, ui.Events.end(), second) != ui.Events.end();
    }
    bool ComputerMoved() const {
        return std::find(ui.Events.begin(), ui.Events.end(),
                         "status: " + std::string(MessageText(Msg::ComputerThinking))) !=
               ui.Events.end();
    }
};

}  // namespace marevold::testing
