// The settings-file loader on arbitrary bytes: it never reads outside them, and whatever it
// takes from a record is safe for the game and survives being saved and read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "settings/settings_file.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

bool OnOff(std::uint8_t value) {
    return value == 0 || value == 1;
}

bool Same(const marevold::GameSettings& a, const marevold::GameSettings& b) {
    return a.MineFailureProbability == b.MineFailureProbability && a.HintsOption == b.HintsOption &&
           a.DotsOption == b.DotsOption && a.SeparationOption == b.SeparationOption &&
           a.LogOption == b.LogOption && a.RotationDirection == b.RotationDirection &&
           a.IntelligenceLevel == b.IntelligenceLevel && a.PauseLength == b.PauseLength &&
           a.Colours == b.Colours;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const auto settings = marevold::ParseSettingsRecord(bytes);
    if (!settings) return 0;
    Require(size == marevold::kSettingsRecordSize);
    Require(OnOff(settings->HintsOption) && OnOff(settings->DotsOption) &&
            OnOff(settings->SeparationOption) && OnOff(settings->LogOption));
    for (std::size_t i = 0; i < settings->Colours.size(); ++i) {
        Require((settings->Colours[i] >> 24) == 0);
        for (std::size_t j = 0; j < i; ++j) Require(settings->Colours[i] != settings->Colours[j]);
    }
    // Saved and read again, the settings come back as they were, pause included.
    const auto record = marevold::SettingsRecord(*settings, settings->Colours);
    Require(record.size() == marevold::kSettingsRecordSize);
    const auto again = marevold::ParseSettingsRecord(record);
    Require(again.has_value() && Same(*again, *settings));
    return 0;
}
