#!/usr/bin/env python3
"""Writes the intro comic's music, assets/audio/comic_music.wav (about 46 s, played once).

It follows the comic's seven pages: a calm evening tune, the sirens over a low drone, the launch and
the blasts on drums and bass, the run to the shelter, the rockets leaving, and a slow, hopeful
theme for the climb out years later. Built from the sound generator's parts, in its format (mono,
22050 Hz, 16-bit); a fixed seed makes it the same file each time.

    python3 assets/audio/tools/make_comic_music.py
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate_sounds as g  # noqa: E402

BPM = 120
STEP = 60.0 / BPM / 4  # a sixteenth


def bars(n):
    return int(n * 16 * STEP * g.RATE)


def line(pattern, shape, volume, length, release=0.05, gate=0.9):
    """A melody from a space-separated pattern of notes and rests ('.'), one per sixteenth."""
    notes = pattern.split()
    steps = int(length / (STEP * g.RATE))
    return g.sequence((notes * (steps // len(notes) + 1))[:steps], STEP, shape, volume, length, release, gate)


def siren(seconds):
    out = []
    phase = 0.0
    for i in range(int(seconds * g.RATE)):
        t = i / g.RATE
        f = 520 + 260 * (0.5 + 0.5 * math.sin(math.tau * 0.45 * t))
        phase += f / g.RATE
        out.append(math.sin(math.tau * phase) * 0.12 * min(1.0, t / 0.8))
    return out


def evening(rng):
    """Page 1's first frames: a gentle tune in C."""
    n = bars(3)
    return g.mix(line("E5 . G5 . C6 . G5 . A5 . G5 . E5 . D5 .", "tri", 0.22, n),
                 line("C3 . . . G3 . . . A2 . . . F2 . . .", "tri", 0.28, n, gate=1.0),
                 g.drums("h...h...h...h...", STEP, n, rng), length=n)


def sirens(rng):
    """The sirens and the far-away base: a minor drone with the siren on top."""
    n = bars(3)
    return g.mix(g.drone([g.note("A2"), g.note("E3")], n / g.RATE, "saw", 0.08, 0.2),
                 siren(n / g.RATE),
                 line("A4 . . . C5 . . . B4 . . . G#4 . . .", "pulse", 0.14, n),
                 g.drums("k.......k.......", STEP, n, rng), length=n)


def launch(rng):
    """The command room, the launch and the blasts: drums, a driving bass and booms."""
    n = bars(6)
    booms = [(t, g.gain(g.explosion(rng, 1.2), 0.55)) for t in (n / g.RATE * 0.55, n / g.RATE * 0.7, n / g.RATE * 0.85)]
    return g.mix(line("A2 A2 A3 A2 A2 A2 G3 A2 F2 F2 F3 F2 E2 E2 E3 G#2", "saw", 0.2, n, gate=0.7),
                 line("A4 . C5 . E5 . . . F5 . E5 . C5 . B4 .", "square", 0.1, n),
                 g.drums("k.h.s.h.k.kks.h.", STEP, n, rng), *booms, length=n)


def shelter(rng):
    """The run to the shelter and the hatch closing: a heartbeat and a falling line."""
    n = bars(3)
    heart = [(i * 0.62, g.gain(g.kick(0.7), 0.8)) for i in range(int(n / g.RATE / 0.62))]
    return g.mix(g.drone([g.note("D3"), g.note("A3")], n / g.RATE, "tri", 0.1, 0.15),
                 line("D5 . . C5 . . A4 . . . F4 . . E4 . .", "pulse", 0.13, n), *heart, length=n)


def hope(rng):
    """The rockets leave, years pass, the climb out: slow and warm, ending on C major."""
    n = bars(8)
    tune = g.mix(line("E4 . . . G4 . . . A4 . . . G4 . . . E4 . . . D4 . . . C4 . . . . . . .", "tri", 0.24, n,
                      release=0.2, gate=1.0),
                 line("C3 . . . . . . . A2 . . . . . . . F2 . . . . . . . G2 . . . . . . .", "sine", 0.3, n,
                      release=0.3, gate=1.0),
                 g.drone([g.note("C4"), g.note("E4"), g.note("G4")], n / g.RATE, "sine", 0.05, 0.1), length=n)
    # The last bar fades out.
    fade = bars(1)
    for i in range(fade):
        tune[n - fade + i] *= 1 - i / fade
    return tune


def main():
    rng = random.Random("holdout:comic_music")
    parts = [evening(rng), sirens(rng), launch(rng), shelter(rng), hope(rng)]
    samples = []
    for p in parts:
        samples.extend(p)
    path, seconds = g.write("comic_music", samples, 0.75)
    print("%-28s %5.2f s  %s" % ("comic_music", seconds, os.path.relpath(path, g.OUT)))


if __name__ == "__main__":
    main()
