/*
 * Decides which wave and melody files go to the SoundDevice. LoadWaves builds the wave list once,
 * from the files the finder locates. PlayWave maps a wave number to its list position by file name
 * and counts distinct waves until a reset re-attaches the output. The music functions use
 * melodyFile_ to record whether a melody is open. Wave loading and playing, and melody starting,
 * need a device with an output, and they read the two public switches on each call.
 */
#include "sound/sound.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace marevold::sound {
namespace {

// Each character goes through unsigned char, so tolower never sees a negative value; names of
// different lengths differ at once.
bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

bool FileExists(const std::filesystem::path& file) {
    // Filesystem errors are caught in this code instead of thrown, so an unreadable path simply
    // counts as missing.
    std::error_code error;
    // An empty path is the finder's "nowhere" and is rejected before the filesystem is asked.
    return !file.empty() && std::filesystem::is_regular_file(file, error);
}

}  // namespace

std::string WaveFileName(int n) {
    std::string number = std::to_string(n);
    // Pads single digits to two: 7 gives "mrvd_07.wav", while 12 stays "mrvd_12.wav".
    if (number.size() < 2) number.insert(0, "0");
    return "mrvd_" + number + ".wav";
}

Sound::Sound(SoundDevice& device, FileFinder find) : device_(device), find_(std::move(find)) {}

void Sound::LoadWaves() {
    // Runs at most once, and not at all without an output, so list positions follow the order in
    // which the device received LoadWave.
    if (wavesLoaded_ || !device_.HasOutput()) return;
    wavesLoaded_ = true;
    for (int n = 0; n < kWaveCount; ++n) {
        const std::filesystem::path file = find_(WaveFileName(n));
        if (!FileExists(file)) continue;
        waveList_.push_back(file);
        device_.LoadWave(file);
    }
}

void Sound::PlayWave(int n) {
    if (!device_.HasOutput() || n < 0 || n >= kWaveCount) return;
    // By name, not by number: a missing file leaves no gap in the list.
    const std::string name = WaveFileName(n);
    const auto entry = std::find_if(waveList_.begin(), waveList_.end(), [&](const auto& file) {
        return SameNameIgnoringCase(file.filename().string(), name);
    });
    // The file is checked again because it may have gone since start-up; the position found is the
    // one the device knows from LoadWave.
    if (entry == waveList_.end() || !EffectsOn || !FileExists(*entry)) return;
    const int position = static_cast<int>(entry - waveList_.begin());

    const auto recent = RecentWaves();
    if (std::find(recent.begin(), recent.end(), position) == recent.end()) {
        // Only positions not yet in the recent list are stored; with a limit of 5, the fifth new
        // wave fills the last slot and the reset empties the list. The array is never indexed past
        // its end, and the wave still starts after the reset.
        recentWaves_[static_cast<size_t>(recentCount_)] = position;
        ++recentCount_;
        if (recentCount_ >= kRecentWavesLimit) ResetSoundEffects();
    }
    device_.StartWave(position);
}

void Sound::ResetSoundEffects() {
    if (device_.HasOutput()) device_.AttachWaves();
    recentCount_ = 0;
    ++resetCount_;
}

void Sound::OpenAndPlayMelody() {
    const std::filesystem::path found = find_(kMelodyFileName);
    // The name stays set even when the file is missing, so that switching the melody off
    // later has something to close and reports nothing.
    melodyFile_ = found.empty() ? std::filesystem::path(kMelodyFileName) : found;
    if (FileExists(found) && device_.HasOutput()) device_.StartMelody(found);
}

void Sound::StartMusic() {
    // Only when no melody file is set, so a repeated call while one plays does nothing.
    if (MusicOn && melodyFile_.empty() && device_.HasOutput()) OpenAndPlayMelody();
}

void Sound::StopMusic() {
    device_.CloseMelody();
    melodyFile_.clear();
}

void Sound::ToggleMusic() {
    // The branches test MusicOn before it flips; when the flag and the file disagree, only the
    // flag changes.
    if (MusicOn && !melodyFile_.empty()) {
        StopMusic();
    } else if (!MusicOn && melodyFile_.empty()) {
        OpenAndPlayMelody();
    }
    MusicOn = !MusicOn;
}

void Sound::ToggleEffects() {
    EffectsOn = !EffectsOn;
}

}  // namespace marevold::sound
