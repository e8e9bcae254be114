#include "core/new_game.h"

#include "core/field_info.h"
#include "core/field_view.h"
#include "core/game_log.h"
#include "core/messages.h"
#include "core/projects.h"

namespace marevold {

namespace {

constexpr std::string_view kNewGameLine = "Начата новая игра.";
constexpr Side kSides[] = {Side::Player, Side::Computer};

// Column letters and row numbers that were lit by the pointer go dark again.
void ClearLabelHighlights(Game& game) {
    for (const Side side : kSides) {
        const auto s = static_cast<size_t>(SideIndex(side));
        for (int index = 0; index < kFieldSize; ++index) {
            const auto i = static_cast<size_t>(index);
            if (game.View.ColumnLabelLit[s][i]) {
                game.View.ColumnLabelLit[s][i] = false;
                game.Ui().SetLabelLit(side, LabelStrip::Column, index, false);
            }
            if (game.View.RowLabelLit[s][i]) {
                game.View.RowLabelLit[s][i] = false;
                game.Ui().SetLabelLit(side, LabelStrip::Row, index, false);
            }
        }
        game.View.HoverCell[s] = kNoSquare;
        game.View.HoverActive[s] = false;
    }
}

}  // namespace

void InitNewGame(Game& game, [[maybe_unused]] bool firstStart) {
    const bool separation = game.Settings.SeparationOption != 0;

    game.Battle.ListDestroyedInArea = false;
    // A peek at the computer's fleet spoils only the game in which it happened.
    game.Players.UnfairGame = 0;

    // On the first start the front-end has read the game settings file just before this.

    // Fields, counters, placement state, cross and radar flags of a fresh game.
    ResetGameState(game.State, separation);

    // The player places his fleet first: only his field takes the mouse.
    game.SetFieldEnabled(Side::Player, true);
    game.SetFieldEnabled(Side::Computer, false);
    for (const Side side : kSides) game.Ui().ShowBlockNumber(side, "??");
    game.SetTurnMarker(Side::Player);

    BuildProject(game.State, separation);

    ShowMessageCode(game, Msg::PlaceCross);

    game.View.RedrawMark = kNoSquare;
    ClearLabelHighlights(game);

    ApplyPendingLogOption(game);
    RestartLog(game);
    LogLine(game, LogTimeStamp() + std::string(kNewGameLine));

    // The views still hold the pictures of the previous game: paint both fields afresh.
    for (const Side side : kSides) RedrawField(game, side, true);
    RefreshFieldInfo(game);

    // The front-ends follow this with LoadDefaultMap (src/maps): a valid "mrvd_def.map" sets up
    // the player's fleet at once and the battle begins. The self-play simulator does not.
}

}  // namespace marevold
