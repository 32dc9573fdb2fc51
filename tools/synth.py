"""A tiny deterministic synthesizer for the sound and music generators.

Signals are Python lists of floats in -1..1 at RATE samples per second.
Only the standard library is used (numpy is not available).
"""
import array
import math
import os
import random
import wave

RATE = 22050
TWO_PI = 2 * math.pi


def n(seconds):
    return max(1, int(seconds * RATE))


def silence(seconds):
    return [0.0] * n(seconds)


def env_adsr(length, a=0.005, d=0.05, s=0.6, r=0.1):
    """Attack/decay/sustain/release envelope over length samples."""
    A, D, R = n(a), n(d), n(r)
    out = []
    for i in range(length):
        if i < A:
            v = i / A
        elif i < A + D:
            v = 1 - (1 - s) * (i - A) / D
        else:
            v = s
        if i > length - R:
            v *= max(0.0, (length - i) / R)
        out.append(v)
    return out


def env_exp(length, decay, attack=0.002):
    """Fast attack, exponential decay (decay = time constant in seconds)."""
    A = n(attack)
    k = 1.0 / (decay * RATE)
    return [(i / A if i < A else 1.0) * math.exp(-k * i) for i in range(length)]


def osc(freq, seconds, shape="sine", vibrato=0.0, vib_rate=5.0, phase=0.0):
    """Oscillator; freq may be a number or a function of t (0..1 of the length)."""
    length = n(seconds)
    out = []
    ph = phase
    f_is_fn = callable(freq)
    for i in range(length):
        t = i / length
        f = freq(t) if f_is_fn else freq
        if vibrato:
            f *= 1 + vibrato * math.sin(TWO_PI * vib_rate * i / RATE)
        ph += f / RATE
        ph -= math.floor(ph)
        if shape == "sine":
            v = math.sin(TWO_PI * ph)
        elif shape == "square":
            v = 1.0 if ph < 0.5 else -1.0
        elif shape == "saw":
            v = 2 * ph - 1
        elif shape == "tri":
            v = 4 * ph - 1 if ph < 0.5 else 3 - 4 * ph
        elif shape == "pulse":
            v = (1.0 if ph < 0.25 else -1.0) + 0.5  # 25% duty, DC removed
        else:
            raise ValueError(shape)
        out.append(v)
    return out


def fm(carrier, ratio, index, seconds, index_env=None):
    """Two-operator FM: modulator at carrier*ratio; index may decay with index_env."""
    length = n(seconds)
    out = []
    pc = pm = 0.0
    for i in range(length):
        t = i / length
        c = carrier(t) if callable(carrier) else carrier
        idx = index * (index_env(t) if index_env else 1.0)
        pm += c * ratio / RATE
        pc += c / RATE
        out.append(math.sin(TWO_PI * pc + idx * math.sin(TWO_PI * pm)))
    return out


def noise(seconds, seed):
    rnd = random.Random(seed)
    return [rnd.uniform(-1, 1) for _ in range(n(seconds))]


def lowpass(sig, cutoff):
    """One-pole low-pass; cutoff may be a function of t (0..1)."""
    out = []
    y = 0.0
    length = len(sig)
    fixed = None if callable(cutoff) else 1 - math.exp(-TWO_PI * cutoff / RATE)
    for i, x in enumerate(sig):
        a = fixed if fixed is not None else 1 - math.exp(-TWO_PI * cutoff(i / length) / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def highpass(sig, cutoff):
    lp = lowpass(sig, cutoff)
    return [x - y for x, y in zip(sig, lp)]


def mul(sig, env):
    return [a * b for a, b in zip(sig, env)]


def gain(sig, g):
    return [a * g for a in sig]


def mix(*sigs):
    length = max(len(s) for s in sigs)
    out = [0.0] * length
    for s in sigs:
        for i, v in enumerate(s):
            out[i] += v
    return out


def at(sig, seconds, total=None):
    """The signal delayed by seconds (padded with silence at the front)."""
    return [0.0] * n(seconds) + sig if seconds > 0 else list(sig)


def concat(*sigs):
    out = []
    for s in sigs:
        out.extend(s)
    return out


def fade_edges(sig, fade_in=0.002, fade_out=0.01):
    length = len(sig)
    fi, fo = n(fade_in), n(fade_out)
    out = list(sig)
    for i in range(min(fi, length)):
        out[i] *= i / fi
    for i in range(min(fo, length)):
        out[length - 1 - i] *= i / fo
    return out


def normalise(sig, rms_target=0.16, peak_limit=0.89):
    """Even out loudness: scale to an RMS target, but never above the peak limit."""
    peak = max(abs(v) for v in sig) or 1.0
    rms = math.sqrt(sum(v * v for v in sig) / len(sig)) or 1.0
    g = min(rms_target / rms, peak_limit / peak)
    return [v * g for v in sig]


def note_freq(midi):
    return 440.0 * 2 ** ((midi - 69) / 12.0)


def write_wav(path, sig, rate=RATE):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = array.array("h", (max(-32767, min(32767, int(round(v * 32767)))) for v in sig))
    if data.itemsize != 2:
        raise RuntimeError("16-bit array expected")
    if array.array("h", [1]).tobytes() != b"\x01\x00":
        data.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data.tobytes())
