// The program's arguments.
#include "cli/command_line.h"

#include <gtest/gtest.h>

namespace marevold {
namespace {

std::variant<CommandLine, std::string> Parse(std::vector<std::string_view> args) {
    return ParseCommandLine(args);
}

TEST(CommandLine, TakesThePlayAndSelfPlayOptions) {
    // 4294967295, the largest value that fits in 32 bits, is accepted, while 4294967296 is refused
    // further down.
    const auto plain = Parse({"--data-dir", "/tmp/x", "--seed", "4294967295", "--trace"});
    ASSERT_TRUE(std::holds_alternative<CommandLine>(plain));
    const CommandLine& line = std::get<CommandLine>(plain);
    EXPECT_EQ(line.DataDir, std::filesystem::path("/tmp/x"));
    EXPECT_EQ(line.Seed, 4294967295u);
    EXPECT_TRUE(line.Trace);
    EXPECT_FALSE(line.SelfPlayGames);

    const auto selfPlay = Parse({"--selfplay", "50", "--level", "3", "--separation", "on", "--dots",
                                 "off", "--mine", "100"});
    ASSERT_TRUE(std::holds_alternative<CommandLine>(selfPlay));
    const CommandLine& games = std::get<CommandLine>(selfPlay);
    EXPECT_EQ(games.SelfPlayGames, 50);
    // A single level given as a number becomes a list with that one level.
    EXPECT_EQ(games.Levels, std::vector<int>{3});
    EXPECT_TRUE(games.Separation);
    EXPECT_FALSE(games.Dots);
    EXPECT_EQ(games.MineFailure, 100);
    // The word all expands to levels 1, 2 and 3.
    EXPECT_EQ(std::get<CommandLine>(Parse({"--selfplay", "1", "--level", "all"})).Levels,
              (std::vector<int>{1, 2, 3}));
    // SaveLoadEvery is 0 when the option is not given, even though an explicit 0 is refused.
    EXPECT_EQ(games.SaveLoadEvery, 0);
    EXPECT_EQ(std::get<CommandLine>(Parse({"--selfplay", "1", "--save-load", "100"})).SaveLoadEvery,
              100);
}

TEST(CommandLine, AnswersHelpAndVersion) {
    for (const std::string_view flag : {"-h", "--help"}) {
        const auto parsed = Parse({flag});
        ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed)) << flag;
        EXPECT_TRUE(std::get<CommandLine>(parsed).Help);
    }
    for (const std::string_view flag : {"-v", "--version"}) {
        // Version is recognised after another option and does not turn Help on.
        const auto parsed = Parse({"--seed", "3", flag});
        ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed)) << flag;
        EXPECT_TRUE(std::get<CommandLine>(parsed).Version);
        EXPECT_FALSE(std::get<CommandLine>(parsed).Help);
    }
    EXPECT_EQ(VersionLine(), "marevold-cli 2.0");
    // The last of a repeated option counts, and a value may follow an equals sign.
    const auto repeated = Parse({"--seed", "1", "--seed=2", "--data-dir=/srv/sea"});
    ASSERT_TRUE(std::holds_alternative<CommandLine>(repeated));
    EXPECT_EQ(std::get<CommandLine>(repeated).Seed, 2u);
    EXPECT_EQ(std::get<CommandLine>(repeated).DataDir, std::filesystem::path("/srv/sea"));
    // Every option the parser takes is in the help.
    const std::string_view usage = CommandLineUsage();
    for (const char* option :
         {"--data-dir", "--seed", "--trace", "--selfplay", "--level", "--separation", "--dots",
          "--mine", "--save-load", "--help", "--version"}) {
        EXPECT_NE(usage.find(option), std::string_view::npos) << option;
    }
}

TEST(CommandLine, RefusesWhatItCannotTake) {
    // Reasons for refusal include: out of range (-1, 4294967296, level 4, mine 101), a trailing
    // character (12x), zero games, and --trace not being taken as the value of --data-dir.
    const std::vector<std::vector<std::string_view>> bad = {
        {"--seed"},
        {"--seed", "-1"},
        {"--seed", "4294967296"},
        {"--seed", "12x"},
        {"--selfplay", "0"},
        {"--selfplay", "10", "--level", "4"},
        {"--selfplay", "10", "--mine", "101"},
        {"--selfplay", "10", "--dots", "yes"},
        {"--level", "2"},  // a self-play option without self-play
        {"--save-load", "3"},
        {"--selfplay", "10", "--save-load", "0"},
        {"--data-dir", ""},
        {"--colour"},
        {"-version"},
        {"--data-dir", "--trace"},
        {"game"},
    };
    for (const auto& args : bad) {
        const auto parsed = Parse(args);
        EXPECT_TRUE(std::holds_alternative<std::string>(parsed)) << args.front();
    }
    // One line that names what is wrong, as the program prints it.
    const std::pair<std::vector<std::string_view>, std::string> kMessages[] = {
        {{"--colour"}, "неизвестный параметр \"--colour\""},
        {{"game"}, "неизвестный параметр \"game\""},
        {{"--seed"}, "параметру --seed нужно значение"},
        {{"--seed="}, "параметру --seed нужно значение"},
        {{"--data-dir", "--trace"}, "параметру --data-dir нужно значение"},
        {{"--seed", "12x"}, "недопустимое значение \"12x\" параметра --seed"},
        {{"--seed", "-1"}, "недопустимое значение \"-1\" параметра --seed"},
        {{"--level", "2"},
         "параметры --level, --separation, --dots и --mine действуют только с --selfplay"},
        {{"--save-load", "100"}, "параметр --save-load действует только с --selfplay"},
    };
    for (const auto& [args, message] : kMessages) {
        const auto parsed = Parse(args);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << message;
        EXPECT_EQ(std::get<std::string>(parsed), message);
    }
}

}  // namespace
}  // namespace marevold
