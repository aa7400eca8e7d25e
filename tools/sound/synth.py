"""A small synthesiser: wavetable voices, envelopes, drums, mixing, WAV output.

Plain Python is slow per sample, so voices read one-cycle wavetables and
notes are rendered once and mixed with map(); a 30 s theme takes well
under a second or two.
"""

import array
import itertools
import math
import operator
import random
import wave

RATE = 44100        # effects; the themes are made at MUSIC_RATE (set_rate)
MUSIC_RATE = 32000
TABLE_SIZE = 4096
MASK = TABLE_SIZE - 1


def table(harmonics):
    """One cycle of a waveform from (multiple, amplitude) pairs, peak 1."""
    raw = [sum(a * math.sin(2 * math.pi * m * i / TABLE_SIZE) for m, a in harmonics)
           for i in range(TABLE_SIZE)]
    peak = max(abs(v) for v in raw) or 1.0
    return [v / peak for v in raw]


SINE = table([(1, 1.0)])
SOFT_SQUARE = table([(1, 1.0), (3, 0.33), (5, 0.16), (7, 0.07)])
TRIANGLE = table([(1, 1.0), (3, -1 / 9), (5, 1 / 25), (7, -1 / 49)])
SAW = table([(n, 1.0 / n) for n in range(1, 9)])
BELL = table([(1, 1.0), (2, 0.5), (3, 0.25), (4.0, 0.12)])
ORGAN = table([(1, 1.0), (2, 0.5), (4, 0.25), (8, 0.1)])
MARIMBA = table([(1, 1.0), (4, 0.22), (10, 0.05)])


def set_rate(rate):
    global RATE
    RATE = rate


def freq_of(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi_of(name):
    """'C4' is 60; sharps as 'F#4', flats as 'Bb3'."""
    letter, rest = name[0], name[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + NOTE_NAMES[letter] + shift


def osc(wavetable, freq, n, vibrato=0.0, vib_rate=5.5, phase=0.0):
    inc = freq * TABLE_SIZE / RATE
    if not vibrato:
        # A steady tone repeats: render a block of whole cycles that is (nearly) a whole
        # number of samples long, then repeat it at list speed.
        period = RATE / freq
        cycles = min(range(1, 64), key=lambda k: abs(k * period - round(k * period)))
        block_len = max(1, round(cycles * period))
        block = [wavetable[int(phase + i * inc) & MASK] for i in range(min(block_len, n))]
        return (block * (n // block_len + 1))[:n]
    # the phase of inc * (1 + vibrato * sin(w t)), integrated in closed form
    w = 2 * math.pi * vib_rate / RATE
    depth = inc * vibrato / w
    cos = math.cos
    return [wavetable[int(phase + i * inc + depth * (1.0 - cos(w * i))) & MASK] for i in range(n)]


def glide(wavetable, f0, f1, n, curve=1.0):
    """A tone sliding from f0 to f1 (exponentially when both are positive)."""
    out = []
    ph = 0.0
    for i in range(n):
        t = (i / max(1, n - 1)) ** curve
        f = f0 * (f1 / f0) ** t
        out.append(wavetable[int(ph) & MASK])
        ph += f * TABLE_SIZE / RATE
    return out


def adsr(n, attack=0.01, decay=0.1, sustain=0.7, release=0.1):
    a = max(1, int(attack * RATE))
    d = max(1, int(decay * RATE))
    r = max(1, int(release * RATE))
    hold = max(0, n - a - d - r)
    env = [i / a for i in range(a)]
    env += [1.0 - (1.0 - sustain) * i / d for i in range(d)]
    env += [sustain] * hold
    env += [sustain * (1.0 - i / r) for i in range(r)]
    return env[:n] + [0.0] * max(0, n - len(env))


def expdecay(n, tau, attack=0.004):
    a = min(n, max(1, int(attack * RATE)))
    ramp = [i / a for i in range(a)]
    fall = itertools.accumulate(itertools.repeat(math.exp(-1.0 / (tau * RATE)), n - a), operator.mul,
                                initial=1.0)
    return ramp + list(fall)[:n - a]


def shape(samples, env, gain=1.0):
    out = list(map(operator.mul, samples, env))
    if gain != 1.0:
        out = [x * gain for x in out]
    return out


def add(*voices):
    n = max(len(v) for v in voices)
    out = [0.0] * n
    for v in voices:
        out[:len(v)] = map(operator.add, out[:len(v)], v)
    return out


def noise(n, seed=1):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def lowpass(samples, amount):
    """One-pole smoothing; amount 0..1, higher is darker."""
    out = []
    y = 0.0
    a = 1.0 - amount
    for s in samples:
        y += a * (s - y)
        out.append(y)
    return out


def highpass(samples):
    prev = 0.0
    out = []
    for s in samples:
        out.append(s - prev)
        prev = s
    return out


def seconds(t):
    return int(t * RATE)


class Mix:
    """A buffer that notes are dropped into at sample offsets."""

    def __init__(self, length):
        self.buf = [0.0] * length

    def put(self, samples, at, gain=1.0):
        if at >= len(self.buf):
            return
        if at < 0:
            samples, at = samples[-at:], 0
        end = min(len(self.buf), at + len(samples))
        part = samples[:end - at]
        if gain != 1.0:
            part = [s * gain for s in part]
        self.buf[at:end] = map(operator.add, self.buf[at:end], part)

    def echo(self, delay, gain, taps=2):
        d = seconds(delay)
        dry = list(self.buf)
        for k in range(1, taps + 1):
            g = gain ** k
            shifted = [s * g for s in dry[:len(dry) - d * k]]
            self.buf[d * k:] = map(operator.add, self.buf[d * k:], shifted)

    def fold_tail(self, loop_length):
        """Wraps everything after the loop end onto its start, so a loop joins without a click."""
        tail = self.buf[loop_length:]
        self.buf = self.buf[:loop_length]
        n = min(len(tail), loop_length)
        self.buf[:n] = map(operator.add, self.buf[:n], tail[:n])


def finish(samples, peak=0.89, fade_in=0.004, fade_out=0.02):
    """Normalises to the peak and fades the ends so nothing clicks."""
    top = max(map(abs, samples), default=0.0) or 1.0
    out = [x * (peak / top) for x in samples]
    fi, fo = seconds(fade_in), seconds(fade_out)
    for i in range(min(fi, len(out))):
        out[i] *= i / fi
    for i in range(min(fo, len(out))):
        out[-1 - i] *= i / fo
    return out


def write_wav(path, samples, rate=None):
    rate = rate or RATE
    pcm = array.array("h", (max(-32767, min(32767, int(s * 32767))) for s in samples))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm.tobytes())


# --- drums -----------------------------------------------------------------------

def kick(length=0.28):
    n = seconds(length)
    body = glide(SINE, 160, 42, n, curve=0.35)
    return shape(body, expdecay(n, 0.09, 0.001))


def snare(length=0.2, seed=7):
    n = seconds(length)
    rattle = shape(lowpass(noise(n, seed), 0.25), expdecay(n, 0.05, 0.001))
    body = shape(osc(TRIANGLE, 190, n), expdecay(n, 0.03, 0.001), 0.6)
    return add(rattle, body)


def hihat(length=0.06, seed=11):
    n = seconds(length)
    return shape(highpass(noise(n, seed)), expdecay(n, 0.015, 0.0005), 0.6)


def shaker(length=0.09, seed=13):
    n = seconds(length)
    return shape(highpass(noise(n, seed)), adsr(n, 0.02, 0.03, 0.3, 0.04), 0.35)


def timpani(freq, length=1.2, seed=17):
    n = seconds(length)
    tone = shape(glide(SINE, freq * 1.08, freq, n, curve=0.2), expdecay(n, 0.45, 0.002))
    thump = shape(lowpass(noise(n, seed), 0.8), expdecay(n, 0.05, 0.001), 0.8)
    return add(tone, thump)
