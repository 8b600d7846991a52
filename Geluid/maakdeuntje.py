#!/usr/bin/env python3
"""Writes the game's background tune, daysof49.mid, as a standard MIDI file (format 1).

The melody is our own: a cheerful folk tune in G major, 4/4, in the form A A B B A, with a
flute on the melody, a guitar playing oom-pah chords, an acoustic bass and a light drum kit.
Run it from anywhere: python3 Geluid/maakdeuntje.py [output path]. The output is the same
byte for byte on every run, so the committed file can be checked against the script.
"""

import os
import struct
import sys

TPQ = 480            # ticks per quarter note
ACHTSTE = TPQ // 2   # one eighth note
TEMPO_BPM = 132

NOOT = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def toon(naam):
    """'F#5' -> MIDI note number (C4 = 60); 'R' is a rest (None)."""
    if naam == "R":
        return None
    stap = NOOT[naam[0]]
    rest = naam[1:]
    if rest.startswith("#"):
        stap += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        stap -= 1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + stap


# Each bar: (chord, [(note, length in eighths), ...]); every bar holds eight eighths.
DEEL_A = [
    ("G", [("G4", 2), ("B4", 1), ("D5", 1), ("G5", 2), ("D5", 2)]),
    ("G", [("E5", 1), ("D5", 1), ("B4", 1), ("G4", 1), ("B4", 2), ("D5", 2)]),
    ("C", [("E5", 2), ("G5", 1), ("E5", 1), ("C5", 2), ("E5", 2)]),
    ("G", [("D5", 1), ("B4", 1), ("G4", 1), ("B4", 1), ("D5", 4)]),
    ("G", [("G4", 2), ("B4", 1), ("D5", 1), ("G5", 2), ("F#5", 1), ("E5", 1)]),
    ("C", [("E5", 2), ("C5", 1), ("E5", 1), ("G5", 2), ("E5", 2)]),
    ("D", [("D5", 1), ("E5", 1), ("D5", 1), ("C5", 1), ("B4", 2), ("A4", 2)]),
    ("G", [("G4", 6), ("R", 2)]),
]
DEEL_B = [
    ("C", [("E5", 2), ("E5", 1), ("F#5", 1), ("G5", 2), ("E5", 2)]),
    ("G", [("D5", 2), ("D5", 1), ("E5", 1), ("D5", 2), ("B4", 2)]),
    ("Am", [("C5", 2), ("C5", 1), ("D5", 1), ("E5", 2), ("C5", 2)]),
    ("D", [("A4", 2), ("B4", 1), ("C5", 1), ("D5", 4)]),
    ("C", [("E5", 2), ("E5", 1), ("F#5", 1), ("G5", 2), ("A5", 2)]),
    ("G", [("B5", 2), ("A5", 1), ("G5", 1), ("D5", 2), ("B4", 2)]),
    ("D", [("C5", 1), ("B4", 1), ("A4", 1), ("B4", 1), ("C5", 2), ("F#4", 2)]),
    ("G", [("G4", 6), ("R", 2)]),
]
SLOT = [("G", [("G4", 8)])]
VORM = DEEL_A + DEEL_A + DEEL_B + DEEL_B + DEEL_A + SLOT

# Chords: (bass root, bass fifth, chord notes for the guitar).
AKKOORD = {
    "G": (43, 50, [55, 59, 62]),
    "C": (48, 43, [55, 60, 64]),
    "D": (50, 45, [54, 57, 62]),
    "Am": (45, 52, [57, 60, 64]),
}

MAAT = 8 * ACHTSTE


def vlq(n):
    """A MIDI variable-length quantity."""
    uit = [n & 0x7F]
    n >>= 7
    while n:
        uit.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(uit))


def spoor(gebeurtenissen):
    """Events (tick, order, bytes) -> a track chunk; note-offs sort before note-ons."""
    data = b""
    nu = 0
    for tick, _, bericht in sorted(gebeurtenissen, key=lambda g: (g[0], g[1])):
        data += vlq(tick - nu) + bericht
        nu = tick
    data += vlq(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + data


def noot(lijst, kanaal, begin, lengte, toonhoogte, sterkte):
    lijst.append((begin, 1, bytes([0x90 | kanaal, toonhoogte, sterkte])))
    lijst.append((begin + lengte, 0, bytes([0x80 | kanaal, toonhoogte, 0])))


def naam(tekst):
    t = tekst.encode("ascii")
    return (0, 0, b"\xff\x03" + vlq(len(t)) + t)


def maak():
    tempo = 60_000_000 // TEMPO_BPM
    dirigent = [
        naam("Velvik: daysof49"),
        (0, 0, b"\xff\x58\x04\x04\x02\x18\x08"),                  # 4/4
        (0, 0, b"\xff\x59\x02\x01\x00"),                          # G major
        (0, 0, b"\xff\x51\x03" + struct.pack(">I", tempo)[1:]),
    ]
    # The last bar slows down a little.
    slot_begin = (len(VORM) - 1) * MAAT
    dirigent.append((slot_begin, 0, b"\xff\x51\x03" + struct.pack(">I", tempo * 5 // 4)[1:]))

    melodie = [naam("Fluit"), (0, 0, bytes([0xC0, 73])), (0, 0, bytes([0xB0, 7, 100]))]
    gitaar = [naam("Gitaar"), (0, 0, bytes([0xC1, 25])), (0, 0, bytes([0xB1, 7, 80]))]
    bas = [naam("Bas"), (0, 0, bytes([0xC2, 32])), (0, 0, bytes([0xB2, 7, 100]))]
    slagwerk = [naam("Slagwerk"), (0, 0, bytes([0xB9, 7, 70]))]

    for maat, (akkoord, noten) in enumerate(VORM):
        begin = maat * MAAT
        t = begin
        for n, achtsten in noten:
            lengte = achtsten * ACHTSTE
            hoogte = toon(n)
            if hoogte is not None:
                # Accent on the beat, a slightly detached touch for a dancing feel.
                sterkte = 100 if (t - begin) % TPQ == 0 else 84
                noot(melodie, 0, t, lengte * 9 // 10, hoogte, sterkte)
            t += lengte
        assert t == begin + MAAT, f"bar {maat + 1} does not add up"

        grond, kwint, tonen = AKKOORD[akkoord]
        laatste = maat == len(VORM) - 1
        if laatste:
            noot(bas, 2, begin, MAAT, grond, 96)
            for h in tonen:
                noot(gitaar, 1, begin, MAAT, h, 70)
            noot(slagwerk, 9, begin, TPQ, 49, 80)                 # crash cymbal
            noot(slagwerk, 9, begin, TPQ, 36, 90)
            continue
        noot(bas, 2, begin, TPQ - 30, grond, 96)
        noot(bas, 2, begin + 2 * TPQ, TPQ - 30, kwint, 90)
        for tel in (1, 3):
            for h in tonen:
                noot(gitaar, 1, begin + tel * TPQ, TPQ // 2, h, 64)
        for tel in (0, 2):
            noot(slagwerk, 9, begin + tel * TPQ, ACHTSTE, 36, 80)  # bass drum
        for tel in (1, 3):
            noot(slagwerk, 9, begin + tel * TPQ, ACHTSTE, 38, 56)  # snare, softly
        for achtste in range(8):
            noot(slagwerk, 9, begin + achtste * ACHTSTE, ACHTSTE // 2, 42,
                 50 if achtste % 2 == 0 else 36)                  # closed hi-hat

    sporen = [spoor(s) for s in (dirigent, melodie, gitaar, bas, slagwerk)]
    kop = b"MThd" + struct.pack(">IHHH", 6, 1, len(sporen), TPQ)
    return kop + b"".join(sporen)


if __name__ == "__main__":
    doel = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "daysof49.mid")
    with open(doel, "wb") as f:
        f.write(maak())
