// The melody's synthesiser. Every General MIDI instrument family has a small additive voice:
// eight harmonics with their own loudness and decay, an attack, a release and a little vibrato
// for the held instruments; the percussion channel plays noise and swept tones. Everything is
// worked out when a note starts, so that a sample costs a few table reads per harmonic.
#include "sound/melody_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

namespace marevold::sound {
namespace {

constexpr int kVoiceCount = 32;
constexpr int kHarmonics = 8;
constexpr int kChannelCount = 16;
constexpr int kPercussionChannel = 9;
// The sine table: 4096 steps a period, read with the top 12 bits of a 32-bit phase.
constexpr int kSineBits = 12;
constexpr int kSineSize = 1 << kSineBits;
// The whole melody sits well under the waves, which play at full scale.
constexpr float kMasterGain = 0.16f;
// A voice below this loudness has ended.
constexpr float kSilent = 1e-4f;
// The shortest pass: a song of no length would otherwise start again at every sample.
constexpr double kShortestPassSeconds = 0.1;
// Seconds for a sound to fall by 60 dB, as a factor per sample.
float FallPerSample(double seconds, int rate) {
    if (seconds <= 0) return 1.0f;
    return static_cast<float>(std::exp(std::log(0.001) / (seconds * rate)));
}

// An instrument family: the harmonics' loudness and their time to fade (0: held as long as
// the key), the attack, the release after the key, and the vibrato in semitones.
struct Instrument {
    std::array<float, kHarmonics> Loudness;
    std::array<float, kHarmonics> Fade;
    float Attack;
    float Release;
    float Vibrato;
};

// Indexed by program / 8, the sixteen General MIDI families.
constexpr std::array<Instrument, 16> kFamilies = {{
    // piano
    {{1, .5f, .3f, .2f, .12f, .08f, .05f, .03f},
     {3, 2, 1.5f, 1, .8f, .6f, .5f, .4f},
     .003f,
     .3f,
     0},
    // chromatic percussion: bells, vibraphone, marimba
    {{1, 0, .25f, 0, .1f, 0, .05f, 0}, {1.6f, 1, .6f, .5f, .4f, .3f, .3f, .2f}, .001f, .4f, 0},
    // organ, accordion, harmonica: reeds and pipes, held
    {{1, .8f, .6f, .5f, .4f, .35f, .3f, .25f}, {}, .02f, .08f, .04f},
    // guitar
    {{1, .6f, .4f, .25f, .15f, .1f, .06f, .04f},
     {2.5f, 1.5f, 1, .7f, .5f, .4f, .3f, .25f},
     .002f,
     .15f,
     0},
    // bass
    {{1, .5f, .2f, .1f, .05f, 0, 0, 0}, {2, 1.5f, 1, .8f, .6f, .5f, .4f, .3f}, .005f, .1f, 0},
    // strings
    {{1, .5f, .35f, .25f, .18f, .12f, .08f, .05f}, {}, .08f, .25f, .1f},
    // ensembles and choirs
    {{1, .45f, .3f, .2f, .12f, .08f, .05f, .03f}, {}, .1f, .3f, .08f},
    // brass: trumpet, trombone, tuba, horns
    {{1, .7f, .45f, .3f, .2f, .12f, .07f, .04f}, {}, .04f, .1f, .05f},
    // reeds: saxophone, oboe, clarinet
    {{1, .15f, .5f, .12f, .3f, .1f, .15f, .05f}, {}, .03f, .08f, .06f},
    // pipes: flute, recorder
    {{1, .3f, .1f, .05f, 0, 0, 0, 0}, {}, .05f, .1f, .08f},
    // synthesiser leads
    {{1, .5f, .33f, .25f, .2f, .17f, .14f, .12f}, {}, .01f, .1f, .05f},
    // synthesiser pads
    {{1, .4f, .2f, .1f, .05f, .03f, 0, 0}, {}, .3f, .6f, .05f},
    // synthesiser effects
    {{1, .3f, .2f, .15f, .1f, .05f, 0, 0}, {}, .2f, .5f, .1f},
    // ethnic: sitar, banjo, koto: plucked
    {{1, .7f, .5f, .3f, .2f, .15f, .1f, .05f},
     {2, 1.2f, .8f, .6f, .5f, .4f, .3f, .2f},
     .002f,
     .2f,
     0},
    // percussive: steel drums, wood block, taiko
    {{1, .2f, .3f, .1f, .05f, 0, 0, 0}, {.8f, .5f, .3f, .2f, .2f, .1f, .1f, .1f}, .001f, .2f, 0},
    // sound effects
    {{1, .3f, .3f, .2f, .1f, .1f, 0, 0}, {}, .05f, .3f, .1f},
}};

// A drum of the percussion channel: a tone that may sweep down and a burst of noise, each
// fading on its own; the noise may be bright (its low end taken away) like cymbals.
struct Drum {
    float ToneHz;  // 0: the note's own pitch
    float ToneEndHz;
    float ToneLoudness;
    float ToneFade;
    float NoiseLoudness;
    float NoiseFade;
    bool Bright;
};

Drum DrumFor(int note) {
    switch (note) {
        case 35:
        case 36:
            return {120, 45, 1, .35f, .1f, .03f, false};  // bass drums
        case 37:
            return {400, 400, .3f, .04f, .5f, .04f, true};  // side stick
        case 38:
        case 40:
            return {190, 160, .5f, .12f, .8f, .2f, false};  // snares
        case 39:
            return {0, 0, 0, 0, .9f, .15f, true};  // clap
        case 41:
        case 43:
        case 45:
        case 47:
        case 48:
        case 50:
            return {0, 0, .9f, .4f, .15f, .05f, false};  // toms at their own pitch
        case 42:
        case 44:
            return {0, 0, 0, 0, .5f, .05f, true};  // closed and pedal hi-hat
        case 46:
            return {0, 0, 0, 0, .5f, .35f, true};  // open hi-hat
        case 49:
        case 52:
        case 55:
        case 57:
            return {0, 0, 0, 0, .6f, 1.2f, true};  // crash, china, splash
        case 51:
        case 53:
        case 59:
            return {0, 0, 0, 0, .35f, .8f, true};  // rides
        default:
            return {0, 0, .3f, .1f, .4f, .12f, false};
    }
}

struct ChannelState {
    int Program = 0;
    float Volume = 100 / 127.0f;
    float Expression = 1;
    float Pan = 64 / 127.0f;
    bool Sustain = false;
    float BendSemitones = 0;
};

struct Voice {
    bool Active = false;
    bool KeyDown = false;
    bool Held = false;  // released while the sustain pedal is down
    int Channel = 0;
    int Note = 0;
    std::uint64_t Started = 0;
    // Harmonic voice.
    std::uint32_t Phase = 0;
    double Hz = 0;
    std::array<float, kHarmonics> Loudness{};
    std::array<float, kHarmonics> Fade{};
    int HarmonicCount = 0;
    float Vibrato = 0;
    // Envelope: the attack rises linearly, the release falls by a factor a sample.
    float Level = 0;
    float AttackStep = 1;
    float ReleaseFall = 1;
    bool Releasing = false;
    float Gain = 0;  // velocity, before the channel's volume
    float Left = 0;
    float Right = 0;
    // Drum voice.
    bool IsDrum = false;
    float ToneLoudness = 0;
    float ToneFade = 1;
    float ToneSweep = 1;
    float NoiseLoudness = 0;
    float NoiseFade = 1;
    bool Bright = false;
    float LastNoise = 0;
    std::uint32_t Noise = 0x9E3779B9u;
};

double NoteHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12);
}

}  // namespace

struct MelodySynth::State {
    int Rate;
    std::vector<MidiEvent> Events;
    std::vector<std::int64_t> EventFrames;
    std::int64_t PassFrames = 0;
    std::int64_t Position = 0;
    std::size_t NextEvent = 0;
    std::array<ChannelState, kChannelCount> Channels{};
    std::array<Voice, kVoiceCount> Voices{};
    std::uint64_t NotesStarted = 0;
    std::array<float, kSineSize + 1> Sine{};
    std::uint32_t VibratoPhase = 0;

    State(MidiSong song, int rate) : Rate(rate), Events(std::move(song.Events)) {
        EventFrames.reserve(Events.size());
        for (const MidiEvent& event : Events) EventFrames.push_back(Frame(event.Seconds));
        PassFrames = std::max(Frame(song.LengthSeconds), Frame(kShortestPassSeconds));
        if (!EventFrames.empty()) PassFrames = std::max(PassFrames, EventFrames.back());
        for (int i = 0; i <= kSineSize; ++i) {
            Sine[static_cast<std::size_t>(i)] =
                static_cast<float>(std::sin(2 * std::numbers::pi * i / kSineSize));
        }
    }

    std::int64_t Frame(double seconds) const {
        // A song of days is a song that never ends; its frames still fit.
        const double frames = std::clamp(seconds, 0.0, 1e7) * Rate;
        return static_cast<std::int64_t>(std::llround(frames));
    }

    float ChannelGain(int channel) const {
        const ChannelState& c = Channels[static_cast<std::size_t>(channel)];
        return c.Volume * c.Volume * c.Expression * c.Expression;
    }

    Voice& FreeVoice() {
        Voice* best = &Voices[0];
        for (Voice& voice : Voices) {
            if (!voice.Active) return voice;
            // Otherwise the quietest of the released voices, or else the oldest.
            const bool better =
                voice.Releasing != best->Releasing
                    ? voice.Releasing
                    : (voice.Releasing ? voice.Level < best->Level : voice.Started < best->Started);
            if (better) best = &voice;
        }
        return *best;
    }

    void Release(Voice& voice) {
        voice.KeyDown = false;
        voice.Releasing = true;
    }

    void NoteOn(int channel, int note, int velocity) {
        const ChannelState& c = Channels[static_cast<std::size_t>(channel)];
        // The same key struck again: the sound it still makes fades out under the new one.
        for (Voice& voice : Voices) {
            if (voice.Active && voice.Channel == channel && voice.Note == note && !voice.Releasing)
                Release(voice);
        }
        Voice& voice = FreeVoice();
        voice = Voice{};
        voice.Active = true;
        voice.KeyDown = true;
        voice.Channel = channel;
        voice.Note = note;
        voice.Started = ++NotesStarted;
        const float v = static_cast<float>(velocity) / 127.0f;
        voice.Gain = v * v;
        const float pan = channel == kPercussionChannel ? 0.5f : c.Pan;
        voice.Left = static_cast<float>(std::cos(pan * std::numbers::pi / 2));
        voice.Right = static_cast<float>(std::sin(pan * std::numbers::pi / 2));
        if (channel == kPercussionChannel) {
            StartDrum(voice, note);
            return;
        }
        const Instrument& instrument = kFamilies[static_cast<std::size_t>(c.Program / 8)];
        voice.Hz = NoteHz(note);
        // High notes of struck strings die away sooner than low ones.
        const double fadeScale = std::clamp(std::pow(2.0, (60.0 - note) / 24), 0.3, 2.0);
        float power = 0;
        for (int k = 0; k < kHarmonics; ++k) {
            const auto index = static_cast<std::size_t>(k);
            // Harmonics at or above the output's limit would fold back as false notes.
            if (voice.Hz * (k + 1) >= Rate * 0.45) break;
            voice.Loudness[index] = instrument.Loudness[index];
            voice.Fade[index] = FallPerSample(instrument.Fade[index] * fadeScale, Rate);
            power += instrument.Loudness[index] * instrument.Loudness[index];
            voice.HarmonicCount = k + 1;
        }
        // Every instrument equally loud at the same velocity.
        if (power > 0) {
            const float scale = 1.0f / std::sqrt(power);
            for (float& loudness : voice.Loudness) loudness *= scale;
        }
        voice.Vibrato = instrument.Vibrato;
        voice.AttackStep = 1.0f / std::max(1.0f, instrument.Attack * static_cast<float>(Rate));
        voice.ReleaseFall = FallPerSample(instrument.Release, Rate);
    }

    void StartDrum(Voice& voice, int note) {
        const Drum drum = DrumFor(note);
        voice.IsDrum = true;
        voice.KeyDown = false;  // a drum sounds out whatever the key does
        voice.Level = 1;
        voice.AttackStep = 0;
        const double start = drum.ToneHz > 0 ? drum.ToneHz : NoteHz(note);
        const double end = drum.ToneEndHz > 0 ? drum.ToneEndHz : start * 0.8;
        voice.Hz = start;
        // The tone slides from its start to its end in about a tenth of a second.
        voice.ToneSweep = static_cast<float>(std::pow(end / start, 1.0 / (0.1 * Rate)));
        voice.ToneLoudness = drum.ToneLoudness;
        voice.ToneFade = FallPerSample(drum.ToneFade, Rate);
        voice.NoiseLoudness = drum.NoiseLoudness;
        voice.NoiseFade = FallPerSample(drum.NoiseFade, Rate);
        voice.Bright = drum.Bright;
        voice.Noise ^= static_cast<std::uint32_t>(voice.Started * 2654435761u);
        if (voice.Noise == 0) voice.Noise = 1;
        voice.ReleaseFall = FallPerSample(0.05, Rate);
    }

    void NoteOff(int channel, int note) {
        if (channel == kPercussionChannel) return;
        const bool pedal = Channels[static_cast<std::size_t>(channel)].Sustain;
        for (Voice& voice : Voices) {
            if (!voice.Active || voice.Channel != channel || voice.Note != note || !voice.KeyDown)
                continue;
            if (pedal) {
                voice.KeyDown = false;
                voice.Held = true;
            } else {
                Release(voice);
            }
        }
    }

    void Controller(int channel, int number, int value) {
        ChannelState& c = Channels[static_cast<std::size_t>(channel)];
        switch (number) {
            case 7:
                c.Volume = static_cast<float>(value) / 127.0f;
                break;
            case 10:
                c.Pan = static_cast<float>(value) / 127.0f;
                break;
            case 11:
                c.Expression = static_cast<float>(value) / 127.0f;
                break;
            case 64:
                c.Sustain = value >= 64;
                if (!c.Sustain) {
                    for (Voice& voice : Voices) {
                        if (voice.Active && voice.Channel == channel && voice.Held) {
                            voice.Held = false;
                            Release(voice);
                        }
                    }
                }
                break;
            case 120:  // all sound off
                for (Voice& voice : Voices) {
                    if (voice.Channel == channel) voice.Active = false;
                }
                break;
            case 121:  // controllers back to their defaults
                c.Expression = 1;
                c.Sustain = false;
                c.BendSemitones = 0;
                break;
            case 123:  // all notes off
                for (Voice& voice : Voices) {
                    if (voice.Active && voice.Channel == channel && !voice.IsDrum) Release(voice);
                }
                break;
            default:
                break;
        }
    }

    void Apply(const MidiEvent& event) {
        const int channel = event.Channel & 0x0F;
        switch (event.What) {
            case MidiEvent::Kind::NoteOn:
                NoteOn(channel, event.Data1 & 0x7F, event.Data2 & 0x7F);
                break;
            case MidiEvent::Kind::NoteOff:
                NoteOff(channel, event.Data1 & 0x7F);
                break;
            case MidiEvent::Kind::Program:
                Channels[static_cast<std::size_t>(channel)].Program = event.Data1 & 0x7F;
                break;
            case MidiEvent::Kind::Controller:
                Controller(channel, event.Data1 & 0x7F, event.Data2 & 0x7F);
                break;
            case MidiEvent::Kind::PitchBend: {
                const int value = ((event.Data2 & 0x7F) << 7) | (event.Data1 & 0x7F);
                // The usual range: two semitones either way.
                Channels[static_cast<std::size_t>(channel)].BendSemitones =
                    static_cast<float>(value - 8192) / 8192.0f * 2.0f;
                break;
            }
        }
    }

    float SineAt(std::uint32_t phase) const { return Sine[phase >> (32 - kSineBits)]; }

    void Render(float* stereo, int frames) {
        // Vibrato at 5.5 Hz, the same for every voice.
        const auto vibratoStep = static_cast<std::uint32_t>(5.5 / Rate * 4294967296.0);
        for (Voice& voice : Voices) {
            if (!voice.Active) continue;
            const ChannelState& c = Channels[static_cast<std::size_t>(voice.Channel)];
            const float gain = voice.Gain * ChannelGain(voice.Channel) * kMasterGain;
            const float left = gain * voice.Left;
            const float right = gain * voice.Right;
            if (voice.IsDrum) {
                RenderDrum(voice, stereo, frames, left, right);
                continue;
            }
            const double bent = voice.Hz * std::pow(2.0, c.BendSemitones / 12.0);
            const double step = bent / Rate * 4294967296.0;
            std::uint32_t vibrato = VibratoPhase;
            for (int i = 0; i < frames; ++i) {
                if (voice.Level < 1 && !voice.Releasing) {
                    voice.Level = std::min(1.0f, voice.Level + voice.AttackStep);
                }
                if (voice.Releasing) voice.Level *= voice.ReleaseFall;
                float sum = 0;
                for (int k = 0; k < voice.HarmonicCount; ++k) {
                    const auto index = static_cast<std::size_t>(k);
                    sum += voice.Loudness[index] *
                           SineAt(voice.Phase * static_cast<std::uint32_t>(k + 1));
                    voice.Loudness[index] *= voice.Fade[index];
                }
                const float sample = sum * voice.Level;
                stereo[2 * i] += sample * left;
                stereo[2 * i + 1] += sample * right;
                // A semitone is a step of 5.9 % in pitch.
                const double wobble = 1 + voice.Vibrato * 0.0595 * SineAt(vibrato);
                vibrato += vibratoStep;
                voice.Phase += static_cast<std::uint32_t>(step * wobble);
            }
            // Ended once it has faded: released, or struck and died away (not while rising).
            float remaining = 0;
            for (int k = 0; k < voice.HarmonicCount; ++k)
                remaining += voice.Loudness[static_cast<std::size_t>(k)];
            const bool rising = !voice.Releasing && voice.Level < 1;
            if (!rising && voice.Level * remaining < kSilent) voice.Active = false;
        }
        VibratoPhase += vibratoStep * static_cast<std::uint32_t>(frames);
    }

    void RenderDrum(Voice& voice, float* stereo, int frames, float left, float right) const {
        for (int i = 0; i < frames; ++i) {
            voice.Noise ^= voice.Noise << 13;
            voice.Noise ^= voice.Noise >> 17;
            voice.Noise ^= voice.Noise << 5;
            const float white = static_cast<float>(voice.Noise) / 2147483648.0f - 1.0f;
            const float noise = voice.Bright ? (white - voice.LastNoise) * 0.5f : white;
            voice.LastNoise = white;
            const float sample =
                voice.ToneLoudness * SineAt(voice.Phase) + voice.NoiseLoudness * noise;
            stereo[2 * i] += sample * left;
            stereo[2 * i + 1] += sample * right;
            voice.Phase += static_cast<std::uint32_t>(voice.Hz / Rate * 4294967296.0);
            voice.Hz *= voice.ToneSweep;
            voice.ToneLoudness *= voice.ToneFade;
            voice.NoiseLoudness *= voice.NoiseFade;
        }
        if (voice.ToneLoudness + voice.NoiseLoudness < kSilent) voice.Active = false;
    }

    void AddTo(float* stereo, int frames) {
        while (frames > 0) {
            while (NextEvent < Events.size() && EventFrames[NextEvent] <= Position) {
                Apply(Events[NextEvent++]);
            }
            if (Position >= PassFrames) {  // the next pass, with the last notes still ringing
                Position = 0;
                NextEvent = 0;
                continue;
            }
            std::int64_t span = std::min<std::int64_t>(frames, PassFrames - Position);
            if (NextEvent < Events.size()) span = std::min(span, EventFrames[NextEvent] - Position);
            const int count = static_cast<int>(span);
            Render(stereo, count);
            stereo += 2 * count;
            frames -= count;
            Position += span;
        }
    }
};

MelodySynth::MelodySynth(MidiSong song, int sampleRate)
    : state_(std::make_unique<State>(std::move(song), std::max(sampleRate, 8000))) {}

MelodySynth::~MelodySynth() = default;

void MelodySynth::AddTo(float* stereo, int frames) {
    state_->AddTo(stereo, frames);
}

}  // namespace marevold::sound
