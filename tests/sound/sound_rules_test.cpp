// The rules of the game's sounds, on a recording device: which wave plays, when the output is
// attached again, and when the melody starts and stops. No sound card needed.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/temp_dir.h"
#include "sound/sound.h"

namespace marevold::sound {
namespace {

// Stands in for the sound device with no sound card. Loads go to Loaded by file name, and plays,
// attaches and melody calls go to Events as text lines, so a test compares the exact order of
// calls.
class RecordingDevice : public SoundDevice {
  public:
    // Tests set this false to see what Sound does when the device reports no output.
    bool Output = true;
    std::vector<std::string> Events;
    std::vector<std::string> Loaded;

    bool HasOutput() const override { return Output; }
    void LoadWave(const std::filesystem::path& file) override {
        Loaded.push_back(file.filename().string());
    }
    void StartWave(int position) override {
        // The position is an index into Loaded, not a wave number. With wave 5 missing, wave 6
        // sits at index 5, so "play mrvd_06.wav" shows Sound passed the right index. at() throws
        // on a position past the end.
        Events.push_back("play " + Loaded.at(static_cast<size_t>(position)));
    }
    void AttachWaves() override { Events.push_back("attach"); }
    void StartMelody(const std::filesystem::path& file) override {
        Events.push_back("start " + file.filename().string());
    }
    void CloseMelody() override { Events.push_back("close melody"); }
};

// Each test gets its own temporary folder and a fresh recording device.
class SoundRulesTest : public ::testing::Test {
  protected:
    testing::TempDir dir_;
    RecordingDevice device_;

    // The file holds only "RIFF". The recording device never reads a file, so only whether the
    // file exists matters.
    void Ship(const std::string& name) { std::ofstream(dir_.Path() / name) << "RIFF"; }
    // Ships every wave from 0 to kWaveCount - 1 except the listed numbers; an empty list ships all
    // of them.
    void ShipAllWavesBut(std::initializer_list<int> missing) {
        for (int n = 0; n < kWaveCount; ++n) {
            if (std::find(missing.begin(), missing.end(), n) == missing.end()) {
                Ship(WaveFileName(n));
            }
        }
    }
    // Finds files in the test folder, as the program finds them beside itself.
    Sound MakeSound() {
        // An empty path stands for a file that was not found.
        return Sound(device_, [this](const std::string& name) {
            const auto file = dir_.Path() / name;
            return std::filesystem::exists(file) ? file : std::filesystem::path();
        });
    }
    // Returns the events so far and leaves the list empty, so each check sees only the calls made
    // since the previous take.
    std::vector<std::string> TakeEvents() { return std::exchange(device_.Events, {}); }
};

TEST_F(SoundRulesTest, WaveNamesHaveTwoDigits) {
    EXPECT_EQ(WaveFileName(0), "mrvd_00.wav");
    EXPECT_EQ(WaveFileName(9), "mrvd_09.wav");
    EXPECT_EQ(WaveFileName(19), "mrvd_19.wav");
}

// Wave 5 is absent, so the list holds 19 waves and playing 5 does nothing. Wave 19 then plays its
// own file from the last index, 18.
TEST_F(SoundRulesTest, AMissingWaveLeavesNoGapAndTheNextPlaysItsOwnFile) {
    ShipAllWavesBut({5});
    Sound sound = MakeSound();
    sound.LoadWaves();
    ASSERT_EQ(sound.WaveList().size(), 19u);
    sound.PlayWave(5);
    sound.PlayWave(6);
    sound.PlayWave(19);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"play mrvd_06.wav", "play mrvd_19.wav"}));
}

// The lookup maps the lower-case name to the upper-case file. Sound must play the path the lookup
// returns rather than rebuild the name.
TEST_F(SoundRulesTest, LookupIgnoresTheCaseOfTheFileName) {
    Ship("MRVD_07.WAV");
    Sound sound(device_, [this](const std::string& name) {
        return name == "mrvd_07.wav" ? dir_.Path() / "MRVD_07.WAV" : std::filesystem::path();
    });
    sound.LoadWaves();
    sound.PlayWave(7);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"play MRVD_07.WAV"});
}

// A second LoadWaves keeps Loaded at 20. Wave 3 is removed after loading and is not played, so the
// file is checked again at play time. -1 and 20 lie outside the waves and are ignored.
TEST_F(SoundRulesTest, WavesAreLoadedOnceAndAFileGoneSinceIsNotPlayed) {
    ShipAllWavesBut({});
    Sound sound = MakeSound();
    sound.LoadWaves();
    sound.LoadWaves();  // a new game does not load again
    EXPECT_EQ(device_.Loaded.size(), 20u);
    std::filesystem::remove(dir_.Path() / WaveFileName(3));
    sound.PlayWave(3);
    sound.PlayWave(-1);
    sound.PlayWave(20);
    EXPECT_TRUE(TakeEvents().empty());
}

// Playing 1, 2, 2, 3, 1, 4 leaves four distinct recent waves in first-played order. The fifth
// distinct wave, 5, makes Sound attach before it plays, raises ResetCount to 1 and empties the
// recent list.
TEST_F(SoundRulesTest, FiveDistinctWavesAttachTheOutputOnceBeforeTheFifthPlays) {
    ShipAllWavesBut({});
    Sound sound = MakeSound();
    sound.LoadWaves();
    for (int n : {1, 2, 2, 3, 1, 4}) sound.PlayWave(n);  // repeats do not count
    EXPECT_EQ(sound.ResetCount(), 0);
    EXPECT_EQ(std::vector<int>(sound.RecentWaves().begin(), sound.RecentWaves().end()),
              (std::vector<int>{1, 2, 3, 4}));
    TakeEvents();
    sound.PlayWave(5);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"attach", "play mrvd_05.wav"}));
    EXPECT_EQ(sound.ResetCount(), 1);
    EXPECT_TRUE(sound.RecentWaves().empty());
    // A wave played before the reset counts again after it.
    sound.PlayWave(1);
    EXPECT_EQ(sound.RecentWaves().size(), 1u);
}

// A reset empties the recent list whether or not there is an output, but it calls AttachWaves only
// while HasOutput is true.
TEST_F(SoundRulesTest, ResetEmptiesRecentWavesAndAttachesOnlyWithAnOutput) {
    ShipAllWavesBut({});
    Sound sound = MakeSound();
    sound.LoadWaves();
    sound.PlayWave(0);
    sound.ResetSoundEffects();
    EXPECT_TRUE(sound.RecentWaves().empty());
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"play mrvd_00.wav", "attach"}));
    device_.Output = false;
    sound.ResetSoundEffects();
    EXPECT_TRUE(TakeEvents().empty());
}

// While effects are off, PlayWave neither plays nor counts the wave as recent.
TEST_F(SoundRulesTest, EffectsOffPlaySilenceAndOnAgainTheNextWavePlays) {
    ShipAllWavesBut({});
    Sound sound = MakeSound();
    sound.LoadWaves();
    sound.ToggleEffects();
    EXPECT_FALSE(sound.EffectsOn);
    sound.PlayWave(8);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(sound.RecentWaves().empty());
    sound.ToggleEffects();
    sound.PlayWave(8);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"play mrvd_08.wav"});
}

// Without an output, no wave is listed, no call reaches the device and no melody name is kept.
TEST_F(SoundRulesTest, WithoutAnOutputNothingLoadsPlaysOrStarts) {
    ShipAllWavesBut({});
    Ship(kMelodyFileName);
    device_.Output = false;
    Sound sound = MakeSound();
    sound.LoadWaves();
    sound.PlayWave(0);
    sound.StartMusic();
    EXPECT_TRUE(sound.WaveList().empty());
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(sound.MelodyFile().empty());
}

// Starting twice gives one start event. Stopping clears the melody name; across the toggle and the
// next StartMusic the device sees only one "close melody" and no restart. Switching on again
// starts from the file.
TEST_F(SoundRulesTest, TheMelodyStartsOnceAndStaysStoppedAfterThePlayerStoppedIt) {
    Ship(kMelodyFileName);
    Sound sound = MakeSound();
    sound.StartMusic();
    sound.StartMusic();  // a new game: the melody goes on
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"start mrvd.mid"});

    sound.ToggleMusic();
    EXPECT_FALSE(sound.MusicOn);
    EXPECT_TRUE(sound.MelodyFile().empty());
    sound.StartMusic();  // the next new game reads the mark: off
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"close melody"});

    sound.ToggleMusic();  // on again: from the beginning
    EXPECT_TRUE(sound.MusicOn);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"start mrvd.mid"});
}

// With no melody file there is no start, yet the name is kept. Off and on again gives only "close
// melody", because the file is still missing.
TEST_F(SoundRulesTest, AMissingMelodyIsNotPlayedAndSwitchingItOffIsQuiet) {
    Sound sound = MakeSound();
    sound.StartMusic();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_FALSE(sound.MelodyFile().empty());  // the name is set all the same
    sound.ToggleMusic();
    EXPECT_FALSE(sound.MusicOn);
    EXPECT_TRUE(sound.MelodyFile().empty());
    sound.ToggleMusic();
    EXPECT_TRUE(sound.MusicOn);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"close melody"});
}

}  // namespace
}  // namespace marevold::sound
