/*
 * Runs the self-play simulator level by level. For each game index it derives a game seed and a
 * strategy seed from the run seed, plays the game, and, every SaveLoadEvery-th game, replays it
 * with a save and a load inserted and compares the two outcomes. Sound games feed per-level shot
 * lists, counters and timings. Broken games are counted, streamed to the failure output if one is
 * given, and listed in the report. All games share one scratch folder, and RunSelfPlayCommand
 * turns the report into printed lines and an exit status.
 */
#include "cli/selfplay.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <random>
#include <system_error>

namespace marevold {

namespace {

namespace fs = std::filesystem;

// SplitMix64: a fixed integer mix, the same on every platform.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Mixes the seed, then the level, then the index in turn, so each (seed, level, index) triple
// yields its own 64-bit key. The game seed takes the low 32 bits and the strategy seed the high 32
// bits, so both are fixed by the triple and repeat exactly across runs and platforms.
std::uint64_t GameKey(std::uint32_t seed, int level, int index) {
    return Mix(Mix(Mix(seed) ^ static_cast<std::uint64_t>(level)) ^
               static_cast<std::uint64_t>(index));
}

double Mean(const std::vector<int>& values) {
    if (values.empty()) return 0;
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// Takes its vector by value, so sorting leaves the caller's list untouched. For example, {3, 1, 2}
// sorts to {1, 2, 3} and gives 2, while {4, 1, 3, 2} sorts to {1, 2, 3, 4} and gives (2 + 3) / 2 =
// 2.5.
double Median(std::vector<int> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    if (values.size() % 2 == 1) return values[middle];
    return (values[middle - 1] + values[middle]) / 2.0;
}

// A private scratch folder, removed when the run ends.
class ScratchFolder {
  public:
    // A given path is created if missing (create_directories throws on failure) and is not owned,
    // so it outlives the run. Otherwise up to 100 random names under the temporary folder are
    // tried. create_directory reports false for a name that already exists, so only a folder made
    // here is taken and marked owned.
    explicit ScratchFolder(const fs::path& given) {
        if (!given.empty()) {
            path_ = given;
            fs::create_directories(path_);
            return;
        }
        std::random_device entropy;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const fs::path candidate =
                fs::temp_directory_path() / ("marevold-selfplay-" + std::to_string(entropy()));
            std::error_code ec;
            if (fs::create_directory(candidate, ec)) {
                path_ = candidate;
                owned_ = true;
                return;
            }
        }
        throw fs::filesystem_error("no scratch folder", std::make_error_code(std::errc::io_error));
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~ScratchFolder() {
        std::error_code ec;
        if (owned_) fs::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
    bool owned_ = false;
};

// Where a saved and loaded game first differs from the same game played straight through;
// empty when it ended the same.
std::string SaveLoadDifference(const SelfPlayGameResult& straight,
                               const SelfPlayGameResult& again) {
    // The checks run from coarse to fine, and only the first difference found is reported: a
    // failure of the replay, then the winner, then the shot counts, then the player's choices,
    // then the final record.
    if (!again.Failure.empty()) return again.Failure;
    if (again.ComputerWon != straight.ComputerWon) return "другой победитель";
    if (again.PlayerShots != straight.PlayerShots || again.ComputerShots != straight.ComputerShots)
        return "другое число выстрелов: " + std::to_string(again.PlayerShots) + "/" +
               std::to_string(again.ComputerShots) + " вместо " +
               std::to_string(straight.PlayerShots) + "/" + std::to_string(straight.ComputerShots);
    if (again.ShipsGivenUp != straight.ShipsGivenUp ||
        again.RadarChoices != straight.RadarChoices ||
        again.StrikeChoices != straight.StrikeChoices ||
        again.PlayerActions != straight.PlayerActions)
        return "другие ходы игрока";
    if (again.FinalRecord != straight.FinalRecord) return "другое положение в конце игры";
    return {};
}

// Prints with the given number of decimals; for example, Fixed(12.345, 1) gives "12.3", and
// Fixed(x, 0) rounds to a whole number.
std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

std::uint32_t SelfPlayGameSeed(std::uint32_t seed, int level, int index) {
    return static_cast<std::uint32_t>(GameKey(seed, level, index));
}

std::uint32_t SelfPlayStrategySeed(std::uint32_t seed, int level, int index) {
    return static_cast<std::uint32_t>(GameKey(seed, level, index) >> 32);
}

SelfPlayReport RunSelfPlay(const SelfPlayOptions& options, std::ostream* failuresOut) {
    ScratchFolder scratch(options.ScratchDir);
    SelfPlayReport report;
    for (int level : options.Levels) {
        const SelfPlaySettings settings{level, options.Separation, options.Dots,
                                        options.MineFailure};
        // A fresh summary per level means the slowest target time passed into each game is the
        // slowest of the earlier games at this level only.
        LevelSummary summary;
        summary.Level = level;
        std::vector<int> playerShots, computerShots, computerShotsToWin;
        double totalMicroseconds = 0;
        for (int index = 0; index < options.Games; ++index) {
            const std::uint32_t gameSeed = SelfPlayGameSeed(options.Seed, level, index);
            const std::uint32_t strategySeed = SelfPlayStrategySeed(options.Seed, level, index);
            // With SaveLoadEvery = 3, indices 2, 5 and 8 qualify, which are games 3, 6 and 9 of
            // the level.
            const bool saveLoad =
                options.SaveLoadEvery > 0 && (index + 1) % options.SaveLoadEvery == 0;
            SaveLoadStep keep;
            // The first play also keeps its final record when a replay will follow, so the two
            // records can be compared in SaveLoadDifference.
            keep.KeepFinalRecord = saveLoad;
            SelfPlayGameResult result =
                PlaySelfPlayGame(settings, gameSeed, strategySeed, scratch.Path(), keep,
                                 summary.SlowestTargetMicroseconds);
            ++summary.Games;
            if (saveLoad && result.Failure.empty()) {
                // The same game again, saved and loaded before one of the player's clicks.
                SaveLoadStep step = keep;
                // The save point is drawn from the game's key and kept inside the player's actions
                // of the first play. For example, a key mod 0xFFFF of 1000 with 73 actions gives
                // 1000 % 73 = 51, a save before the 52nd click. max(1, ...) avoids a modulo by
                // zero.
                step.AtAction = static_cast<int>(GameKey(options.Seed, level, index) % 0xFFFF) %
                                std::max(1, result.PlayerActions);
                step.File = scratch.Path() / "selfplay.sav";
                const SelfPlayGameResult again =
                    PlaySelfPlayGame(settings, gameSeed, strategySeed, scratch.Path(), step,
                                     summary.SlowestTargetMicroseconds);
                ++summary.SaveLoadGames;
                if (const std::string difference = SaveLoadDifference(result, again);
                    !difference.empty())
                    result.Failure = "сохранение и загрузка перед ходом " +
                                     std::to_string(step.AtAction + 1) + " игрока: " + difference;
            }
            // A broken game adds nothing to the statistics, so every mean, median and timing
            // covers sound games only.
            if (!result.Failure.empty()) {
                ++summary.BrokenGames;
                std::string line = "broken: seed=" + std::to_string(options.Seed) +
                                   " level=" + std::to_string(level) +
                                   " game=" + std::to_string(index + 1) + ": " + result.Failure;
                if (failuresOut != nullptr) *failuresOut << line << std::endl;
                report.Failures.push_back(std::move(line));
                continue;
            }
            summary.ShipsGivenUp += result.ShipsGivenUp;
            summary.RadarChoices += result.RadarChoices;
            summary.StrikeChoices += result.StrikeChoices;
            playerShots.push_back(result.PlayerShots);
            computerShots.push_back(result.ComputerShots);
            if (result.ComputerWon) {
                ++summary.ComputerWins;
                computerShotsToWin.push_back(result.ComputerShots);
            }
            totalMicroseconds += result.Microseconds;
            summary.SlowestTargetMicroseconds =
                std::max(summary.SlowestTargetMicroseconds, result.SlowestTargetMicroseconds);
        }
        summary.MeanPlayerShots = Mean(playerShots);
        summary.MedianPlayerShots = Median(playerShots);
        summary.MeanComputerShots = Mean(computerShots);
        summary.MedianComputerShots = Median(computerShots);
        summary.MeanComputerShotsToWin = Mean(computerShotsToWin);
        // playerShots has one entry per sound game, so this gives the mean time per sound game.
        // The guard leaves the mean at 0 when no game was sound.
        if (!playerShots.empty())
            summary.MeanMicroseconds = totalMicroseconds / static_cast<double>(playerShots.size());
        report.Levels.push_back(summary);
    }
    return report;
}

// The save_load_games field appears only when at least one game of the level was replayed.
std::string FormatLevelSummary(const LevelSummary& s) {
    return "level=" + std::to_string(s.Level) + " games=" + std::to_string(s.Games) +
           " computer_wins=" + std::to_string(s.ComputerWins) +
           " player_shots_mean=" + Fixed(s.MeanPlayerShots, 1) +
           " player_shots_median=" + Fixed(s.MedianPlayerShots, 1) +
           " computer_shots_mean=" + Fixed(s.MeanComputerShots, 1) +
           " computer_shots_median=" + Fixed(s.MedianComputerShots, 1) +
           " computer_shots_to_win_mean=" + Fixed(s.MeanComputerShotsToWin, 1) +
           " broken=" + std::to_string(s.BrokenGames) +
           " ships_given_up=" + std::to_string(s.ShipsGivenUp) +
           " radar_choices=" + std::to_string(s.RadarChoices) +
           " strike_choices=" + std::to_string(s.StrikeChoices) +
           " us_per_game=" + Fixed(s.MeanMicroseconds, 0) +
           " slowest_target_us=" + Fixed(s.SlowestTargetMicroseconds, 0) +
           (s.SaveLoadGames > 0 ? " save_load_games=" + std::to_string(s.SaveLoadGames) : "");
}

int RunSelfPlayCommand(const SelfPlayOptions& options, std::ostream& out) {
    out << "selfplay: seed=" << options.Seed << " games=" << options.Games
        << " separation=" << (options.Separation ? "on" : "off")
        << " dots=" << (options.Dots ? "on" : "off") << " mine=" << options.MineFailure;
    if (options.SaveLoadEvery > 0) out << " save_load=" << options.SaveLoadEvery;
    out << std::endl;
    // Failure lines reach `out` while the games run, ahead of the per-level summary lines printed
    // after.
    const SelfPlayReport report = RunSelfPlay(options, &out);
    for (const LevelSummary& summary : report.Levels) out << FormatLevelSummary(summary) << '\n';
    out.flush();
    // Any broken game at any level turns the exit status to 1.
    return report.Failures.empty() ? 0 : 1;
}

}  // namespace marevold
