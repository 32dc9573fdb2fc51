#!/usr/bin/python3
"""Synthesizes the sound effects of Sound\\: one WAV per sound event of
sound.ini (46 events) and the menus' click and hover sounds.

Usage: make_sounds.py GAME_DIR

16-bit mono PCM at 22050 Hz. Every sound is normalised to the same loudness
with a peak limit, so nothing clips and the levels are even. Seeds are fixed.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from synth import (at, concat, env_adsr, env_exp, fade_edges, fm, gain, highpass, lowpass,
                   mix, mul, n, noise, normalise, note_freq, osc, silence, write_wav)


def tone(freq, dur, shape="sine", decay=None, adsr=None, vib=0.0):
    s = osc(freq, dur, shape, vibrato=vib)
    if decay:
        return mul(s, env_exp(len(s), decay))
    return mul(s, env_adsr(len(s), *(adsr or (0.005, 0.05, 0.7, 0.05))))


def chime(midi, dur=0.5, bright=1.0):
    """Bell-like FM note."""
    f = note_freq(midi)
    s = fm(f, 3.5, 2.0 * bright, dur, index_env=lambda t: math.exp(-5 * t))
    return mul(s, env_exp(len(s), dur / 4))


def arpeggio(notes, step, dur, maker=chime):
    return mix(*[at(maker(m, dur), i * step) for i, m in enumerate(notes)])


def sweep(f0, f1, dur, shape="sine", curve=1.0):
    return osc(lambda t: f0 + (f1 - f0) * t ** curve, dur, shape)


def boom(dur, seed, cutoff0=1800, cutoff1=80, decay=None):
    s = noise(dur, seed)
    s = lowpass(s, lambda t: cutoff1 + (cutoff0 - cutoff1) * (1 - t) ** 3)
    s = lowpass(s, lambda t: cutoff1 * 2 + (cutoff0 - cutoff1) * (1 - t) ** 3)
    sub = mul(sweep(90, 35, dur), env_exp(n(dur), dur / 3))
    return mul(mix(gain(s, 2.5), gain(sub, 0.8)), env_exp(n(dur), decay or dur / 3, 0.003))


def click(freq, dur, seed, noise_amt=0.5):
    t = mul(osc(freq, dur, "tri"), env_exp(n(dur), dur / 5, 0.0005))
    nz = mul(highpass(noise(dur, seed), 2000), env_exp(n(dur), dur / 10, 0.0005))
    return mix(t, gain(nz, noise_amt))


def make_all():
    S = {}
    # --- application and level flow ---
    S["welcome"] = mix(arpeggio([60, 64, 67, 72, 76], 0.09, 1.0),
                       gain(mul(osc(note_freq(48), 1.3, "tri"), env_adsr(n(1.3), 0.2, 0.3, 0.5, 0.6)), 0.5))
    S["sorry"] = concat(tone(note_freq(50), 0.16, "square", adsr=(0.005, 0.02, 0.6, 0.04)),
                        silence(0.03),
                        tone(note_freq(45), 0.24, "square", adsr=(0.005, 0.02, 0.6, 0.1)))
    S["sorry"] = lowpass(S["sorry"], 2000)
    S["brickappear"] = mul(sweep(1200, 1900, 0.07, "sine"), env_exp(n(0.07), 0.02))
    S["robotappear"] = mul(fm(lambda t: 200 + 600 * t, 2.01, 3.0, 0.7,
                              index_env=lambda t: 0.5 + 0.5 * math.sin(30 * t)),
                           env_adsr(n(0.7), 0.05, 0.1, 0.8, 0.25))
    S["ballappear"] = mix(mul(sweep(400, 1600, 0.35, "tri", 0.5), env_adsr(n(0.35), 0.01, 0.1, 0.6, 0.15)),
                          at(chime(84, 0.3, 0.6), 0.2))
    S["levelcomplete"] = arpeggio([67, 72, 76, 79, 84], 0.1, 0.9)
    S["shipprepare"] = mul(mix(sweep(110, 330, 0.8, "saw", 1.5), gain(sweep(111, 332, 0.8, "saw", 1.5), 0.8)),
                           env_adsr(n(0.8), 0.1, 0.2, 0.8, 0.2))
    S["shipprepare"] = lowpass(S["shipprepare"], lambda t: 400 + 2500 * t)
    S["shipstart"] = mul(lowpass(noise(1.0, 11), lambda t: 300 + 4000 * t ** 0.7),
                         env_adsr(n(1.0), 0.2, 0.2, 0.9, 0.4))
    S["gameover"] = mix(*[at(mul(osc(note_freq(m), 0.6, "tri", vibrato=0.01), env_adsr(n(0.6), 0.01, 0.1, 0.6, 0.3)), i * 0.35)
                          for i, m in enumerate([67, 63, 60, 55])])
    S["gamecomplete"] = mix(arpeggio([60, 64, 67, 72], 0.12, 1.2),
                            at(arpeggio([72, 76, 79, 84, 88], 0.08, 1.4), 0.5),
                            at(gain(mul(osc(note_freq(48), 1.5, "saw"), env_adsr(n(1.5), 0.05, 0.3, 0.4, 0.8)), 0.25), 0.5))
    S["gamecomplete"] = lowpass(S["gamecomplete"], 5000)
    S["pause"] = concat(tone(note_freq(76), 0.08, "square", decay=0.04), tone(note_freq(71), 0.12, "square", decay=0.05))
    S["pause"] = lowpass(S["pause"], 3000)
    S["choose"] = concat(chime(88, 0.12), chime(93, 0.25))
    # --- bricks ---
    S["explode"] = boom(0.7, 21)
    S["ballrect"] = click(880, 0.09, 31, 0.4)
    metal = mix(*[gain(mul(osc(f, 0.2), env_exp(n(0.2), 0.05)), a)
                  for f, a in ((523, 1.0), (1307, 0.6), (2141, 0.4), (3330, 0.25))])
    S["ballalwaysbrick"] = mix(metal, gain(click(300, 0.05, 32), 0.6))
    S["digitdec"] = concat(tone(1500, 0.035, "square", decay=0.02), tone(1100, 0.05, "square", decay=0.03))
    S["digitdec"] = lowpass(S["digitdec"], 4000)
    S["semibrick"] = mix(click(520, 0.12, 33, 0.3),
                         gain(mul(lowpass(noise(0.14, 34), 3000), env_exp(n(0.14), 0.04)), 0.9))
    # --- balls and paddle ---
    S["ballwall"] = mul(mix(osc(330, 0.06, "tri"), gain(highpass(noise(0.06, 41), 3000), 0.2)),
                        env_exp(n(0.06), 0.012, 0.0005))
    S["balldevice"] = mul(sweep(260, 520, 0.14, "tri", 0.4), env_exp(n(0.14), 0.05, 0.001))
    S["balldevicemagnet"] = mix(mul(fm(220, 1.5, 2.0, 0.3, index_env=lambda t: 1 - t), env_exp(n(0.3), 0.1)),
                                gain(click(150, 0.06, 42), 0.8))
    S["balldevicebottom"] = mul(lowpass(mix(osc(110, 0.12, "square"), noise(0.12, 43)), 600),
                                env_exp(n(0.12), 0.03, 0.001))
    S["ballrobot"] = mix(mul(fm(700, 1.41, 3.0, 0.18, index_env=lambda t: 1 - t), env_exp(n(0.18), 0.05)),
                         gain(click(1200, 0.04, 44), 0.4))
    S["robotexplode"] = mix(boom(0.9, 51, 2500, 100),
                            gain(mul(fm(lambda t: 900 - 700 * t, 3.7, 6.0, 0.6), env_exp(n(0.6), 0.2)), 0.35))
    S["deviceexplode"] = mix(boom(1.5, 52, 3000, 50, 0.6),
                             at(gain(boom(0.8, 53, 1500, 60), 0.7), 0.18))
    S["bulletshield"] = mix(mul(fm(lambda t: 1800 - 1200 * t, 0.5, 4.0, 0.22), env_exp(n(0.22), 0.07)),
                            gain(mul(highpass(noise(0.22, 54), 4000), env_exp(n(0.22), 0.04)), 0.4))
    # --- shots ---
    S["bullet"] = mul(sweep(1800, 500, 0.1, "square", 0.6), env_exp(n(0.1), 0.035, 0.001))
    S["bullet"] = lowpass(S["bullet"], 5000)
    S["missile"] = mix(mul(lowpass(noise(0.4, 61), lambda t: 800 + 3000 * (1 - t)), env_adsr(n(0.4), 0.01, 0.1, 0.6, 0.2)),
                       gain(mul(sweep(300, 900, 0.4, "saw"), env_exp(n(0.4), 0.12)), 0.25))
    S["supermissile"] = mix(mul(lowpass(noise(0.6, 62), lambda t: 500 + 2500 * (1 - t)), env_adsr(n(0.6), 0.01, 0.1, 0.7, 0.25)),
                            gain(mul(sweep(150, 600, 0.6, "saw"), env_exp(n(0.6), 0.2)), 0.35),
                            gain(mul(sweep(151, 602, 0.6, "square"), env_exp(n(0.6), 0.15)), 0.15))
    S["supermissile"] = lowpass(S["supermissile"], 4000)
    S["enemybullet"] = lowpass(mul(sweep(700, 200, 0.16, "saw", 0.5), env_exp(n(0.16), 0.06, 0.001)), 2500)
    S["enemybomb"] = mul(sweep(1400, 500, 0.45, "sine", 1.3), env_adsr(n(0.45), 0.02, 0.1, 0.8, 0.1))
    # --- bonuses: one little jingle each ---
    def blips(notes, step, shape="square", dur=0.07):
        return lowpass(mix(*[at(tone(note_freq(m), dur, shape, decay=dur / 2), i * step)
                             for i, m in enumerate(notes)]), 5000)
    S["lifebonus"] = arpeggio([72, 76, 79, 84, 88, 91], 0.06, 0.5)
    S["slowbonus"] = mul(sweep(900, 300, 0.5, "tri", 0.7), env_adsr(n(0.5), 0.01, 0.1, 0.8, 0.15))
    S["fastbonus"] = mul(sweep(300, 1400, 0.35, "tri", 1.5), env_adsr(n(0.35), 0.01, 0.1, 0.8, 0.1))
    S["3bonus"] = blips([76, 79, 84], 0.09)
    S["7bonus"] = blips([72, 74, 76, 77, 79, 81, 84], 0.05)
    S["smallbonus"] = mul(osc(lambda t: 700 - 400 * t, 0.45, "square", vibrato=0.08, vib_rate=14),
                          env_adsr(n(0.45), 0.01, 0.1, 0.6, 0.1))
    S["smallbonus"] = lowpass(S["smallbonus"], 2500)
    S["bigbonus"] = lowpass(mul(osc(lambda t: 250 + 350 * t, 0.45, "saw", vibrato=0.06, vib_rate=9),
                                env_adsr(n(0.45), 0.01, 0.1, 0.7, 0.1)), 2500)
    S["usualballbonus"] = concat(chime(79, 0.12, 0.5), chime(74, 0.3, 0.5))
    S["plasmabonus"] = mul(fm(lambda t: 400 + 400 * t, 2.0, 5.0, 0.6, index_env=lambda t: 0.5 + 0.5 * math.sin(25 * t)),
                           env_adsr(n(0.6), 0.02, 0.1, 0.7, 0.2))
    S["fireballbonus"] = mix(mul(lowpass(noise(0.6, 71), lambda t: 600 + 5000 * t), env_adsr(n(0.6), 0.05, 0.1, 0.7, 0.2)),
                             gain(mul(sweep(200, 800, 0.6, "saw"), env_adsr(n(0.6), 0.05, 0.1, 0.5, 0.2)), 0.3))
    S["bulletbonus"] = mix(click(2000, 0.05, 72, 1.0), at(click(1500, 0.08, 73, 1.0), 0.12),
                           at(blips([84], 0.1), 0.25))
    S["missilebonus"] = blips([81, 81, 88], 0.12, "pulse", 0.09)
    S["supermissilebonus"] = mix(blips([69, 69, 76, 81], 0.11, "pulse", 0.1),
                                 at(gain(mul(osc(note_freq(45), 0.5, "saw"), env_exp(n(0.5), 0.2)), 0.3), 0.33))
    S["magnetbonus"] = mul(mix(osc(220, 0.6, "sine", 0.02, 7), gain(osc(330, 0.6, "sine", 0.02, 7), 0.6),
                               gain(osc(440, 0.6, "tri", 0.02, 7), 0.3)), env_adsr(n(0.6), 0.05, 0.1, 0.8, 0.25))
    S["shieldbonus"] = mix(arpeggio([67, 71, 74, 79], 0.05, 0.6, lambda m, d: chime(m, d, 0.4)),
                           gain(mul(highpass(noise(0.6, 74), 5000), env_adsr(n(0.6), 0.1, 0.1, 0.4, 0.3)), 0.3))
    S["wallbonus"] = mix(*[gain(mul(osc(note_freq(m), 0.6, "saw"), env_adsr(n(0.6), 0.01, 0.2, 0.5, 0.25)), 0.5)
                           for m in (43, 50, 55)])
    S["wallbonus"] = lowpass(S["wallbonus"], 1500)
    # --- menus ---
    S["click"] = click(1000, 0.06, 81, 0.6)
    S["over"] = mul(osc(2400, 0.03, "sine"), env_exp(n(0.03), 0.008, 0.0005))
    return S


def main():
    out = os.path.join(sys.argv[1], "Sound")
    quiet = {"over": 0.06, "brickappear": 0.08, "click": 0.12, "ballwall": 0.12}
    for name, sig in make_all().items():
        sig = fade_edges(sig, 0.001, 0.01)
        sig = normalise(sig, rms_target=quiet.get(name, 0.17), peak_limit=0.89)
        write_wav(os.path.join(out, name + ".wav"), sig)


if __name__ == "__main__":
    main()
