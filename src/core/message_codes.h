// The status messages of the battle, one code per report. A code is a byte: the catalogue's
// texts are looked up by it (core/messages.h).
#pragma once

#include <cstdint>

namespace marevold {

enum class Msg : std::uint8_t {
    // Shows the current status again without logging it.
    None = 0,
    // The placement prompts, one per object kind in catalogue order.
    PlaceCross = 1,
    PlaceCarrier = 2,
    PlaceBase = 3,
    PlaceDestroyer = 4,
    PlaceCruiser = 5,
    PlaceBattleship = 6,
    PlaceBoat = 7,
    PlaceMine = 8,
    PlaceAntiRadar = 9,
    PlaceBomber = 10,
    ComputerPlacing = 11,
    Shoot = 12,
    // The player's shots.
    OceanMissByPlayer = 13,
    LandMissByPlayer = 14,
    ShipWoundedByPlayer = 15,
    CrossWoundedByPlayer = 16,
    CrossDestroyedByPlayer = 17,
    BomberDestroyedByPlayerMinesGone = 18,
    MineGiveUpShip = 19,
    RadarDestroyedByPlayerChooseBlock = 20,
    ShipDestroyedByPlayer = 21,
    MineFailedUnderPlayer = 22,
    MineNoShipToGiveUp = 23,
    BaseDestroyedByPlayerChooseBlock = 24,
    // The computer's shots.
    ComputerThinking = 25,
    OceanMissByComputer = 26,
    LandMissByComputer = 27,
    ShipWoundedByComputer = 28,
    CrossWoundedByComputer = 29,
    CrossDestroyedByComputer = 30,
    BomberDestroyedByComputerMinesGone = 31,
    MineHitByComputer = 32,
    RadarDestroyedByComputerChoosesBlock = 33,
    ShipDestroyedByComputer = 34,
    MineFailedUnderComputer = 35,
    MineHitByComputerNoShipToGiveUp = 36,
    BaseDestroyedByComputerChoosesBlock = 37,
    // The effects' outcomes.
    ShipGivenUpByPlayer = 38,
    ComputerChoseShip = 39,
    ShipGivenUpByComputer = 40,
    ComputerChoseRadarBlock = 41,
    BlockStruckByPlayer = 42,
    ComputerChoseStrikeBlock = 43,
    BlockStruckByComputer = 44,
    CarrierDestroyedByPlayer = 45,
    ComputerPlaneCrashed = 46,
    CarrierDestroyedByComputer = 47,
    PlayerPlaneCrashed = 48,
    // The special objects' own messages, once their effect can no longer be carried out.
    BomberDestroyedByPlayer = 49,
    MineDestroyedByPlayer = 50,
    RadarDestroyedByPlayer = 51,
    BaseDestroyedByPlayer = 52,
    BomberDestroyedByComputer = 53,
    MineDestroyedByComputer = 54,
    RadarDestroyedByComputer = 55,
    BaseDestroyedByComputer = 56,
    CrossWoundedByPlayerInSalvo = 57,
    CrossWoundedByComputerInSalvo = 58,
    ComputerWon = 59,
    PlayerWon = 60,
    ComputerRadarAnswered = 61,
    NoRoomToPlace = 100,
};

// The placement prompt for an object kind (1..10).
constexpr Msg PlacementPrompt(int kind) {
    return static_cast<Msg>(kind);
}

}  // namespace marevold
