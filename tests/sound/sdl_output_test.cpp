// What reaches the speaker: the SDL device writes its mixed output to a file ("disk" driver),
// in real time, and the tests look at the samples. On a busy machine the driver falls behind
// the clock, so the tests find sounds by their onsets in the output rather than by the time at
// which they were started.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "core/temp_dir.h"
#include "sound/sdl_sound_device.h"
#include "sound/sound.h"

namespace marevold::sound {
namespace {

using std::chrono::milliseconds;

constexpr int kRate = SdlSoundDevice::kFrequency;
// Below this level (of 32767) a window counts as silent.
constexpr int kQuiet = 60;

std::filesystem::path SourceDir() {
    const char* dir = std::getenv("MAREVOLD_SOURCE_DIR");
    return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::path(".");
}

// The samples of the output, interleaved left/right.
std::vector<std::int16_t> ReadOutput(const std::filesystem::path& raw) {
    std::ifstream in(raw, std::ios::binary);
    std::vector<std::int16_t> samples;
    unsigned char pair[2];
    while (in.read(reinterpret_cast<char*>(pair), 2)) {
        samples.push_back(static_cast<std::int16_t>(pair[0] | (pair[1] << 8)));
    }
    return samples;
}

// The loudest sample of each window of `windowMs`, both channels.
std::vector<int> Peaks(const std::filesystem::path& raw, int windowMs) {
    const std::vector<std::int16_t> samples = ReadOutput(raw);
    const size_t window = static_cast<size_t>(kRate * SdlSoundDevice::kChannels * windowMs / 1000);
    std::vector<int> peaks;
    for (size_t start = 0; start + window <= samples.size(); start += window) {
        int peak = 0;
        for (size_t i = start; i < start + window; ++i) peak = std::max(peak, std::abs(samples[i]));
        peaks.push_back(peak);
    }
    return peaks;
}

// A steady level of the output, left and right.
struct Level {
    int Left = 0;
    int Right = 0;
};

// The steady levels of the output that last `minMs` at least, in order, silence left out: a
// wave of constant samples shows as one. Frames within `tolerance` of a level's first frame
// belong to it (a resampled wave ripples a little).
std::vector<Level> SteadyLevels(const std::filesystem::path& raw, int minMs, int tolerance) {
    const std::vector<std::int16_t> samples = ReadOutput(raw);
    const size_t minFrames = static_cast<size_t>(kRate * minMs / 1000);
    std::vector<Level> levels;
    size_t frame = 0;
    const size_t frames = samples.size() / 2;
    while (frame < frames) {
        const Level first{samples[2 * frame], samples[2 * frame + 1]};
        size_t end = frame + 1;
        while (end < frames && std::abs(samples[2 * end] - first.Left) <= tolerance &&
               std::abs(samples[2 * end + 1] - first.Right) <= tolerance) {
            ++end;
        }
        if (end - frame >= minFrames && (first.Left != 0 || first.Right != 0)) {
            levels.push_back(first);
        }
        frame = end;
    }
    return levels;
}

// A PCM wave file of `frames` frames, every one of them `frame` (the bytes of one frame).
void WriteWave(const std::filesystem::path& file, int channels, int bits, int rate,
               const std::string& frame, int frames) {
    std::string data;
    for (int i = 0; i < frames; ++i) data += frame;
    auto number = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
        return out;
    };
    const auto blockAlign = static_cast<std::uint32_t>(channels * bits / 8);
    std::ofstream(file, std::ios::binary)
        << "RIFF" << number(static_cast<std::uint32_t>(36 + data.size()), 4) << "WAVE"
        << "fmt " << number(16, 4) << number(1, 2)
        << number(static_cast<std::uint32_t>(channels), 2)
        << number(static_cast<std::uint32_t>(rate), 4)
        << number(static_cast<std::uint32_t>(rate) * blockAlign, 4) << number(blockAlign, 2)
        << number(static_cast<std::uint32_t>(bits), 2) << "data"
        << number(static_cast<std::uint32_t>(data.size()), 4) << data;
}

// One 16-bit sample, little-endian.
std::string Sample16(int value) {
    const auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    return {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
}

// The sound output is written to a file of the test's folder while the device lives.
class SdlOutputTest : public ::testing::Test {
  protected:
    testing::TempDir dir_;
    std::filesystem::path raw_ = dir_.Path() / "output.raw";

    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", raw_.c_str(), 1);
    }
    void TearDown() override { unsetenv("SDL_DISKAUDIOFILE"); }

    Sound MakeSound(SoundDevice& device) {
        return Sound(device, [](const std::string& name) { return SourceDir() / "assets" / name; });
    }
};

TEST_F(SdlOutputTest, AWaveReachesTheOutputAndEffectsOffKeepItSilent) {
    {
        SdlSoundDevice device;
        ASSERT_TRUE(device.HasOutput());
        Sound sound = MakeSound(device);
        sound.LoadWaves();
        ASSERT_EQ(sound.WaveList().size(), 20u);
        sound.EffectsOn = false;
        sound.PlayWave(11);
        std::this_thread::sleep_for(milliseconds(500));
        sound.EffectsOn = true;
        sound.PlayWave(11);  // the explosion, well over a second
        std::this_thread::sleep_for(milliseconds(400));
    }
    const std::vector<int> peaks = Peaks(raw_, 50);
    ASSERT_GE(peaks.size(), 8u);
    // Effects were off for the first half second: even a driver running at half speed has
    // written 250 ms of silence by then. Then the explosion, loud.
    for (size_t i = 0; i < 5; ++i) EXPECT_LT(peaks[i], kQuiet) << "window " << i;
    EXPECT_GT(*std::max_element(peaks.begin() + 5, peaks.end()), 8000);
}

TEST_F(SdlOutputTest, SeveralWavesSoundAtOnce) {
    // The ping alone, then the ping started over a running explosion: the explosion goes on
    // under the ping instead of being cut off.
    auto record = [this](bool explosionFirst) {
        {
            SdlSoundDevice device;
            Sound sound = MakeSound(device);
            sound.LoadWaves();
            if (explosionFirst) sound.PlayWave(11);
            std::this_thread::sleep_for(milliseconds(300));
            sound.PlayWave(10);
            std::this_thread::sleep_for(milliseconds(600));
        }
        const std::vector<int> peaks = Peaks(raw_, 50);
        std::filesystem::remove(raw_);
        return peaks;
    };
    const std::vector<int> alone = record(false);
    const std::vector<int> together = record(true);
    // The ping's onset, where the ping alone first sounds; the explosion had begun 0.3 s before.
    const auto onset = std::find_if(alone.begin(), alone.end(), [](int p) { return p >= kQuiet; });
    ASSERT_NE(onset, alone.end());
    const size_t from = static_cast<size_t>(onset - alone.begin()) + 2;
    const size_t to = std::min({from + 5, alone.size(), together.size()});
    ASSERT_GE(to, from + 3);
    long aloneSum = 0;
    long togetherSum = 0;
    for (size_t i = from; i < to; ++i) {
        aloneSum += alone[i];
        togetherSum += together[i];
    }
    const auto windows = static_cast<long>(to - from);
    EXPECT_GT(aloneSum, windows * 2000);  // the ping does sound
    EXPECT_GT(togetherSum, aloneSum + windows * 1000);
}

TEST_F(SdlOutputTest, WavesKeepTheirChannelsAndSoundAtTheOutputsRate) {
    // Each wave holds one level for a quarter of a second. A mono wave sounds on both sides,
    // a stereo one keeps its sides; other rates and sample formats are converted. A file that
    // is no wave keeps its list position and stays silent.
    struct Case {
        int Channels;
        int Bits;
        int Rate;
        std::string Frame;
        Level Expected;
        int Tolerance;
    };
    const Case cases[] = {
        {1, 16, kRate, Sample16(3000), {3000, 3000}, 0},
        {2, 16, kRate, Sample16(4000) + Sample16(-2000), {4000, -2000}, 0},
        {1, 8, 22050, "\xC0", {16384, 16384}, 200},
        {2, 16, 48000, Sample16(-1000) + Sample16(5000), {-1000, 5000}, 60},
    };
    {
        SdlSoundDevice device;
        const auto broken = dir_.Path() / "broken.wav";
        std::ofstream(broken, std::ios::binary) << "RIFF\x10\0\0\0WAVEfmt nothing more";
        device.LoadWave(broken);
        int position = 0;
        for (const Case& c : cases) {
            const auto file = dir_.Path() / ("wave" + std::to_string(++position) + ".wav");
            WriteWave(file, c.Channels, c.Bits, c.Rate, c.Frame, c.Rate / 4);
            device.LoadWave(file);
        }
        for (position = 0; position <= static_cast<int>(std::size(cases)); ++position) {
            device.StartWave(position);
            std::this_thread::sleep_for(milliseconds(400));
        }
    }
    const std::vector<Level> levels = SteadyLevels(raw_, 100, 300);
    ASSERT_EQ(levels.size(), std::size(cases));
    for (size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE("wave " + std::to_string(i + 1));
        EXPECT_NEAR(levels[i].Left, cases[i].Expected.Left, cases[i].Tolerance);
        EXPECT_NEAR(levels[i].Right, cases[i].Expected.Right, cases[i].Tolerance);
    }
}

TEST_F(SdlOutputTest, WhenAllVoicesAreBusyTheOldestWaveGivesWay) {
    // Sixteen long waves of levels 100, 200 .. 1600 fill every voice; a seventeenth, short, of
    // level 50 takes the place of the first one, which does not come back once it ends.
    {
        SdlSoundDevice device;
        for (int level = 100; level <= 100 * SdlSoundDevice::kVoices; level += 100) {
            const auto file = dir_.Path() / ("level" + std::to_string(level) + ".wav");
            WriteWave(file, 1, 16, kRate, Sample16(level), kRate * 3 / 2);
            device.LoadWave(file);
        }
        const auto shortWave = dir_.Path() / "short.wav";
        WriteWave(shortWave, 1, 16, kRate, Sample16(50), kRate * 3 / 10);
        device.LoadWave(shortWave);
        for (int position = 0; position < SdlSoundDevice::kVoices; ++position) {
            device.StartWave(position);
        }
        std::this_thread::sleep_for(milliseconds(300));
        device.StartWave(SdlSoundDevice::kVoices);
        std::this_thread::sleep_for(milliseconds(700));
    }
    const std::vector<Level> levels = SteadyLevels(raw_, 60, 0);
    // All sixteen: 13600; the first gives way to the short one: 13550; the short one ends.
    const int expected[] = {13600, 13550, 13500};
    ASSERT_GE(levels.size(), std::size(expected));
    const size_t from = levels.size() - std::size(expected);
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(levels[from + i].Left, expected[i]) << "level " << i;
        EXPECT_EQ(levels[from + i].Right, expected[i]) << "level " << i;
    }
}

TEST_F(SdlOutputTest, WavesAreReadWhenFirstPlayedAndAResetLetsGoOfThoseNotSounding) {
    // Two short waves together, then a long one; the reset while the long one sounds lets go of
    // the two short ones only. The next play of one reads its file again: changed, it sounds
    // changed, over the long wave that never stopped.
    const auto longWave = dir_.Path() / "long.wav";
    const auto first = dir_.Path() / "first.wav";
    const auto second = dir_.Path() / "second.wav";
    WriteWave(longWave, 1, 16, kRate, Sample16(1000), kRate * 3 / 2);
    WriteWave(first, 1, 16, kRate, Sample16(300), kRate / 10);
    WriteWave(second, 1, 16, kRate, Sample16(200), kRate / 5);
    {
        SdlSoundDevice device;
        for (const auto& file : {longWave, first, second}) device.LoadWave(file);
        EXPECT_EQ(device.WavesInMemory(), 0);
        device.StartWave(1);
        device.StartWave(2);
        EXPECT_EQ(device.WavesInMemory(), 2);
        std::this_thread::sleep_for(milliseconds(400));
        device.StartWave(0);
        device.AttachWaves();
        EXPECT_EQ(device.WavesInMemory(), 1);
        std::this_thread::sleep_for(milliseconds(400));
        WriteWave(second, 1, 16, kRate, Sample16(400), kRate / 5);
        device.StartWave(2);
        EXPECT_EQ(device.WavesInMemory(), 2);
        std::this_thread::sleep_for(milliseconds(1300));
    }
    const std::vector<Level> levels = SteadyLevels(raw_, 60, 0);
    const int expected[] = {500, 200, 1000, 1400, 1000};
    ASSERT_EQ(levels.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(levels[i].Left, expected[i]) << "level " << i;
        EXPECT_EQ(levels[i].Right, expected[i]) << "level " << i;
    }
}

// A melody of 0.6 s: one piano note of 0.2 s, then a rest to the end of the track.
std::string ShortMelody() {
    const std::string track = std::string("\x00\xC0\x00", 3) +          // piano
                              std::string("\x00\x90\x45\x70", 4) +      // A4 on
                              std::string("\x81\x40\x80\x45\x00", 5) +  // 192 ticks later: off
                              std::string("\x83\x00\xFF\x2F\x00", 5);   // 384 ticks later: end
    std::string file = std::string("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xE0", 14);
    // 480 ticks a quarter at the default 120 beats a minute: 1 tick = 1/960 s.
    file += "MTrk";
    const auto length = static_cast<std::uint32_t>(track.size());
    for (int shift : {24, 16, 8, 0}) file += static_cast<char>((length >> shift) & 0xFF);
    return file + track;
}

TEST_F(SdlOutputTest, TheMelodyLoopsAndStaysStoppedOnceClosed) {
    const auto midi = dir_.Path() / "short.mid";
    std::ofstream(midi, std::ios::binary) << ShortMelody();
    {
        SdlSoundDevice device;
        device.StartMelody(midi);
        std::this_thread::sleep_for(milliseconds(2000));
        device.CloseMelody();
        std::this_thread::sleep_for(milliseconds(700));
    }
    const std::vector<int> peaks = Peaks(raw_, 20);
    int starts = 0;
    int ends = 0;
    size_t lastSound = 0;
    for (size_t i = 1; i < peaks.size(); ++i) {
        const bool was = peaks[i - 1] >= kQuiet;
        const bool is = peaks[i] >= kQuiet;
        if (!was && is) ++starts;
        if (was && !is) ++ends;
        if (is) lastSound = i;
    }
    // Passes begin every 0.6 s of output: at least two, each with its start and its end.
    EXPECT_GE(starts, 2);
    EXPECT_GE(ends, 2);
    EXPECT_LE(starts, 5);
    // Closed after 2 s: it never sounds again, through the last 200 ms of output at least.
    EXPECT_LT(lastSound * 20, 2200u);
    EXPECT_GE(peaks.size(), lastSound + 10);
}

TEST_F(SdlOutputTest, TheShippedMelodyPlays) {
    {
        SdlSoundDevice device;
        device.StartMelody(SourceDir() / "assets" / kMelodyFileName);
        for (int wait = 0; wait < 100 && !device.MelodyPlaying(); ++wait) {
            std::this_thread::sleep_for(milliseconds(10));
        }
        ASSERT_TRUE(device.MelodyPlaying());
        std::this_thread::sleep_for(milliseconds(500));
        device.CloseMelody();
        EXPECT_FALSE(device.MelodyPlaying());
    }
    const std::vector<int> peaks = Peaks(raw_, 50);
    EXPECT_GT(*std::max_element(peaks.begin(), peaks.end()), 3000);
}

TEST(SdlDeviceTest, WithoutAnOutputTheDeviceIsSilentAndNothingFails) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlSoundDevice device;
    EXPECT_FALSE(device.HasOutput());
    device.LoadWave(SourceDir() / "assets" / "mrvd_00.wav");
    device.StartWave(0);
    device.StartMelody(SourceDir() / "assets" / kMelodyFileName);
    device.CloseMelody();
    EXPECT_FALSE(device.MelodyPlaying());
}

}  // namespace
}  // namespace marevold::sound
