#include "core/field_info.h"

#include <array>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/field_masks.h"

namespace marevold {

namespace {

// The texts of the information labels and their hints.
constexpr std::string_view kNoShots = "Ходов - 0, последний: нет";
constexpr std::string_view kShots = "Ходов - ";
constexpr std::string_view kLastShot = ", последний: ";
constexpr std::string_view kRemaining = "Осталось с/о: ";
constexpr std::string_view kDestroyed = "Убито с/о: ";
constexpr const char* kObjects = "Объекты:";
constexpr const char* kShips = "Суда:";
constexpr const char* kNone = " отсутствуют.";
constexpr std::string_view kPossibleMoves = "Количество оставшихся возможных ходов - ";
constexpr std::string_view kUsefulMoves = "из них целесообразных - ";
constexpr std::string_view kLineBreak = "\r";

// The single objects as they appear in the object lines, in their order there.
struct SingleWords {
    int Kind;
    const char* Word;
};
constexpr std::array<SingleWords, 3> kLeadingSingles = {
    {{kCross, " крест [5],"}, {kCarrier, " авианосец [5],"}, {kBase, " база [4],"}}};
constexpr std::array<SingleWords, 2> kTrailingSingles = {
    {{kAntiRadar, " анти-радар [1],"}, {kBomber, " бомбер [1]."}}};

// The counted pieces: the word after the number by kind and count. The destroyed list has its
// own form for two destroyers.
struct CountedWords {
    int Kind;
    const char* One;
    const char* FewRemaining;
    const char* FewDestroyed;
    const char* Five;
};
constexpr CountedWords kMineWords = {kMine, " мина [1],", " мины [1],", " мины [1],", " мины [1],"};
constexpr std::array<CountedWords, 4> kShipWords = {{
    {kDestroyer, " эсминец [4],", " эсминца [4],", " эсминеца [4],", " эсминца [4],"},
    {kCruiser, " крейсер [3],", " крейсера [3],", " крейсера [3],", " крейсера [3],"},
    {kBattleship, " линкор [2],", " линкора [2],", " линкора [2],", " линкора [2],"},
    {kBoat, " катер [1].", " катера [1].", " катера [1].", " катеров [1]."},
}};

enum class ListKind { Remaining, Destroyed };

static_assert(std::has_unique_object_representations_v<Field>);

// How many objects of each kind of one side are still afloat. An object counts as destroyed
// once its first square shows its family's destroyed code.
using Afloat = std::array<int, kKindCount + 1>;

Afloat CountAfloat(const GameState& state, Side side) {
    const Field& field = state.Of(side).Field;
    const ObjectTable& objects = state.Of(side).Objects;
    Afloat afloat{};
    for (int n = 1; n <= kObjectCount; ++n) {
        const int kind = ObjectKind(n).Kind;
        const Square first = objects.Part(n, 1);
        const bool destroyed =
            InField(first) && field.At(first) == KilledOf(WoundedOf(KindWholeCode(kind)));
        if (!destroyed) ++afloat[static_cast<size_t>(kind)];
    }
    return afloat;
}

std::string CountedPiece(const CountedWords& words, int n, ListKind list) {
    const char* word = n == 1                        ? words.One
                       : n >= 5                      ? words.Five
                       : list == ListKind::Destroyed ? words.FewDestroyed
                                                     : words.FewRemaining;
    std::string piece = " ";
    piece += std::to_string(n);
    piece += word;
    return piece;
}

// Whether each object's first square is still the one the object lists were read with.
bool SameFirstParts(const ObjectTable& objects, const std::array<Square, kObjectCount>& known) {
    for (int n = 1; n <= kObjectCount; ++n)
        if (!(objects.Part(n, 1) == known[static_cast<size_t>(n - 1)])) return false;
    return true;
}

// Numbers are written straight into the text, without a string of their own.
void AppendNumber(std::string& text, int n) {
    char digits[12];
    const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    text.append(digits, static_cast<size_t>(end - digits));
}

void EndWithPeriod(std::string& text) {
    if (!text.empty() && text.back() == ',') text.back() = '.';
}

// The remaining list counts what is afloat, the destroyed list what is gone; both share one
// shape: the objects, then on a new line the ships.
std::string ObjectList(const Afloat& afloat, ListKind list) {
    auto counted = [&](int kind) {
        const int alive = afloat[static_cast<size_t>(kind)];
        return list == ListKind::Remaining ? alive : KindCount(kind) - alive;
    };
    std::string text = kObjects;
    int objectsCounted = 0;
    for (const auto& single : kLeadingSingles) objectsCounted += counted(single.Kind);
    for (const auto& single : kTrailingSingles) objectsCounted += counted(single.Kind);
    objectsCounted += counted(kMine);
    if (objectsCounted == 0) text += kNone;
    for (const auto& single : kLeadingSingles)
        if (counted(single.Kind) > 0) text += single.Word;
    if (counted(kMine) > 0) text += CountedPiece(kMineWords, counted(kMine), list);
    for (const auto& single : kTrailingSingles)
        if (counted(single.Kind) > 0) text += single.Word;
    EndWithPeriod(text);

    text += kLineBreak;
    text += kShips;
    int shipsCounted = 0;
    for (const auto& ship : kShipWords) shipsCounted += counted(ship.Kind);
    if (shipsCounted == 0) text += kNone;
    for (const auto& ship : kShipWords)
        if (counted(ship.Kind) > 0) text += CountedPiece(ship, counted(ship.Kind), list);
    EndWithPeriod(text);
    return text;
}

// The texts below are written over the label's own text, whose storage is used again: the
// labels are refreshed at every shot.
void WriteShotsLine(std::string& line, int moves, const Square& last) {
    if (!InField(last)) {
        line = kNoShots;
        return;
    }
    line = kShots;
    AppendNumber(line, moves);
    line += kLastShot;
    line += ColumnLetter(last.Column);
    line += "-";
    AppendNumber(line, last.Row + 1);
    line += "  [";
    line += BlockText(last);
    line += "]";
}

// Possible moves are the squares not yet fired at; useful ones are untouched squares that may
// still hide something, which under separation rules out every square next to known land.
void WriteMovesHint(std::string& hint, const ClassMasks& squares, bool dots, bool separation) {
    const int possible = CountSquares(SquaresOf(squares, kClassOpen));
    ColumnMasks usefulSquares = SquaresOf(squares, kClassUntouched);
    if (separation) {
        const ColumnMasks nearLand = Around(SquaresOf(squares, kClassKnownLand));
        for (int c = 0; c < kFieldSize; ++c)
            usefulSquares[static_cast<size_t>(c)] &=
                static_cast<std::uint16_t>(~nearLand[static_cast<size_t>(c)]);
    }
    const int useful = CountSquares(usefulSquares);
    hint = dots ? "  " : "";
    hint += kPossibleMoves;
    AppendNumber(hint, possible);
    if (dots) {
        hint += ", ";
        hint += kLineBreak;
        hint += kUsefulMoves;
        AppendNumber(hint, useful);
    }
    hint += ".";
}

void WriteTally(std::string& tally, std::string_view caption, int n) {
    tally = caption;
    AppendNumber(tally, n);
    tally += ".";
}

// Builds again the texts whose inputs differ from those they were last built from; with
// nothing known yet, all twelve.
void UpdateFieldInfo(const Game& game, FieldInfoInputs& inputs, InfoLabels& labels) {
    const GameState& state = game.State;
    const bool dots = game.Settings.DotsOption != 0;
    const bool separation = game.Settings.SeparationOption != 0;
    // The computer's shots and the player's remaining objects read the player's field; the
    // player's shots and the computer's remaining objects read the computer's.
    struct SideLabels {
        Side Shooter;
        size_t Shots;      // caption and moves hint of the shooter
        size_t Remaining;  // the target's remaining objects
        size_t Destroyed;  // the shooter's kills: the target's destroyed objects
    };
    constexpr std::array<SideLabels, 2> kLabels = {{
        {Side::Computer, 0, 4, 2},
        {Side::Player, 3, 1, 5},
    }};
    for (const SideLabels& side : kLabels) {
        const Side target = Opponent(side.Shooter);
        const SideState& shooter = state.Of(side.Shooter);
        const SideState& targetState = state.Of(target);
        FieldInfoInputs::SideInputs& known = inputs.Sides[static_cast<size_t>(SideIndex(target))];
        const bool fresh = !known.Known;
        if (fresh || shooter.Moves != known.Moves || !(shooter.LastShot == known.LastShot)) {
            WriteShotsLine(labels.Captions[side.Shots], shooter.Moves, shooter.LastShot);
            known.Moves = shooter.Moves;
            known.LastShot = shooter.LastShot;
        }
        if (fresh || targetState.Remaining != known.Remaining) {
            WriteTally(labels.Captions[side.Remaining], kRemaining, targetState.Remaining);
            WriteTally(labels.Captions[side.Destroyed], kDestroyed,
                       kObjectCount - targetState.Remaining);
            known.Remaining = targetState.Remaining;
        }
        // Compared as bytes: a field is a plain array of bytes.
        const bool fieldChanged =
            fresh || std::memcmp(&targetState.Field, &known.ReadField, sizeof(Field)) != 0;
        const bool objectsChanged = fresh || !SameFirstParts(targetState.Objects, known.FirstParts);
        if (fieldChanged || dots != known.Dots || separation != known.Separation) {
            WriteMovesHint(labels.Hints[side.Shots], game.SquareClasses(target), dots, separation);
            known.Dots = dots;
            known.Separation = separation;
        }
        // The objects afloat are read off the field with the object table.
        if (fieldChanged || objectsChanged) {
            const Afloat afloat = CountAfloat(state, target);
            if (fresh || afloat != known.Afloat) {
                labels.Hints[side.Remaining] = ObjectList(afloat, ListKind::Remaining);
                labels.Hints[side.Destroyed] = ObjectList(afloat, ListKind::Destroyed);
                known.Afloat = afloat;
            }
            known.ReadField = targetState.Field;
            for (int n = 1; n <= kObjectCount; ++n)
                known.FirstParts[static_cast<size_t>(n - 1)] = targetState.Objects.Part(n, 1);
        }
        known.Known = true;
    }
}

}  // namespace

InfoLabels ComputeFieldInfo(const Game& game) {
    FieldInfoInputs inputs;
    InfoLabels labels;
    UpdateFieldInfo(game, inputs, labels);
    return labels;
}

void RefreshFieldInfo(Game& game) {
    UpdateFieldInfo(game, game.InfoInputs, game.Info);
    game.Ui().SetInfoLabels(game.Info);
}

}  // namespace marevold
