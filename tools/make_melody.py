#!/usr/bin/env python3
"""Makes the game's background melody, assets/mrvd.mid: a short sea-shanty in D minor and 6/8,
written here note by note as a standard MIDI file (format 1), with the standard library only.

The piece is sixteen bars (A A' B B'): an accordion carries the tune, a guitar strums the
chords on the off-beats and a tuba walks the bass. Every note is released a little before the
next one, except the last ones, which sound to the end of the last bar; the end of every track
falls exactly there, so that the piece starts again with no gap.

    python3 tools/make_melody.py [output file, default: assets/mrvd.mid]
"""

import os
import struct
import sys

TICKS_PER_QUARTER = 480
EIGHTH = TICKS_PER_QUARTER // 2
BAR = 6 * EIGHTH
# A dotted quarter (half a bar) at 100 beats a minute: an eighth lasts 0.2 s.
MICROSECONDS_PER_QUARTER = 400000

ACCORDION, NYLON_GUITAR, TUBA = 21, 24, 58


def pitch(name):
    """'D5' -> MIDI note number (middle C, C4, is 60)."""
    steps = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    value = steps[name[0]]
    rest = name[1:]
    while rest[0] in "#b":
        value += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return value + 12 * (int(rest) + 1)


# The tune, bar by bar: (note, length in eighths); each bar holds six eighths.
TUNE = [
    # A
    [("A4", 2), ("D5", 1), ("D5", 2), ("E5", 1)],
    [("F5", 2), ("E5", 1), ("D5", 2), ("C5", 1)],
    [("A4", 2), ("G4", 1), ("F4", 2), ("G4", 1)],
    [("A4", 3), ("E4", 2), ("A4", 1)],
    # A'
    [("A4", 2), ("D5", 1), ("D5", 2), ("E5", 1)],
    [("F5", 2), ("G5", 1), ("A5", 2), ("F5", 1)],
    [("E5", 2), ("C5", 1), ("D5", 2), ("E5", 1)],
    [("D5", 5), ("A4", 1)],
    # B
    [("A5", 2), ("A5", 1), ("G5", 2), ("F5", 1)],
    [("G5", 2), ("G5", 1), ("F5", 2), ("E5", 1)],
    [("F5", 2), ("E5", 1), ("D5", 2), ("C5", 1)],
    [("A4", 3), ("C5", 2), ("E5", 1)],
    # B'
    [("A5", 2), ("A5", 1), ("G5", 2), ("F5", 1)],
    [("E5", 2), ("G5", 1), ("F5", 2), ("E5", 1)],
    [("D5", 2), ("A4", 1), ("C5", 2), ("E5", 1)],
    [("D5", 5), ("A4", 1)],
]

# One chord a bar: (bass root, fifth below or above, the triad the guitar strums).
CHORDS = {
    "Dm": ("D2", "A2", ["D4", "F4", "A4"]),
    "F": ("F2", "C3", ["C4", "F4", "A4"]),
    "C": ("C2", "G2", ["C4", "E4", "G4"]),
    "A": ("A1", "E2", ["C#4", "E4", "A4"]),
    "Am": ("A1", "E2", ["C4", "E4", "A4"]),
}
HARMONY = ["Dm", "Dm", "F", "A", "Dm", "F", "C", "Dm", "F", "C", "Dm", "Am", "F", "C", "Am", "Dm"]


def variable_length(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, 0x80 | (value & 0x7F))
        value >>= 7
    return bytes(out)


def track(events, end):
    """events: (tick, order, bytes); order puts note-offs before note-ons at the same tick."""
    data = bytearray()
    now = 0
    for tick, _, message in sorted(events, key=lambda e: (e[0], e[1])):
        data += variable_length(tick - now) + message
        now = tick
    data += variable_length(end - now) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def note(events, channel, start, length, key, velocity):
    """A note held for `length` ticks less a short breath, so that it never runs into the next
    note. The notes that close the piece are held to its very end: the synthesiser ends the
    piece when its last voice has died away, and a breath there would be heard as a gap when
    the piece starts again."""
    held = length if start + length == BAR * len(TUNE) else max(EIGHTH // 4, length - EIGHTH // 6)
    events.append((start, 1, bytes([0x90 | channel, pitch(key), velocity])))
    events.append((start + held, 0, bytes([0x80 | channel, pitch(key), 0])))


def setup(channel, program, volume, pan):
    return [
        (0, -1, bytes([0xC0 | channel, program])),
        (0, -1, bytes([0xB0 | channel, 7, volume])),
        (0, -1, bytes([0xB0 | channel, 10, pan])),
    ]


def main():
    out_path = sys.argv[1] if len(sys.argv) > 1 else os.path.join("assets", "mrvd.mid")
    end = BAR * len(TUNE)
    assert len(HARMONY) == len(TUNE)

    conductor = [
        (0, 0, b"\xff\x03" + bytes([8]) + b"Marevold"),
        (0, 0, b"\xff\x51\x03" + MICROSECONDS_PER_QUARTER.to_bytes(3, "big")),
        (0, 0, b"\xff\x58\x04\x06\x03\x18\x08"),  # 6/8
        (0, 0, b"\xff\x59\x02\xff\x01"),  # one flat, minor: D minor
    ]

    tune = setup(0, ACCORDION, 100, 64)
    for bar, notes in enumerate(TUNE):
        at = bar * BAR
        assert sum(length for _, length in notes) == 6, f"bar {bar + 1} does not add up"
        for key, length in notes:
            accent = 96 if (at % (3 * EIGHTH)) == 0 else 80
            note(tune, 0, at, length * EIGHTH, key, accent)
            at += length * EIGHTH

    guitar = setup(1, NYLON_GUITAR, 80, 40)
    bass = setup(2, TUBA, 90, 84)
    for bar, name in enumerate(HARMONY):
        root, fifth, triad = CHORDS[name]
        at = bar * BAR
        note(bass, 2, at, 3 * EIGHTH, root, 90)
        note(bass, 2, at + 3 * EIGHTH, 3 * EIGHTH, fifth, 76)
        for eighth in (1, 2, 4, 5):
            for key in triad:
                note(guitar, 1, at + eighth * EIGHTH, EIGHTH, key, 58 if eighth in (1, 4) else 48)

    tracks = [track(conductor, end), track(tune, end), track(guitar, end), track(bass, end)]
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS_PER_QUARTER)
    os.makedirs(os.path.dirname(out_path) or ".", exist_ok=True)
    with open(out_path, "wb") as out:
        out.write(header + b"".join(tracks))


if __name__ == "__main__":
    main()
