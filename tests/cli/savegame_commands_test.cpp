// `save` and `load` in the text front-end: a game saved in every phase comes back whole after
// a new game, and crafted files change nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "cli/cli_fixture.h"
#include "core/projects.h"
#include "core/random.h"

namespace marevold::testing {
namespace {

// Keeps, in their order, only the lines that start with the prefix; here it counts the field
// headers in load output.
std::vector<std::string> Matching(const std::vector<std::string>& lines,
                                  const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (StartsWith(line, prefix)) found.push_back(line);
    return found;
}

// Everything the text front-end can tell about the position.
std::vector<std::string> Position(SessionDriver& s) {
    std::vector<std::string> all;
    // The six commands run in a fixed order, so two positions compare line by line with EXPECT_EQ.
    for (const char* command : {"state", "field player", "field computer", "objects player",
                                "objects computer", "info"}) {
        // The last fit test of the placement is not part of a saved game.
        for (const std::string& line : s.Run(command))
            if (!StartsWith(line, "PlacementFits=")) all.push_back(line);
    }
    return all;
}

// A player typing commands: objects where they fit, shots at untouched squares.
class TypingPlayer {
  public:
    // Keeps a pointer to the session, which must outlive the player; its own GameRandom, seeded
    // apart from the session, picks among the choices.
    TypingPlayer(SessionDriver& session, std::uint32_t seed) : s_(&session), random_(seed) {}

    // Builds the list of legal squares for the current phase and clicks one of them; any other
    // phase just gets a random square of the computer field.
    void Act() {
        const GameState& state = s_->CurrentGame().State;
        std::vector<Square> choices;
        switch (state.GamePhase) {
            case Phase::Placement:
                for (int c = 0; c < kFieldSize; ++c)
                    for (int r = 0; r < kFieldSize; ++r) {
                        // The fit test runs on a copy, so whatever it does to the state it
                        // receives stays off the session's game.
                        GameState copy = state;
                        if (ProjectFits(copy, {c, r}, state.Player().Field))
                            choices.push_back({c, r});
                    }
                return Click("player", choices);
            case Phase::PlayerShot:
                for (int c = 0; c < kFieldSize; ++c)
                    for (int r = 0; r < kFieldSize; ++r)
                        if (IsUntouched(state.Computer().Field.At(c, r))) choices.push_back({c, r});
                return Click("computer", choices);
            case Phase::GiveUpShip:
                // Objects 4 to 17 are tried; one is offered only if every one of its parts is
                // still kWhole, and its first part is the square clicked.
                for (int n = 4; n <= 17; ++n) {
                    bool whole = true;
                    for (int p = 1; p <= ObjectSize(n); ++p)
                        whole = whole && state.Player().Field.At(
                                             state.Player().Objects.Part(n, p)) == kWhole;
                    if (whole) choices.push_back(state.Player().Objects.Part(n, 1));
                }
                return Click("player", choices);
            default:
                choices.push_back({random_.Random(kFieldSize), random_.Random(kFieldSize)});
                return Click("computer", choices);
        }
    }

  private:
    void Click(const std::string& side, const std::vector<Square>& choices) {
        // On an empty list the fatal assertion returns only from Click; the test loop checks
        // HasFatalFailure after each action to stop.
        ASSERT_FALSE(choices.empty());
        const Square sq =
            choices[static_cast<size_t>(random_.Random(static_cast<int>(choices.size())))];
        s_->Run("click " + side + " " + SquareName(sq));
    }

    SessionDriver* s_;
    GameRandom random_;
};

// Plays seeds 1 to 30, stopping early once six phases have each been saved, reloaded and compared
// once.
TEST(SaveGameCommandsTest, EveryPhaseRoundTripsThroughSaveAndLoad) {
    std::set<Phase> done;
    for (std::uint32_t seed = 1; seed <= 30 && done.size() < 6; ++seed) {
        SessionDriver s(seed);
        s.Run("set pause 0");
        s.Run("set mine 0");
        TypingPlayer player(s, seed);
        for (int actions = 0; actions < 600; ++actions) {
            const Phase phase = s.CurrentGame().State.GamePhase;
            // Each phase is saved only the first time it is met; placement waits until
            // PlaceObjectNo has passed 4.
            if (done.count(phase) == 0 &&
                (phase != Phase::Placement || s.CurrentGame().State.PlaceObjectNo > 4)) {
                done.insert(phase);
                const std::vector<std::string> before = Position(s);
                // Plain "&Сохранить" and "Сохранить &как ..." in turn.
                const bool named = static_cast<int>(phase) % 2 == 0;
                EXPECT_TRUE(s.Run(named ? "save партия" : "save").empty());
                // A new game in between makes the comparison prove the position came from the
                // file, not from memory.
                s.Run("new");
                const std::vector<std::string> loaded = s.Run(named ? "load партия" : "load");
                EXPECT_EQ(Position(s), before) << "phase " << static_cast<int>(phase);
                ASSERT_GE(loaded.size(), 2u);
                EXPECT_NE(loaded.front().find("Загружена игра \""), std::string::npos);
                // A file name given without an extension gets .sav; with no name the default
                // mrvd.sav is used.
                EXPECT_NE(loaded.front().find(named ? "партия.sav\"." : "mrvd.sav\"."),
                          std::string::npos);
                EXPECT_EQ(Matching(loaded, "log: П О Л Е").size(), 2u);
            }
            // Over is recorded before this break, so a finished game is saved and reloaded too.
            if (phase == Phase::Over) break;
            player.Act();
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    // All six phases must have been reached within the 30 seeds.
    EXPECT_EQ(done, (std::set<Phase>{Phase::Placement, Phase::PlayerShot, Phase::GiveUpShip,
                                     Phase::RadarChoice, Phase::StrikeChoice, Phase::Over}));
}

TEST(SaveGameCommandsTest, CraftedAndMissingFilesChangeNothing) {
    SessionDriver s(3);
    s.Run("click player Б2");
    const std::vector<std::string> before = Position(s);
    // With no file named and no default save present, "load" prints nothing.
    EXPECT_EQ(s.Run("load"), std::vector<std::string>{});
    // A missing named file gives exactly one error line with the full path and .sav appended.
    EXPECT_EQ(s.Run("load nothing-here"),
              std::vector<std::string>{"error: нет файла \"" +
                                       (s.Folder() / "nothing-here.sav").string() + "\""});
    // 1728 bytes of 0xFF behind a correct 7-byte header must be refused silently, leaving the
    // position as it was.
    std::string bytes(1728, '\xFF');
    bytes.replace(0, 7, "MRVDSAV");
    std::ofstream(s.Folder() / "bad.sav", std::ios::binary) << bytes;
    EXPECT_EQ(s.Run("load bad.sav"), std::vector<std::string>{});
    EXPECT_EQ(Position(s), before);
    // More than one argument gives the usage line.
    EXPECT_EQ(s.Run("save a b")[0], "error: формат команды: save [ФАЙЛ]");
}

}  // namespace
}  // namespace marevold::testing
