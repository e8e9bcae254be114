// The game settings: the eight options and the seven-colour scheme.
#pragma once

#include <array>
#include <cstdint>

namespace marevold {

// Colours are 0x00BBGGRR, in scheme order: highlight, outline, ocean, land, whole, wounded,
// killed.
using ColourScheme = std::array<std::uint32_t, 7>;

inline constexpr ColourScheme kDefaultColours = {0x00FFFFFF, 0x00000000, 0x00FF0000, 0x0000A000,
                                                 0x0000FFFF, 0x0040BCFF, 0x000000FF};

struct GameSettings {
    std::uint8_t MineFailureProbability = 20;  // per cent
    std::uint8_t HintsOption = 1;
    std::uint8_t DotsOption = 1;
    std::uint8_t SeparationOption = 0;
    std::uint8_t LogOption = 1;
    std::uint8_t RotationDirection = 1;  // 1 clockwise, 2 counter-clockwise
    std::uint8_t IntelligenceLevel = 2;  // 1 weak, 2 medium, 3 strong
    double PauseLength = 2.0;            // seconds: 0, 0.5, 1, 2, 3 or 5
    ColourScheme Colours = kDefaultColours;
};

}  // namespace marevold
