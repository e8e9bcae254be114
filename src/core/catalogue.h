// The 22 ships and objects of each side, in their fixed catalogue order.
#pragma once

#include <array>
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

namespace catalogue_detail {

struct KindInfo {
    ObjectInfo Info;
    int Count;
    int Size;
    CellCode Whole;
    int Modifications;
};

// The battle asks these for every square it looks at, so they are tables the compiler sees.
inline constexpr std::array<KindInfo, kKindCount> kKinds = {{
    {{kCross, "объект", "Крест"}, 1, 5, kWhole, 1},
    {{kCarrier, "объект", "Авианосец"}, 1, 5, kWhole, 17},
    {{kBase, "объект", "База"}, 1, 4, kWhole, 6},
    {{kDestroyer, "судно", "Эсминец"}, 2, 4, kWhole, 1},
    {{kCruiser, "судно", "Крейсер"}, 3, 3, kWhole, 1},
    {{kBattleship, "судно", "Линкор"}, 4, 2, kWhole, 1},
    {{kBoat, "судно", "Катер"}, 5, 1, kWhole, 1},
    {{kMine, "объект", "Мина"}, 3, 1, kWholeMine, 1},
    {{kAntiRadar, "объект", "Анти-радар"}, 1, 1, kWholeRadar, 1},
    {{kBomber, "объект", "Бомбер"}, 1, 1, kWholeBomber, 1},
}};

// Kind of each object number 1..22.
inline constexpr std::array<int, kObjectCount> kObjectKinds = {1, 2, 3, 4, 4, 5, 5, 5, 6, 6, 6,
                                                               6, 7, 7, 7, 7, 7, 8, 8, 8, 9, 10};

constexpr const KindInfo& Kind(int kind) {
    if (kind < 1 || kind > kKindCount) kind = kBoat;  // never reached with valid numbers
    return kKinds[static_cast<size_t>(kind - 1)];
}

constexpr int KindOfObject(int objectNo) {
    if (objectNo < 1 || objectNo > kObjectCount) return kBoat;
    return kObjectKinds[static_cast<size_t>(objectNo - 1)];
}

}  // namespace catalogue_detail

// Squares of object n (1..22).
constexpr int ObjectSize(int objectNo) {
    if (objectNo < 1 || objectNo > kObjectCount) return 0;
    return catalogue_detail::Kind(catalogue_detail::KindOfObject(objectNo)).Size;
}
// Kind and names of object n (1..22).
constexpr const ObjectInfo& ObjectKind(int objectNo) {
    return catalogue_detail::Kind(catalogue_detail::KindOfObject(objectNo)).Info;
}
// The object as written in log lines: объект "Крест".
std::string ObjectLogName(int objectNo);
// The kind's number of objects (1 for the single ones), its size and its whole code.
constexpr int KindCount(int kind) {
    return kind >= 1 && kind <= kKindCount ? catalogue_detail::Kind(kind).Count : 0;
}
constexpr int KindSize(int kind) {
    return kind >= 1 && kind <= kKindCount ? catalogue_detail::Kind(kind).Size : 0;
}
constexpr CellCode KindWholeCode(int kind) {
    return catalogue_detail::Kind(kind).Whole;
}
// First object number of a kind.
int FirstObjectOfKind(int kind);
// Number of modifications of a kind's project (carrier 17, base 6, the rest 1).
constexpr int ModificationCount(int kind) {
    return kind >= 1 && kind <= kKindCount ? catalogue_detail::Kind(kind).Modifications : 1;
}

}  // namespace marevold
