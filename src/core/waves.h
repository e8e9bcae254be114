// The sound effects, by the number of their file "mrvd_NN.wav".
#pragma once

namespace marevold {

enum class Wave : int {
    Greeting = 0,  // the window stands, a new game, a saved game loaded
    Rotate = 1,
    Modify = 2,
    Place = 3,
    GiveUp = 4,
    Ocean = 5,  // a miss in the ocean
    Land = 6,   // a miss on land
    CrossHit = 7,
    Hit = 8,
    AreaChanged = 9,
    AreaChosen = 10,
    Destroyed = 11,
    PlayerWon = 12,
    ComputerWon = 13,
    Flash = 14,
    MapApplied = 15,
    UserDisconnected = 16,
    UserConnected = 17,
    UserDeleted = 18,
    UserAdded = 19,
};

constexpr int WaveNumber(Wave wave) {
    return static_cast<int>(wave);
}

}  // namespace marevold
