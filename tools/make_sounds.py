#!/usr/bin/env python3
"""Makes the game's twenty sound effects, assets/mrvd_00.wav .. mrvd_19.wav.

Every sound is synthesised here from sines, inharmonic partials and filtered noise, with the
Python standard library only. The noise comes from a seeded generator, so that the same script
always writes the same bytes. Each sound is short (under a second and a half), mono 16-bit at
44100 Hz (the rate the game's output runs at, so that loading them costs no resampling), starts and ends at zero through short fades (no clicks), and is normalised to a peak
of -1 dBFS.

    python3 tools/make_sounds.py [output folder, default: assets]
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 44100
PEAK = 10 ** (-1 / 20)  # -1 dBFS
TWO_PI = 2 * math.pi


def samples(seconds):
    return int(round(seconds * RATE))


def silence(seconds):
    return [0.0] * samples(seconds)


def mix(*layers):
    length = max(len(layer) for layer in layers)
    out = [0.0] * length
    for layer in layers:
        for i, value in enumerate(layer):
            out[i] += value
    return out


def delayed(layer, seconds):
    return silence(seconds) + layer


def faded(layer, seconds=0.006):
    """The layer's last few milliseconds ramp down to zero: a layer cut off while it still
    sounds would click."""
    out = list(layer)
    ramp = min(len(out), samples(seconds))
    for i in range(ramp):
        out[-1 - i] *= i / ramp
    return out


def envelope(length, attack, decay):
    """A quick rise, then an exponential fall with time constant `decay` seconds."""
    rise = max(1, samples(attack))
    return [min(1.0, i / rise) * math.exp(-i / (decay * RATE)) for i in range(length)]


def tone(freq, seconds, decay, attack=0.003, partials=((1.0, 1.0),), glide=1.0):
    """A sum of partials (frequency ratio, amplitude); the pitch glides by `glide` over the tone."""
    length = samples(seconds)
    env = envelope(length, attack, decay)
    out = [0.0] * length
    phases = [0.0] * len(partials)
    for i in range(length):
        bend = glide ** (i / length)
        value = 0.0
        for k, (ratio, amplitude) in enumerate(partials):
            phases[k] += TWO_PI * freq * ratio * bend / RATE
            value += amplitude * math.sin(phases[k])
        out[i] = value * env[i]
    return faded(out)


def noise(seconds, decay, cutoff, rng, attack=0.002, cutoff_end=None):
    """White noise through a one-pole low-pass whose cut-off may sweep down."""
    length = samples(seconds)
    env = envelope(length, attack, decay)
    out = [0.0] * length
    state = 0.0
    end = cutoff if cutoff_end is None else cutoff_end
    for i in range(length):
        fc = cutoff * (end / cutoff) ** (i / length)
        alpha = 1 - math.exp(-TWO_PI * fc / RATE)
        state += alpha * (rng.uniform(-1, 1) - state)
        out[i] = state * env[i]
    return faded(out)


def highpass(layer, cutoff):
    alpha = 1 - math.exp(-TWO_PI * cutoff / RATE)
    low = 0.0
    out = []
    for value in layer:
        low += alpha * (value - low)
        out.append(value - low)
    return out


def scaled(layer, gain):
    return [value * gain for value in layer]


def finish(layer):
    """Removes any offset, fades both ends and normalises the peak."""
    mean = sum(layer) / len(layer)
    layer = [value - mean for value in layer]
    fade_in, fade_out = samples(0.002), samples(0.015)
    for i in range(fade_in):
        layer[i] *= i / fade_in
    for i in range(fade_out):
        layer[-1 - i] *= i / fade_out
    top = max(abs(value) for value in layer)
    return [value * PEAK / top for value in layer]


def note(name):
    """'A4', 'C#5', 'Bb3' -> frequency in Hz (equal temperament, A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitone = steps[name[0]]
    rest = name[1:]
    while rest[0] in "#b":
        semitone += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 440.0 * 2 ** ((semitone + 12 * (int(rest) - 4)) / 12)


BELL = ((1.0, 1.0), (2.0, 0.45), (2.76, 0.3), (5.4, 0.12))
METAL = ((1.0, 1.0), (1.59, 0.7), (2.14, 0.55), (2.83, 0.4), (3.91, 0.25), (5.2, 0.15))
BRASS = ((1.0, 1.0), (2.0, 0.6), (3.0, 0.4), (4.0, 0.25), (5.0, 0.12))
CHIME = ((1.0, 1.0), (3.0, 0.15), (4.2, 0.08))


def ships_bell(rng):  # 0: the game begins: two strokes of a ship's bell
    stroke = tone(note("A5"), 1.0, 0.45, partials=BELL)
    return mix(stroke, delayed(scaled(stroke, 0.85), 0.32))


def click(rng, pitch):  # 1, 2: soft clicks of the project
    tick = mix(scaled(tone(pitch, 0.05, 0.008), 0.6), scaled(noise(0.05, 0.006, 3000, rng), 0.8))
    return highpass(tick + silence(0.02), 200)


def rotation_click(rng):
    return click(rng, 1400)


def modification_click(rng):
    first = click(rng, 1000)
    return mix(first, delayed(scaled(first, 0.8), 0.07))


def placed(rng):  # 3: a wooden knock as the part is set down
    knock = mix(tone(220, 0.25, 0.035, partials=((1.0, 1.0), (2.3, 0.4))),
                scaled(noise(0.25, 0.012, 1800, rng), 0.5))
    return knock


def give_up(rng):  # 4: a falling, sorry tone
    return mix(tone(note("E5"), 0.7, 0.35, attack=0.02, partials=BRASS, glide=0.6),
               scaled(noise(0.7, 0.3, 600, rng), 0.1))


def splash(rng):  # 5: a shot into the ocean
    burst = noise(0.9, 0.22, 5000, rng, attack=0.01, cutoff_end=700)
    spray = scaled(highpass(noise(0.6, 0.08, 9000, rng, attack=0.005), 2000), 0.5)
    plop = scaled(tone(180, 0.3, 0.06, glide=0.5), 0.5)
    return mix(burst, spray, plop)


def thud(rng):  # 6: a shot on land, dull and short
    body = tone(95, 0.45, 0.1, attack=0.004, glide=0.55)
    dirt = scaled(noise(0.45, 0.07, 500, rng, attack=0.004), 0.8)
    return mix(body, dirt)


def clang(rng, base, decay):  # 7, 8: a shell on steel
    ring = tone(base, 1.2, decay, attack=0.001, partials=METAL)
    strike = scaled(noise(0.1, 0.015, 6000, rng, attack=0.001), 0.7)
    return mix(ring, strike)


def cross_hit(rng):
    return mix(clang(rng, 160, 0.35), scaled(tone(80, 1.0, 0.25), 0.5))


def hit(rng):
    return clang(rng, 420, 0.22)


def block_changed(rng):  # 9: the block under the mouse moves on
    return tone(1200, 0.06, 0.02, attack=0.002, partials=CHIME) + silence(0.02)


def radar_ping(rng):  # 10: a block is chosen
    ping = tone(1500, 1.2, 0.22, attack=0.003, partials=((1.0, 1.0), (2.0, 0.08)))
    return mix(ping, delayed(scaled(faded(ping[: samples(0.9)]), 0.3), 0.28))


def explosion(rng):  # 11: something is destroyed
    blast = noise(1.4, 0.35, 2500, rng, attack=0.004, cutoff_end=150)
    rumble = scaled(tone(55, 1.4, 0.4, attack=0.01, glide=0.7), 0.7)
    crackle = scaled(highpass(noise(0.5, 0.06, 8000, rng), 1500), 0.4)
    return mix(blast, rumble, crackle)


def fanfare(names, lengths, decay, rng, gain_end=1.0):
    out = []
    start = 0.0
    layers = []
    for k, (name, length) in enumerate(zip(names, lengths)):
        gain = 1.0 + (gain_end - 1.0) * k / max(1, len(names) - 1)
        layers.append(delayed(scaled(tone(note(name), length + decay, decay, attack=0.015,
                                          partials=BRASS), gain), start))
        start += length
    out = mix(*layers)
    return out


def player_won(rng):  # 12: a bright fanfare
    return fanfare(["G4", "C5", "E5", "G5", "C6"], [0.11, 0.11, 0.11, 0.14, 0.2], 0.3, rng)


def computer_won(rng):  # 13: a sombre one
    return fanfare(["D4", "C4", "A3", "F3"], [0.25, 0.25, 0.25, 0.4], 0.28, rng, gain_end=0.8)


def flash(rng):  # 14: a square blinks three times
    blip = tone(880, 0.1, 0.03, attack=0.002, partials=CHIME)
    return mix(blip, delayed(blip, 0.18), delayed(blip, 0.36)) + silence(0.05)


def map_placed(rng):  # 15: the whole fleet stands at once
    layers = [delayed(tone(note(name), 0.6, 0.2, partials=BELL), 0.08 * k)
              for k, name in enumerate(["D5", "F5", "A5", "D6"])]
    return mix(*layers)


def chime(names, gap, rng):  # 16..19: the users
    layers = [delayed(tone(note(name), 0.7, 0.25, partials=CHIME), gap * k)
              for k, name in enumerate(names)]
    return mix(*layers)


def signed_out(rng):
    return chime(["E6", "A5"], 0.16, rng)


def signed_in(rng):
    return chime(["A5", "E6"], 0.16, rng)


def user_removed(rng):
    return mix(chime(["D5", "A4"], 0.2, rng), scaled(tone(110, 0.6, 0.2, partials=BRASS), 0.3))


def user_added(rng):
    return chime(["A5", "C#6", "E6"], 0.12, rng)


SOUNDS = [ships_bell, rotation_click, modification_click, placed, give_up, splash, thud,
          cross_hit, hit, block_changed, radar_ping, explosion, player_won, computer_won, flash,
          map_placed, signed_out, signed_in, user_removed, user_added]


def write_wave(path, layer):
    frames = b"".join(struct.pack("<h", int(round(value * 32767))) for value in layer)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "assets"
    os.makedirs(folder, exist_ok=True)
    for number, make in enumerate(SOUNDS):
        rng = random.Random(1000 + number)
        layer = finish(make(rng))
        if len(layer) >= samples(1.5):
            raise SystemExit(f"sound {number} is too long: {len(layer) / RATE:.2f} s")
        write_wave(os.path.join(folder, f"mrvd_{number:02d}.wav"), layer)


if __name__ == "__main__":
    main()
