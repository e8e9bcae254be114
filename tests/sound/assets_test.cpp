// The sounds shipped with the game: twenty short, clean waves and a melody in standard MIDI.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/temp_dir.h"
#include "sound/sound.h"

namespace marevold::sound {
namespace {

std::filesystem::path AssetsDir() {
    // MAREVOLD_SOURCE_DIR is used when set, otherwise the working directory; the assets sit in its
    // "assets" folder.
    const char* dir = std::getenv("MAREVOLD_SOURCE_DIR");
    return (dir != nullptr ? std::filesystem::path(dir) : std::filesystem::path(".")) / "assets";
}

std::uint32_t Little(const std::string& bytes, size_t at, int size) {
    std::uint32_t value = 0;
    // Reads size bytes from at, highest byte first, so each shift moves the earlier bytes up:
    // 0x10, 0x00 gives 16. Callers keep at + size within the string.
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    }
    return value;
}

struct Wave {
    int Channels = 0;
    int Rate = 0;
    int Bits = 0;
    std::vector<int> Samples;
};

// A plain PCM wave: RIFF, a "fmt " chunk, a "data" chunk; nullopt for anything else.
std::optional<Wave> ReadWave(const std::string& bytes) {
    // The 12-byte RIFF header, with "WAVE" at offset 8, comes before any chunk.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return std::nullopt;
    }
    Wave wave;
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const size_t size = Little(bytes, at + 4, 4);
        // A chunk claiming more than the bytes left ends the read with nullopt.
        if (size > bytes.size() - at - 8) return std::nullopt;
        // In the format chunk, the tag is at +8 (1 means PCM), channels at +10, rate at +12 and
        // bits per sample at +22.
        if (id == "fmt " && size >= 16) {
            if (Little(bytes, at + 8, 2) != 1) return std::nullopt;  // PCM only
            wave.Channels = static_cast<int>(Little(bytes, at + 10, 2));
            wave.Rate = static_cast<int>(Little(bytes, at + 12, 4));
            wave.Bits = static_cast<int>(Little(bytes, at + 22, 2));
            haveFormat = true;
        } else if (id == "data" && haveFormat && wave.Bits == 16) {
            // An odd trailing byte is left out.
            for (size_t i = 0; i + 1 < size; i += 2) {
                wave.Samples.push_back(static_cast<std::int16_t>(Little(bytes, at + 8 + i, 2)));
            }
            return wave;
        }
        // Chunks are padded to an even size, so an odd size skips one more byte.
        at += 8 + size + (size & 1);
    }
    // Running out of chunks before a usable data chunk gives nullopt.
    return std::nullopt;
}

TEST(ShippedSoundsTest, TwentyShortCleanWaves) {
    for (int n = 0; n < kWaveCount; ++n) {
        SCOPED_TRACE(WaveFileName(n));
        const std::optional<Wave> wave =
            ReadWave(testing::ReadBytes(AssetsDir() / WaveFileName(n)));
        ASSERT_TRUE(wave);
        EXPECT_EQ(wave->Channels, 1);
        ASSERT_GT(wave->Rate, 0);
        ASSERT_FALSE(wave->Samples.empty());
        // Samples per channel divided by the rate is the length in seconds.
        EXPECT_LT(static_cast<double>(wave->Samples.size()) / wave->Rate, 1.5);
        int peak = 0;
        for (int sample : wave->Samples) peak = std::max(peak, std::abs(sample));
        EXPECT_LT(peak, 32767);  // no clipping
        EXPECT_GT(peak, 16000);  // normalised, never silent
        // It starts and ends at rest: no click.
        EXPECT_LT(std::abs(wave->Samples.front()), 330);
        EXPECT_LT(std::abs(wave->Samples.back()), 330);
    }
}

TEST(ShippedSoundsTest, TheMelodyIsAStandardMidiFile) {
    const std::string midi = testing::ReadBytes(AssetsDir() / kMelodyFileName);
    // A 14-byte header plus an 8-byte track header is the least a file with one track can hold.
    ASSERT_GE(midi.size(), 22u);
    EXPECT_EQ(midi.substr(0, 8), std::string("MThd\0\0\0\x06", 8));
    EXPECT_NE(midi.find("MTrk"), std::string::npos);
    // Every track ends with its end-of-track event.
    EXPECT_EQ(midi.substr(midi.size() - 3), std::string("\xFF\x2F\x00", 3));
}

}  // namespace
}  // namespace marevold::sound
