/*
 * Adds a finished battle to the connected user's statistics and re-sorts the user table. It also
 * handles a typed key sequence that briefly shows one of the computer's objects. RecordGameResult
 * first decides whether the game counts: it must not be unfair, and its identifier must still be
 * open. It then takes the user's record out of the table, lets UpdateRecord add counters, rating,
 * points and rank, puts the record back at the place its points earn, and saves the file.
 * RevealKeyTyped sets Players.UnfairGame, which the next RecordGameResult reads and resets to 0,
 * so that game is refused.
 */
#include "players/statistics.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>

#include "core/catalogue.h"
#include "core/field_view.h"
#include "players/players_texts.h"
#include "players/users_file.h"

namespace marevold {

namespace {

// One rank threshold. RankTitle takes the last step whose From the points reach, so kRanks must
// stay in ascending order of From.
struct RankStep {
    std::int32_t From;
    std::string_view Title;
};

// The first step starts at 0, so any non-negative total gets a title.
constexpr std::array<RankStep, 19> kRanks = {{
    {0, "Матрос"},
    {10'000, "Старший матрос"},
    {15'000, "Старшина 2-й статьи"},
    {20'000, "Старшина 1-й статьи"},
    {25'000, "Главный старшина"},
    {50'000, "Главный корабельный старшина"},
    {100'000, "Мичман"},
    {150'000, "Старший мичман"},
    {200'000, "Младший лейтенант"},
    {250'000, "Лейтенант"},
    {500'000, "Старший лейтенант"},
    {1'000'000, "Капитан-лейтенант"},
    {1'500'000, "Капитан 3-го ранга"},
    {2'000'000, "Капитан 2-го ранга"},
    {2'500'000, "Капитан 1-го ранга"},
    {3'000'000, "Контр-адмирал"},
    {3'500'000, "Вице-адмирал"},
    {4'000'000, "Адмирал"},
    {5'000'000, "Адмирал флота"},
}};

// Points for one game: a bonus for a win, a rate for each square counted by UpdateRecord (the
// computer's hit squares plus the player's whole squares), and a rate for each shell saved.
struct LevelWeights {
    std::int64_t WinBonus;
    std::int64_t PerSquare;
    std::int64_t PerShell;
};

// By ScoredLevel 1..3; any other level earns nothing.
constexpr std::array<LevelWeights, 4> kLevelWeights = {{
    {0, 0, 0},
    {400, 4, 2},
    {1000, 10, 5},
    {2000, 20, 10},
}};

// Squares on one field; UpdateRecord also adds it to ShellsPossible, as if every square could be
// shot once.
constexpr int kFieldSquares = kFieldSize * kFieldSize;
constexpr std::string_view kAccessCode = "PEEK";
// The four characters of the access code followed by two digits naming the object.
constexpr std::size_t kRevealLength = 6;
// How long the lit object stays on screen before its squares are drawn again from the field.
constexpr double kRevealSeconds = 1.0;

// Counters stop at their largest value instead of wrapping round.
std::uint16_t AddCapped(std::uint16_t value, std::int64_t add) {
    // The sum is taken in a wider type and clamped to 0..65535, so 65535 + 1 stays at 65535 and a
    // negative sum gives 0.
    return static_cast<std::uint16_t>(
        std::clamp<std::int64_t>(value + add, 0, std::numeric_limits<std::uint16_t>::max()));
}
// The value is widened to 64 bits before adding, so the sum cannot overflow; a negative add is
// clamped at the int32 minimum.
std::int32_t AddCapped(std::int32_t value, std::int64_t add) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        std::int64_t{value} + add, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max()));
}

// A share of a total; a total that is not positive (only a tampered file holds one) gives 0.
double Share(double part, double total) {
    return total > 0 ? part / total : 0.0;
}

// A square the player has fired at: wounded, missed on ocean or land, or killed.
bool IsShotCode(CellCode c) {
    return IsWoundedCode(c) || c == kMissOcean || c == kMissLand || IsKilledCode(c);
}

int CountSquares(const Field& field, bool (*test)(CellCode)) {
    int count = 0;
    ForEachSquare([&](Square s) { count += test(field.At(s)) ? 1 : 0; });
    return count;
}

// The game is a win when the computer has no objects left.
void UpdateRecord(UserRecord& user, const GameState& state) {
    const bool won = state.Computer().Remaining == 0;
    if (won) user.Wins = AddCapped(user.Wins, 1);
    user.Games = AddCapped(user.Games, 1);
    // Destroyed grows by the computer objects that are gone; DestroyedPossible grows by
    // kObjectCount.
    user.Destroyed = AddCapped(user.Destroyed, kObjectCount - state.Computer().Remaining);
    user.DestroyedPossible = AddCapped(user.DestroyedPossible, kObjectCount);
    user.Kept = AddCapped(user.Kept, state.Player().Remaining);
    user.KeptPossible = AddCapped(user.KeptPossible, kObjectCount);
    // Shells saved are the computer's squares never fired at. For example, if the field were 10 by
    // 10 and 37 squares had been shot, saved would be 63.
    const int saved = kFieldSquares - CountSquares(state.Computer().Field, IsShotCode);
    user.ShellsSaved = AddCapped(user.ShellsSaved, saved);
    user.ShellsPossible = AddCapped(user.ShellsPossible, kFieldSquares);

    // The mean of four lifetime ratios, as a percentage. For example, wins 0.75, destroyed 0.5,
    // kept 0.25 and shells 0.5 give 2.0 × 0.25 × 100 = 50.
    user.Rating = static_cast<float>(
        (Share(user.Wins, user.Games) + Share(user.Destroyed, user.DestroyedPossible) +
         Share(user.Kept, user.KeptPossible) + Share(user.ShellsSaved, user.ShellsPossible)) *
        0.25 * 100);

    // A level outside the table takes row 0, which earns nothing.
    const LevelWeights weights = state.ScoredLevel < kLevelWeights.size()
                                     ? kLevelWeights[state.ScoredLevel]
                                     : kLevelWeights[0];
    const int hits = CountSquares(state.Computer().Field,
                                  [](CellCode c) { return IsWoundedCode(c) || IsKilledCode(c); });
    const int whole = CountSquares(state.Player().Field, IsWholeCode);
    // Level 2, won, 20 hits, 15 whole squares and 60 shells saved give 1000 + 10 × 35 + 5 × 60 =
    // 1650.
    const std::int64_t points = (won ? weights.WinBonus : 0) + weights.PerSquare * (hits + whole) +
                                weights.PerShell * saved;
    user.Points = AddCapped(user.Points, points);
    // The rank follows the capped total, so it is recomputed every time.
    user.Rank = std::string(RankTitle(user.Points));
}

}  // namespace

// Checks every step and keeps the last title reached; points below 0 leave the view empty.
std::string_view RankTitle(std::int32_t points) {
    std::string_view title;
    for (const RankStep& step : kRanks)
        if (points >= step.From) title = step.Title;
    return title;
}

void RecordGameResult(Game& game) {
    UsersTable& table = game.Users;
    // CurrentUser is a 1-based row; 0 or a row past the end means nobody is connected.
    const bool connected = table.CurrentUser >= 1 && table.CurrentUser <= table.UserCount();
    bool counts = true;
    bool noticeShown = false;
    // The flag is cleared even without a user, so it affects only the game in which it was set;
    // the notice needs a user.
    if (game.Players.UnfairGame == 1) {
        game.Players.UnfairGame = 0;
        counts = false;
        if (connected) {
            game.Ui().ShowInfo(players_texts::kUnfairGame);
            noticeShown = true;
        }
    }
    // The identifier must still be in the user's open list. noticeShown keeps one game from
    // producing two notices.
    if (connected && !IsOpenGameId(table, table.CurrentUser, game.State.GameId)) {
        counts = false;
        if (!noticeShown) game.Ui().ShowInfo(players_texts::kAlreadyPlayed);
    }
    if (!connected || !counts) return;

    // The user leaves the table, is updated, and goes back in at the place his points earn.
    const auto at = table.Users.begin() + (table.CurrentUser - 1);
    // The record is moved out before erase, while the iterator still points at it.
    UserRecord user = std::move(*at);
    table.Users.erase(at);
    UpdateRecord(user, game.State);

    // Scans upward from the bottom. Every user with fewer points, or equal points and a lower
    // rating, pulls place up to its row. For points 900, 500, 500, 100 and a new 500 with the best
    // rating, place ends at 2.
    int place = table.UserCount() + 1;
    for (int k = table.UserCount(); k >= 1; --k) {
        const UserRecord& other = table.User(k);
        const auto otherPoints = static_cast<std::uint32_t>(other.Points);
        const auto newPoints = static_cast<std::uint32_t>(user.Points);
        if (otherPoints < newPoints || (otherPoints == newPoints && user.Rating > other.Rating))
            place = k;
    }
    // The user, the connection and the grid selection all move to the new row together.
    table.Users.insert(table.Users.begin() + (place - 1), std::move(user));
    table.CurrentUser = place;
    game.Players.SelectedRow = place;

    SaveUsers(game);
    game.Ui().UsersChanged();
}

// Keys that are not letters or digits are ignored and leave the buffer as it is.
void RevealKeyTyped(Game& game, char key) {
    if (!std::isalnum(static_cast<unsigned char>(key))) return;
    std::string& buffer = game.Players.RevealBuffer;
    // Letters are uppercased, so the code matches in either case.
    buffer.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(key))));
    // Each character typed so far is compared with the access code; any mismatch starts over.
    // Characters past the code are not checked here.
    for (std::size_t i = 0; i < buffer.size() && i < kAccessCode.size(); ++i) {
        if (buffer[i] != kAccessCode[i]) {
            buffer.clear();
            return;
        }
    }
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // The first character after the code must already be a digit.
    if (buffer.size() == kAccessCode.size() + 1 && !isDigit(buffer.back())) {
        buffer.clear();
        return;
    }
    if (buffer.size() < kRevealLength) return;
    const char tens = buffer[4];
    const char units = buffer[5];
    // After six characters the buffer is emptied, whether or not they name a valid object.
    buffer.clear();
    // The tens digit is limited to 0..2, so the number is 0..29 before the check against
    // kObjectCount; the code followed by 0 and 7 gives object 7.
    if (tens < '0' || tens > '2' || !isDigit(units)) return;
    const int objectNo = (tens - '0') * 10 + (units - '0');
    if (objectNo < 1 || objectNo > kObjectCount) return;

    // The game is marked unfair before the phase check, so even a reveal outside the battle costs
    // the game.
    game.Players.UnfairGame = 1;
    const Phase phase = game.State.GamePhase;
    // Squares are lit only in phases ordered from PlayerShot to StrikeChoice.
    if (phase < Phase::PlayerShot || phase > Phase::StrikeChoice) return;
    const ObjectTable& objects = game.State.Computer().Objects;
    const int size = ObjectSize(objectNo);
    for (int p = 1; p <= size; ++p) {
        const Square sq = objects.Part(objectNo, p);
        // Unset or off-field parts are skipped, so a bad object table cannot index outside the
        // field.
        if (!sq.IsSet() || sq.Column >= kFieldSize || sq.Row >= kFieldSize) continue;
        const CellCode code = game.State.Computer().Field.At(sq);
        // Wounded and killed parts are shown as the lit form of their kind. A whole code is shown
        // as the code that follows it, and any other code stays as it is.
        CellCode lit = code;
        switch (code) {
            case kWounded:
            case kKilled:
                lit = kLitWhole;
                break;
            case kWoundedBomber:
            case kKilledBomber:
                lit = kLitBomber;
                break;
            case kWoundedMine:
            case kKilledMine:
                lit = kLitMine;
                break;
            case kWoundedRadar:
            case kKilledRadar:
                lit = kLitRadar;
                break;
            default:
                if (IsWholeCode(code)) lit = static_cast<CellCode>(code + 1);
        }
        // Only the screen changes; the field data stays untouched.
        game.Ui().DrawSquare(Side::Computer, sq, lit);
    }
    game.Ui().Wait(kRevealSeconds);
    // Each part is redrawn from the field state, which takes the lit squares back off the screen.
    for (int p = 1; p <= size; ++p) {
        const Square sq = objects.Part(objectNo, p);
        if (!sq.IsSet() || sq.Column >= kFieldSize || sq.Row >= kFieldSize) continue;
        DrawFieldSquare(game, Side::Computer, sq);
    }
}

}  // namespace marevold
