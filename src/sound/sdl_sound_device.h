// The sound service on SDL's audio alone: waves decoded into memory when first played and mixed,
// together with the game's own melody synthesiser, on SDL's audio thread. Nothing here waits for
// audio: starting or stopping a sound only takes the audio device's lock for a moment.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "sound/sound_device.h"

namespace marevold::sound {

class MelodySynth;

class SdlSoundDevice final : public SoundDevice {
  public:
    // Starts SDL's audio and opens the default output; without one the device stays silent.
    // The output is chosen as SDL chooses it (SDL_AUDIODRIVER: "dummy" plays to nowhere,
    // "disk" writes the mixed samples to SDL_DISKAUDIOFILE).
    SdlSoundDevice();
    ~SdlSoundDevice() override;
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

    bool HasOutput() const override { return output_ != 0; }
    // Takes the wave's place in the list; its samples are read when it first plays (a wave
    // file is read in well under a millisecond).
    void LoadWave(const std::filesystem::path& file) override;
    void StartWave(int position) override;
    // The game's reset of its recently played waves: the samples of every wave that is not
    // sounding now are let go, read again when the wave next plays. With the game's resets
    // after every few distinct waves, a handful of waves is in memory at a time instead of all.
    void AttachWaves() override;
    // The waves whose samples are in memory.
    int WavesInMemory() const;
    void StartMelody(const std::filesystem::path& file) override;
    void CloseMelody() override;
    // A melody is playing (false until it has been read, and after it is closed).
    bool MelodyPlaying() const { return melodyPlaying_; }

    // The output's format: 44100 Hz, signed 16-bit, two channels.
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;
    // Waves sounding at once; when all are busy the oldest gives way.
    static constexpr int kVoices = 16;

  private:
    struct SdlFree {
        void operator()(std::int16_t* samples) const;
    };
    // The samples of a wave at the output's rate, signed 16-bit, in the file's own channels
    // (one or two, interleaved), in the buffer SDL read them into where they needed no
    // conversion; none for a file that could not be decoded or that has not played yet.
    struct Wave {
        std::filesystem::path File;
        bool Read = false;  // the file has been read since the last reset
        std::unique_ptr<std::int16_t[], SdlFree> Samples;
        std::size_t Frames = 0;
        int Channels = 1;
    };
    // A wave sounding on the audio thread. The samples belong to `waves_`, whose entries keep
    // their buffers while a voice sounds them and outlive the output.
    struct Voice {
        const std::int16_t* Samples = nullptr;  // none: the voice is free
        std::size_t Frames = 0;
        std::size_t Next = 0;
        int Channels = 1;
        std::uint64_t Started = 0;  // the order of starting: the smallest is the oldest
    };
    // The frames the audio thread mixes at a time.
    static constexpr int kBlockFrames = 512;

    // Reads and converts the wave's file (on the game's thread, outside the output's lock).
    void Read(Wave& wave) const;
    static void FillOutput(void* device, std::uint8_t* stream, int bytes);
    void Mix(std::int16_t* out, int frames);

    bool sdlStarted_ = false;
    std::uint32_t output_ = 0;  // SDL's audio device; 0: none
    std::vector<Wave> waves_;
    // Under the output's lock: the voices, the melody, the mixing buffer.
    std::array<Voice, kVoices> voices_{};
    std::uint64_t starts_ = 0;
    std::unique_ptr<MelodySynth> melody_;
    std::array<float, kBlockFrames * kChannels> block_{};
    // Reads the melody and hands it to the audio thread; joined before the melody is touched
    // again.
    std::thread melodyLoader_;
    std::atomic<bool> melodyCancelled_ = false;
    std::atomic<bool> melodyPlaying_ = false;
};

}  // namespace marevold::sound
