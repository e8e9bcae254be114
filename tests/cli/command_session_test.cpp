// The command language driving real games: starting, placing, firing, the options, and input
// that must never crash the program or touch the game.
#include "cli/command_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>

#include "cli/cli_fixture.h"
#include "core/cell_codes.h"

namespace marevold::testing {
namespace {

// The two statuses that end a game. The whole-game test expects the last status of the final move
// to be one of them.
constexpr const char* kWinMessage = "status: Вы выиграли этот бой !!!";
constexpr const char* kLossMessage = "status: Компьютер выиграл этот бой !!!";

// A whole fleet at rotation 0 and modification 1, one anchor per object in catalogue order,
// every object two squares clear of the others.
constexpr std::array<Square, kObjectCount> kFleetAnchors = {{
    {1, 1},                                       // cross
    {6, 0},                                       // carrier
    {11, 0},                                      // base
    {1, 4},  {6, 4},                              // destroyers
    {11, 4}, {1, 6},  {5, 6},                     // cruisers
    {8, 6},  {11, 6}, {0, 8},  {3, 8},            // battleships
    {6, 8},  {8, 8},  {10, 8}, {12, 8}, {14, 8},  // boats
    {0, 10}, {2, 10}, {4, 10},                    // mines
    {6, 10},                                      // anti-radar
    {8, 10},                                      // bomber
}};

std::vector<std::string> Matching(const std::vector<std::string>& lines,
                                  const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (StartsWith(line, prefix)) found.push_back(line);
    return found;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The texts of the log lines, without the time stamp that records of moves carry.
std::vector<std::string> LogTexts(const std::vector<std::string>& lines) {
    std::vector<std::string> texts;
    for (const std::string& line : Matching(lines, "log: ")) {
        // A stamped line starts with "log: [" and holds "] >> " before its text. The 5 skips the
        // five characters of "] >> ", or of "log: " on other lines.
        const size_t stamp = line.find("] >> ");
        texts.push_back(StartsWith(line, "log: [") && stamp != std::string::npos
                            ? line.substr(stamp + 5)
                            : line.substr(5));
    }
    return texts;
}

// Everything a command could change, as the session itself prints it.
std::string Snapshot(SessionDriver& driver) {
    std::string all;
    // The outputs of the five commands are joined into one text, so a state before and after can
    // be compared in a single check.
    for (const char* command :
         {"state", "field player", "field computer", "objects player", "objects computer"})
        for (const std::string& line : driver.Run(command)) all += line + "\n";
    return all;
}

// One click per anchor, in catalogue order, places the whole fleet. The lines from all the clicks
// are returned together.
std::vector<std::string> PlaceWholeFleet(SessionDriver& driver) {
    std::vector<std::string> output;
    for (const Square& anchor : kFleetAnchors) {
        const auto lines = driver.Run("click player " + SquareName(anchor));
        output.insert(output.end(), lines.begin(), lines.end());
    }
    return output;
}

// The player's move in whatever the game waits for: a shot at the first untouched square, the
// first intact ship when a mine asks for one, the first block when an area is asked for.
std::vector<std::string> PlayerMove(SessionDriver& driver) {
    const GameState& state = driver.CurrentGame().State;
    switch (state.GamePhase) {
        case Phase::PlayerShot:
            // Column by column, so the first untouched square of the first column is shot first.
            for (int column = 0; column < kFieldSize; ++column)
                for (int row = 0; row < kFieldSize; ++row)
                    if (IsUntouched(state.Computer().Field.At(column, row)))
                        return driver.Run("click computer " + SquareName(column, row));
            break;
        case Phase::GiveUpShip:
            // Objects 4 to 17 (the destroyers through the boats in kFleetAnchors order) are the
            // candidates. The first one whose parts are all kWhole is clicked at its first part.
            for (int n = 4; n <= 17; ++n) {
                bool intact = true;
                for (int p = 1; p <= ObjectSize(n); ++p)
                    intact = intact &&
                             state.Player().Field.At(state.Player().Objects.Part(n, p)) == kWhole;
                if (intact)
                    return driver.Run("click player " +
                                      SquareName(state.Player().Objects.Part(n, 1)));
            }
            break;
        case Phase::RadarChoice:
        case Phase::StrikeChoice:
            return driver.Run("click computer А1");
        default:
            break;
    }
    // The failure is non-fatal and no lines are returned, so a calling loop runs on until its own
    // limit.
    ADD_FAILURE() << "no move in phase " << int(state.GamePhase);
    return {};
}

TEST(CommandSession, StartsAGameAndShowsAComputerFleet) {
    SessionDriver driver(7);
    EXPECT_EQ(driver.Startup().front(),
              "status: Используя мышь, установите крест (левая кн. - установить; правая кн. - "
              "изменить проект судна)");
    // place-computer writes nothing.
    EXPECT_TRUE(driver.Run("place-computer").empty());

    const auto field = driver.Run("field computer");
    ASSERT_EQ(field.size(), 15u);
    // Each of the 15 rows must hold 15 stored codes, and 49 of the 225 codes are parts of objects.
    int parts = 0;
    for (const std::string& row : field) {
        std::istringstream in(row);
        int count = 0;
        for (int code; in >> code; ++count) {
            EXPECT_TRUE(IsStoredCode(static_cast<CellCode>(code))) << row;
            parts += IsPartCode(static_cast<CellCode>(code)) ? 1 : 0;
        }
        EXPECT_EQ(count, 15) << row;
    }
    EXPECT_EQ(parts, 49);

    const auto objects = driver.Run("objects computer");
    // There are 22 lines, one per object, each giving its number and then its parts' square names
    // joined by commas.
    ASSERT_EQ(objects.size(), 22u);
    const GameState& state = driver.CurrentGame().State;
    for (int n = 1; n <= kObjectCount; ++n) {
        std::string expected = std::to_string(n) + " ";
        for (int p = 1; p <= ObjectSize(n); ++p)
            expected += (p > 1 ? ", " : "") + SquareName(state.Computer().Objects.Part(n, p));
        EXPECT_EQ(objects[static_cast<size_t>(n - 1)], expected);
    }
    // The aid leaves the player's own placement where it was: the cross comes first.
    EXPECT_EQ(driver.StateValue("PlaceKind"), "1");
    EXPECT_EQ(driver.StateValue("PlaceObjectNo"), "1");
    EXPECT_EQ(driver.StateValue("GamePhase"), "1");
}

TEST(CommandSession, StateNamesEveryScalarOnce) {
    SessionDriver driver;
    const auto lines = driver.Run("state");
    const std::vector<std::string> names = {"PlaceKind",
                                            "PlaceKindIndex",
                                            "ProjectModification",
                                            "ProjectBounds",
                                            "PlaceObjectNo",
                                            "PlacePartNo",
                                            "ProjectRotation",
                                            "LastPointedSquare",
                                            "PlayerLastShot",
                                            "ComputerLastShot",
                                            "PlacementFits",
                                            "PlayerCrossAlive",
                                            "ComputerCrossAlive",
                                            "ComputerRadarShown",
                                            "PlayerRadarShown",
                                            "PlayerMoves",
                                            "ComputerMoves",
                                            "PlayerRemaining",
                                            "ComputerRemaining",
                                            "TurnSide",
                                            "GamePhase",
                                            "PlayerPointedArea",
                                            "PlayerRadarArea",
                                            "ComputerRadarArea",
                                            "ComputerExtraShots",
                                            "PlayerExtraShots",
                                            "GameSavable",
                                            "ScoredLevel",
                                            "GameId",
                                            "StatusText"};
    // All 30 names must appear, each once and in this order.
    ASSERT_EQ(lines.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) EXPECT_TRUE(StartsWith(lines[i], names[i] + "="));
    EXPECT_EQ(driver.StateValue("PlayerLastShot"), "16,16");
    EXPECT_EQ(driver.StateValue("PlayerRemaining"), "22");
}

TEST(CommandSession, BadInputIsRefusedAndChangesNothing) {
    SessionDriver driver;
    driver.Run("place-computer");
    driver.Run("click player Б2");  // the cross stands, the carrier is next
    const std::string before = Snapshot(driver);
    // The strings built with an explicit length keep every byte, including a zero byte that the
    // plain literal constructor would stop at.
    const std::vector<std::string> badLines = {
        "fly",
        "click player Й1",
        "click player А16",
        "click player А0",
        "click player Б",
        "click player",
        "click enemy Б2",
        "click player Ж8 left right",
        "click player Ж8 sideways",
        "click computer Б7",  // the computer's field takes no shots during placement
        "hover computer Б7",
        "field",
        "field enemy",
        "objects player computer",
        "state now",
        "set level 4",
        "set level two",
        "set pause 4",
        "set mine 101",
        "set mine -1",
        "set dots maybe",
        "set colour red",
        "set",
        "project 1",
        "project x 90",
        "project 1 45",
        "quit now",
        std::string("\x01\xff\xfe\x80 \xd0", 6),
        std::string("click player \xd0\x91\x00"
                    "7",
                    16),
        "click player \xd0",
    };
    for (const std::string& line : badLines) {
        const auto output = driver.Run(line);
        // Every bad line must give exactly one error line and leave the snapshot exactly as it
        // was.
        ASSERT_EQ(output.size(), 1u) << line;
        EXPECT_TRUE(StartsWith(output[0], "error: ")) << line << " -> " << output[0];
        EXPECT_EQ(Snapshot(driver), before) << line;
    }
}

TEST(CommandSession, JunkStreamsNeverEndTheSessionEarly) {
    TempFolder folder;
    std::string input = "state\n";
    // A line longer than kMaxCommandLength is refused as a whole rather than cut.
    input += std::string(kMaxCommandLength + 10, 'x') + "\n";  // refused whole
    input += std::string("\0\0\xff\r\n", 5);
    input += "field player\r\n";  // a CR LF line still counts
    input += "quit\nstate\n";     // nothing after quit
    std::istringstream in(input);
    std::ostringstream out;
    RunCommands(in, out, SessionOptions{folder.Path(), 3, false});
    const auto lines = SplitLines(out.str());
    // Only the state before quit runs, so GamePhase= appears once. The two errors come from the
    // overlong line and the junk line, and the CR LF field command still prints its 15 rows.
    EXPECT_EQ(Matching(lines, "GamePhase=").size(), 1u);
    EXPECT_EQ(Matching(lines, "error: ").size(), 2u);
    EXPECT_EQ(Matching(lines, "6 6 6 6 6 6 6 6 6 6 6 6 6 6 6").size(), 15u);
}

TEST(CommandSession, PlacesAFleetByClicksAndPlaysUntilTheComputerShoots) {
    SessionDriver driver(11);
    const auto placing = PlaceWholeFleet(driver);
    EXPECT_EQ(Matching(placing, "error: ").size(), 0u);
    EXPECT_EQ(Matching(placing, "log: [").size(), 23u);  // 22 objects and the computer's fleet
    const auto logged = LogTexts(placing);
    EXPECT_TRUE(Contains(logged, "Игрок установил объект \"Крест\" (А2, Б1, Б2, Б3, В2)."));
    EXPECT_TRUE(Contains(logged, "Игрок установил судно \"Линкор\" (А9, Б9)."));
    EXPECT_EQ(logged.back(), "Компьютер установил свои суда и объекты.");
    EXPECT_EQ(placing.back(), "status: Укажите место и сделайте выстрел");
    EXPECT_EQ(driver.StateValue("GamePhase"), "2");
    const auto objects = driver.Run("objects player");
    // objects[1] is object 2, the carrier at its anchor Ж1, spanning Д1 to И1. objects[21] is
    // object 22.
    EXPECT_EQ(objects[1], "2 Д1, Е1, Ж1, З1, И1");
    EXPECT_EQ(objects[21], "22 И11");

    // Whole parts of the computer stay hidden in the view, never in the stored field.
    auto codes = [&](const std::string& command) {
        std::vector<int> all;
        for (const std::string& row : driver.Run(command)) {
            std::istringstream in(row);
            for (int code; in >> code;) all.push_back(code);
        }
        return all;
    };
    const auto stored = codes("field computer");
    const auto shown = codes("view computer");
    EXPECT_EQ(std::count(stored.begin(), stored.end(), kWhole), 44);
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                            [](int c) { return IsWholeCode(static_cast<CellCode>(c)); }),
              0);

    int shots = 0;
    bool computerShot = false;
    // The loop makes at most 100 moves until a line shows the computer's stamped move. Only moves
    // made in PlayerShot are counted, so answers to a mine or an area choice are left out, and
    // PlayerMoves must equal that count.
    for (int move = 0; move < 100 && !computerShot; ++move) {
        const bool shooting = driver.CurrentGame().State.GamePhase == Phase::PlayerShot;
        const auto lines = PlayerMove(driver);
        shots += shooting ? 1 : 0;
        ASSERT_EQ(Matching(lines, "error: ").size(), 0u);
        for (const std::string& line : lines)
            computerShot = computerShot || line.find("] >> Ход компьютера: ") != std::string::npos;
    }
    ASSERT_TRUE(computerShot);
    EXPECT_EQ(driver.StateValue("PlayerMoves"), std::to_string(shots));
    EXPECT_NE(driver.StateValue("ComputerMoves"), "0");
}

TEST(CommandSession, WholeGamesEndWithAWinnerAndStopTakingShots) {
    for (std::uint32_t seed : {5u, 6u}) {
        SessionDriver driver(seed);
        driver.Run("set pause 0");
        PlaceWholeFleet(driver);
        std::vector<std::string> last;
        int moves = 0;
        // moves++ < 600 caps each seed at 600 moves. last keeps the output of the final move,
        // which must carry the winning or losing status.
        while (driver.CurrentGame().State.GamePhase != Phase::Over && moves++ < 600) {
            last = PlayerMove(driver);
            ASSERT_EQ(Matching(last, "error: ").size(), 0u) << "seed " << seed;
        }
        // The loop stops on Phase::Over, and state prints that phase as 10.
        ASSERT_EQ(driver.StateValue("GamePhase"), "10") << "seed " << seed;
        const auto statuses = Matching(last, "status: ");
        ASSERT_FALSE(statuses.empty());
        EXPECT_TRUE(statuses.back() == kWinMessage || statuses.back() == kLossMessage)
            << statuses.back();
        const bool playerWon = statuses.back() == kWinMessage;
        // The loser's remaining count must read 0.
        EXPECT_EQ(driver.StateValue(playerWon ? "ComputerRemaining" : "PlayerRemaining"), "0");
        // Once the game is over, a shot at П15 is refused with a single error line.
        const auto after = driver.Run("click computer П15");
        ASSERT_EQ(after.size(), 1u);
        EXPECT_TRUE(StartsWith(after[0], "error: "));
    }
}

TEST(CommandSession, ProjectCommandClampsLikeTheDialog) {
    struct Case {
        int placedBefore;  // objects placed first, so the project is of the next one's kind
        const char* command;
        const char* modification;
        const char* rotation;
    };
    const Case cases[] = {
        {1, "project 99 450", "17", "90"},  // carrier: modification stops at 17, rotation wraps
        {1, "project 0 -90", "1", "270"},  {1, "project 5 180", "5", "180"},
        {2, "project 9 0", "6", "0"},    // base: six modifications
        {0, "project 3 90", "1", "90"},  // the cross has one project
    };
    // Traced through the table: 450 wraps to 90, -90 becomes 270, a modification of 0 rises to 1,
    // 9 falls to the base's 6, and the cross accepts only 1.
    for (const Case& c : cases) {
        SessionDriver driver;
        // Placing the first placedBefore anchors makes the project belong to the next object's
        // kind.
        for (int i = 0; i < c.placedBefore; ++i)
            driver.Run("click player " + SquareName(kFleetAnchors[static_cast<size_t>(i)]));
        // An accepted project command writes nothing.
        EXPECT_TRUE(driver.Run(c.command).empty()) << c.command;
        EXPECT_EQ(driver.StateValue("ProjectModification"), c.modification) << c.command;
        EXPECT_EQ(driver.StateValue("ProjectRotation"), c.rotation) << c.command;
    }
}

TEST(CommandSession, RightClickDialogIsClosedByTheNextCommand) {
    SessionDriver driver;
    driver.Run("click player Б2");        // the cross
    driver.Run("click player Ж8 right");  // the project dialog opens
    // The right click places nothing, so object 2 is still next.
    EXPECT_EQ(driver.StateValue("PlaceObjectNo"), "2");
    const auto placed = driver.Run("click player Ж1");  // closes it unchanged, then places
    EXPECT_TRUE(
        Contains(LogTexts(placed), "Игрок установил объект \"Авианосец\" (Д1, Е1, Ж1, З1, И1)."));
    driver.Run("click player М5 right shift");  // the base turns clockwise
    EXPECT_EQ(driver.StateValue("ProjectRotation"), "90");
    // After ccw, two turns go from 90 to 0 and then to 270.
    driver.Run("set direction ccw");
    driver.Run("click player М5 right shift");
    driver.Run("click player М5 right shift");
    EXPECT_EQ(driver.StateValue("ProjectRotation"), "270");
}

TEST(CommandSession, OptionsRunWhatTheMenuRuns) {
    SessionDriver driver;
    driver.Run("set separation on");
    // With separation on, every row of the empty field reads the same code. After the cross at Б2
    // the first row changes, and with separation off the rest of that row changes as well.
    for (const std::string& row : driver.Run("field player"))
        EXPECT_EQ(row, "23 23 23 23 23 23 23 23 23 23 23 23 23 23 23");
    driver.Run("click player Б2");
    const auto rows = driver.Run("field player");
    EXPECT_EQ(rows[0], "6 10 6 6 23 23 23 23 23 23 23 23 23 23 23");  // the ring is ocean
    driver.Run("set separation off");
    EXPECT_EQ(driver.Run("field player")[0], "6 10 6 6 6 6 6 6 6 6 6 6 6 6 6");

    // The level the game is scored at never stays above the level chosen. Each sequence
    // starts in a battle begun at the default level 2.
    struct LevelCase {
        std::vector<int> levels;
        const char* scored;
    };
    // The scored level is the lowest level set since the battle began at 2: {3,2} gives 2, {3,1}
    // gives 1, {3} keeps 2 and {1} gives 1.
    for (const LevelCase& c : {LevelCase{{1}, "1"}, LevelCase{{3, 2}, "2"}, LevelCase{{3, 1}, "1"},
                               LevelCase{{3}, "2"}, LevelCase{{2}, "2"}}) {
        SessionDriver fresh;
        PlaceWholeFleet(fresh);
        ASSERT_EQ(fresh.StateValue("ScoredLevel"), "2");
        for (int level : c.levels) fresh.Run("set level " + std::to_string(level));
        EXPECT_EQ(fresh.StateValue("ScoredLevel"), c.scored) << c.levels.size();
        // The chosen level itself always follows the last set command.
        EXPECT_EQ(fresh.CurrentGame().Settings.IntelligenceLevel, c.levels.back());
    }
}

TEST(CommandSession, LogOptionActsFromTheNextGame) {
    SessionDriver driver;
    driver.Run("set log off");
    // Turning the log off takes effect at once, so placing the cross writes no log line.
    EXPECT_TRUE(Matching(driver.Run("click player Б2"), "log: ").empty());
    const auto on = driver.Run("set log on");
    ASSERT_EQ(on.size(), 1u);
    EXPECT_EQ(on[0],
              "info: Данный параметр вступит в силу только после начала новой или загрузки "
              "сохраненной игры.");
    EXPECT_TRUE(Matching(driver.Run("click player Ж1"), "log: ").empty());
    // After new, exactly one log line appears, and it records the start of a game.
    const auto fresh = driver.Run("new");
    ASSERT_EQ(Matching(fresh, "log: ").size(), 1u);
    EXPECT_NE(Matching(fresh, "log: ")[0].find("Начата новая игра."), std::string::npos);

    driver.Run("set log off");
    driver.Run("set log on");
    driver.Run("set log off");  // a change of mind before the next game
    // Only the last choice made before new counts.
    EXPECT_TRUE(Matching(driver.Run("new"), "log: ").empty());
}

TEST(CommandSession, InfoShowsTheSixLabelsOnOneLineEach) {
    SessionDriver driver;
    const auto lines = driver.Run("info");
    ASSERT_EQ(lines.size(), 6u);
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(StartsWith(lines[i], "LgLabel" + std::to_string(i + 1) + ": ")) << lines[i];
    // The \\n in the literal means the output holds a backslash and an n, so the label stays on
    // one line.
    EXPECT_EQ(lines[2], "LgLabel3: Убито с/о: 0. | Объекты: отсутствуют.\\nСуда: отсутствуют.");
    EXPECT_TRUE(StartsWith(lines[0], "LgLabel1: Ходов - 0, последний: нет | "));
}

// Thousands of commands put together at random from the language's own words, in placement
// and in battle: whatever the order, the session answers every line and the game stays a game.
TEST(CommandSession, RandomCommandsNeverBreakTheSession) {
    // click is listed four times, so roughly four verbs in thirteen are clicks.
    const std::vector<std::string> verbs = {"field", "view",    "state",         "objects", "info",
                                            "set",   "hover",   "click",         "click",   "click",
                                            "click", "project", "place-computer"};
    const std::vector<std::string> words = {
        "player", "computer", "left", "right",      "middle", "shift", "ctrl",      "level",
        "pause",  "mine",     "dots", "separation", "hints",  "log",   "direction", "on",
        "off",    "cw",       "ccw",  "0",          "1",      "2",     "3",         "5",
        "0.5",    "90",       "-90",  "180",        "270",    "17",    "100",       "101",
        "Й1",     "А16",      "А0",   "\xff"};
    // A fixed seed for the line generator, separate from each session's own seed.
    GameRandom random(2024);
    auto pick = [&](const std::vector<std::string>& from) {
        return from[static_cast<size_t>(random.Random(static_cast<int>(from.size())))];
    };
    auto randomLines = [&](SessionDriver& driver, int count) {
        for (int i = 0; i < count; ++i) {
            std::string line = pick(verbs);
            // Most clicks are well formed, so that games get far; the rest is any mix of words.
            if (random.Random(4) != 0 && (line == "click" || line == "hover")) {
                line += random.Random(3) == 0 ? " player " : " computer ";
                line += SquareName(random.Random(15), random.Random(15));
            } else {
                // Other lines get up to four extra words, each either a square name or a listed
                // word.
                for (int k = random.Random(5); k > 0; --k)
                    line += " " + (random.Random(2) == 0
                                       ? SquareName(random.Random(15), random.Random(15))
                                       : pick(words));
            }
            driver.Run(line);
        }
    };
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SessionDriver driver(seed);
        randomLines(driver, 1000);
        // new followed by a placed fleet starts a battle, so the second batch of lines reaches
        // shooting.
        driver.Run("new");
        PlaceWholeFleet(driver);
        EXPECT_EQ(driver.StateValue("GamePhase"), "2");
        randomLines(driver, 2000);
        const GameState& state = driver.CurrentGame().State;
        // state must still print all 30 scalars named in StateNamesEveryScalarOnce.
        EXPECT_EQ(driver.Run("state").size(), 30u);
        for (const Field* field : {&state.Player().Field, &state.Computer().Field})
            for (CellCode code : field->Cells) EXPECT_TRUE(IsStoredCode(code));
        EXPECT_GT(state.Player().Moves, 0);
        // 225 is 15 times 15, the number of squares on one field.
        EXPECT_LE(state.Player().Moves, 225);
        EXPECT_LE(state.Computer().Moves, 225);
    }
}

}  // namespace
}  // namespace marevold::testing
