/*
 * Drives one game from lines of text. RunCommands reads each line. Execute splits it into words,
 * finds the command by exact name in kCommands, checks its argument count and calls the
 * member-function handler. Before a handler that changes the game, an open project or map dialog
 * is closed, as the window's modal dialogs would be. After every handler, AfterHandler serves the
 * requests the frontend collected: opening the project dialog or starting a new game. Bad input is
 * reported as "error" events through the frontend and the session goes on; only quit, exit or the
 * end of input stop it.
 */
#include "cli/command_session.h"

#include <algorithm>

#include "battle/field_input.h"
#include "battle/player_placement.h"
#include "battle/player_shot.h"
#include "cli/option_commands.h"
#include "cli/savegame_commands.h"
#include "cli/settings_commands.h"
#include "cli/state_report.h"
#include "cli/text_lines.h"
#include "cli/users_commands.h"
#include "cli/value_parsing.h"
#include "core/computer_placement.h"
#include "core/field_info.h"
#include "core/field_view.h"
#include "core/new_game.h"
#include "core/projects.h"
#include "maps/map_commands.h"
#include "players/users_file.h"
#include "settings/settings_file.h"

namespace marevold {

namespace {

// How much of a bad word is shown back in an error line.
constexpr std::size_t kEchoLength = 40;
// Kept outside the table because Click repeats it in its error line for an extra or unknown word.
constexpr std::string_view kClickUsage =
    "click player|computer КЛЕТКА [left|right|middle] [shift] [ctrl]";

// Splits on runs of spaces and tabs only, so leading, trailing and doubled blanks give no empty
// words. For example, "  a\tb " yields "a" and "b", and a blank line yields nothing. The views
// point into line, which must outlive them.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The word goes through EchoSafe with the kEchoLength limit before being quoted, so a long bad
// word cannot flood the error line.
std::string Quoted(std::string_view word) {
    return "\"" + EchoSafe(word, kEchoLength) + "\"";
}

}  // namespace

// One row of the command table: the argument count range checked before Run is called, whether
// running it first closes the open dialogs, and the usage line shown on a count error and by help.
struct CommandSession::Command {
    std::string_view Name;
    std::size_t MinArgs;
    std::size_t MaxArgs;
    bool ChangesGame;
    void (CommandSession::*Run)(const Words&);
    std::string_view Usage;
};

// Searched in order by exact name, and help prints the Usage column in this order. quit and exit
// are absent because Execute handles them before the lookup.
const CommandSession::Command CommandSession::kCommands[] = {
    {"new", 0, 0, true, &CommandSession::New, "new"},
    {"field", 1, 1, false, &CommandSession::Field, "field player|computer"},
    {"view", 1, 1, false, &CommandSession::View, "view player|computer"},
    {"state", 0, 0, false, &CommandSession::State, "state"},
    {"objects", 1, 1, false, &CommandSession::Objects, "objects player|computer"},
    {"info", 0, 0, false, &CommandSession::Info, "info"},
    {"place-computer", 0, 0, true, &CommandSession::PlaceComputer, "place-computer"},
    {"set", 2, 2, true, &CommandSession::Set, "set ПАРАМЕТР ЗНАЧЕНИЕ"},
    {"hover", 2, 2, true, &CommandSession::Hover, "hover player|computer КЛЕТКА"},
    {"click", 2, 5, true, &CommandSession::Click, kClickUsage},
    {"project", 2, 2, true, &CommandSession::Project, "project МОДИФИКАЦИЯ ПОВОРОТ"},
    {"settings", 0, 1, false, &CommandSession::Settings, "settings [save]"},
    {"save", 0, 1, true, &CommandSession::Save, "save [ФАЙЛ]"},
    {"load", 0, 1, true, &CommandSession::Load, "load [ФАЙЛ]"},
    {"users", 0, 2, false, &CommandSession::Users,
     "users [row N | press select|disconnect|add|delete|exit]"},
    {"dialog", 1, 3, true, &CommandSession::Dialog, "dialog yes ИМЯ ПАРОЛЬ | dialog no"},
    {"keys", 1, 1, true, &CommandSession::Keys, "keys ТЕКСТ"},
    {"map", 1, 2, true, &CommandSession::Map, kMapUsage},
    {"help", 0, 0, false, &CommandSession::Help, "help"},
};

// Member order matters here: frontend_ is built on out before game_ takes it, so frontend_ must
// stay declared before game_. After settings, the first game, the users and the default map are
// loaded, AfterHandler serves any dialog or new-game request raised during startup.
CommandSession::CommandSession(std::ostream& out, const SessionOptions& options)
    : out_(&out), frontend_(out), game_(frontend_, options.DataDir, options.Seed) {
    frontend_.SetTrace(options.Trace);
    LoadGameSettings(game_);
    InitNewGame(game_, true);
    LoadUsers(game_);
    LoadDefaultMap(game_);
    AfterHandler();
}

bool CommandSession::Execute(std::string_view line) {
    const Words words = SplitWords(line);
    // SplitWords never yields an empty word, so the first word always has a first character. A
    // line whose first word starts with # is a comment and does nothing.
    if (words.empty() || words.front().front() == '#') return true;
    const std::string_view name = words.front();
    // quit takes no arguments; "quit now" is an error and keeps the session running.
    if (name == "quit" || name == "exit") {
        if (words.size() == 1) return false;
        Error("формат команды: quit");
        return true;
    }
    const auto* command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                       [&](const Command& c) { return c.Name == name; });
    if (command == std::end(kCommands)) {
        Error("неизвестная команда " + Quoted(name));
        return true;
    }
    // These views point into line and are valid only during this call.
    const Words args(words.begin() + 1, words.end());
    // For example, click with one argument or with six falls outside 2..5, so the click usage line
    // is printed and nothing runs.
    if (args.size() < command->MinArgs || args.size() > command->MaxArgs) {
        UsageError(*command);
        return true;
    }
    // The project dialog is modal: anything else the player does first closes it with "&Нет".
    if (command->ChangesGame && command->Run != &CommandSession::Project && projectDialogOpen_)
        CloseProjectDialog();
    // So is the map dialog, with "&Отменить".
    if (command->ChangesGame && command->Run != &CommandSession::Map) maps_.CloseDialog();
    (this->*command->Run)(args);
    // Runs after every handler, even one that reported an error, so a request raised by the game
    // is served before the next command.
    AfterHandler();
    return true;
}

void CommandSession::UsageError(const Command& command) {
    Error("формат команды: " + std::string(command.Usage));
}

// Reports the error itself, so callers only need to return on nullopt.
std::optional<Side> CommandSession::ParseSide(std::string_view word) {
    if (word == "player") return Side::Player;
    if (word == "computer") return Side::Computer;
    Error("неизвестное поле " + Quoted(word) + "; нужно player или computer");
    return std::nullopt;
}

// Words longer than 8 are refused before parsing. A parsed square must also lie within the field.
std::optional<Square> CommandSession::ParseSquareWord(std::string_view word) {
    Square square;
    if (word.size() <= 8 && ParseSquare(std::string(word), square) && InField(square))
        return square;
    Error("неверная клетка " + Quoted(word) + "; нужна буква из \"АБВГДЕЖЗИКЛМНОП\" и номер 1..15");
    return std::nullopt;
}

// A disabled field ignores the mouse in the window; here the player is told so.
bool CommandSession::CheckFieldTakesMouse(Side side) {
    if (FieldAcceptsMouse(game_, side)) return true;
    Error(side == Side::Player ? "поле игрока сейчас не принимает ходы"
                               : "поле компьютера сейчас не принимает ходы");
    return false;
}

// Moving from one field to the other passes over the gap between them, which is a leave.
void CommandSession::PointerTo(Side side) {
    // Only a change of field sends the leave. The first pointer move after a new game, when
    // pointerSide_ has been reset, sends none.
    if (pointerSide_ && *pointerSide_ != side) LeaveFields(game_);
    pointerSide_ = side;
}

// Used both for the implicit "&Нет" in Execute and after a project is chosen; the flag is cleared
// before the game is told.
void CommandSession::CloseProjectDialog() {
    projectDialogOpen_ = false;
    ProjectDialogClosed(game_);
}

// What the window does once a handler has returned: open the dialog it asked for, or start
// the new game it asked for.
void CommandSession::AfterHandler() {
    // The Take calls consume each request, so it is served once. A new-game request also resets
    // the dialog flag and the pointer field, as New does.
    if (frontend_.TakeProjectDialogRequest()) projectDialogOpen_ = true;
    if (frontend_.TakeNewGameRequest()) {
        projectDialogOpen_ = false;
        pointerSide_.reset();
        InitNewGame(game_, false);
        LoadDefaultMap(game_);
    }
}

void CommandSession::Help(const Words&) {
    for (const Command& command : kCommands) *out_ << command.Usage << '\n';
    *out_ << OptionUsage() << '\n' << "quit" << std::endl;
}

void CommandSession::Settings(const Words& args) {
    if (args.empty()) {
        for (const std::string& line : SettingsReport(game_)) *out_ << line << '\n';
        out_->flush();
    } else if (args.front() == "save") {
        SaveSettingsCommand(game_);
    } else {
        Error("формат команды: settings [save]");
    }
}

void CommandSession::Save(const Words& args) {
    // A missing file word is passed as empty, which SaveCommand takes as the plain menu save.
    const std::string error = SaveCommand(game_, savedGameNames_, args.empty() ? "" : args[0]);
    if (!error.empty()) Error(error);
}

void CommandSession::Load(const Words& args) {
    const std::string error = LoadCommand(game_, savedGameNames_, args.empty() ? "" : args[0]);
    if (!error.empty()) Error(error);
}

void CommandSession::Users(const Words& args) {
    if (const std::string error = UsersCommand(game_, *out_, args); !error.empty()) Error(error);
}

void CommandSession::Dialog(const Words& args) {
    if (const std::string error = DialogCommand(game_, frontend_, args); !error.empty())
        Error(error);
}

void CommandSession::Keys(const Words& args) {
    if (const std::string error = KeysCommand(game_, args); !error.empty()) Error(error);
}

void CommandSession::Map(const Words& args) {
    // The lambda routes map errors to this session's Error, so they come out as the same error
    // events.
    maps_.Run(game_, *out_, args, [this](std::string_view text) { Error(text); });
}

void CommandSession::New(const Words&) {
    // The session's own dialog and pointer state is reset first, so a stale pointer field cannot
    // send a leave into the new game.
    projectDialogOpen_ = false;
    pointerSide_.reset();
    InitNewGame(game_, false);
    LoadDefaultMap(game_);
}

void CommandSession::Field(const Words& args) {
    if (const auto side = ParseSide(args[0])) WriteField(*out_, game_.State.Of(*side).Field);
}

void CommandSession::View(const Words& args) {
    if (const auto side = ParseSide(args[0])) WriteView(*out_, game_, *side);
}

void CommandSession::State(const Words&) {
    WriteState(*out_, game_.State);
}

void CommandSession::Objects(const Words& args) {
    if (const auto side = ParseSide(args[0])) WriteObjects(*out_, game_.State.Of(*side).Objects);
}

// The labels as the window shows them whenever it repaints.
void CommandSession::Info(const Words&) {
    WriteInfoLabels(*out_, ComputeFieldInfo(game_));
}

// A testing aid: the computer's fleet now, before the player's is complete. The battle's own
// placement replaces it at the end of the player's placement.
void CommandSession::PlaceComputer(const Words&) {
    if (game_.State.GamePhase != Phase::Placement) {
        Error("флот компьютера устанавливается только до начала боя");
        return;
    }
    // The computer's placement works through the placement state; the player's own
    // placement, half done perhaps, goes on afterwards where it stood.
    GameState& state = game_.State;
    // A full copy, used only to put back the player's placement fields listed below after
    // PlaceComputerFleet. Everything else it changed, such as the computer's field and fleet,
    // stays.
    const GameState before = state;
    // The field is first filled with land when separation is on and with ocean otherwise, so the
    // fleet is placed on a cleared field.
    state.Computer().Field.Fill(game_.Settings.SeparationOption != 0 ? kLand : kOcean);
    PlaceComputerFleet(game_);
    state.ProjectGrid = before.ProjectGrid;
    state.PlaceKind = before.PlaceKind;
    state.PlaceKindIndex = before.PlaceKindIndex;
    state.ProjectModification = before.ProjectModification;
    state.ProjectBounds = before.ProjectBounds;
    state.PlaceObjectNo = before.PlaceObjectNo;
    state.PlacePartNo = before.PlacePartNo;
    state.ProjectRotation = before.ProjectRotation;
    state.PlacementFits = before.PlacementFits;
}

void CommandSession::Set(const Words& args) {
    const std::string error = ApplyOption(game_, args[0], args[1]);
    if (!error.empty()) Error(error);
}

void CommandSession::Hover(const Words& args) {
    const auto side = ParseSide(args[0]);
    if (!side) return;
    const auto square = ParseSquareWord(args[1]);
    // The square is checked before the field's mouse state, so a bad square is reported even on a
    // field that takes no moves.
    if (!square || !CheckFieldTakesMouse(*side)) return;
    PointerTo(*side);
    PointAt(game_, *side, *square);
}

void CommandSession::Click(const Words& args) {
    const auto side = ParseSide(args[0]);
    if (!side) return;
    const auto square = ParseSquareWord(args[1]);
    if (!square) return;
    // With no button word the click is a left click. The button and each modifier may each be
    // given once, in any order.
    std::optional<MouseButton> button;
    Modifiers modifiers;
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string_view word = args[i];
        bool repeated = false;
        if (word == "left" || word == "right" || word == "middle") {
            repeated = button.has_value();
            button = word == "left"    ? MouseButton::Left
                     : word == "right" ? MouseButton::Right
                                       : MouseButton::Middle;
        } else if (word == "shift") {
            repeated = modifiers.Shift;
            modifiers.Shift = true;
        } else if (word == "ctrl") {
            repeated = modifiers.Ctrl;
            modifiers.Ctrl = true;
        } else {
            // Any other word counts as repeated, so one error text covers unknown and doubled
            // words. For example, "click player А1 left left" is refused at the second left.
            repeated = true;
        }
        if (repeated) {
            Error("лишнее или неизвестное слово " + Quoted(word) +
                  "; формат команды: " + std::string(kClickUsage));
            return;
        }
    }
    // Checked only after all words parse, so format errors are reported first.
    if (!CheckFieldTakesMouse(*side)) return;
    PointerTo(*side);
    ClickAt(game_, *side, *square, button.value_or(MouseButton::Left), modifiers);
}

// "Проект судна.": the modification stops at the kind's range, the rotation goes round.
void CommandSession::Project(const Words& args) {
    GameState& state = game_.State;
    if (state.GamePhase != Phase::Placement || state.PlaceKind > kKindCount) {
        Error("проект судна выбирается только при установке судов");
        return;
    }
    const auto modification = ParseNumber<int>(args[0]);
    const auto rotation = ParseNumber<int>(args[1]);
    // Only the multiple-of-90 rule is checked here; negative or large rotations are folded into
    // range below.
    if (!modification || !rotation || *rotation % 90 != 0) {
        Error("формат команды: project МОДИФИКАЦИЯ ПОВОРОТ (поворот 0, 90, 180 или 270)");
        return;
    }
    const int modifications = ModificationCount(state.PlaceKind);
    // For example, modification 9 for a kind with 3 modifications becomes 3, and 0 or a negative
    // value becomes 1.
    state.ProjectModification =
        static_cast<std::uint8_t>(std::clamp(*modification, 1, modifications));
    // The second modulo folds negatives: -90 gives (-90 + 360) % 360 = 270, and 450 gives 90.
    state.ProjectRotation = ((*rotation % 360) + 360) % 360;
    BuildProject(state, game_.Settings.SeparationOption != 0);
    // Choosing a project acts as the dialog's confirming button, so the dialog closes after the
    // grid is rebuilt.
    CloseProjectDialog();
}

void RunCommands(std::istream& in, std::ostream& out, const SessionOptions& options) {
    CommandSession session(out, options);
    std::string line;
    for (;;) {
        const LineStatus status = ReadCommandLine(in, line, kMaxCommandLength);
        if (status == LineStatus::End) return;
        // An over-long line is skipped whole, with an error event from a temporary frontend on the
        // same stream, and reading goes on with the next line.
        if (status == LineStatus::TooLong) {
            CliFrontend(out).Event("error", "слишком длинная строка команды");
            continue;
        }
        if (!session.Execute(line)) return;
    }
}

}  // namespace marevold
