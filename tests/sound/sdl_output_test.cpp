// What reaches the speaker: the SDL device writes its mixed output to a file ("disk" driver),
// in real time, and the tests look at the samples. On a busy machine the driver falls behind
// the clock, so the tests find sounds by their onsets in the output rather than by the time at
// which they were started.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <fstream>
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

// The loudest sample of each window of `windowMs`, both channels.
std::vector<int> Peaks(const std::filesystem::path& raw, int windowMs) {
    std::ifstream in(raw, std::ios::binary);
    std::vector<std::int16_t> samples;
    unsigned char pair[2];
    while (in.read(reinterpret_cast<char*>(pair), 2)) {
        samples.push_back(static_cast<std::int16_t>(pair[0] | (pair[1] << 8)));
    }
    const size_t window = static_cast<size_t>(kRate * SdlSoundDevice::kChannels * windowMs / 1000);
    std::vector<int> peaks;
    for (size_t start = 0; start + window <= samples.size(); start += window) {
        int peak = 0;
        for (size_t i = start; i < start + window; ++i) peak = std::max(peak, std::abs(samples[i]));
        peaks.push_back(peak);
    }
    return peaks;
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
