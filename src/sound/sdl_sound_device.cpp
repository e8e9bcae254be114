#include "sound/sdl_sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <system_error>

namespace marevold::sound {
namespace {

// Enough voices for the busiest moment of a turn (a hit, a destruction, a flash and a fanfare
// overlapping); when all are busy the oldest wave gives way.
constexpr int kVoices = 16;
// About 23 ms of latency at 44100 Hz: a click sounds together with the shot.
constexpr int kChunkFrames = 1024;
// Debian's General MIDI sound fonts: the one chosen as the system's default, then the small
// one the game depends on.
constexpr const char* kSoundFonts[] = {"/usr/share/sounds/sf2/default-GM.sf2",
                                       "/usr/share/sounds/sf2/TimGM6mb.sf2"};

}  // namespace

void SdlSoundDevice::ChunkFree::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void SdlSoundDevice::MusicFree::operator()(Mix_Music* music) const {
    Mix_FreeMusic(music);
}

SdlSoundDevice::SdlSoundDevice() {
    // The window's toolkit owns the signals; SDL must not turn Ctrl+C into an event of its own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    sdlStarted_ = true;
    // The melody is synthesised by FluidSynth with the General MIDI sound font of the system.
    // It costs about three times the processor time of the mixer's built-in Timidity (still
    // about 1% of one core), but it loops inside the synthesiser: the notes ringing at the end
    // of a pass ring on into the next one. Timidity stops every voice at the end and starts
    // from silence, a dropout of about 20 ms at each pass. Without a sound font the mixer falls
    // back to Timidity.
    for (const char* font : kSoundFonts) {
        std::error_code error;
        if (std::filesystem::is_regular_file(font, error)) {
            Mix_SetSoundFonts(font);
            break;
        }
    }
    Mix_Init(MIX_INIT_MID);
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kChannels, kChunkFrames, nullptr, 0) != 0) {
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kVoices);
}

SdlSoundDevice::~SdlSoundDevice() {
    CloseMelody();
    if (open_) Mix_HaltChannel(-1);
    waves_.clear();
    if (open_) Mix_CloseAudio();
    if (sdlStarted_) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Nothing else of SDL runs in this program: let it free its hints and the rest.
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

void SdlSoundDevice::LoadWave(const std::filesystem::path& file) {
    Mix_Chunk* chunk = open_ ? Mix_LoadWAV(file.c_str()) : nullptr;
    // The mixer converts a wave to the output's format in a buffer sized for the largest
    // conversion it might need, four times our mono waves, and keeps all of it: half of it is
    // never used (2.9 MB for the twenty waves). The samples keep their bytes.
    if (chunk != nullptr && chunk->allocated == 1 && chunk->alen > 0) {
        if (void* fitted = SDL_realloc(chunk->abuf, chunk->alen)) {
            chunk->abuf = static_cast<Uint8*>(fitted);
        }
    }
    waves_.emplace_back(chunk);
}

void SdlSoundDevice::StartWave(int position) {
    if (!open_ || position < 0 || position >= static_cast<int>(waves_.size())) return;
    Mix_Chunk* chunk = waves_[static_cast<size_t>(position)].get();
    if (chunk == nullptr) return;
    if (Mix_PlayChannel(-1, chunk, 0) < 0) {
        const int oldest = Mix_GroupOldest(-1);
        if (oldest >= 0) {
            Mix_HaltChannel(oldest);
            Mix_PlayChannel(oldest, chunk, 0);
        }
    }
}

void SdlSoundDevice::StartMelody(const std::filesystem::path& file) {
    CloseMelody();
    if (!open_) return;
    // The synthesiser reads its sound font (6 MB) together with the song: tens of milliseconds,
    // up to a few hundred on a busy machine, that the window does not wait for. Only switching
    // the melody off again within that time waits for the reading to end.
    melodyLoader_ = std::thread([this, file] {
        melody_.reset(Mix_LoadMUS(file.c_str()));
        // Round and round inside the synthesiser: the next pass begins at the sample where the
        // last one ended, with its last notes still ringing, and the game's thread takes no
        // part in it.
        if (melody_ && !melodyCancelled_) Mix_PlayMusic(melody_.get(), -1);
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
    if (!melody_) return;
    if (open_) Mix_HaltMusic();
    melody_.reset();
}

bool SdlSoundDevice::MelodyPlaying() const {
    return open_ && Mix_PlayingMusic() != 0;
}

}  // namespace marevold::sound
