// A game whose player's field is drawn by hand as a little map, for the computer's choices.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/random.h"
#include "support/recording_frontend.h"

namespace marevold::testing {

// One character per square:
//   .  ocean        ,  land         o  dot on ocean   ;  dot on land
//   x  miss (ocean) X  miss (land)  #  whole part     w  wounded part
//   k  destroyed    b  whole bomber m  whole mine     r  whole anti-radar
inline CellCode CodeOf(char ch) {
    switch (ch) {
        case ',':
            return kLand;
        case 'o':
            return kDotOcean;
        case ';':
            return kDotLand;
        case 'x':
            return kMissOcean;
        case 'X':
            return kMissLand;
        case '#':
            return kWhole;
        case 'w':
            return kWounded;
        case 'k':
            return kKilled;
        case 'b':
            return kWholeBomber;
        case 'm':
            return kWholeMine;
        case 'r':
            return kWholeRadar;
        default:
            return kOcean;
    }
}

class AiTest : public ::testing::Test {
  protected:
    RecordingFrontend ui;
    Game game{ui, std::filesystem::temp_directory_path(), 1u};

    void SetUp() override {
        ResetGameState(game.State, false);
        game.State.GamePhase = Phase::PlayerShot;
        game.Settings.DotsOption = 0;
        game.Settings.SeparationOption = 0;
    }

    // Fills the player's field with `background`, then draws the rows given (row 0 first, one
    // character per column; a blank keeps the background).
    void Draw(char background, const std::vector<std::string>& rows) {
        game.State.Player().Field.Fill(CodeOf(background));
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size() && c < kFieldSize; ++c)
                if (rows[r][c] != ' ')
                    game.State.Player().Field.At(int(c), int(r)) = CodeOf(rows[r][c]);
    }
    void Set(int column, int row, char ch) {
        game.State.Player().Field.At(column, row) = CodeOf(ch);
    }

    void PlaceObject(int objectNo, const std::vector<Square>& squares) {
        for (size_t p = 0; p < squares.size(); ++p) {
            const Square s = squares[p];
            game.State.Player().Objects.Part(objectNo, int(p) + 1) = Square{s.Column, s.Row};
        }
    }
    void KnownEmptyRadarArea(int column, int row) {
        game.State.Computer().RadarArea = Square{column, row};
        game.State.Computer().RadarShown = 1;
    }
    void Level(int level, bool crossAlive = false) {
        game.Settings.IntelligenceLevel = std::uint8_t(level);
        game.State.Player().CrossAlive = crossAlive ? 1 : 0;
    }
};

using SquarePredicate = std::function<bool(Square)>;

// Replays the search shot's draws from a seed: (column, row) pairs until one is taken. The first
// `restricted` draws outside `skip` only count when they land within one square of `hint`.
inline Square ReplaySearch(
    GameRandom& random, const SquarePredicate& accept, Square hint = kNoSquare, int restricted = 0,
    const SquarePredicate& skip = [](Square) { return false; }) {
    int count = 0;
    for (;;) {
        const Square s{random.Random(kFieldSize), random.Random(kFieldSize)};
        if (skip(s)) continue;
        if (hint != kNoSquare && count < restricted) {
            ++count;
            if (std::abs(s.Column - hint.Column) > 1 || std::abs(s.Row - hint.Row) > 1) continue;
        }
        if (accept(s)) return s;
    }
}

inline SquarePredicate OneOf(std::vector<Square> squares) {
    return [squares](Square s) {
        for (const Square& t : squares)
            if (t == s) return true;
        return false;
    };
}

// The seeds among the first few whose first draw of Random(2) gives `value`.
inline std::vector<std::uint32_t> SeedsDrawing(int value, int count = 4) {
    std::vector<std::uint32_t> seeds;
    for (std::uint32_t seed = 1; int(seeds.size()) < count; ++seed) {
        GameRandom random(seed);
        if (random.Random(2) == value) seeds.push_back(seed);
    }
    return seeds;
}

}  // namespace marevold::testing

namespace marevold {
inline void PrintTo(const Square& s, std::ostream* os) {
    *os << "(" << s.Column << ", " << s.Row << ")";
}
}  // namespace marevold
