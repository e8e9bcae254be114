// The steps of a shot that run the same whichever side fires: opening the shot, a hit on the
// cross, the last plane of a destroyed carrier, the count of what the shot destroyed and its
// report. Each side hears the outcome in its own words, so the messages come in a per-side table;
// the special effects, which differ between the sides, stay with each side's own handler.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "battle/battle_support.h"
#include "core/game.h"

namespace marevold {

// What one shot has produced so far: the message it ends on, and what the records that follow
// the message list.
struct ShotReport {
    Msg Message = Msg::None;
    std::string MineList;
    std::string DestroyedByCrash;
};

// The rules and the words of one shooter.
struct ShooterRules {
    // What a shot of this side does to each code it can be fired at.
    std::span<const ShotRule> Rules;
    // The log record of a move starts with it, e.g. "Ход игрока: ".
    std::string_view MoveRecord;
    Msg ShipKilled;
    Msg CrossWounded;
    Msg CrossWoundedInSalvo;
    Msg CrossKilled;
    Msg BomberEffect;
    Msg CarrierKilled;
    Msg PlaneCrashed;
};

// Counts and logs the move, spends a salvo shot, and changes the square by its rule with the
// sound and blink of that rule. Returns whether the shot may carry out a special effect.
bool BeginShot(Game& game, Side shooter, Square square, const ShotRule& rule,
               const ShooterRules& sideRules, ShotReport& report);
// A hit on a part of the target's cross sets the cross message and whose turn is next; any other
// part just sounds the hit.
void HitCrossOrPart(Game& game, Side shooter, Square square, bool effects,
                    const ShooterRules& sideRules, ShotReport& report);
// A hit on the target's bomber: the target's mines go too, and their squares are kept for the
// record that follows the message.
void BomberEffect(Game& game, Side shooter, const ShooterRules& sideRules, ShotReport& report);
// The shooter destroyed the target's carrier: its last plane crashes into the shooter's field.
// Returns false when that ended the game.
bool CrashPlane(Game& game, Side shooter, const ShooterRules& sideRules, ShotReport& report);
// The losses the shot caused are counted on the target's field; a single destroyed ship turns a
// plain hit into a kill.
void SettleShot(Game& game, Side shooter, const ShooterRules& sideRules, ShotReport& report);
// The message of the shot, the pause, and the records that belong to that message.
void ReportShot(Game& game, const ShooterRules& sideRules, const ShotReport& report);

}  // namespace marevold
