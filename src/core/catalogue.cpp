#include "core/catalogue.h"

#include <array>

namespace marevold {

namespace {

struct KindInfo {
    ObjectInfo Info;
    int Count;
    int Size;
    CellCode Whole;
    int Modifications;
};

const std::array<KindInfo, kKindCount> kKinds = {{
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
constexpr std::array<int, kObjectCount> kObjectKinds = {1, 2, 3, 4, 4, 5, 5, 5, 6, 6, 6,
                                                        6, 7, 7, 7, 7, 7, 8, 8, 8, 9, 10};

const KindInfo& Kind(int kind) {
    if (kind < 1 || kind > kKindCount) kind = kBoat;  // never reached with valid numbers
    return kKinds[static_cast<size_t>(kind - 1)];
}

int KindOfObject(int objectNo) {
    if (objectNo < 1 || objectNo > kObjectCount) return kBoat;
    return kObjectKinds[static_cast<size_t>(objectNo - 1)];
}

}  // namespace

int ObjectSize(int objectNo) {
    if (objectNo < 1 || objectNo > kObjectCount) return 0;
    return Kind(KindOfObject(objectNo)).Size;
}

const ObjectInfo& ObjectKind(int objectNo) {
    return Kind(KindOfObject(objectNo)).Info;
}

std::string ObjectLogName(int objectNo) {
    const ObjectInfo& info = ObjectKind(objectNo);
    return std::string(info.LogWord) + " \"" + info.Name + "\"";
}

int KindCount(int kind) {
    return kind >= 1 && kind <= kKindCount ? Kind(kind).Count : 0;
}
int KindSize(int kind) {
    return kind >= 1 && kind <= kKindCount ? Kind(kind).Size : 0;
}
CellCode KindWholeCode(int kind) {
    return Kind(kind).Whole;
}

int FirstObjectOfKind(int kind) {
    for (int n = 1; n <= kObjectCount; ++n)
        if (KindOfObject(n) == kind) return n;
    return 0;
}

int ModificationCount(int kind) {
    return kind >= 1 && kind <= kKindCount ? Kind(kind).Modifications : 1;
}

}  // namespace marevold
