// The processor time of the melody: plays a MIDI file through the game's sound device for a
// number of seconds and prints the time the whole process spent, user and system.
//
//   melody_cpu FILE SECONDS
//
// Run it under SDL_AUDIODRIVER=disk (or dummy) to measure without a sound card. The melody is
// rendered by the game's own synthesiser on SDL's audio thread, mixed with the waves.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "sound/sdl_sound_device.h"

namespace {

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: melody_cpu FILE SECONDS\n");
        return 2;
    }
    const double seconds = std::atof(argv[2]);
    const double atStart = ProcessorSeconds();
    marevold::sound::SdlSoundDevice device;
    if (!device.HasOutput()) {
        std::fprintf(stderr, "no sound output\n");
        return 1;
    }
    device.StartMelody(argv[1]);
    for (int wait = 0; wait < 200 && !device.MelodyPlaying(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!device.MelodyPlaying()) {
        std::fprintf(stderr, "cannot play %s\n", argv[1]);
        return 1;
    }
    const double afterOpen = ProcessorSeconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double afterPlay = ProcessorSeconds();
    device.CloseMelody();
    std::printf("open %.1f ms, playing %.0f s: %.1f ms processor time\n",
                (afterOpen - atStart) * 1000, seconds, (afterPlay - afterOpen) * 1000);
    return 0;
}
