#include "cli/command_line.h"

#include <functional>

#include "cli/text_lines.h"
#include "cli/value_parsing.h"
#include "core/version.h"

namespace marevold {

namespace {

// An option with a value: it takes the value, or says why it cannot.
struct ValueOption {
    std::string_view Name;
    bool SelfPlayOnly;
    std::function<bool(CommandLine&, std::string_view)> Take;
};

const ValueOption kValueOptions[] = {
    {"--data-dir", false,
     [](CommandLine& line, std::string_view value) {
         if (value.empty()) return false;
         line.DataDir = std::filesystem::path(std::string(value));
         return true;
     }},
    {"--seed", false,
     [](CommandLine& line, std::string_view value) {
         line.Seed = ParseNumber<std::uint32_t>(value, 0, UINT32_MAX);
         return line.Seed.has_value();
     }},
    {"--selfplay", false,
     [](CommandLine& line, std::string_view value) {
         line.SelfPlayGames = ParseNumber<int>(value, 1, 10'000'000);
         return line.SelfPlayGames.has_value();
     }},
    {"--level", true,
     [](CommandLine& line, std::string_view value) {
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
         const auto percent = ParseNumber<int>(value, 0, 100);
         if (percent) line.MineFailure = *percent;
         return percent.has_value();
     }},
};

}  // namespace

std::string_view CommandLineUsage() {
    return "Использование:\n"
           "  marevold-cli [--data-dir ПАПКА] [--seed N] [--trace]\n"
           "  marevold-cli --selfplay N [--level 1|2|3|all] [--seed S] [--separation on|off]\n"
           "               [--dots on|off] [--mine 0..100]\n"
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
           "  -h, --help            вывести этот список параметров и завершиться\n"
           "  -v, --version         вывести версию программы и завершиться\n";
}

std::string VersionLine() {
    return std::string("marevold-cli ") + kProgramVersion;
}

std::variant<CommandLine, std::string> ParseCommandLine(const std::vector<std::string_view>& args) {
    CommandLine line;
    bool selfPlayOption = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--trace") {
            line.Trace = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            line.Help = true;
            continue;
        }
        if (arg == "--version" || arg == "-v") {
            line.Version = true;
            continue;
        }
        const ValueOption* option = nullptr;
        for (const ValueOption& candidate : kValueOptions)
            if (candidate.Name == arg) option = &candidate;
        if (option == nullptr) return "неизвестный параметр \"" + EchoSafe(arg, 40) + "\"";
        if (i + 1 >= args.size()) return "параметру " + std::string(arg) + " нужно значение";
        const std::string_view value = args[++i];
        if (!option->Take(line, value))
            return "недопустимое значение \"" + EchoSafe(value, 40) + "\" параметра " +
                   std::string(arg);
        selfPlayOption = selfPlayOption || option->SelfPlayOnly;
    }
    if (selfPlayOption && !line.SelfPlayGames)
        return "параметры --level, --separation, --dots и --mine действуют только с --selfplay";
    return line;
}

}  // namespace marevold
