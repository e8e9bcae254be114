// The 22 ships and objects of each side, in their fixed catalogue order.
#pragma once

#include <string>

#include "core/cell_codes.h"

namespace marevold {

inline constexpr int kObjectCount = 22;
inline constexpr int kMaxParts = 5;
inline constexpr int kKindCount = 10;
inline constexpr int kPlacedAllKind = 11;    // PlaceKind once every object stands
inline constexpr int kPlacedAllObject = 23;  // PlaceObjectNo once every object stands

enum ObjectKindId : int {
    kCross = 1,
    kCarrier = 2,
    kBase = 3,
    kDestroyer = 4,
    kCruiser = 5,
    kBattleship = 6,
    kBoat = 7,
    kMine = 8,
    kAntiRadar = 9,
    kBomber = 10,
};

// Object numbers of the special objects.
inline constexpr int kCrossObject = 1;
inline constexpr int kCarrierObject = 2;
inline constexpr int kBaseObject = 3;
// Destroyers, cruisers, battleships and boats: the ships a mine makes their side give up.
inline constexpr int kFirstShipObject = 4;
inline constexpr int kLastShipObject = 17;
inline constexpr int kFirstMineObject = 18;
inline constexpr int kLastMineObject = 20;
inline constexpr int kAntiRadarObject = 21;
inline constexpr int kBomberObject = 22;

struct ObjectInfo {
    int Kind;             // 1..10
    const char* LogWord;  // "объект" or "судно"
    const char* Name;     // "Крест", "Эсминец", ...
};

// Squares of object n (1..22).
int ObjectSize(int objectNo);
// Kind and names of object n (1..22).
const ObjectInfo& ObjectKind(int objectNo);
// The object as written in log lines: объект "Крест".
std::string ObjectLogName(int objectNo);
// The kind's number of objects (1 for the single ones), its size and its whole code.
int KindCount(int kind);
int KindSize(int kind);
CellCode KindWholeCode(int kind);
// First object number of a kind.
int FirstObjectOfKind(int kind);
// Number of modifications of a kind's project (carrier 17, base 6, the rest 1).
int ModificationCount(int kind);

}  // namespace marevold
