// The melody file on arbitrary bytes: reading it never crashes, and whatever song comes out
// plays (a second of it, in uneven blocks as the sound card asks for them) with every sample a
// finite number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "sound/melody_synth.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<marevold::sound::MidiSong> song = marevold::sound::ParseMidi({data, size});
    if (!song) return 0;
    marevold::sound::MelodySynth synth(std::move(*song), 8000);
    std::vector<float> out(2 * 1000);
    for (int block : {1, 999, 1000, 7, 1000, 1000, 1000, 1000, 1000, 1000, 993}) {
        std::fill(out.begin(), out.end(), 0.0f);
        synth.AddTo(out.data(), block);
        for (float sample : out)
            if (!std::isfinite(sample) || std::abs(sample) > 64) std::abort();
    }
    return 0;
}
