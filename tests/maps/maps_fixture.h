// A game with its own data folder and a recording frontend, and the checks every map must pass.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/temp_dir.h"
#include "maps/map_file.h"
#include "support/recording_frontend.h"

namespace marevold::testing {

class MapsTest : public ::testing::Test {
  protected:
    TempDir dir;
    RecordingFrontend ui;
    Game game{ui, dir.Path(), 7u};
};

// A legal map: every object inside the field with its family's whole code, none touching
// another, and ocean and land as the separation option makes them.
inline ::testing::AssertionResult MapIsLegal(const MapData& map, bool separation) {
    if (!MapIsPlayable(map)) return ::testing::AssertionFailure() << "map not playable";
    int parts = 0;
    for (int c = 0; c < kFieldSize; ++c)
        for (int r = 0; r < kFieldSize; ++r) {
            const CellCode code = map.MapField.At(c, r);
            if (IsWholeCode(code)) {
                ++parts;
                continue;
            }
            bool nearPart = false;
            for (int dc = -1; dc <= 1; ++dc)
                for (int dr = -1; dr <= 1; ++dr)
                    nearPart = nearPart || (InField(c + dc, r + dr) &&
                                            IsWholeCode(map.MapField.At(c + dc, r + dr)));
            const CellCode expected = separation && !nearPart ? kLand : kOcean;
            if (code != expected)
                return ::testing::AssertionFailure() << "square " << SquareName(c, r) << " holds "
                                                     << int(code) << ", expected " << int(expected);
        }
    int size = 0;
    for (int n = 1; n <= kObjectCount; ++n) size += ObjectSize(n);
    if (parts != size) return ::testing::AssertionFailure() << parts << " parts on the field";
    return ::testing::AssertionSuccess();
}

}  // namespace marevold::testing
