// One game with everything it owns: the state, the settings, the log, the drawing state, the
// random generator and the frontend it reports to.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/field_info_inputs.h"
#include "core/field_masks.h"
#include "core/frontend.h"
#include "core/game_settings.h"
#include "core/game_state.h"
#include "core/map_data.h"
#include "core/random.h"
#include "core/users_table.h"

namespace marevold {

// The game log's own state; the log option itself is a game setting.
struct LogState {
    std::uint8_t PendingLogOption = 0;  // 0 = nothing pending
    bool WriteFailed = false;           // reported once until the log is started anew
};

// What the field views last showed and what they highlight.
struct ViewState {
    Square RedrawMark = kNoSquare;
    std::array<std::array<bool, kFieldSize>, 2> ColumnLabelLit{};  // [side index][column]
    std::array<std::array<bool, kFieldSize>, 2> RowLabelLit{};
    std::array<Square, 2> HoverCell{kNoSquare, kNoSquare};
    std::array<bool, 2> HoverActive{};
    std::array<bool, 2> FieldEnabled{};  // whether each field accepts the mouse
    // The picture each square of each field last received, so that a redraw also repaints a
    // square whose picture changed under the masking while its code stayed the same.
    std::array<std::array<CellCode, kFieldSize * kFieldSize>, 2> DrawnImage{};
    Side TurnMarker = Side::Player;
};

// Texts kept between the battle's effect operations.
struct BattleTexts {
    std::string LastDestroyedSquares = "отсутствуют.";
    std::string CrashMisses;
    std::string CrashWounds;
    bool ListDestroyedInArea = false;
};

class Game {
  public:
    Game(Frontend& frontend, std::filesystem::path dataDir,
         std::optional<std::uint32_t> seed = std::nullopt);

    GameState State;
    GameSettings Settings;
    LogState Log;
    ViewState View;
    BattleTexts Battle;
    InfoLabels Info;
    FieldInfoInputs InfoInputs;  // what Info was built from
    UsersTable Users;
    PlayersState Players;
    MapState Map;

    // The classes of every square of a side's field as it stands now, sorted anew only where
    // the field changed since the last question.
    const ClassMasks& SquareClasses(Side side) const {
        return classes_[static_cast<size_t>(SideIndex(side))].Of(State.Of(side).Field);
    }

    Frontend& Ui() { return *frontend_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }
    std::filesystem::path DataFile(const std::string& name) const { return dataDir_ / name; }

    // A uniform integer 0..n-1 from the game's generator.
    int Random(int n) { return random_.Random(n); }
    GameRandom& Generator() { return random_; }

    // Field enabling and the turn marker go through here, so the state always knows them.
    void SetFieldEnabled(Side side, bool enabled);
    void SetTurnMarker(Side side);

  private:
    mutable std::array<FieldClasses, 2> classes_;
    Frontend* frontend_;
    std::filesystem::path dataDir_;
    GameRandom random_;
};

}  // namespace marevold
