// Mouse input as the field handlers receive it.
#pragma once

#include <optional>

#include "core/geometry.h"

namespace marevold {

enum class MouseButton { Left, Right, Middle };

struct Modifiers {
    bool Shift = false;
    bool Ctrl = false;
};

// The square under the pointer; nullopt when the pointer is off the 15 x 15 squares.
using PointedSquare = std::optional<Square>;

}  // namespace marevold
