// What the game needs of the platform's sound service: a wave output, wave files loaded once
// and played asynchronously (several at once), and a melody that plays round and round.
#pragma once

#include <filesystem>

namespace marevold::sound {

class SoundDevice {
  public:
    virtual ~SoundDevice() = default;

    // A wave output device exists and the sound service started on it.
    virtual bool HasOutput() const = 0;
    // Loads the next wave of the list; its list position is the number of waves loaded before.
    // A file that cannot be decoded keeps its position and stays silent.
    virtual void LoadWave(const std::filesystem::path& file) = 0;
    // Starts the wave at a list position once and returns at once; waves that already sound
    // go on sounding.
    virtual void StartWave(int position) = 0;
    // Attaches the output to the loaded waves again. The service of this program keeps every
    // wave in memory without a limit, so a device may do nothing here.
    virtual void AttachWaves() = 0;
    // Opens the melody and plays it from the start, without holding up the caller (reading the
    // file and the instruments happens aside); every time it ends normally it starts again at
    // once, with no gap, until it is closed.
    virtual void StartMelody(const std::filesystem::path& file) = 0;
    // Stops the melody and closes it. Nothing happens when none is open.
    virtual void CloseMelody() = 0;
};

}  // namespace marevold::sound
