// The game's sound effects and melody: the list of waves found at start-up, the waves played
// since the output was last attached, and the two switches of the "&Звук" menu. It decides
// what to play; a `SoundDevice` plays it.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "sound/sound_device.h"

namespace marevold::sound {

inline constexpr int kWaveCount = 20;
inline constexpr const char* kMelodyFileName = "mrvd.mid";
// After this many distinct waves the output is attached to the list again.
inline constexpr int kRecentWavesLimit = 5;

// "mrvd_00.wav" .. "mrvd_19.wav".
std::string WaveFileName(int n);

class Sound {
  public:
    // Where a shipped file lies; empty when it is nowhere.
    using FileFinder = std::function<std::filesystem::path(const std::string& name)>;

    Sound(SoundDevice& device, FileFinder find);

    bool HasOutput() const { return device_.HasOutput(); }

    // Once per run, at the first start: every wave file that exists, in ascending number.
    void LoadWaves();
    // Wave n (0..19), asynchronously. A missing file or a switched-off "&Эффекты" plays nothing.
    void PlayWave(int n);
    void ResetSoundEffects();

    // The melody at start-up and every new game: once, when "&Мелодия" is on and nothing is
    // open yet; a melody already running goes on.
    void StartMusic();
    // Stops and closes the melody, whichever state it is in.
    void StopMusic();
    // The handlers of "&Мелодия" and "&Эффекты": the check mark flips; the caller stores it.
    void ToggleMusic();
    void ToggleEffects();

    bool MusicOn = true;
    bool EffectsOn = true;

    const std::vector<std::filesystem::path>& WaveList() const { return waveList_; }
    // The list positions of the waves played since the output was last attached.
    std::span<const int> RecentWaves() const {
        return std::span<const int>(recentWaves_.data(), static_cast<size_t>(recentCount_));
    }
    // How often the output has been attached again (a figure for the tests and the log).
    int ResetCount() const { return resetCount_; }
    // The melody's file name while one is set; empty when closed.
    const std::filesystem::path& MelodyFile() const { return melodyFile_; }

  private:
    void OpenAndPlayMelody();

    SoundDevice& device_;
    FileFinder find_;
    bool wavesLoaded_ = false;
    std::vector<std::filesystem::path> waveList_;
    // Room for the fifth wave, the one that brings the reset.
    std::array<int, kRecentWavesLimit> recentWaves_{};
    int recentCount_ = 0;
    int resetCount_ = 0;
    std::filesystem::path melodyFile_;
};

}  // namespace marevold::sound
