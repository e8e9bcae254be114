// Standard MIDI files: the chunks, the tracks' events with their delta times and running
// status, and the tempo map that turns ticks into seconds. Every length and every data byte is
// checked against the bytes that are there.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <system_error>

#include "sound/melody_synth.h"

namespace marevold::sound {
namespace {

// The melody is a few kilobytes; a file beyond this is not a melody of the game's.
constexpr std::size_t kMaxFileSize = 4 << 20;
// Beyond this a variable-length quantity is not one (four bytes at most).
constexpr int kMaxQuantityBytes = 4;
// The tempo until a track sets one: 120 quarters a minute.
constexpr std::uint32_t kDefaultMicrosecondsPerQuarter = 500000;

// Big-endian reading that stops at the end of its bytes.
class Cursor {
  public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool AtEnd() const { return offset_ >= bytes_.size(); }
    std::size_t Remaining() const { return bytes_.size() - offset_; }

    std::optional<std::uint8_t> Byte() {
        if (AtEnd()) return std::nullopt;
        return bytes_[offset_++];
    }
    std::optional<std::uint8_t> Peek() const {
        if (AtEnd()) return std::nullopt;
        return bytes_[offset_];
    }
    std::optional<std::uint32_t> BigEndian(int count) {
        if (Remaining() < static_cast<std::size_t>(count)) return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) value = (value << 8) | bytes_[offset_++];
        return value;
    }
    std::optional<std::uint32_t> Quantity() {
        std::uint32_t value = 0;
        for (int i = 0; i < kMaxQuantityBytes; ++i) {
            const std::optional<std::uint8_t> byte = Byte();
            if (!byte) return std::nullopt;
            value = (value << 7) | (*byte & 0x7Fu);
            if ((*byte & 0x80u) == 0) return value;
        }
        return std::nullopt;
    }
    std::optional<std::span<const std::uint8_t>> Take(std::size_t count) {
        if (Remaining() < count) return std::nullopt;
        const std::span<const std::uint8_t> taken = bytes_.subspan(offset_, count);
        offset_ += count;
        return taken;
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

struct TimedEvent {
    std::uint64_t Tick = 0;
    MidiEvent Event;
};

struct TempoChange {
    std::uint64_t Tick = 0;
    std::uint32_t MicrosecondsPerQuarter = kDefaultMicrosecondsPerQuarter;
};

// How many data bytes a channel message of this status carries.
int DataBytes(std::uint8_t status) {
    switch (status & 0xF0u) {
        case 0xC0:
        case 0xD0:
            return 1;
        default:
            return 2;
    }
}

// Reads one track's events; false when the track is malformed. `end` is the tick of its end.
bool ReadTrack(std::span<const std::uint8_t> bytes, std::vector<TimedEvent>& events,
               std::vector<TempoChange>& tempos, std::uint64_t& end) {
    Cursor in(bytes);
    std::uint64_t tick = 0;
    std::uint8_t runningStatus = 0;
    while (!in.AtEnd()) {
        const std::optional<std::uint32_t> delta = in.Quantity();
        if (!delta) return false;
        tick += *delta;
        const std::optional<std::uint8_t> first = in.Peek();
        if (!first) return false;
        std::uint8_t status = runningStatus;
        if ((*first & 0x80u) != 0) {
            status = *first;
            in.Byte();
        }
        if (status == 0xFF) {  // meta event
            const std::optional<std::uint8_t> type = in.Byte();
            const std::optional<std::uint32_t> length = type ? in.Quantity() : std::nullopt;
            const auto data = length ? in.Take(*length) : std::nullopt;
            if (!data) return false;
            if (*type == 0x2F) break;  // end of track
            if (*type == 0x51 && data->size() == 3) {
                const std::uint32_t tempo = ((*data)[0] << 16) | ((*data)[1] << 8) | (*data)[2];
                if (tempo > 0) tempos.push_back({tick, tempo});
            }
            // The running status goes on after a meta event: a file that leaves out the status
            // byte there is read as its writer meant it; a correct file never relies on either.
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {  // system exclusive: skipped
            const std::optional<std::uint32_t> length = in.Quantity();
            if (!length || !in.Take(*length)) return false;
            continue;
        }
        if (status < 0x80 || status >= 0xF0) return false;  // no status, or a realtime byte
        runningStatus = status;
        std::uint8_t data[2] = {0, 0};
        for (int i = 0; i < DataBytes(status); ++i) {
            const std::optional<std::uint8_t> byte = in.Byte();
            if (!byte || (*byte & 0x80u) != 0) return false;
            data[i] = *byte;
        }
        MidiEvent event;
        event.Channel = status & 0x0Fu;
        event.Data1 = data[0];
        event.Data2 = data[1];
        switch (status & 0xF0u) {
            case 0x80:
                event.What = MidiEvent::Kind::NoteOff;
                break;
            case 0x90:
                event.What = data[1] == 0 ? MidiEvent::Kind::NoteOff : MidiEvent::Kind::NoteOn;
                break;
            case 0xB0:
                event.What = MidiEvent::Kind::Controller;
                break;
            case 0xC0:
                event.What = MidiEvent::Kind::Program;
                break;
            case 0xE0:
                event.What = MidiEvent::Kind::PitchBend;
                break;  // low, then high 7 bits
            default:
                continue;  // key and channel pressure: not played
        }
        events.push_back({tick, event});
    }
    end = tick;
    return true;
}

}  // namespace

std::optional<MidiSong> ParseMidi(std::span<const std::uint8_t> bytes) {
    Cursor in(bytes);
    const std::optional<std::uint32_t> id = in.BigEndian(4);
    const std::optional<std::uint32_t> headerLength = in.BigEndian(4);
    if (!id || *id != 0x4D546864u || !headerLength || *headerLength < 6) return std::nullopt;
    const auto header = in.Take(*headerLength);
    if (!header) return std::nullopt;
    Cursor head(*header);
    const std::uint32_t format = *head.BigEndian(2);
    const std::uint32_t trackCount = *head.BigEndian(2);
    const std::uint32_t division = *head.BigEndian(2);
    if (format > 1 || trackCount == 0) return std::nullopt;

    // Seconds per tick: a fixed time code, or ticks of a quarter note under the tempo map.
    double secondsPerTimeCodeTick = 0;
    if ((division & 0x8000u) != 0) {
        const int framesPerSecond = 256 - static_cast<int>(division >> 8);
        const int ticksPerFrame = static_cast<int>(division & 0xFFu);
        if ((framesPerSecond != 24 && framesPerSecond != 25 && framesPerSecond != 29 &&
             framesPerSecond != 30) ||
            ticksPerFrame == 0) {
            return std::nullopt;
        }
        const double frames = framesPerSecond == 29 ? 29.97 : framesPerSecond;
        secondsPerTimeCodeTick = 1.0 / (frames * ticksPerFrame);
    } else if (division == 0) {
        return std::nullopt;
    }

    std::vector<TimedEvent> events;
    std::vector<TempoChange> tempos;
    std::uint64_t endTick = 0;
    std::uint32_t tracksRead = 0;
    while (tracksRead < trackCount && !in.AtEnd()) {
        const std::optional<std::uint32_t> chunk = in.BigEndian(4);
        const std::optional<std::uint32_t> length = chunk ? in.BigEndian(4) : std::nullopt;
        const auto body = length ? in.Take(*length) : std::nullopt;
        if (!body) return std::nullopt;
        if (*chunk != 0x4D54726Bu) continue;  // not a track: chunks of other kinds are skipped
        std::uint64_t trackEnd = 0;
        if (!ReadTrack(*body, events, tempos, trackEnd)) return std::nullopt;
        endTick = std::max(endTick, trackEnd);
        ++tracksRead;
    }
    if (tracksRead != trackCount) return std::nullopt;

    // One timeline: by tick, tracks in file order and each track in its own order.
    std::stable_sort(events.begin(), events.end(),
                     [](const TimedEvent& a, const TimedEvent& b) { return a.Tick < b.Tick; });
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.Tick < b.Tick; });

    // Ticks to seconds, walking the tempo map alongside the events (both in tick order).
    std::size_t nextTempo = 0;
    std::uint64_t segmentTick = 0;
    double segmentSeconds = 0;
    double secondsPerTick = secondsPerTimeCodeTick > 0
                                ? secondsPerTimeCodeTick
                                : kDefaultMicrosecondsPerQuarter / 1e6 / division;
    auto secondsAt = [&](std::uint64_t tick) {
        if (secondsPerTimeCodeTick > 0) return static_cast<double>(tick) * secondsPerTimeCodeTick;
        while (nextTempo < tempos.size() && tempos[nextTempo].Tick <= tick) {
            segmentSeconds +=
                static_cast<double>(tempos[nextTempo].Tick - segmentTick) * secondsPerTick;
            segmentTick = tempos[nextTempo].Tick;
            secondsPerTick = tempos[nextTempo].MicrosecondsPerQuarter / 1e6 / division;
            ++nextTempo;
        }
        return segmentSeconds + static_cast<double>(tick - segmentTick) * secondsPerTick;
    };

    MidiSong song;
    song.Events.reserve(events.size());
    for (const TimedEvent& timed : events) {
        MidiEvent event = timed.Event;
        event.Seconds = secondsAt(timed.Tick);
        song.Events.push_back(event);
    }
    song.LengthSeconds = secondsAt(endTick);
    return song;
}

std::optional<MidiSong> ReadMidiFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > kMaxFileSize) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return ParseMidi(bytes);
}

}  // namespace marevold::sound
