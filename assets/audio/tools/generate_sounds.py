#!/usr/bin/env python3
"""Synthesises every sound of the game's sound table into assets/audio/<name>.wav.

Standard library only. Every clip is mono, 22050 Hz, 16-bit; effects last well under two seconds,
ambience and music loops at most eight. Each clip has its own fixed random seed, so running the
script again writes the same files byte for byte.

    python3 assets/audio/tools/generate_sounds.py            # all clips
    python3 assets/audio/tools/generate_sounds.py collect    # only the named ones
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
AMB = 4  # seconds of each location ambience loop
OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
TAU = 2 * math.pi

# --- building blocks --------------------------------------------------------------------------


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def envelope(n, attack=0.005, release=0.05, hold=None):
    """A linear attack, a sustained body and an exponential-looking release over n samples."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i in range(n):
        if i < a:
            v = i / a
        elif i >= n - r:
            v = max(0.0, (n - i) / r) ** 2
        else:
            v = 1.0
        out.append(v)
    return out


def osc(shape, phase):
    p = phase % 1.0
    if shape == "sine":
        return math.sin(TAU * p)
    if shape == "square":
        return 1.0 if p < 0.5 else -1.0
    if shape == "pulse":
        return 1.0 if p < 0.25 else -1.0
    if shape == "tri":
        return 4 * p - 1 if p < 0.5 else 3 - 4 * p
    if shape == "saw":
        return 2 * p - 1
    raise ValueError(shape)


def tone(freq, seconds, shape="sine", volume=0.5, attack=0.005, release=0.08, slide_to=None, vibrato=0.0):
    n = int(seconds * RATE)
    env = envelope(n, attack, release)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / n if n else 0
        f = freq if slide_to is None else freq * (slide_to / freq) ** t
        if vibrato:
            f *= 1 + vibrato * math.sin(TAU * 5.5 * i / RATE)
        phase += f / RATE
        out.append(osc(shape, phase) * env[i] * volume)
    return out


def noise(seconds, volume=0.5, colour=1.0, attack=0.002, release=0.1, rng=None):
    """White noise through a one-pole low-pass; colour 1 is white, smaller is darker."""
    rng = rng or random
    n = int(seconds * RATE)
    env = envelope(n, attack, release)
    out = []
    y = 0.0
    for i in range(n):
        y += colour * (rng.uniform(-1, 1) - y)
        out.append(y * env[i] * volume)
    return out


def decay(samples, rate):
    """Multiplies by exp(-rate * t): a struck, fading sound."""
    return [s * math.exp(-rate * i / RATE) for i, s in enumerate(samples)]


def lowpass(samples, cutoff):
    k = 1 - math.exp(-TAU * cutoff / RATE)
    y = 0.0
    out = []
    for s in samples:
        y += k * (s - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [s - l for s, l in zip(samples, low)]


def mix(*layers, length=None):
    """Each layer is (offset seconds, samples) or plain samples at offset 0."""
    items = [(0.0, l) if isinstance(l, list) else l for l in layers]
    n = length if length is not None else max(int(o * RATE) + len(s) for o, s in items)
    out = [0.0] * n
    for offset, s in items:
        start = int(offset * RATE)
        for i, v in enumerate(s):
            j = start + i
            if j >= n:
                break
            out[j] += v
    return out


def gain(samples, g):
    return [s * g for s in samples]


def tremolo(samples, rate, depth):
    return [s * (1 - depth + depth * (0.5 + 0.5 * math.sin(TAU * rate * i / RATE))) for i, s in enumerate(samples)]


def loop_seamless(samples, fade=0.25):
    """Folds the last `fade` seconds over the start, so the clip loops without a click."""
    f = min(int(fade * RATE), len(samples) // 2)
    body = samples[: len(samples) - f]
    tail = samples[len(samples) - f:]
    for i in range(f):
        w = i / f
        body[i] = body[i] * w + tail[i] * (1 - w)
    return body


def normalise(samples, peak):
    top = max((abs(s) for s in samples), default=0.0)
    if top == 0:
        return samples
    return [s * peak / top for s in samples]


def note(name):
    """'A4' -> 440.0; sharps with '#'."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1, "A": 0, "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((names[pitch] + 12 * (octave - 4)) / 12)


def sequence(notes, step, shape="square", volume=0.3, length=None, release=0.05, gate=0.9):
    """A melody line: notes is a list of note names or rests (None or "."), one per step of `step` seconds."""
    layers = []
    for i, n in enumerate(notes):
        if n is None or n == ".":
            continue
        layers.append((i * step, tone(note(n), step * gate, shape, volume, 0.004, release)))
    total = length if length is not None else int(len(notes) * step * RATE)
    return mix(*layers, length=total) if layers else [0.0] * total


def kick(volume=0.8):
    return decay(tone(150, 0.25, "sine", volume, 0.001, 0.05, slide_to=45), 14)


def snare(rng, volume=0.5):
    return mix(decay(noise(0.18, volume, 0.7, rng=rng), 22), decay(tone(190, 0.1, "tri", volume * 0.5), 30))


def hat(rng, volume=0.2):
    return decay(highpass(noise(0.05, volume, 1.0, rng=rng), 5000), 60)


def drums(pattern, step, length, rng):
    """pattern: text of k (kick), s (snare), h (hat), . (rest), one character per step."""
    layers = []
    for i, c in enumerate(pattern):
        t = i * step
        if c == "k":
            layers.append((t, kick()))
        elif c == "s":
            layers.append((t, snare(rng)))
        elif c == "h":
            layers.append((t, hat(rng)))
        elif c == "x":
            layers.append((t, kick()))
            layers.append((t, hat(rng)))
    return mix(*layers, length=length)


# --- the clips --------------------------------------------------------------------------------
# Each maker takes its own random source and returns samples; the peak is set when writing.


def gunshot(rng, body=0.35, tone_hz=120, colour=0.9, rate=18):
    crack = decay(noise(0.04, 1.0, 1.0, rng=rng), 80)
    blast = decay(noise(body, 0.9, colour, rng=rng), rate)
    thump = decay(tone(tone_hz, body, "sine", 0.8, 0.001, 0.05, slide_to=tone_hz * 0.4), rate)
    return mix(crack, blast, thump)


def explosion(rng, seconds=1.4):
    boom = decay(lowpass(noise(seconds, 1.0, 0.6, rng=rng), 900), 3.5)
    rumble = decay(tone(60, seconds, "sine", 0.7, 0.002, 0.3, slide_to=30), 3)
    return mix(decay(noise(0.06, 1.0, 1.0, rng=rng), 50), boom, rumble)


def chime(freqs, step=0.08, seconds=0.5, shape="sine", volume=0.4):
    return mix(*[(i * step, decay(tone(f, seconds, shape, volume, 0.002, 0.1), 6)) for i, f in enumerate(freqs)])


def whoosh(rng, seconds, up=True):
    n = int(seconds * RATE)
    out = []
    y = 0.0
    for i in range(n):
        t = i / n
        k = 0.05 + 0.5 * (t if up else 1 - t)
        y += k * (rng.uniform(-1, 1) - y)
        out.append(y * math.sin(math.pi * t) * 0.8)
    return out


def clank(rng, freq=900, seconds=0.4):
    partials = [tone(freq * m, seconds, "sine", 0.3 / (j + 1), 0.001, 0.05) for j, m in enumerate((1, 2.76, 5.4))]
    return decay(mix(*partials, decay(noise(0.03, 0.6, 1.0, rng=rng), 60)), 9)


def thud(rng, freq=90, seconds=0.25):
    return decay(mix(tone(freq, seconds, "sine", 0.9, 0.001, 0.05, slide_to=freq * 0.6),
                     lowpass(noise(seconds, 0.6, 0.5, rng=rng), 600)), 16)


def ambience_wind(rng, seconds, darkness=0.02, gust=0.15):
    base = noise(seconds + 0.25, 0.8, darkness, 0.5, 0.5, rng=rng)
    return loop_seamless(tremolo(base, gust, 0.6))


def crickets(rng, seconds):
    layers = []
    t = 0.1
    while t < seconds - 0.3:
        chirp = tremolo(tone(rng.uniform(4200, 4800), 0.12, "sine", 0.15, 0.005, 0.03), 60, 1.0)
        layers.append((t, chirp))
        t += rng.uniform(0.25, 0.7)
    return mix(*layers, length=int(seconds * RATE))


def birds(rng, seconds):
    layers = []
    t = 0.3
    while t < seconds - 0.5:
        f = rng.uniform(2200, 3600)
        for k in range(rng.randint(2, 4)):
            layers.append((t + k * 0.09, tone(f, 0.07, "sine", 0.18, 0.005, 0.03, slide_to=f * rng.uniform(1.1, 1.4))))
        t += rng.uniform(0.8, 1.6)
    return mix(*layers, length=int(seconds * RATE))


def drone(freqs, seconds, shape="sine", volume=0.2, wobble=0.1):
    layers = []
    for j, f in enumerate(freqs):
        layers.append(tremolo(tone(f, seconds, shape, volume, 0.4, 0.4), wobble * (j + 1), 0.3))
    return mix(*layers)


def music_loop(bars, bpm, melody, bass, beat, rng, lead="pulse", lead_volume=0.22, bass_volume=0.28):
    """A chiptune loop: one step is a sixteenth; every line repeats to fill `bars` bars."""
    step = 60.0 / bpm / 4
    steps = bars * 16
    length = int(steps * step * RATE)
    mel = (melody * (steps // len(melody) + 1))[:steps]
    bas = (bass * (steps // len(bass) + 1))[:steps]
    bt = (beat * (steps // len(beat) + 1))[:steps]
    return mix(sequence(mel, step, lead, lead_volume, length, 0.04),
               sequence(bas, step, "tri", bass_volume, length, 0.03, gate=1.0),
               drums(bt, step, length, rng), length=length)


def make_clips():
    R = "."  # a rest in patterns
    clips = {}

    def clip(name, peak=0.8):
        def register(fn):
            clips[name] = (fn, peak)
            return fn
        return register

    # interface
    clip("button_click")(lambda r: decay(mix(tone(1800, 0.03, "square", 0.4, 0.0005, 0.01), noise(0.01, 0.3, rng=r)), 90))
    clip("collect")(lambda r: chime([note("E5"), note("B5")], 0.06, 0.25))
    clip("inventory_in")(lambda r: mix(whoosh(r, 0.25, True), (0.18, thud(r, 140, 0.12))))
    clip("inventory_out")(lambda r: mix(whoosh(r, 0.25, False), (0.0, thud(r, 120, 0.1))))
    clip("inventoryItem_down")(lambda r: thud(r, 110, 0.18))
    clip("level_up")(lambda r: chime([note(n) for n in ("C5", "E5", "G5", "C6")], 0.09, 0.6, "pulse", 0.25))
    clip("map_open")(lambda r: lowpass(whoosh(r, 0.45, True), 3500))
    clip("map_close")(lambda r: lowpass(whoosh(r, 0.35, False), 3000))
    clip("trad_accept")(lambda r: chime([note("G5"), note("D6")], 0.1, 0.4))
    clip("tutorial_completed")(lambda r: mix(chime([note(n) for n in ("G4", "C5", "E5", "G5")], 0.12, 0.7, "pulse", 0.22),
                                             (0.5, tone(note("C6"), 0.6, "tri", 0.3, 0.01, 0.4))))
    clip("radiostation_buy")(lambda r: mix(clank(r, 2400, 0.25), (0.08, chime([note("A5")], 0, 0.3))))
    clip("radiostation_sell")(lambda r: mix(chime([note("A5"), note("E6")], 0.07, 0.3), (0.15, clank(r, 2600, 0.2))))
    clip("premium_shop_buy")(lambda r: chime([note(n) for n in ("E6", "G6", "B6", "E7")], 0.05, 0.45, "sine", 0.3))
    clip("collect_crafted_item")(lambda r: chime([note("D5"), note("A5"), note("D6")], 0.07, 0.35))
    clip("destroy_item")(lambda r: mix(decay(noise(0.3, 0.9, 0.5, rng=r), 12), thud(r, 80, 0.2)))
    clip("premium_accelerate")(lambda r: mix(tone(300, 0.5, "saw", 0.25, 0.01, 0.15, slide_to=1500),
                                             (0.4, chime([note("C7")], 0, 0.3))))
    clip("claim_collect_task")(lambda r: chime([note(n) for n in ("A4", "C#5", "E5")], 0.08, 0.5, "tri", 0.4))
    clip("sound_fail")(lambda r: mix(tone(220, 0.15, "square", 0.3, 0.002, 0.03), (0.17, tone(165, 0.25, "square", 0.3, 0.002, 0.08))))
    clip("zbyt_niski_poziom_statystyk")(lambda r: mix(tone(440, 0.1, "pulse", 0.3, 0.002, 0.02),
                                                      (0.14, tone(440, 0.1, "pulse", 0.3, 0.002, 0.02)),
                                                      (0.28, tone(330, 0.2, "pulse", 0.3, 0.002, 0.06))))
    clip("game_over")(lambda r: mix(*[(i * 0.35, tone(note(n), 0.5, "tri", 0.4, 0.01, 0.2))
                                      for i, n in enumerate(("E4", "D4", "C4", "A3"))]))

    # rooms and building
    clip("destroy_building")(lambda r: mix(explosion(r, 1.2), (0.2, decay(noise(0.8, 0.5, 0.3, rng=r), 4))))
    clip("destroy_obstacle")(lambda r: mix(*[(i * 0.09, thud(r, r.uniform(70, 130), 0.2)) for i in range(5)],
                                           decay(noise(0.6, 0.4, 0.25, rng=r), 6)))
    clip("building_start")(lambda r: mix(*[(i * 0.22, clank(r, 700 + 60 * i, 0.2)) for i in range(3)]))
    clip("distillery_open")(lambda r: mix(*[(i * 0.07, tone(r.uniform(300, 600), 0.06, "sine", 0.4, 0.002, 0.03,
                                                             slide_to=r.uniform(700, 1000))) for i in range(8)]))
    clip("garden_open")(lambda r: mix(lowpass(noise(0.4, 0.3, 0.3, 0.05, 0.2, rng=r), 2000), chime([note("G5"), note("B5")], 0.12, 0.4)))
    clip("kitchen_open")(lambda r: mix(highpass(noise(0.6, 0.3, 0.9, 0.05, 0.2, rng=r), 3000), clank(r, 1300, 0.3)))
    clip("pharmacy_open")(lambda r: mix(clank(r, 3100, 0.3), (0.12, clank(r, 3600, 0.3))))
    clip("radiostation_open")(lambda r: mix(highpass(noise(0.35, 0.35, 0.8, rng=r), 1200), (0.3, tone(1000, 0.15, "sine", 0.4))))
    clip("workshop")(lambda r: tremolo(mix(tone(180, 0.7, "saw", 0.3, 0.02, 0.1), highpass(noise(0.7, 0.3, 0.9, rng=r), 2500)), 8, 0.7))
    clip("workshop_repair")(lambda r: mix(*[(i * 0.18, clank(r, 850 + r.uniform(-80, 80), 0.25)) for i in range(4)]))

    # the survivor
    clip("jedzenie")(lambda r: mix(*[(i * 0.16, decay(lowpass(noise(0.1, 0.8, 0.7, rng=r), 2500), 25)) for i in range(5)]))
    clip("picie")(lambda r: mix(*[(i * 0.3, tone(260, 0.12, "sine", 0.6, 0.01, 0.05, slide_to=420)) for i in range(3)]))
    clip("niskie_statystyki_loop", 0.7)(lambda r: mix((0.0, thud(r, 60, 0.16)), (0.22, thud(r, 55, 0.14)),
                                                      (1.0, thud(r, 60, 0.16)), (1.22, thud(r, 55, 0.14)), length=2 * RATE))
    clip("bunkard_being_hit")(lambda r: mix(thud(r, 100, 0.2), (0.03, lowpass(tone(170, 0.25, "saw", 0.4, 0.01, 0.1, slide_to=120), 900))))
    clip("bunkard_hungry")(lambda r: lowpass(tremolo(tone(70, 0.9, "saw", 0.6, 0.1, 0.3, slide_to=55, vibrato=0.08), 7, 0.8), 400))
    clip("bunkard_passiv_cough")(lambda r: mix(*[(i * 0.28, decay(lowpass(noise(0.2, 0.9, 0.6, rng=r), 1800), 14)) for i in range(2)]))
    clip("bunkard_yawn")(lambda r: lowpass(tone(320, 1.3, "saw", 0.35, 0.2, 0.4, slide_to=160, vibrato=0.01), 1200))

    # weapons and the fight
    clip("baseball")(lambda r: mix(whoosh(r, 0.15, True), (0.12, clank(r, 420, 0.25)), (0.12, thud(r, 110, 0.2))))
    clip("molotov_wybuch")(lambda r: mix(clank(r, 3400, 0.2), (0.05, lowpass(noise(1.1, 0.9, 0.5, 0.05, 0.6, rng=r), 1500))))
    clip("bron_zepsucie")(lambda r: mix(clank(r, 620, 0.45), (0.1, clank(r, 470, 0.4))))
    clip("coltDesertEagle")(lambda r: gunshot(r, 0.4, 110, 0.8, 14))
    clip("granat_odbicie")(lambda r: mix(clank(r, 1900, 0.25), (0.16, gain(clank(r, 2000, 0.2), 0.5))))
    clip("granat_rzut")(lambda r: whoosh(r, 0.35, True))
    clip("granat_wybuch")(lambda r: explosion(r, 1.5))
    clip("kilof_uderzenie")(lambda r: mix(clank(r, 1200, 0.3), thud(r, 90, 0.15)))
    clip("noz_uderzenie")(lambda r: mix(highpass(whoosh(r, 0.18, True), 2000), (0.12, thud(r, 150, 0.1))))
    clip("rewolwer")(lambda r: gunshot(r, 0.3, 140, 0.9, 20))
    clip("siekiera")(lambda r: mix(whoosh(r, 0.2, True), (0.15, thud(r, 130, 0.2)), (0.15, decay(noise(0.15, 0.6, 0.8, rng=r), 30))))
    clip("strzelba")(lambda r: gunshot(r, 0.55, 90, 0.6, 9))
    clip("walka")(lambda r: mix(kick(), (0.0, decay(noise(0.5, 0.4, 0.4, rng=r), 8)),
                                (0.15, tone(note("A3"), 0.7, "saw", 0.3, 0.02, 0.3)), (0.15, tone(note("E4"), 0.7, "saw", 0.2, 0.02, 0.3))))
    clip("fight_win")(lambda r: mix(*[(i * 0.15, tone(note(n), 0.16 if i < 3 else 0.8, "pulse", 0.3, 0.004, 0.08 if i < 3 else 0.5))
                                      for i, n in enumerate(("G4", "C5", "E5", "G5"))],
                                    (0.45, tone(note("C4"), 0.8, "tri", 0.3, 0.004, 0.5))))

    # music loops
    clip("shelter_sounds", 0.6)(lambda r: music_loop(
        4, 120,
        ["A4", R, "C5", R, "E5", R, "D5", "C5", "A4", R, R, R, "G4", R, "A4", R,
         "F4", R, "A4", R, "C5", R, "B4", "A4", "G4", R, R, R, "E4", R, R, R],
        ["A2", R, R, R, "A2", R, R, R, "F2", R, R, R, "G2", R, R, R],
        ["k", R, "h", R, "s", R, "h", R, "k", R, "h", "k", "s", R, "h", R], r, lead_volume=0.16, bass_volume=0.22))
    clip("fight_shortLoop", 0.6)(lambda r: music_loop(
        2, 140,
        ["E5", R, "E5", "G5", R, "E5", "D5", R, "E5", R, "B4", R, "D5", R, "E5", R],
        ["E2", "E2", R, "E2", "E2", R, "G2", R, "E2", "E2", R, "E2", "D2", R, "D2", R],
        ["x", "h", "s", "h", "x", "h", "s", "k"], r))
    clip("pre_fort_short1", 0.5)(lambda r: loop_seamless(mix(drone([55, 82.5], AMB + 0.25, "saw", 0.12, 0.05),
                                                             sequence([None] * 4 + ["E4", None, None, None, "F4"] + [None] * 8, 0.25,
                                                                      "tri", 0.15, int((AMB + 0.25) * RATE), 0.5))))
    clip("pre_fort_short2", 0.5)(lambda r: loop_seamless(mix(drone([49, 73.5], AMB + 0.25, "saw", 0.12, 0.07),
                                                             drums("k" + "." * 7 + "k" + "." * 7, 0.25, int((AMB + 0.25) * RATE), r))))
    clip("fort_short1", 0.5)(lambda r: loop_seamless(mix(drone([65.4, 98], AMB + 0.25, "tri", 0.2, 0.1), ambience_wind(r, AMB + 0.25, 0.015))))

    # location ambience
    clip("desert_short", 0.5)(lambda r: mix(ambience_wind(r, AMB, 0.03, 0.2),
                                            sequence([None] * 3 + ["D5", None, "F5", None, None, None, "A4"] + [None] * 6, 0.25,
                                                     "sine", 0.1, int(AMB * RATE), 0.3)))
    clip("kopalnia", 0.5)(lambda r: mix(loop_seamless(drone([41, 61.5], AMB + 0.25, "sine", 0.25, 0.05)),
                                        *[(t, decay(tone(r.uniform(1200, 1800), 0.2, "sine", 0.3, 0.001, 0.05, slide_to=900), 25))
                                          for t in (0.7, 2.3, 3.1)], length=AMB * RATE))
    clip("las_ponury_loop_short", 0.5)(lambda r: mix(ambience_wind(r, AMB, 0.01, 0.1), loop_seamless(drone([58, 87], AMB + 0.25, "tri", 0.15, 0.05))))
    clip("las_loop_short", 0.5)(lambda r: mix(ambience_wind(r, AMB, 0.02, 0.12), birds(r, AMB)))
    clip("las_noc_loop_short", 0.5)(lambda r: mix(ambience_wind(r, AMB, 0.008, 0.08), crickets(r, AMB)))
    clip("lighthouse", 0.5)(lambda r: loop_seamless(tremolo(lowpass(noise(AMB + 0.25, 0.9, 0.2, 0.5, 0.5, rng=r), 1200), 0.16, 0.8)))
    clip("suburbs_edited", 0.5)(lambda r: mix(ambience_wind(r, AMB, 0.015, 0.1),
                                              *[(t, gain(clank(r, r.uniform(500, 900), 0.3), 0.3)) for t in (1.2, 3.1)], length=AMB * RATE))
    clip("wasterland_short", 0.5)(lambda r: mix(ambience_wind(r, AMB, 0.025, 0.25), loop_seamless(drone([46, 69], AMB + 0.25, "sine", 0.15, 0.04))))
    clip("wiatr_loop", 0.5)(lambda r: ambience_wind(r, AMB, 0.04, 0.3))
    clip("wysypisko_ambient_loop", 0.5)(lambda r: mix(ambience_wind(r, AMB, 0.02, 0.15),
                                                      *[(t, gain(clank(r, r.uniform(300, 1400), 0.35), 0.35)) for t in (0.6, 1.7, 2.5, 3.3)],
                                                      length=AMB * RATE))
    return clips


def write(name, samples, peak):
    samples = normalise(samples, peak)
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767))))) for s in samples)
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    return path, len(samples) / RATE


def main(argv):
    clips = make_clips()
    names = argv or list(clips)
    unknown = [n for n in names if n not in clips]
    if unknown:
        print("unknown clip(s): " + ", ".join(unknown), file=sys.stderr)
        return 2
    for name in names:
        maker, peak = clips[name]
        samples = maker(random.Random("holdout:" + name))
        path, seconds = write(name, samples, peak)
        print("%-28s %5.2f s  %s" % (name, seconds, os.path.relpath(path, OUT)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
