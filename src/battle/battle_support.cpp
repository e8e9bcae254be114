/*
 * Shared helpers for the battle handlers. They find the shot rule for a cell code, name an
 * object's squares, write time-stamped log lines only when logging is on, and wait for the
 * configured pause. Painting a square records the image in the view's drawn-image table before the
 * UI draws it. SettleField runs its steps in order: it counts newly destroyed objects, subtracts
 * them, then does the optional radar recheck, dots, redraw and labels.
 */
#include "battle/battle_support.h"

#include <algorithm>

#include "battle/effects.h"
#include "core/field_info.h"
#include "core/field_view.h"
#include "core/game_log.h"
#include "core/ocean_land.h"
#include "settings/option_handlers.h"

namespace marevold {

// Linear search that returns the first matching rule, so a duplicated code is shadowed by its
// earlier entry; no match gives nullptr.
const ShotRule* FindShotRule(std::span<const ShotRule> rules, CellCode code) {
    for (const ShotRule& rule : rules)
        if (rule.Code == code) return &rule;
    return nullptr;
}

std::string JoinedSquares(const ObjectTable& objects, int objectNo) {
    std::string text;
    // Parts are numbered from 1 to the object's size; the separator goes only before the second
    // and later names, so two parts give "X, Y".
    for (int p = 1; p <= ObjectSize(objectNo); ++p) {
        if (p > 1) text += ", ";
        text += SquareName(objects.Part(objectNo, p));
    }
    return text;
}

std::string ObjectSquareList(const ObjectTable& objects, int objectNo) {
    return "(" + JoinedSquares(objects, objectNo) + ")";
}

void LogEvent(Game& game, std::string_view text) {
    // The time stamp reads the clock and formats it by the user's locale: not for a log off.
    if (!LogIsOn(game)) return;
    LogLine(game, LogTimeStamp() + std::string(text));
}

void PauseWait(Game& game) {
    Wait(game, PauseForWait(game.Settings.PauseLength));
}

void PauseWaitAtLeast(Game& game, double fallback) {
    const double pause = PauseForWait(game.Settings.PauseLength);
    Wait(game, pause > 0 ? pause : fallback);
}

void PaintSquare(Game& game, Side side, Square square, CellCode image) {
    // Off-field squares are dropped before indexing, so neither the drawn-image table nor the UI
    // ever sees them.
    if (!InField(square)) return;
    game.View
        .DrawnImage[static_cast<size_t>(SideIndex(side))][static_cast<size_t>(FieldIndex(square))] =
        image;
    game.Ui().DrawSquare(side, square, image);
}

bool ObjectAllHold(const Game& game, Side side, int objectNo, CellCode code) {
    const Field& field = game.State.Of(side).Field;
    const ObjectTable& objects = game.State.Of(side).Objects;
    for (int p = 1; p <= ObjectSize(objectNo); ++p) {
        const Square sq = objects.Part(objectNo, p);
        // An off-field part fails the check instead of being read from the field.
        if (!InField(sq) || field.At(sq) != code) return false;
    }
    return true;
}

void Lose(Game& game, Side side, int destroyed) {
    // A counter that disagrees with the field (a damaged saved game) must still reach 0 and end
    // the game rather than wrap round to 255.
    std::uint8_t& remaining = game.State.Of(side).Remaining;
    remaining = static_cast<std::uint8_t>(std::max(0, remaining - destroyed));
}

int SettleField(Game& game, Side side, bool recheckRadar) {
    // Losses are subtracted before the radar recheck and the dots pass, so these see the updated
    // count; the count itself is returned to the caller.
    const int destroyed = CountNewlyDestroyed(game, side);
    Lose(game, side, destroyed);
    if (recheckRadar) RadarRecheck(game, side);
    DotsPass(game, side);
    RedrawField(game, side, false);
    RefreshFieldInfo(game);
    return destroyed;
}

std::string FirstCharacters(const std::string& text, size_t count) {
    size_t pos = 0;
    // The count is in characters, not bytes: each step takes one lead byte and its continuation
    // bytes, and a count past the end stops at the text's size.
    for (size_t n = 0; n < count && pos < text.size(); ++n) {
        ++pos;
        // Continuation bytes of a UTF-8 sequence belong to the same character.
        while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) ++pos;
    }
    return text.substr(0, pos);
}

Square BlockCorner(Square square) {
    // Integer division drops the remainder, so column 7, row 4 gives the corner (6, 3).
    return Square{square.Column / 3 * 3, square.Row / 3 * 3};
}

}  // namespace marevold
