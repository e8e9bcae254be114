// The sound service of SDL2_mixer: waves decoded into memory once and mixed on SDL's own audio
// thread, and the melody rendered there by the mixer's MIDI synthesiser. Nothing here waits for
// audio: starting or stopping a sound only takes the mixer's lock for a moment.
#pragma once

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "sound/sound_device.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace marevold::sound {

class SdlSoundDevice final : public SoundDevice {
  public:
    // Starts SDL's audio and opens the default output; without one the device stays silent.
    // The output is chosen as SDL chooses it (SDL_AUDIODRIVER: "dummy" plays to nowhere,
    // "disk" writes the mixed samples to SDL_DISKAUDIOFILE).
    SdlSoundDevice();
    ~SdlSoundDevice() override;
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

    bool HasOutput() const override { return open_; }
    void LoadWave(const std::filesystem::path& file) override;
    void StartWave(int position) override;
    void AttachWaves() override {}
    void StartMelody(const std::filesystem::path& file) override;
    void CloseMelody() override;
    // The mixer is playing a melody (false until it has been read, and after it is closed).
    bool MelodyPlaying() const;

    // The output's format: 44100 Hz, signed 16-bit, two channels.
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;

  private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicFree {
        void operator()(Mix_Music* music) const;
    };

    bool sdlStarted_ = false;
    bool open_ = false;
    std::vector<std::unique_ptr<Mix_Chunk, ChunkFree>> waves_;
    // Reads the melody and starts it; joined before the melody is touched again.
    std::thread melodyLoader_;
    std::atomic<bool> melodyCancelled_ = false;
    std::unique_ptr<Mix_Music, MusicFree> melody_;
};

}  // namespace marevold::sound
