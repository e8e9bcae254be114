/*
 * Turns the command-line arguments into a CommandLine, or into an error message in Russian. CLI11
 * splits the arguments and sets the plain flags, while each value option of the table is bound to
 * a raw string. After parsing, the table's Take function judges that string and stores it. A pass
 * before CLI11 catches options that lack their value. The checks after it refuse self-play
 * settings without --selfplay.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

#include "cli/text_lines.h"
#include "cli/value_parsing.h"
#include "core/version.h"

namespace marevold {

namespace {

// An option with a value: it takes the value, or says why it cannot.
struct ValueOption {
    // Compared exactly with each argument, so the "--name=value" form is not found by these direct
    // comparisons.
    std::string_view Name;
    // Such an option given without --selfplay makes the whole line an error.
    bool SelfPlayOnly;
    // Returns false when the value breaks the option's rule, and the parser then reports the value
    // and the option.
    std::function<bool(CommandLine&, std::string_view)> Take;
};

const ValueOption kValueOptions[] = {
    {"--data-dir", false,
     [](CommandLine& line, std::string_view value) {
         // "--data-dir=" with nothing after the sign is refused here.
         if (value.empty()) return false;
         line.DataDir = std::filesystem::path(std::string(value));
         return true;
     }},
    {"--seed", false,
     [](CommandLine& line, std::string_view value) {
         // Accepts the whole 32-bit range, so 0 and 4294967295 both pass.
         line.Seed = ParseNumber<std::uint32_t>(value, 0, UINT32_MAX);
         return line.Seed.has_value();
     }},
    {"--selfplay", false,
     [](CommandLine& line, std::string_view value) {
         // Whether SelfPlayGames holds a value is what later marks self-play as on.
         line.SelfPlayGames = ParseNumber<int>(value, 1, 10'000'000);
         return line.SelfPlayGames.has_value();
     }},
    {"--level", true,
     [](CommandLine& line, std::string_view value) {
         // "all" picks every level and a number picks one: "2" gives {2}, "4" is refused.
         if (value == "all") {
             line.Levels = {1, 2, 3};
             return true;
         }
         const auto level = ParseNumber<int>(value, 1, 3);
         if (level) line.Levels = {*level};
         return level.has_value();
     }},
    {"--separation", true,
     [](CommandLine& line, std::string_view value) {
         const auto on = ParseSwitch(value);
         if (on) line.Separation = *on;
         return on.has_value();
     }},
    {"--dots", true,
     [](CommandLine& line, std::string_view value) {
         const auto on = ParseSwitch(value);
         if (on) line.Dots = *on;
         return on.has_value();
     }},
    {"--mine", true,
     [](CommandLine& line, std::string_view value) {
         // A failure chance in percent, with both 0 and 100 allowed.
         const auto percent = ParseNumber<int>(value, 0, 100);
         if (percent) line.MineFailure = *percent;
         return percent.has_value();
     }},
    {"--save-load", false,
     [](CommandLine& line, std::string_view value) {
         // Any value above 0 later demands --selfplay.
         const auto every = ParseNumber<int>(value, 1, 10'000'000);
         if (every) line.SaveLoadEvery = *every;
         return every.has_value();
     }},
};

}  // namespace

std::string_view CommandLineUsage() {
    return "Использование:\n"
           "  marevold-cli [--data-dir ПАПКА] [--seed N] [--trace]\n"
           "  marevold-cli --selfplay N [--level 1|2|3|all] [--seed S] [--separation on|off]\n"
           "               [--dots on|off] [--mine 0..100] [--save-load N]\n"
           "  marevold-cli --help | --version\n"
           "\n"
           "Параметры:\n"
           "  --data-dir ПАПКА      папка для файлов игры (с --selfplay: для временных файлов)\n"
           "  --seed N              начальное число генератора случайных чисел (0..4294967295)\n"
           "  --trace               выводить и то, что окно рисует (строки draw:, lit:, block:,\n"
           "                        enable:)\n"
           "  --selfplay N          сыграть N партий (1..10000000) на каждом выбранном уровне\n"
           "  --level 1|2|3|all     уровни интеллекта компьютера для --selfplay\n"
           "  --separation on|off   разделение океана от суши для --selfplay\n"
           "  --dots on|off         точки вокруг уничтоженных кораблей для --selfplay\n"
           "  --mine 0..100         вероятность отказа мины в процентах для --selfplay\n"
           "  --save-load N         для --selfplay: каждую N-ю партию сыграть ещё раз, сохранив и\n"
           "                        загрузив её в случайный момент; она должна кончиться так же\n"
           "  -h, --help            вывести этот список параметров и завершиться\n"
           "  -v, --version         вывести версию программы и завершиться\n";
}

std::string VersionLine() {
    return std::string("marevold-cli ") + kProgramVersion;
}

std::variant<CommandLine, std::string> ParseCommandLine(const std::vector<std::string_view>& args) {
    // CLI11 splits the arguments into options and values (it also takes --name=value); the
    // values are judged by our own rules below, so that every error reads the same as before.
    CLI::App app("marevold-cli", "marevold-cli");
    // With no arguments this removes CLI11's own help flag, so -h and --help only set line.Help
    // below instead of printing and stopping.
    app.set_help_flag();
    // Unknown arguments are kept in remaining() instead of throwing, so their error is worded
    // here.
    app.allow_extras();
    CommandLine line;
    app.add_flag("--trace", line.Trace);
    app.add_flag("-h,--help", line.Help);
    app.add_flag("-v,--version", line.Version);
    // CLI11 writes into these strings through references taken by add_option. Without the reserve,
    // a later emplace_back could move them and leave those references dangling.
    std::vector<std::pair<const ValueOption*, std::string>> values;
    values.reserve(std::size(kValueOptions));
    for (const ValueOption& option : kValueOptions) {
        values.emplace_back(&option, std::string());
        app.add_option(std::string(option.Name), values.back().second)
            ->expected(1)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }
    // An option without its value, at the end or followed by another option.
    for (size_t i = 0; i < args.size(); ++i) {
        // "--seed --trace" counts as missing its value. "-5" does not, because only "--" marks an
        // option here.
        const bool valueMissing = i + 1 == args.size() || args[i + 1].starts_with("--");
        for (const ValueOption& option : kValueOptions)
            if (args[i] == option.Name && valueMissing)
                return "параметру " + std::string(option.Name) + " нужно значение";
    }
    // CLI11 takes a vector of arguments in reverse order, reading from its back.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        // "--seed=" with nothing after the sign: CLI11 names the option before a colon.
        const std::string what = error.what();
        // With no colon in the text, find gives npos and the whole text is compared as the name.
        const std::string name = what.substr(0, what.find(':'));
        for (const ValueOption& option : kValueOptions)
            if (name == option.Name) return "параметру " + name + " нужно значение";
        return "параметры не разобраны: " + EchoSafe(what, 80);
    }
    const std::vector<std::string> extras = app.remaining();
    // Only the first unknown argument is named.
    if (!extras.empty()) return "неизвестный параметр \"" + EchoSafe(extras.front(), 40) + "\"";
    bool selfPlayOption = false;
    for (const auto& [option, value] : values) {
        // CLI11 counts an empty value as none; the option was still given.
        const bool given = app.get_option(std::string(option->Name))->count() > 0 ||
                           std::find(args.begin(), args.end(), option->Name) != args.end();
        if (!given) continue;
        if (!option->Take(line, value))
            return "недопустимое значение \"" + EchoSafe(value, 40) + "\" параметра " +
                   std::string(option->Name);
        // Only options that were actually given can mark the line as needing self-play.
        selfPlayOption = selfPlayOption || option->SelfPlayOnly;
    }
    // --seed and --data-dir are allowed both with and without --selfplay.
    if (selfPlayOption && !line.SelfPlayGames)
        return "параметры --level, --separation, --dots и --mine действуют только с --selfplay";
    // SaveLoadEvery stays 0 unless --save-load was given.
    if (line.SaveLoadEvery > 0 && !line.SelfPlayGames)
        return "параметр --save-load действует только с --selfplay";
    return line;
}

}  // namespace marevold
