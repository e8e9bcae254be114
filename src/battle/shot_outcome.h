// The steps of a shot that run the same whichever side fires: opening the shot, a hit on the
// cross, the last plane of a destroyed carrier, the count of what the shot destroyed and its
// report. Each side hears the outcome in its own words: one table per outcome holds both sides'
// messages. The special effects, which differ between the sides, stay with each side's own
// handler.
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

// One value for each shooter.
template <typename T>
struct PerSide {
    T Player;
    T Computer;
    constexpr const T& operator[](Side side) const {
        return side == Side::Player ? Player : Computer;
    }
};

// The messages of the outcomes both shooters share, by shooter.
inline constexpr PerSide<Msg> kShipWounded{Msg::ShipWoundedByPlayer, Msg::ShipWoundedByComputer};
inline constexpr PerSide<Msg> kShipDestroyed{Msg::ShipDestroyedByPlayer,
                                             Msg::ShipDestroyedByComputer};
inline constexpr PerSide<Msg> kCrossWounded{Msg::CrossWoundedByPlayer, Msg::CrossWoundedByComputer};
inline constexpr PerSide<Msg> kCrossWoundedInSalvo{Msg::CrossWoundedByPlayerInSalvo,
                                                   Msg::CrossWoundedByComputerInSalvo};
inline constexpr PerSide<Msg> kCrossDestroyed{Msg::CrossDestroyedByPlayer,
                                              Msg::CrossDestroyedByComputer};
inline constexpr PerSide<Msg> kBomberEffect{Msg::BomberDestroyedByPlayerMinesGone,
                                            Msg::BomberDestroyedByComputerMinesGone};
inline constexpr PerSide<Msg> kCarrierDestroyed{Msg::CarrierDestroyedByPlayer,
                                                Msg::CarrierDestroyedByComputer};
// The last plane of the carrier the shooter destroyed, crashed into the shooter's field.
inline constexpr PerSide<Msg> kPlaneCrashed{Msg::ComputerPlaneCrashed, Msg::PlayerPlaneCrashed};
// The log record of a move starts with it.
inline constexpr PerSide<std::string_view> kMoveRecord{"Ход игрока: ", "Ход компьютера: "};

// Counts and logs the move, spends a salvo shot, and changes the square by its rule with the
// sound and blink of that rule. Returns whether the shot may carry out a special effect.
bool BeginShot(Game& game, Side shooter, Square square, const ShotRule& rule, ShotReport& report);
// A hit on a part of the target's cross sets the cross message and whose turn is next; any other
// part just sounds the hit.
void HitCrossOrPart(Game& game, Side shooter, Square square, bool effects, ShotReport& report);
// A hit on the target's bomber: the target's mines go too, and their squares are kept for the
// record that follows the message.
void BomberEffect(Game& game, Side shooter, ShotReport& report);
// The shooter destroyed the target's carrier: its last plane crashes into the shooter's field.
// Returns false when that ended the game.
bool CrashPlane(Game& game, Side shooter, ShotReport& report);
// The losses the shot caused are counted on the target's field; a single destroyed ship turns a
// plain hit into a kill.
void SettleShot(Game& game, Side shooter, ShotReport& report);
// The message of the shot, the pause, and the records that belong to that message.
void ReportShot(Game& game, Side shooter, const ShotReport& report);

}  // namespace marevold
