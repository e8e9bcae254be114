/*
 * Builds the lines of text written to the log after a loaded game. The player's object placement
 * comes first, then each side's misses, wounds and destroyed objects, then a line for the phase.
 * SquareList gathers squares into one sentence and fixes its ending. AddFieldLines fills the
 * per-side entries from that side's field codes and object table, and PositionReport puts the two
 * sides in order around the headings.
 */
#include "savegame/position_report.h"

#include <string_view>

#include "battle/battle_support.h"

namespace marevold {

namespace {

constexpr std::string_view kNone = "отсутствуют.";
constexpr std::string_view kMissesHeading = "Промахи ...";

// A list of squares as the report writes it: "Б3, В4." or "отсутствуют.".
class SquareList {
  public:
    explicit SquareList(std::string_view title) : text_(title) {}
    // Each square is followed by its separator, so the text always ends with a two-character tail
    // that Finish trims. For example, Add(Б3) then Add(В4) gives "…Б3, В4, ", which Finish turns
    // into "…Б3, В4.".
    void Add(Square square, std::string_view after = ", ") {
        text_ += SquareName(square);
        text_ += after;
        empty_ = false;
    }
    std::string Finish() const {
        if (empty_) return text_ + std::string(kNone);
        // The last ", " (or " (+), ") loses its comma and blank for the full stop.
        return text_.substr(0, text_.size() - 2) + ".";
    }

  private:
    std::string text_;
    bool empty_ = true;
};

void AddFieldLines(std::vector<std::string>& report, const GameState& state, Side side,
                   bool separation) {
    const Field& field = state.Of(side).Field;
    const ObjectTable& objects = state.Of(side).Objects;
    SquareList both("Океан и суша: ");
    SquareList ocean("Океан: ");
    SquareList land("Суша: ");
    SquareList wounds("Ранения: ");
    // One pass over the field fills all four lists. Only the lists that the separation option
    // selects are pushed afterwards.
    ForEachSquare([&](Square s) {
        const CellCode code = field.At(s);
        if (code == kMissOcean || code == kMissLand) both.Add(s);
        if (code == kMissOcean) ocean.Add(s);
        if (code == kMissLand) land.Add(s);
        // A wounded square of the cross is marked: its wounds change the course of the game.
        if (code == kWounded) wounds.Add(s, objects.HasSquare(kCrossObject, s) ? " (+), " : ", ");
    });
    if (separation) {
        report.push_back(ocean.Finish());
        report.push_back(land.Finish());
    } else {
        report.push_back(both.Finish());
    }
    report.push_back(wounds.Finish());

    std::string destroyed = "Уничтоженные: ";
    bool any = false;
    for (int n = 1; n <= kObjectCount; ++n) {
        const Square first = objects.Part(n, 1);
        // An object counts as destroyed when its first part is on the field and holds a killed
        // code. The other parts are not looked at.
        if (!InField(first) || !IsKilledCode(field.At(first))) continue;
        if (any) destroyed += "\r\n  >> ";
        destroyed += ObjectLogName(n) + " (" + JoinedSquares(objects, n) + "); ";
        any = true;
    }
    // The trailing "; " is dropped in favour of the full stop. For two objects: "Уничтоженные: A
    // (…); \r\n  >> B (…); " becomes "…B (…).".
    report.push_back(any ? destroyed.substr(0, destroyed.size() - 2) + "."
                         : destroyed + std::string(kNone));
}

std::string PhaseLine(const GameState& state) {
    switch (state.GamePhase) {
        case Phase::Placement:
            return "Текущий этап игры: ожидание установки судов и объектов игрока.";
        case Phase::PlayerShot:
            return "Текущий этап игры: ожидание хода игрока.";
        case Phase::GiveUpShip:
            return "Текущий этап игры: ожидание сдачи судна игрока.";
        case Phase::RadarChoice:
            return "Текущий этап игры: ожидание выбора игроком квадрата для получения информации "
                   "о нем.";
        case Phase::StrikeChoice:
            return "Текущий этап игры: ожидание выбора игроком квадрата для его уничтожения.";
        default:
            // Every phase not listed, the finished game among them, lands here. The player having
            // no objects left means the computer won.
            return state.Player().Remaining == 0 ? "Игра завершена. Победа компьютера."
                                                 : "Игра завершена. Победа игрока.";
    }
}

}  // namespace

std::vector<std::string> PositionReport(const GameState& state, bool separation) {
    std::vector<std::string> report;
    report.emplace_back("П О Л Е   Б И Т В Ы   И Г Р О К А.");
    for (int n = 1; n <= kObjectCount; ++n) {
        // Only the player's fleet is listed. An object counts as placed when its number is below
        // PlaceObjectNo, so with PlaceObjectNo 4 objects 1 to 3 show their squares and the rest
        // read "не установлен".
        std::string line = n == 1 ? "Расположение судов и объектов: " : "  >> ";
        line += ObjectLogName(n);
        line += n < state.PlaceObjectNo ? " (" + JoinedSquares(state.Player().Objects, n) + ")"
                                        : std::string(" (не установлен)");
        line += n == kObjectCount ? "." : ";";
        report.push_back(line);
    }
    report.emplace_back(kMissesHeading);
    AddFieldLines(report, state, Side::Player, separation);
    report.emplace_back("П О Л Е   Б И Т В Ы   К О М П Ь Ю Т Е Р А.");
    report.emplace_back(kMissesHeading);
    AddFieldLines(report, state, Side::Computer, separation);
    report.push_back(PhaseLine(state));
    return report;
}

}  // namespace marevold
