// The computer's own choices after its special hits: the ship it gives up for a mine, the block
// its anti-radar looks into, and the block its base strike destroys.
#include <algorithm>
#include <array>
#include <optional>

#include "battle/battle_support.h"
#include "battle/computer_turn.h"
#include "battle/effects.h"
#include "core/field_view.h"
#include "core/messages.h"
#include "core/ocean_land.h"

namespace marevold {

namespace {

// The computer parts with its smallest ships first.
constexpr std::array<int, 4> kGiveUpOrder = {kBoat, kBattleship, kCruiser, kDestroyer};

constexpr int kBlocksPerSide = 5;
constexpr int kBlockSize = 3;
constexpr int kStrongLevel = 3;
constexpr int kWeakLevel = 1;
// The strong computer asks its anti-radar about a block that is promising but still open.
constexpr int kRadarLeastOpen = 4;
constexpr int kRadarMostOpen = 8;

constexpr double kGiveUpShortPause = 1.0;
constexpr double kAreaShortPause = 0.5;

// Untouched squares inside the rectangle around a ship: the fewer, the less the ship is worth
// to the computer's remaining search.
int FreeAround(const Game& game, int ship) {
    const ObjectTable& objects = game.State.Computer().Objects;
    const Square first = objects.Part(ship, 1);
    const Square last = objects.Part(ship, ObjectSize(ship));
    const int left = std::min<int>(first.Column, last.Column) - 1;
    const int right = std::max<int>(first.Column, last.Column) + 1;
    const int top = std::min<int>(first.Row, last.Row) - 1;
    const int bottom = std::max<int>(first.Row, last.Row) + 1;
    int free = 0;
    for (int c = left; c <= right; ++c)
        for (int r = top; r <= bottom; ++r)
            if (InField(c, r) && IsFreeCode(game.State.Computer().Field.At(c, r))) ++free;
    return free;
}

int ShipToGiveUp(const Game& game) {
    for (int kind : kGiveUpOrder) {
        const int first = FirstObjectOfKind(kind);
        const int last = first + KindCount(kind) - 1;
        int chosen = 0;
        int chosenFree = 0;
        for (int ship = first; ship <= last; ++ship) {
            if (!ObjectAllHold(game, Side::Computer, ship, kWhole)) continue;
            if (game.Settings.IntelligenceLevel == kStrongLevel) {
                const int free = FreeAround(game, ship);
                if (chosen == 0 || free < chosenFree) {
                    chosen = ship;
                    chosenFree = free;
                }
            } else {
                chosen = ship;
            }
        }
        if (chosen != 0) return chosen;
    }
    return 0;
}

// The open squares of a block of the player's field: untouched ocean or a whole part.
int OpenCount(const Game& game, Square corner) {
    int open = 0;
    ForEachInBlock(corner, [&](Square sq) {
        const CellCode code = game.State.Player().Field.At(sq);
        if (code == kOcean || IsWholeCode(code)) ++open;
    });
    return open;
}

struct BlockCount {
    Square Corner;
    int Open;
};

// Every block with its open count, block columns outer, block rows inner.
std::array<BlockCount, kBlocksPerSide * kBlocksPerSide> CountBlocks(const Game& game) {
    std::array<BlockCount, kBlocksPerSide * kBlocksPerSide> blocks{};
    size_t n = 0;
    for (int a = 0; a < kBlocksPerSide; ++a)
        for (int b = 0; b < kBlocksPerSide; ++b) {
            const Square corner{a * kBlockSize, b * kBlockSize};
            blocks[n++] = {corner, OpenCount(game, corner)};
        }
    return blocks;
}

// The first block in visiting order whose count `better` prefers to all others it accepts.
template <typename Accept, typename Better>
std::optional<Square> PickBlock(const auto& blocks, Accept accept, Better better) {
    std::optional<BlockCount> best;
    for (const BlockCount& block : blocks)
        if (accept(block.Open) && (!best || better(block.Open, best->Open))) best = block;
    if (!best) return std::nullopt;
    return best->Corner;
}

// The common start of both area choices: a random block, or the last block still open.
Square FirstAreaGuess(Game& game, const auto& blocks) {
    game.Ui().PlayWave(Wave::AreaChanged);
    const int column = game.Random(kBlocksPerSide) * kBlockSize;
    const int row = game.Random(kBlocksPerSide) * kBlockSize;
    Square corner{column, row};
    for (const BlockCount& block : blocks)
        if (block.Open > 0) corner = block.Corner;
    return corner;
}

// Shows the chosen block on the player's field for a moment.
void ShowChosenBlock(Game& game, Square corner, Msg message) {
    ShowBlockNumber(game, Side::Player, corner);
    MoveHover(game, Side::Player, corner);
    ForEachInBlock(corner, [&](Square sq) {
        PaintSquare(game, Side::Player, sq, HighlightCode(game.State.Player().Field.At(sq), false));
    });
    ShowMessageCode(game, message);
    game.Ui().PlayWave(Wave::AreaChosen);
    PauseWaitAtLeast(game, kAreaShortPause);
    ForEachInBlock(corner, [&](Square sq) { DrawFieldSquare(game, Side::Player, sq); });
}

}  // namespace

void ComputerGivesUpShip(Game& game) {
    GameState& state = game.State;
    const int ship = ShipToGiveUp(game);
    if (ship == 0) return;  // only called while the computer has an intact ship
    for (int p = 1; p <= ObjectSize(ship); ++p) {
        const Square sq = state.Computer().Objects.Part(ship, p);
        PaintSquare(game, Side::Computer, sq, kLitWhole);
        state.Computer().Field.At(sq) = kWounded;
    }
    ShowMessageCode(game, Msg::ComputerChoseShip);
    game.Ui().PlayWave(Wave::GiveUp);
    PauseWaitAtLeast(game, kGiveUpShortPause);
    LogEvent(game, std::string("Компьютер сдал свое судно \"") + ObjectKind(ship).Name + "\" " +
                       ObjectSquareList(state.Computer().Objects, ship) + ".");
    SettleField(game, Side::Computer);
    if (state.Computer().Remaining == 0) StopBattle(game, Side::Player);
}

void ComputerPicksRadarArea(Game& game) {
    const auto blocks = CountBlocks(game);
    Square corner = FirstAreaGuess(game, blocks);
    if (game.Settings.IntelligenceLevel == kStrongLevel) {
        const auto promising = PickBlock(
            blocks, [](int open) { return open >= kRadarLeastOpen && open <= kRadarMostOpen; },
            [](int open, int best) { return open < best; });
        if (promising) corner = *promising;
    }
    game.State.Computer().RadarArea = Square{corner.Column, corner.Row};
    ShowChosenBlock(game, corner, Msg::ComputerChoseRadarBlock);
    // The answer is the computer's secret: it only steers its next shots.
    if (RadarCount(game, Side::Player).first == 0) {
        game.State.Computer().RadarShown = 1;
        DotsPass(game, Side::Player);
        RedrawField(game, Side::Player, false);
    }
}

Square ComputerPicksStrikeArea(Game& game) {
    const auto blocks = CountBlocks(game);
    Square corner = FirstAreaGuess(game, blocks);
    if (game.Settings.IntelligenceLevel > kWeakLevel) {
        const auto fullest = PickBlock(
            blocks, [](int open) { return open > 0; },
            [](int open, int best) { return open > best; });
        if (fullest) corner = *fullest;
    }
    ShowChosenBlock(game, corner, Msg::ComputerChoseStrikeBlock);
    return corner;
}

}  // namespace marevold
