// The self-play simulator: many games of the built-in player against the computer, at one or
// more intelligence levels, with the battle's invariants checked throughout.
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli/selfplay_game.h"

namespace marevold {

struct SelfPlayOptions {
    int Games = 100;  // per level
    std::vector<int> Levels = {1, 2, 3};
    std::uint32_t Seed = 0;
    bool Separation = false;
    bool Dots = true;
    int MineFailure = 20;
    // Every SaveLoadEvery-th game of a level (0: none) is played a second time with a save and
    // a load at a moment drawn from its seeds; it must end exactly as the first time.
    int SaveLoadEvery = 0;
    // Scratch folder for the files a new game writes; an empty path means a private temporary
    // folder, removed at the end.
    std::filesystem::path ScratchDir;
};

struct LevelSummary {
    int Level = 0;
    int Games = 0;
    int ComputerWins = 0;
    double MeanPlayerShots = 0;
    double MedianPlayerShots = 0;
    double MeanComputerShots = 0;
    double MedianComputerShots = 0;
    double MeanComputerShotsToWin = 0;  // over the games the computer won
    int BrokenGames = 0;
    int SaveLoadGames = 0;  // games played again with a save and a load
    // How often the player had to answer a special object: a mine, an anti-radar, a base.
    int ShipsGivenUp = 0;
    int RadarChoices = 0;
    int StrikeChoices = 0;
    // Timings vary from run to run; everything above does not.
    double MeanMicroseconds = 0;
    double SlowestTargetMicroseconds = 0;
};

struct SelfPlayReport {
    std::vector<LevelSummary> Levels;
    std::vector<std::string> Failures;  // one line per broken game: seed, level, game, event
};

// The seeds of game `index` (0-based) at a level: one for the game, one for the strategy.
std::uint32_t SelfPlayGameSeed(std::uint32_t seed, int level, int index);
std::uint32_t SelfPlayStrategySeed(std::uint32_t seed, int level, int index);

// Plays every game; each failure is also written to `failuresOut` as it happens when given.
SelfPlayReport RunSelfPlay(const SelfPlayOptions& options, std::ostream* failuresOut = nullptr);

// One line per level: games, computer wins, mean and median shots per side, mean microseconds
// per game, the slowest single target choice.
std::string FormatLevelSummary(const LevelSummary& summary);

// The `--selfplay` command: plays, prints, and returns the exit status (1 on a broken
// invariant).
int RunSelfPlayCommand(const SelfPlayOptions& options, std::ostream& out);

}  // namespace marevold
