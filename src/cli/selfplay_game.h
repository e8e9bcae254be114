// One game of the self-play simulator: the player's side is played by a simple built-in
// strategy through the very handlers the window uses, the computer plays as the game makes it
// play, and the battle's invariants are checked after every shot, effect and turn.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace marevold {

struct SelfPlaySettings {
    int Level = 2;  // the computer's intelligence level, 1..3
    bool Separation = false;
    bool Dots = true;
    int MineFailure = 20;  // per cent
};

struct SelfPlayGameResult {
    bool ComputerWon = false;
    int PlayerShots = 0;
    int ComputerShots = 0;
    // The player's answers to the computer's special objects.
    int ShipsGivenUp = 0;
    int RadarChoices = 0;
    int StrikeChoices = 0;
    double Microseconds = 0;               // the game itself, the simulator's checks left out
    double SlowestTargetMicroseconds = 0;  // the slowest single choice of the computer's target
    std::string Failure;                   // the first broken invariant, with its event; or empty
    int PlayerActions = 0;                 // the player's clicks: shots, ships given up, blocks
    // The game's record as it ended (a saved game's bytes), when asked for.
    std::vector<std::uint8_t> FinalRecord;
};

// A save and load inside the game: before the player's action number `AtAction` (0-based) the
// game is saved to `File` and loaded from it again, as the player would with "&Сохранить" and
// "&Загрузить". The game then goes on from the loaded state.
struct SaveLoadStep {
    int AtAction = -1;  // none
    std::filesystem::path File;
    bool KeepFinalRecord = false;
};

// Plays one whole game. gameSeed drives the game's own generator, strategySeed the player's
// strategy, so the game sees exactly the draws it would see with a human player. dataDir is a
// scratch folder for the files a new game writes. A choice of target slower than
// slowestTargetSoFar (the run's slowest until now) is timed again before it is reported.
SelfPlayGameResult PlaySelfPlayGame(const SelfPlaySettings& settings, std::uint32_t gameSeed,
                                    std::uint32_t strategySeed,
                                    const std::filesystem::path& dataDir,
                                    const SaveLoadStep& saveLoad = {},
                                    double slowestTargetSoFar = 0);

}  // namespace marevold
