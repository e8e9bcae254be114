// The melody player of the game's own: the MIDI reader on small byte fixtures (well-formed and
// broken), and the synthesiser's output as samples.
#include "sound/melody_synth.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace marevold::sound {
namespace {

using Kind = MidiEvent::Kind;

std::string Be32(std::uint32_t value) {
    std::string bytes;
    for (int shift : {24, 16, 8, 0}) bytes += static_cast<char>((value >> shift) & 0xFF);
    return bytes;
}

std::string Header(int format, int tracks, std::uint16_t division) {
    return std::string("MThd", 4) + Be32(6) + std::string{0, static_cast<char>(format)} +
           std::string{0, static_cast<char>(tracks)} +
           std::string{static_cast<char>(division >> 8), static_cast<char>(division & 0xFF)};
}

std::string Track(const std::string& events) {
    return "MTrk" + Be32(static_cast<std::uint32_t>(events.size())) + events;
}

std::string B(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s += static_cast<char>(b);
    return s;
}

std::optional<MidiSong> Parse(const std::string& file) {
    return ParseMidi({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
}

// 480 ticks a quarter at the default 120 quarters a minute: 1 tick = 1/960 s. A piano A4 of
// 192 ticks (0.2 s), then a rest to the end at 576 ticks (0.6 s).
std::string OneNote() {
    return Header(0, 1, 480) + Track(B({0x00, 0xC0, 0x00, 0x00, 0x90, 0x45, 0x70, 0x81, 0x40, 0x80,
                                        0x45, 0x00, 0x83, 0x00, 0xFF, 0x2F, 0x00}));
}

TEST(MidiFileTest, ReadsEventsAtTheirMomentsAndTheSongsLength) {
    const std::optional<MidiSong> song = Parse(OneNote());
    ASSERT_TRUE(song);
    ASSERT_EQ(song->Events.size(), 3u);
    EXPECT_EQ(song->Events[0].What, Kind::Program);
    EXPECT_EQ(song->Events[1].What, Kind::NoteOn);
    EXPECT_EQ(song->Events[1].Data1, 0x45);
    EXPECT_EQ(song->Events[1].Data2, 0x70);
    EXPECT_EQ(song->Events[2].What, Kind::NoteOff);
    EXPECT_NEAR(song->Events[2].Seconds, 0.2, 1e-9);
    EXPECT_NEAR(song->LengthSeconds, 0.6, 1e-9);
}

TEST(MidiFileTest, TracksMergeUnderTheFirstTracksTempoWithRunningStatus) {
    // Format 1: the tempo track halves the tempo (1 s a quarter) after one quarter; the second
    // track's notes use running status and a note-on of velocity 0 as the note's end.
    const std::string tempo = B({0x83, 0x60, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40,  // 480: 1 s
                                 0x00, 0xFF, 0x2F, 0x00});
    const std::string notes = B({0x00, 0x91, 0x3C, 0x40,  // C4 on, channel 2
                                 0x83, 0x60, 0x3C, 0x00,  // 480: off (running status, velocity 0)
                                 0x83, 0x60, 0x3E, 0x40,  // 960: D4 on
                                 0x00, 0xFF, 0x2F, 0x00});
    const std::optional<MidiSong> song = Parse(Header(1, 2, 480) + Track(tempo) + Track(notes));
    ASSERT_TRUE(song);
    ASSERT_EQ(song->Events.size(), 3u);
    EXPECT_EQ(song->Events[1].What, Kind::NoteOff);
    EXPECT_EQ(song->Events[2].Channel, 1);
    EXPECT_NEAR(song->Events[1].Seconds, 0.5, 1e-9);  // one quarter at 120 a minute
    EXPECT_NEAR(song->Events[2].Seconds, 1.5, 1e-9);  // and one at 60 a minute
    EXPECT_NEAR(song->LengthSeconds, 1.5, 1e-9);
}

TEST(MidiFileTest, TimeCodeDivisionCountsFramesOfASecond) {
    // 25 frames a second, 40 ticks a frame: 1 tick = 1 ms.
    const std::string file = Header(0, 1, 0xE728) + Track(B({0x87, 0x68, 0x90, 0x40, 0x40,  // 1000
                                                             0x00, 0xFF, 0x2F, 0x00}));
    const std::optional<MidiSong> song = Parse(file);
    ASSERT_TRUE(song);
    ASSERT_EQ(song->Events.size(), 1u);
    EXPECT_NEAR(song->Events[0].Seconds, 1.0, 1e-9);
}

TEST(MidiFileTest, BrokenFilesGiveNoSong) {
    const std::string good = OneNote();
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not a MIDI file", "RIFF" + good.substr(4)},
        {"header cut short", good.substr(0, 10)},
        {"track cut short", good.substr(0, good.size() - 3)},
        {"track longer than the file", Header(0, 1, 480) + "MTrk" + Be32(1000) + B({0, 0x90})},
        {"format 2", Header(2, 1, 480) + good.substr(14)},
        {"no ticks a quarter", Header(0, 1, 0) + good.substr(14)},
        {"odd frame rate", Header(0, 1, 0xE128) + good.substr(14)},
        {"fewer tracks than the header says", Header(1, 2, 480) + good.substr(14)},
        {"data byte with the top bit", Header(0, 1, 480) + Track(B({0, 0x90, 0x45, 0x80}))},
        {"running status with no status", Header(0, 1, 480) + Track(B({0, 0x45, 0x40}))},
        {"delta time of five bytes",
         Header(0, 1, 480) + Track(B({0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 0x45, 0x40}))},
        {"meta event longer than its track", Header(0, 1, 480) + Track(B({0, 0xFF, 0x01, 0x7F}))},
        {"system message inside a track", Header(0, 1, 480) + Track(B({0, 0xF8}))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Parse(c.bytes));
    }
}

constexpr int kRate = 8000;

std::vector<float> Render(const std::string& file, double seconds, int block) {
    std::optional<MidiSong> song = Parse(file);
    EXPECT_TRUE(song);
    if (!song) return {};
    MelodySynth synth(std::move(*song), kRate);
    std::vector<float> out(static_cast<std::size_t>(2 * seconds * kRate), 0.0f);
    const int frames = static_cast<int>(out.size() / 2);
    for (int at = 0; at < frames; at += block)
        synth.AddTo(&out[2 * at], std::min(block, frames - at));
    return out;
}

// The loudest sample of each 10 ms, both sides.
std::vector<float> Peaks(const std::vector<float>& out, int rate = kRate) {
    const auto window = static_cast<std::size_t>(2 * rate / 100);
    std::vector<float> peaks;
    for (std::size_t at = 0; at + window <= out.size(); at += window) {
        float peak = 0;
        for (std::size_t i = at; i < at + window; ++i) peak = std::max(peak, std::abs(out[i]));
        peaks.push_back(peak);
    }
    return peaks;
}

TEST(MelodySynthTest, ANoteSoundsItsTimeFadesAfterItAndTheSongComesRound) {
    const std::vector<float> peaks = Peaks(Render(OneNote(), 1.3, 256));
    ASSERT_EQ(peaks.size(), 130u);
    // 0-0.2 s the note, then its release, silence until the pass ends at 0.6 s, the note again.
    EXPECT_GT(peaks[1], 0.02f);
    EXPECT_GT(peaks[18], 0.02f);
    EXPECT_LT(peaks[45], 1e-3f);
    EXPECT_LT(peaks[58], 1e-3f);
    EXPECT_GT(peaks[61], 0.02f);
    EXPECT_GT(peaks[121], 0.02f);
}

TEST(MelodySynthTest, TheOutputDoesNotDependOnTheBlocksTheCardAsksFor) {
    // Events fall on their own sample whatever the blocks: two renderings agree.
    const std::vector<float> whole = Render(OneNote(), 1.3, 4096);
    for (int block : {1, 37, 1000}) {
        SCOPED_TRACE(block);
        const std::vector<float> pieces = Render(OneNote(), 1.3, block);
        ASSERT_EQ(pieces.size(), whole.size());
        float worst = 0;
        for (std::size_t i = 0; i < whole.size(); ++i)
            worst = std::max(worst, std::abs(whole[i] - pieces[i]));
        EXPECT_LT(worst, 1e-3f);
    }
}

TEST(MelodySynthTest, TheShippedMelodyIsHeardAndStaysUnderFullScale) {
    const char* dir = std::getenv("MAREVOLD_SOURCE_DIR");
    const std::filesystem::path file =
        (dir != nullptr ? std::filesystem::path(dir) : std::filesystem::path(".")) / "assets" /
        "mrvd.mid";
    std::optional<MidiSong> song = ReadMidiFile(file);
    ASSERT_TRUE(song);
    EXPECT_GT(song->LengthSeconds, 5);
    MelodySynth synth(std::move(*song), 44100);
    std::vector<float> out(2 * 44100 * 10);
    synth.AddTo(out.data(), 44100 * 10);
    const std::vector<float> peaks = Peaks(out, 44100);
    const float loudest = *std::max_element(peaks.begin(), peaks.end());
    EXPECT_GT(loudest, 0.1f);
    EXPECT_LT(loudest, 0.9f);
    // No long silence inside the melody.
    std::size_t quiet = 0;
    for (float peak : peaks) quiet += peak < 0.005f;
    EXPECT_LT(quiet, peaks.size() / 10);
}

TEST(MelodySynthTest, AMissingFileGivesNoSong) {
    EXPECT_FALSE(ReadMidiFile("/nonexistent/mrvd.mid"));
}

}  // namespace
}  // namespace marevold::sound
