#include "cli/selfplay_game.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <stdexcept>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

#include "ai/target_selection.h"
#include "battle/field_input.h"
#include "battle/player_placement.h"
#include "battle/player_shot.h"
#include "cli/selfplay_invariants.h"
#include "core/computer_placement.h"
#include "core/field_info.h"
#include "core/field_view.h"
#include "core/game.h"
#include "core/messages.h"
#include "core/new_game.h"
#include "core/projects.h"
#include "savegame/saved_game.h"
#include "savegame/saved_game_record.h"

namespace marevold {

namespace {

using Clock = std::chrono::steady_clock;

double MicrosecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// The checks after every event are timed, to be left out of the game's time, by the
// processor's time-stamp counter: it reads in less than half the time of the clock. The game's
// whole span, read on both, turns the counts into microseconds.
std::uint64_t EventTicks() {
#if defined(__x86_64__) || defined(__i386__)
    return __rdtsc();
#else
    return static_cast<std::uint64_t>(Clock::now().time_since_epoch().count());
#endif
}

// A broken invariant ends the game at once, wherever the engine is.
class BrokenInvariant : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A sound game takes at most 225 shots a side, a few answers of the player to the computer's
// mines, anti-radar and base, and one refused choice per computer turn; far beyond that the
// game no longer moves.
constexpr int kMaxPlayerActions = 1000;
constexpr int kMaxComputerPasses = 2000;
// The saved-game record of the game without the copies of what each field shows: a load
// redraws both fields whole, so those copies may differ where the game had not redrawn yet.
std::vector<std::uint8_t> RecordOfPlay(const Game& game) {
    SavedGame snapshot = SnapshotOf(game);
    snapshot.State.Player().FieldShown = Field{};
    snapshot.State.Computer().FieldShown = Field{};
    return SavedGameRecord(snapshot);
}

class SelfPlayGame final : public Frontend {
  public:
    SelfPlayGame(const SelfPlaySettings& settings, std::uint32_t gameSeed,
                 std::uint32_t strategySeed, const std::filesystem::path& dataDir,
                 const SaveLoadStep& saveLoad, double slowestTargetSoFar)
        : game_(*this, dataDir, gameSeed),
          strategy_(strategySeed),
          saveLoad_(saveLoad),
          slowestBefore_(slowestTargetSoFar) {
        GameSettings& options = game_.Settings;
        options.IntelligenceLevel = static_cast<std::uint8_t>(settings.Level);
        options.SeparationOption = settings.Separation ? 1 : 0;
        options.DotsOption = settings.Dots ? 1 : 0;
        options.MineFailureProbability = static_cast<std::uint8_t>(settings.MineFailure);
        options.PauseLength = 0;
        // The log would cost a file write per line; the simulator counts shots itself.
        options.LogOption = 0;
    }

    SelfPlayGameResult Play() {
        SelfPlayGameResult result;
        const Clock::time_point start = Clock::now();
        const std::uint64_t startTicks = EventTicks();
        try {
            PlaceBothFleets();
            for (int action = 0; game_.State.GamePhase != Phase::Over; ++action) {
                if (action == kMaxPlayerActions) Fail("игра не кончается");
                if (action == saveLoad_.AtAction) SaveAndLoad();
                ++playerActions_;
                PlayerAction();
                FinishComputerPass();
                CheckAfterAction();
            }
            CheckGameOver();
        } catch (const BrokenInvariant& broken) {
            result.Failure = broken.what();
        }
        const double microseconds = MicrosecondsSince(start);
        const std::uint64_t ticks = EventTicks() - startTicks;
        const double checkMicroseconds =
            ticks == 0
                ? 0.0
                : microseconds * static_cast<double>(checkTicks_) / static_cast<double>(ticks);
        result.Microseconds = std::max(0.0, microseconds - checkMicroseconds);
        result.ComputerWon = game_.State.Player().Remaining == 0;
        result.PlayerShots = shots_.Player;
        result.ComputerShots = shots_.Computer;
        result.SlowestTargetMicroseconds = slowestTarget_;
        result.ShipsGivenUp = shipsGivenUp_;
        result.RadarChoices = radarChoices_;
        result.StrikeChoices = strikeChoices_;
        result.PlayerActions = playerActions_;
        if (saveLoad_.KeepFinalRecord) result.FinalRecord = RecordOfPlay(game_);
        return result;
    }

    // The battle's reports are where the checks run: each status message and each pause
    // follows a shot, an effect or a turn.
    void ShowStatus(std::string_view text) override {
        const std::uint64_t start = EventTicks();
        Expect(!probing_, "выбор цели обращается к окну");
        lastStatus_.assign(text);
        waitAfterStatus_ = false;
        ++eventCount_;
        if (text == thinking_ && !loading_) StartComputerPass();
        CheckNow();
        checkTicks_ += EventTicks() - start;
    }
    void Wait(double seconds) override {
        const std::uint64_t start = EventTicks();
        Expect(!probing_, "выбор цели обращается к окну");
        waitAfterStatus_ = true;
        waitSeconds_ = seconds;
        ++eventCount_;
        CheckNow();
        checkTicks_ += EventTicks() - start;
        if (choicePending_) {
            choicePending_ = false;
            probing_ = true;
            generatorBeforeChoice_ = game_.Generator();
            choiceStart_ = Clock::now();
        }
    }
    void SetFieldEnabled(Side, bool) override { Expect(!probing_, "выбор цели обращается к окну"); }
    void ShowInfo(std::string_view text) override {
        Fail("информационное окно в бою: " + std::string(text));
    }
    void ShowError(std::string_view text) override {
        Fail("сообщение об ошибке: " + std::string(text));
    }
    void OpenProjectDialog() override { Fail("запрошен проект судна в бою"); }
    void RequestNewGame() override { Fail("запрошена новая игра"); }
    void DrawSquare(Side, Square, CellCode) override {}
    void SetLabelLit(Side, LabelStrip, int, bool) override {}
    void ShowBlockNumber(Side, std::string_view) override {}
    void SetTurnMarker(Side) override {}
    void PlayWave(Wave) override {}
    void ResetSoundEffects() override {}
    void LogLineWritten(std::string_view) override {}
    void LogRestarted() override {}
    void SetInfoLabels(const InfoLabels&) override {}

  private:
    // The event is told as the player's last action and the last report of the game.
    [[noreturn]] void Fail(const std::string& reason) {
        std::string event = "событие " + std::to_string(eventCount_) + " (" + action_;
        if (!lastStatus_.empty()) event += "; сообщение \"" + lastStatus_ + "\"";
        if (waitAfterStatus_) event += ", затем пауза " + std::to_string(waitSeconds_) + " с";
        throw BrokenInvariant(event + "): " + reason);
    }
    void Expect(bool condition, const char* reason) {
        if (!condition) Fail(reason);
    }
    bool Enabled(Side side) const { return FieldAcceptsMouse(game_, side); }

    // The player's fleet as a map would put it, then the end of placement exactly as after
    // the 22nd object placed by hand: the computer places its own and the battle begins.
    void PlaceBothFleets() {
        action_ = "новая игра";
        InitNewGame(game_, false);
        PlaceFleetAtRandom(game_, Side::Player);
        GameState& state = game_.State;
        state.PlaceKind = kPlacedAllKind;
        state.PlaceKindIndex = 1;
        state.PlaceObjectNo = kPlacedAllObject;
        state.ProjectModification = 1;
        state.ProjectRotation = 0;
        BuildProject(state, game_.Settings.SeparationOption != 0);
        RedrawField(game_, Side::Player, false);
        RefreshFieldInfo(game_);
        action_ = "конец установки судов";
        EndOfPlacement(game_);
        Expect(state.GamePhase == Phase::PlayerShot, "бой не начался после установки судов");
        CheckNow();
    }

    void PlayerAction() {
        switch (game_.State.GamePhase) {
            case Phase::PlayerShot:
                return Shoot();
            case Phase::GiveUpShip:
                return GiveUpShip();
            case Phase::RadarChoice:
            case Phase::StrikeChoice:
                return PickBlock();
            default:
                Fail("недопустимый этап игры " +
                     std::to_string(static_cast<int>(game_.State.GamePhase)));
        }
    }

    void ClickComputerField(Square square) {
        Expect(Enabled(Side::Computer), "поле компьютера не принимает ход игрока");
        ClickAt(game_, Side::Computer, square);
    }

    // A uniform choice among the squares still worth a shot: untouched ones, whatever they
    // hide (the player cannot tell a hidden ship from open water).
    void Shoot() {
        const ColumnMasks& untouched =
            SquaresOf(game_.SquareClasses(Side::Computer), kClassUntouched);
        candidates_.clear();
        for (int column = 0; column < kFieldSize; ++column)
            for (unsigned rows = untouched[static_cast<size_t>(column)]; rows != 0;
                 rows &= rows - 1)
                candidates_.push_back({column, std::countr_zero(rows)});
        if (candidates_.empty()) Fail("не осталось клеток для выстрела, а бой идёт");
        const Square target = candidates_[static_cast<size_t>(
            strategy_.Random(static_cast<int>(candidates_.size())))];
        action_.assign("выстрел игрока ").append(SquareName(target));
        lastActionWasShot_ = true;
        ++shots_.Player;
        ClickComputerField(target);
    }

    // A mine asks for one of the player's intact ships: the first one in the catalogue.
    void GiveUpShip() {
        const GameState& state = game_.State;
        for (int n = kFirstShipObject; n <= kLastShipObject; ++n) {
            bool intact = true;
            for (int p = 1; p <= ObjectSize(n) && intact; ++p)
                intact = state.Player().Field.At(state.Player().Objects.Part(n, p)) == kWhole;
            if (!intact) continue;
            const Square square = state.Player().Objects.Part(n, 1);
            action_ = "игрок сдаёт судно " + std::to_string(n);
            lastActionWasShot_ = false;
            Expect(Enabled(Side::Player), "поле игрока не принимает сдачу судна");
            ++shipsGivenUp_;
            ClickAt(game_, Side::Player, square);
            return;
        }
        Fail("игрок должен сдать судно, а целых судов у него нет");
    }

    // The anti-radar and the base ask for a 3 x 3 block of the computer's field.
    void PickBlock() {
        const int column = 3 * strategy_.Random(5);
        const int row = 3 * strategy_.Random(5);
        action_ = "игрок выбирает квадрат " + BlockText(column, row);
        lastActionWasShot_ = false;
        ++(game_.State.GamePhase == Phase::RadarChoice ? radarChoices_ : strikeChoices_);
        ClickComputerField(Square{column, row});
    }

    // Each pass of the computer's turn opens with its "thinking" message and a pause, then the
    // computer chooses its target. The choice is timed as the game makes it, from the end of
    // the pause to the report of the chosen square; nothing in between may reach the window.
    // Only a choice slower than every one before is made again, on copies, to be timed anew.
    void StartComputerPass() {
        FinishComputerPass();
        if (++computerPasses_ > kMaxComputerPasses) Fail("ход компьютера не кончается");
        passOpen_ = true;
        choicePending_ = true;
        passStartField_ = game_.State.Player().Field;
    }

    void ComputerTargetChosen(Square target) override {
        double microseconds = MicrosecondsSince(choiceStart_);
        Expect(probing_, "цель выбрана без сообщения и паузы перед выбором");
        chosenTarget_ = target;
        // A new slowest time is taken again on fresh copies of the game as it was before the
        // choice, so that a moment the machine spent elsewhere is not charged to the choice.
        const double slowest = std::max(slowestTarget_, slowestBefore_);
        for (int again = 0; again < 2 && microseconds > slowest; ++again)
            microseconds = std::min(microseconds, TimeChoiceAgain(target));
        probing_ = false;
        slowestTarget_ = std::max(slowestTarget_, microseconds);
    }

    double TimeChoiceAgain(Square target) {
        Game copy = game_;
        copy.Generator() = generatorBeforeChoice_;
        const Clock::time_point start = Clock::now();
        const Square again = ChooseComputerTarget(copy);
        const double microseconds = MicrosecondsSince(start);
        if (!(again == target))
            Fail("цель компьютера " + SquareName(target) + " не та, что выбрана на копии игры (" +
                 SquareName(again) + ")");
        return microseconds;
    }

    // Whether the open pass has fired: its target held an untouched code when it began.
    bool PassFired() const {
        if (!passOpen_) return false;
        const Square target = game_.State.Computer().LastShot;
        return InField(target) && IsUntouched(passStartField_.At(target));
    }

    void FinishComputerPass() {
        if (!passOpen_) return;
        const Square chosen = game_.State.Computer().LastShot;
        if (!(chosen == chosenTarget_))
            Fail("цель компьютера " + SquareName(chosen) + " не та, что он выбрал (" +
                 SquareName(chosenTarget_) + ")");
        if (PassFired()) ++shots_.Computer;
        passOpen_ = false;
    }

    void CheckNow() {
        if (game_.State.GamePhase == Phase::Placement) return;
        if (!layoutCaptured_) {
            layoutCaptured_ = true;
            if (std::string error = layout_.Capture(game_.State); !error.empty()) Fail(error);
        }
        ShotCounts shots = shots_;
        if (PassFired()) ++shots.Computer;
        if (std::string error = layout_.Check(game_.State, shots); !error.empty()) Fail(error);
    }

    // Between two clicks of the player the game waits for him: the field he must click takes
    // the mouse, and after a shot the computer has finished its turn.
    void CheckAfterAction() {
        CheckNow();
        const GameState& state = game_.State;
        switch (state.GamePhase) {
            case Phase::Over:
                return;
            case Phase::GiveUpShip:
                Expect(Enabled(Side::Player), "поле игрока закрыто");
                break;
            default:
                Expect(Enabled(Side::Computer), "поле компьютера закрыто");
                break;
        }
        Expect(state.GameSavable == 1, "игру нельзя сохранить, хотя ход игрока");
        if (lastActionWasShot_ && state.GamePhase == Phase::PlayerShot)
            Expect(state.TurnSide == Side::Player,
                   "ход компьютера кончился, а очередь не у игрока");
    }

    // "&Сохранить" and "&Загрузить" between two clicks of the player; the loaded game must
    // hold everything the battle goes on from.
    void SaveAndLoad() {
        action_ = "сохранение и загрузка игры";
        Expect(SavedGameCommandsAllowed(game_), "игру нельзя сохранить между ходами игрока");
        const auto chosen = [this] { return std::optional<std::filesystem::path>(saveLoad_.File); };
        SavedGameNames names;
        const std::vector<std::uint8_t> record = RecordOfPlay(game_);
        SaveGameAs(game_, names, chosen);
        loading_ = true;
        LoadGameAs(game_, names, chosen);
        loading_ = false;
        Expect(RecordOfPlay(game_) == record, "загруженная игра не та, что сохранена");
        CheckAfterAction();
    }

    void CheckGameOver() {
        action_ = "конец игры после: " + action_;
        const GameState& state = game_.State;
        Expect((state.Player().Remaining == 0) != (state.Computer().Remaining == 0),
               "игра окончена, но побеждённой стороны нет");
        Expect(!Enabled(Side::Player) && !Enabled(Side::Computer),
               "поле принимает ходы после конца игры");
    }

    Game game_;
    GameRandom strategy_;
    SaveLoadStep saveLoad_;
    bool loading_ = false;
    int playerActions_ = 0;
    FleetLayout layout_;
    bool layoutCaptured_ = false;
    ShotCounts shots_;
    std::vector<Square> candidates_;
    bool lastActionWasShot_ = false;
    int shipsGivenUp_ = 0;
    int radarChoices_ = 0;
    int strikeChoices_ = 0;

    bool passOpen_ = false;
    Field passStartField_;
    bool choicePending_ = false;  // the pass's pause is still to come
    Clock::time_point choiceStart_;
    GameRandom generatorBeforeChoice_{0};
    Square chosenTarget_ = kNoSquare;
    int computerPasses_ = 0;
    bool probing_ = false;

    const std::string_view thinking_ = MessageText(Msg::ComputerThinking);
    std::string action_;
    std::string lastStatus_;
    bool waitAfterStatus_ = false;
    double waitSeconds_ = 0;
    long eventCount_ = 0;
    std::uint64_t checkTicks_ = 0;  // time-stamp counts spent in the checks
    double slowestTarget_ = 0;
    double slowestBefore_ = 0;  // the slowest choice of the games played before this one
};

}  // namespace

SelfPlayGameResult PlaySelfPlayGame(const SelfPlaySettings& settings, std::uint32_t gameSeed,
                                    std::uint32_t strategySeed,
                                    const std::filesystem::path& dataDir,
                                    const SaveLoadStep& saveLoad, double slowestTargetSoFar) {
    SelfPlayGame game(settings, gameSeed, strategySeed, dataDir, saveLoad, slowestTargetSoFar);
    return game.Play();
}

}  // namespace marevold
