// The game's own melody player: reads a Standard MIDI file and renders it, round and round,
// with a small synthesiser of its own (a handful of simple instrument voices), so that playing
// the melody costs a few hundred kilobytes instead of a General MIDI sound font in memory.
// No SDL here: the sound device pulls the samples on its audio thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace marevold::sound {

// One channel message of the song, at its moment from the start of the song.
struct MidiEvent {
    enum class Kind : std::uint8_t { NoteOn, NoteOff, Program, Controller, PitchBend };
    double Seconds = 0;
    Kind What = Kind::NoteOn;
    std::uint8_t Channel = 0;  // 0..15; 9 is the percussion channel
    std::uint8_t Data1 = 0;    // note, program or controller number
    std::uint8_t Data2 = 0;    // velocity or controller value (pitch bend: low 7, high 7 bits)
};

// A whole song: its events in time order (events of one moment in the order the file gives
// them, tracks in file order) and the moment its last track ends.
struct MidiSong {
    std::vector<MidiEvent> Events;
    double LengthSeconds = 0;
};

// Reads a Standard MIDI file (formats 0 and 1, metrical or time-code division). Any bytes may
// come in: a file that is not a MIDI file, or is cut short or inconsistent, gives no song.
std::optional<MidiSong> ParseMidi(std::span<const std::uint8_t> bytes);
std::optional<MidiSong> ReadMidiFile(const std::filesystem::path& file);

// Renders a song at a fixed sample rate, looping: the next pass starts the moment the last one
// ends, with the notes still ringing from its end. Not thread-safe: one thread renders.
class MelodySynth {
  public:
    MelodySynth(MidiSong song, int sampleRate);
    ~MelodySynth();
    MelodySynth(const MelodySynth&) = delete;
    MelodySynth& operator=(const MelodySynth&) = delete;

    // Adds the next `frames` frames of the melody to `stereo` (interleaved left/right, full
    // scale 1.0); the caller limits the sum.
    void AddTo(float* stereo, int frames);

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace marevold::sound
