// A frontend that shows nothing and never waits: for the benchmarks, so that only the game's own
// work is timed, and for the fuzz harnesses, which play on from whatever a file gave them.
#pragma once

#include <string_view>

#include "core/frontend.h"

namespace marevold {

class SilentFrontend final : public Frontend {
  public:
    void ShowStatus(std::string_view) override {}
    void DrawSquare(Side, Square, CellCode) override {}
    void SetLabelLit(Side, LabelStrip, int, bool) override {}
    void ShowBlockNumber(Side, std::string_view) override {}
    void SetFieldEnabled(Side, bool) override {}
    void SetTurnMarker(Side) override {}
    void PlayWave(Wave) override {}
    void ResetSoundEffects() override {}
    void Wait(double) override {}
    void ShowInfo(std::string_view) override {}
    void ShowError(std::string_view) override {}
    void LogLineWritten(std::string_view) override {}
    void LogRestarted() override {}
    void SetInfoLabels(const InfoLabels&) override {}
    void OpenProjectDialog() override {}
    void RequestNewGame() override {}
};

}  // namespace marevold
