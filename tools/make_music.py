#!/usr/bin/python3
"""Composes and renders the main theme, Sound\\maintheme\\maintheme.ogg.

Usage: make_music.py GAME_DIR

A 40-second loop in A minor at 120 BPM (20 bars): pads, bass, arpeggio,
lead and drums. Every note is mixed into a circular buffer of exactly the
loop's length, so tails that run past the end sound at the start, and the
loop has no seam. The result is encoded with oggenc using a fixed serial
number, so the file is the same at every build.
"""
import array
import math
import operator
import os
import subprocess
import sys
import tempfile
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from synth import RATE, env_adsr, env_exp, fm, highpass, lowpass, mul, noise, note_freq, osc

BPM = 120
BEAT = 60.0 / BPM
BAR = 4 * BEAT
BARS = 20
LENGTH = int(round(BARS * BAR * RATE))

# Chords by bar (root midi note and minor/major triad).
PROGRESSION = ["Am", "F", "C", "G", "Am", "F", "G", "E",
               "Am", "F", "C", "G", "Dm", "F", "G", "E",
               "F", "G", "Am", "E"]
CHORDS = {"Am": (57, [0, 3, 7]), "F": (53, [0, 4, 7]), "C": (48, [0, 4, 7]),
          "G": (55, [0, 4, 7]), "E": (52, [0, 4, 7]), "Dm": (50, [0, 3, 7])}

# Lead melody for bars 9-16 (beat offset, midi, length in beats) per bar.
MELODY = {
    8: [(0, 76, 1.5), (1.5, 74, 0.5), (2, 72, 1), (3, 71, 1)],
    9: [(0, 72, 1.5), (1.5, 69, 0.5), (2, 72, 1), (3, 77, 1)],
    10: [(0, 79, 2), (2, 76, 1), (3, 72, 1)],
    11: [(0, 74, 3), (3, 71, 1)],
    12: [(0, 77, 1.5), (1.5, 76, 0.5), (2, 74, 1), (3, 72, 1)],
    13: [(0, 72, 1), (1, 74, 1), (2, 76, 1), (3, 77, 1)],
    14: [(0, 79, 1.5), (1.5, 77, 0.5), (2, 76, 1), (3, 74, 1)],
    15: [(0, 76, 2), (2, 75, 2)],
    18: [(0, 81, 2), (2, 79, 1), (3, 76, 1)],
    19: [(0, 80, 3), (3, 76, 1)],
}


class Loop:
    def __init__(self):
        self.left = [0.0] * LENGTH
        self.right = [0.0] * LENGTH
        self.cache = {}

    def add(self, sig, start_s, g=1.0, pan=0.0):
        """Mix sig in at start_s seconds, wrapping around the loop's end."""
        gl, gr = g * (1 - pan) if pan > 0 else g, g * (1 + pan) if pan < 0 else g
        start = int(round(start_s * RATE)) % LENGTH
        pos = 0
        while pos < len(sig):
            s = (start + pos) % LENGTH
            count = min(len(sig) - pos, LENGTH - s)
            part = sig[pos:pos + count]
            self.left[s:s + count] = map(operator.add, self.left[s:s + count],
                                         [v * gl for v in part])
            self.right[s:s + count] = map(operator.add, self.right[s:s + count],
                                          [v * gr for v in part])
            pos += count

    def note(self, key, maker):
        if key not in self.cache:
            self.cache[key] = maker()
        return self.cache[key]


def pad_note(midi, dur):
    f = note_freq(midi)
    s = [a + 0.7 * b + 0.3 * c for a, b, c in zip(osc(f, dur, "tri"), osc(f * 1.004, dur, "saw"),
                                                   osc(f * 2.002, dur, "sine"))]
    s = lowpass(s, 1400)
    return mul(s, env_adsr(len(s), 0.35, 0.4, 0.7, 0.6))


def bass_note(midi, dur):
    f = note_freq(midi)
    s = [a + 0.5 * b for a, b in zip(osc(f, dur, "saw"), osc(f / 2, dur, "sine"))]
    s = lowpass(s, lambda t: 300 + 900 * math.exp(-6 * t))
    return mul(s, env_adsr(len(s), 0.004, 0.08, 0.6, 0.04))


def arp_note(midi):
    dur = BEAT / 4 * 1.6
    s = osc(note_freq(midi), dur, "pulse")
    s = lowpass(s, 2600)
    return mul(s, env_exp(len(s), 0.07, 0.002))


def lead_note(midi, dur):
    f = note_freq(midi)
    s = fm(f, 2.0, 1.4, dur, index_env=lambda t: 0.6 + 0.4 * math.exp(-4 * t))
    return mul(s, env_adsr(len(s), 0.02, 0.15, 0.75, 0.12))


def kick():
    dur = 0.35
    s = osc(lambda t: 40 + 110 * math.exp(-18 * t), dur, "sine")
    return mul(s, env_exp(len(s), 0.12, 0.001))


def snare():
    dur = 0.22
    nz = highpass(noise(dur, 5), 1200)
    body = osc(190, dur, "tri")
    s = [0.8 * a + 0.4 * b for a, b in zip(nz, body)]
    return mul(s, env_exp(len(s), 0.06, 0.001))


def hat(open_=False):
    dur = 0.18 if open_ else 0.05
    s = highpass(noise(dur, 9 if open_ else 8), 6000)
    return mul(s, env_exp(len(s), 0.05 if open_ else 0.012, 0.0005))


def compose():
    loop = Loop()
    echo = Loop()
    for bar, name in enumerate(PROGRESSION):
        t0 = bar * BAR
        root, triad = CHORDS[name]
        section = "A" if bar < 8 else ("B" if bar < 16 else "C")
        # pad: the triad held for the bar
        for k, iv in enumerate(triad):
            m = root + iv + (12 if k == 0 and root < 52 else 0)
            sig = loop.note(("pad", m), lambda m=m: pad_note(m, BAR * 1.05))
            loop.add(sig, t0, 0.10, pan=(k - 1) * 0.4)
        # bass: eighth notes on the root, octave jumps on the off-beats
        if section != "C" or bar >= 18:
            for e in range(8):
                m = root - 24 + (12 if e % 4 == 3 else 0)
                sig = loop.note(("bass", m), lambda m=m: bass_note(m, BEAT / 2 * 0.9))
                loop.add(sig, t0 + e * BEAT / 2, 0.22)
        # arpeggio: sixteenths over the chord, from bar 5 on
        if bar >= 4:
            pattern = [0, 1, 2, 1, 0, 2, 1, 2]
            for s16 in range(16):
                iv = triad[pattern[s16 % 8]] + (12 if s16 % 8 >= 4 else 0)
                m = root + 12 + iv
                sig = loop.note(("arp", m), lambda m=m: arp_note(m))
                pan = 0.3 if s16 % 2 else -0.3
                loop.add(sig, t0 + s16 * BEAT / 4, 0.07, pan)
                echo.add(sig, t0 + s16 * BEAT / 4, 0.035, -pan)
        # lead melody
        for beat, m, length in MELODY.get(bar, []):
            sig = loop.note(("lead", m, length), lambda m=m, length=length: lead_note(m, length * BEAT))
            loop.add(sig, t0 + beat * BEAT, 0.16)
            echo.add(sig, t0 + beat * BEAT, 0.08)
        # drums
        k, sn, h, ho = (loop.note("kick", kick), loop.note("snare", snare),
                        loop.note("hat", hat), loop.note("hato", lambda: hat(True)))
        if section == "C" and bar < 18:
            loop.add(k, t0, 0.45)
            for e in range(8):
                loop.add(h, t0 + e * BEAT / 2, 0.06, 0.3)
            continue
        for beat in range(4):
            loop.add(k, t0 + beat * BEAT, 0.5)
            if beat % 2 == 1 and bar >= 2:
                loop.add(sn, t0 + beat * BEAT, 0.3)
            for half in range(2):
                hh = ho if (half == 1 and beat == 3) else h
                loop.add(hh, t0 + (beat + half * 0.5) * BEAT, 0.08, 0.3)
        if bar % 4 == 3:
            loop.add(k, t0 + 3.5 * BEAT, 0.35)
    # the echo: three repeats, dotted eighth apart, wrapping around the loop
    d = int(round(BEAT * 0.75 * RATE))
    for rep, g in ((1, 1.0), (2, 0.55), (3, 0.3)):
        for side, src in ((0, echo.left), (1, echo.right)):
            dst = loop.left if (side + rep) % 2 == 0 else loop.right
            shift = (d * rep) % LENGTH
            rotated = src[-shift:] + src[:-shift] if shift else src
            dst[:] = map(lambda a, b: a + g * b, dst, rotated)
    return loop


def main():
    out_dir = os.path.join(sys.argv[1], "Sound", "maintheme")
    os.makedirs(out_dir, exist_ok=True)
    loop = compose()
    peak = max(max(abs(v) for v in loop.left), max(abs(v) for v in loop.right))
    g = 0.89 / peak
    frames = array.array("h")
    for a, b in zip(loop.left, loop.right):
        frames.append(int(round(a * g * 32767)))
        frames.append(int(round(b * g * 32767)))
    if array.array("h", [1]).tobytes() != b"\x01\x00":
        frames.byteswap()
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "maintheme.wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(2)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(frames.tobytes())
        subprocess.run(["oggenc", "--quiet", "-q", "5", "--serial", "20261221",
                        "--resample", "44100", "-t", "Orbalo main theme", "-a", "Orbalo",
                        "-o", os.path.join(out_dir, "maintheme.ogg"), wav], check=True)


if __name__ == "__main__":
    main()
