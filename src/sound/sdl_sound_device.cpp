#include "sound/sdl_sound_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "sound/melody_synth.h"

namespace marevold::sound {
namespace {

// About 23 ms of latency at 44100 Hz: a click sounds together with the shot.
constexpr int kChunkFrames = 1024;
// A 16-bit sample as a float of full scale 1.0, and back: the waves sound at unity gain, their
// samples pass the mixer unchanged.
constexpr float kToFloat = 1.0f / 32768.0f;
constexpr float kToSample = 32768.0f;

}  // namespace

SdlSoundDevice::SdlSoundDevice() {
    // The window's toolkit owns the signals; SDL must not turn Ctrl+C into an event of its own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    sdlStarted_ = true;
    SDL_AudioSpec want{};
    want.freq = kFrequency;
    want.format = AUDIO_S16SYS;
    want.channels = kChannels;
    want.samples = kChunkFrames;
    want.callback = FillOutput;
    want.userdata = this;
    // No changes allowed: where the hardware wants another format, SDL converts after us.
    SDL_AudioSpec have{};
    output_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (output_ != 0) SDL_PauseAudioDevice(output_, 0);
}

SdlSoundDevice::~SdlSoundDevice() {
    CloseMelody();
    // Stops the audio thread: the waves may go after it.
    if (output_ != 0) SDL_CloseAudioDevice(output_);
    output_ = 0;
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Nothing else of SDL runs in this program: let it free its hints and the rest.
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

void SdlSoundDevice::SdlFree::operator()(std::int16_t* samples) const {
    SDL_free(samples);
}

void SdlSoundDevice::LoadWave(const std::filesystem::path& file) {
    waves_.emplace_back().File = file;
}

void SdlSoundDevice::Read(Wave& wave) const {
    wave.Read = true;
    if (output_ == 0) return;
    const std::filesystem::path& file = wave.File;
    SDL_AudioSpec read{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.c_str(), &read, &bytes, &length) == nullptr) return;
    // SDL's buffers are aligned for any sample type.
    std::unique_ptr<std::int16_t[], SdlFree> loaded(reinterpret_cast<std::int16_t*>(bytes));
    // Mono stays mono, half the memory: the mixer puts it on both sides. More channels than
    // two are mixed down to stereo.
    wave.Channels = read.channels >= 2 ? 2 : 1;
    const std::size_t frameBytes = static_cast<std::size_t>(wave.Channels) * sizeof(std::int16_t);
    if (read.format == AUDIO_S16SYS && read.freq == kFrequency && read.channels == wave.Channels) {
        // The samples as they are, in the buffer they were read into: no copy, not even for
        // a moment.
        wave.Samples = std::move(loaded);
        wave.Frames = length / frameBytes;
    } else if (SDL_AudioStream* stream =
                   SDL_NewAudioStream(read.format, read.channels, read.freq, AUDIO_S16SYS,
                                      static_cast<Uint8>(wave.Channels), kFrequency)) {
        if (SDL_AudioStreamPut(stream, bytes, static_cast<int>(length)) == 0 &&
            SDL_AudioStreamFlush(stream) == 0) {
            loaded.reset();
            const int available = SDL_AudioStreamAvailable(stream);
            auto* converted = static_cast<std::int16_t*>(
                SDL_malloc(static_cast<std::size_t>(std::max(available, 1))));
            const int got =
                converted != nullptr ? SDL_AudioStreamGet(stream, converted, available) : -1;
            wave.Samples.reset(converted);
            wave.Frames = got > 0 ? static_cast<std::size_t>(got) / frameBytes : 0;
        }
        SDL_FreeAudioStream(stream);
    }
    if (wave.Frames == 0) wave.Samples.reset();
}

void SdlSoundDevice::StartWave(int position) {
    if (output_ == 0 || position < 0 || position >= static_cast<int>(waves_.size())) return;
    Wave& wave = waves_[static_cast<std::size_t>(position)];
    if (!wave.Read) Read(wave);
    if (wave.Samples == nullptr) return;
    Voice started;
    started.Samples = wave.Samples.get();
    started.Channels = wave.Channels;
    started.Frames = wave.Frames;
    SDL_LockAudioDevice(output_);
    started.Started = ++starts_;
    // A free voice, or else the one that started first.
    Voice* voice = &voices_[0];
    for (Voice& candidate : voices_) {
        if (candidate.Samples == nullptr) {
            voice = &candidate;
            break;
        }
        if (candidate.Started < voice->Started) voice = &candidate;
    }
    *voice = started;
    SDL_UnlockAudioDevice(output_);
}

void SdlSoundDevice::AttachWaves() {
    if (output_ == 0) return;
    std::vector<std::unique_ptr<std::int16_t[], SdlFree>> released;
    SDL_LockAudioDevice(output_);
    for (Wave& wave : waves_) {
        const bool sounding = std::any_of(voices_.begin(), voices_.end(), [&](const Voice& voice) {
            return voice.Samples != nullptr && voice.Samples == wave.Samples.get();
        });
        if (sounding) continue;
        if (wave.Samples) released.push_back(std::move(wave.Samples));
        wave.Frames = 0;
        wave.Read = false;
    }
    SDL_UnlockAudioDevice(output_);
    // Freed here, with the audio thread already mixing on.
}

int SdlSoundDevice::WavesInMemory() const {
    return static_cast<int>(std::count_if(
        waves_.begin(), waves_.end(), [](const Wave& wave) { return wave.Samples != nullptr; }));
}

void SdlSoundDevice::StartMelody(const std::filesystem::path& file) {
    CloseMelody();
    if (output_ == 0) return;
    // Reading the song and setting up the synthesiser takes a few milliseconds, up to tens on
    // a busy machine, that the window does not wait for. Only switching the melody off again
    // within that time waits for the reading to end.
    melodyLoader_ = std::thread([this, file] {
        std::optional<MidiSong> song = ReadMidiFile(file);
        std::unique_ptr<MelodySynth> synth;
        if (song && !melodyCancelled_) {
            synth = std::make_unique<MelodySynth>(std::move(*song), kFrequency);
        }
        if (synth && !melodyCancelled_) {
            SDL_LockAudioDevice(output_);
            melody_ = std::move(synth);
            melodyPlaying_ = true;
            SDL_UnlockAudioDevice(output_);
        }
        // SDL keeps an error text per thread; a thread it did not create must free it.
        SDL_TLSCleanup();
    });
}

void SdlSoundDevice::CloseMelody() {
    if (melodyLoader_.joinable()) {
        melodyCancelled_ = true;
        melodyLoader_.join();
        melodyCancelled_ = false;
    }
    if (output_ == 0) return;
    std::unique_ptr<MelodySynth> closed;
    SDL_LockAudioDevice(output_);
    closed = std::move(melody_);
    melodyPlaying_ = false;
    SDL_UnlockAudioDevice(output_);
    // Freed here, with the audio thread already mixing on.
}

void SdlSoundDevice::FillOutput(void* device, std::uint8_t* stream, int bytes) {
    // SDL's buffers are aligned for any sample type.
    static_cast<SdlSoundDevice*>(device)->Mix(
        reinterpret_cast<std::int16_t*>(stream),
        bytes / static_cast<int>(kChannels * sizeof(std::int16_t)));
}

void SdlSoundDevice::Mix(std::int16_t* out, int frames) {
    for (int done = 0; done < frames;) {
        const int count = std::min(kBlockFrames, frames - done);
        const auto samples = static_cast<std::size_t>(count * kChannels);
        float* mix = block_.data();
        std::fill_n(mix, samples, 0.0f);
        // The melody at the synthesiser's own level, well under the waves (about -30 dB RMS
        // against -12 to -20 dB for the effects, which sound at unity gain).
        if (melody_) melody_->AddTo(mix, count);
        for (Voice& voice : voices_) {
            if (voice.Samples == nullptr) continue;
            const std::size_t length =
                std::min(static_cast<std::size_t>(count), voice.Frames - voice.Next);
            const std::int16_t* from =
                voice.Samples + voice.Next * static_cast<std::size_t>(voice.Channels);
            if (voice.Channels == 1) {
                for (std::size_t i = 0; i < length; ++i) {
                    const float sample = static_cast<float>(from[i]) * kToFloat;
                    mix[2 * i] += sample;
                    mix[2 * i + 1] += sample;
                }
            } else {
                for (std::size_t i = 0; i < 2 * length; ++i) {
                    mix[i] += static_cast<float>(from[i]) * kToFloat;
                }
            }
            voice.Next += length;
            if (voice.Next >= voice.Frames) voice = Voice{};
        }
        // The sum limited to 16 bits.
        std::int16_t* to = out + static_cast<std::size_t>(done * kChannels);
        for (std::size_t i = 0; i < samples; ++i) {
            const float sample = std::clamp(mix[i] * kToSample, -32768.0f, 32767.0f);
            to[i] = static_cast<std::int16_t>(std::lrint(sample));
        }
        done += count;
    }
}

}  // namespace marevold::sound
