/*
 * Prints a game's state for the text front-end. WriteState walks a fixed table that pairs each
 * scalar's name with a lambda formatting it, so a new scalar needs only a new row. WriteField and
 * WriteView share WriteGrid and differ only in the callback that gives each square's code.
 * WriteObjects and WriteInfoLabels print one line per object or label. Every writer flushes at the
 * end, so its output is complete when it returns.
 */
#include "cli/state_report.h"

#include <functional>
#include <string>

#include "cli/text_lines.h"
#include "core/field_view.h"

namespace marevold {

namespace {

std::string Pair(int a, int b) {
    return std::to_string(a) + "," + std::to_string(b);
}
std::string Number(int value) {
    return std::to_string(value);
}

// A report row: the printed name, and how to read its value from a state.
struct StateLine {
    const char* Name;
    std::function<std::string(const GameState&)> Value;
};

// The scalars in the order of the saved-game record, each under its own name.
const StateLine kStateLines[] = {
    {"PlaceKind", [](const GameState& s) { return Number(s.PlaceKind); }},
    {"PlaceKindIndex", [](const GameState& s) { return Number(s.PlaceKindIndex); }},
    {"ProjectModification", [](const GameState& s) { return Number(s.ProjectModification); }},
    {"ProjectBounds",
     [](const GameState& s) {
         // The four bounds on one line, as a,b,c,d.
         return Pair(s.ProjectBounds[0], s.ProjectBounds[1]) + "," +
                Pair(s.ProjectBounds[2], s.ProjectBounds[3]);
     }},
    {"PlaceObjectNo", [](const GameState& s) { return Number(s.PlaceObjectNo); }},
    {"PlacePartNo", [](const GameState& s) { return Number(s.PlacePartNo); }},
    {"ProjectRotation", [](const GameState& s) { return Number(s.ProjectRotation); }},
    {"LastPointedSquare",
     [](const GameState& s) { return Pair(s.LastPointedSquare.Column, s.LastPointedSquare.Row); }},
    {"PlayerLastShot",
     [](const GameState& s) { return Pair(s.Player().LastShot.Column, s.Player().LastShot.Row); }},
    {"ComputerLastShot",
     [](const GameState& s) {
         return Pair(s.Computer().LastShot.Column, s.Computer().LastShot.Row);
     }},
    {"PlacementFits", [](const GameState& s) { return Number(s.PlacementFits); }},
    {"PlayerCrossAlive", [](const GameState& s) { return Number(s.Player().CrossAlive); }},
    {"ComputerCrossAlive", [](const GameState& s) { return Number(s.Computer().CrossAlive); }},
    {"ComputerRadarShown", [](const GameState& s) { return Number(s.Computer().RadarShown); }},
    {"PlayerRadarShown", [](const GameState& s) { return Number(s.Player().RadarShown); }},
    {"PlayerMoves", [](const GameState& s) { return Number(s.Player().Moves); }},
    {"ComputerMoves", [](const GameState& s) { return Number(s.Computer().Moves); }},
    {"PlayerRemaining", [](const GameState& s) { return Number(s.Player().Remaining); }},
    {"ComputerRemaining", [](const GameState& s) { return Number(s.Computer().Remaining); }},
    {"TurnSide", [](const GameState& s) { return Number(static_cast<int>(s.TurnSide)); }},
    {"GamePhase", [](const GameState& s) { return Number(static_cast<int>(s.GamePhase)); }},
    {"PlayerPointedArea",
     [](const GameState& s) { return Pair(s.PlayerPointedArea.Column, s.PlayerPointedArea.Row); }},
    {"PlayerRadarArea",
     [](const GameState& s) {
         return Pair(s.Player().RadarArea.Column, s.Player().RadarArea.Row);
     }},
    {"ComputerRadarArea",
     [](const GameState& s) {
         return Pair(s.Computer().RadarArea.Column, s.Computer().RadarArea.Row);
     }},
    {"ComputerExtraShots", [](const GameState& s) { return Number(s.Computer().ExtraShots); }},
    {"PlayerExtraShots", [](const GameState& s) { return Number(s.Player().ExtraShots); }},
    {"GameSavable", [](const GameState& s) { return Number(s.GameSavable); }},
    {"ScoredLevel", [](const GameState& s) { return Number(s.ScoredLevel); }},
    {"GameId", [](const GameState& s) { return Number(s.GameId); }},
    {"StatusText", [](const GameState& s) { return OneLine(s.StatusText); }},
};

// Rows form the outer loop and columns the inner one, so each output line is one row with values
// separated by single spaces. The callback receives the column first, then the row.
void WriteGrid(std::ostream& out, const std::function<int(int, int)>& code) {
    for (int row = 0; row < kFieldSize; ++row) {
        for (int column = 0; column < kFieldSize; ++column) {
            if (column > 0) out << ' ';
            out << code(column, row);
        }
        out << '\n';
    }
    out.flush();
}

}  // namespace

void WriteState(std::ostream& out, const GameState& state) {
    // Output follows table order, one line per row of kStateLines.
    for (const StateLine& line : kStateLines) out << line.Name << '=' << line.Value(state) << '\n';
    out.flush();
}

void WriteField(std::ostream& out, const Field& field) {
    // Widened to int so that the code prints as a number whatever type CellCode is.
    WriteGrid(out, [&](int column, int row) { return int(field.At(column, row)); });
}

void WriteView(std::ostream& out, const Game& game, Side side) {
    WriteGrid(out, [&](int column, int row) {
        // Each square shows what DisplayCode gives for that side, not the stored code.
        return int(DisplayCode(game, side, {column, row}));
    });
}

void WriteObjects(std::ostream& out, const ObjectTable& objects) {
    for (int n = 1; n <= kObjectCount; ++n) {
        out << n << ' ';
        for (int p = 1; p <= ObjectSize(n); ++p) {
            // Parts are numbered from 1; a part whose square is not in the field prints as -.
            const Square& square = objects.Part(n, p);
            if (p > 1) out << ", ";
            out << (InField(square) ? SquareName(square) : std::string("-"));
        }
        out << '\n';
    }
    out.flush();
}

void WriteInfoLabels(std::ostream& out, const InfoLabels& labels) {
    for (size_t i = 0; i < labels.Captions.size(); ++i)
        out << "LgLabel" << i + 1 << ": " << OneLine(labels.Captions[i]) << " | "
            << OneLine(labels.Hints[i]) << '\n';
    out.flush();
}

}  // namespace marevold
