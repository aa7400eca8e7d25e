"""The thirteen sound effects, each a short function returning samples."""

import synth as s
from music import bell, brass, marimba, pad


def _seq(notes, instrument, step, gain=1.0, tail=0.6):
    """Notes one after another, `step` seconds apart."""
    mix = s.Mix(s.seconds(step * len(notes) + tail))
    for i, name in enumerate(notes):
        for n in name.split("+"):
            mix.put(instrument(s.midi_of(n), step), s.seconds(step * i), gain)
    return mix.buf


def yes():
    """A place visited: a bright two-note chime."""
    return _seq(["E6", "B6"], bell, 0.09, tail=0.45)


def success():
    """A happy fanfare arpeggio with a sparkle on top."""
    mix = s.Mix(s.seconds(1.3))
    mix.put(_seq(["C5", "E5", "G5", "C6"], marimba, 0.09, tail=0.5), 0, 0.8)
    mix.put(_seq(["C6+E6+G6"], bell, 0.5, tail=0.5), s.seconds(0.36), 0.5)
    mix.put(pad(s.midi_of("C4"), 0.6), s.seconds(0.36), 0.25)
    return mix.buf


def fail():
    """A sad trombone slide: wah, wah, wah, waaah."""
    mix = s.Mix(s.seconds(1.6))
    for i, (name, length) in enumerate((("G3", 0.25), ("F#3", 0.25), ("F3", 0.25), ("E3", 0.7))):
        mix.put(brass(s.midi_of(name), length), s.seconds(0.28 * i), 0.8)
    return mix.buf


def base():
    """A sperm shot: a soft, quick 'pew'."""
    n = s.seconds(0.13)
    tone = s.shape(s.glide(s.SOFT_SQUARE, 1300, 420, n, curve=0.6), s.expdecay(n, 0.05, 0.002))
    return s.add(tone, [x * 0.3 for x in s.hihat(0.03)])


def _squeak(f0, f1, length, wobble, seed):
    n = s.seconds(length)
    up = s.glide(s.TRIANGLE, f0, f1, n, curve=0.5)
    env = s.adsr(n, 0.01, 0.05, 0.8, length * 0.35)
    tone = s.shape(up, env)
    breath = s.shape(s.lowpass(s.noise(n, seed), 0.7), env, 0.1)
    return [a * (1.0 + wobble * ((i // 600) % 2)) for i, a in enumerate(s.add(tone, breath))]


def scream1():
    """The ovum, hit: a startled 'eek!'."""
    return _squeak(700, 1500, 0.28, 0.15, 3)


def scream2():
    """'Hya!': up then a little down."""
    return s.add(_squeak(600, 1200, 0.18, 0.1, 4), [0.0] * s.seconds(0.16) + _squeak(1200, 900, 0.16, 0.1, 5))


def scream3():
    """A wobbly 'oof'."""
    n = s.seconds(0.32)
    tone = s.osc(s.TRIANGLE, 520, n, vibrato=0.06, vib_rate=14)
    return s.shape(tone, s.adsr(n, 0.01, 0.06, 0.7, 0.12))


def final():
    """The ovum is won: a rising sparkle, then a warm chord."""
    mix = s.Mix(s.seconds(1.6))
    n = s.seconds(0.45)
    mix.put(s.shape(s.glide(s.SINE, 500, 2200, n, curve=0.8), s.adsr(n, 0.02, 0.1, 0.6, 0.15)), 0, 0.5)
    mix.put(_seq(["G5", "C6", "E6", "G6"], bell, 0.06, tail=0.8), s.seconds(0.3), 0.6)
    mix.put(pad(s.midi_of("C4"), 0.8), s.seconds(0.4), 0.3)
    mix.put(pad(s.midi_of("E4"), 0.8), s.seconds(0.4), 0.3)
    return mix.buf


def erase():
    """A girlfriend deleted: a paper-crumple whoosh falling away."""
    n = s.seconds(0.45)
    swish = s.shape(s.lowpass(s.noise(n, 21), 0.35), s.adsr(n, 0.05, 0.1, 0.6, 0.25))
    tone = s.shape(s.glide(s.TRIANGLE, 700, 180, n, curve=0.7), s.expdecay(n, 0.15), 0.35)
    return s.add(swish, tone)


def hire():
    """Staff hired: the ding of a service bell, twice."""
    mix = s.Mix(s.seconds(1.1))
    mix.put(bell(s.midi_of("A6"), 0.2), 0, 0.6)
    mix.put(bell(s.midi_of("E6"), 0.2), s.seconds(0.14), 0.5)
    return mix.buf


def item():
    """Something bought: a coin blip."""
    n1, n2 = s.seconds(0.07), s.seconds(0.25)
    first = s.shape(s.osc(s.SOFT_SQUARE, s.freq_of(s.midi_of("B5")), n1), [1.0] * n1, 0.7)
    second = s.shape(s.osc(s.SOFT_SQUARE, s.freq_of(s.midi_of("E6")), n2), s.expdecay(n2, 0.08), 0.7)
    return first + second


def rocket():
    """Lift-off: a deep rumble and a whistle climbing away."""
    n = s.seconds(2.6)
    rumble = s.shape(s.lowpass(s.noise(n, 31), 0.93), s.adsr(n, 0.3, 0.4, 0.8, 1.0), 3.0)
    whistle = s.shape(s.glide(s.SINE, 220, 1400, n, curve=1.3), s.adsr(n, 0.4, 0.3, 0.5, 0.9), 0.25)
    return s.add(rumble, whistle)


def hero_die():
    """The head of the family dies: a slow, gentle phrase in a minor key."""
    mix = s.Mix(s.seconds(3.6))
    for i, name in enumerate(("E5", "D5", "C5", "B4", "A4")):
        mix.put(bell(s.midi_of(name), 0.5), s.seconds(0.45 * i), 0.5)
    mix.put(pad(s.midi_of("A3"), 2.2), 0, 0.35)
    mix.put(pad(s.midi_of("C4"), 2.2), 0, 0.3)
    mix.put(pad(s.midi_of("E4"), 2.2), 0, 0.25)
    mix.echo(0.33, 0.3, taps=2)
    return mix.buf


EFFECTS = {
    "yes": yes, "success": success, "fail": fail, "base": base, "scream1": scream1,
    "scream2": scream2, "scream3": scream3, "final": final, "erase": erase, "hire": hire,
    "item": item, "rocket": rocket, "hero_die": hero_die,
}

# Peak level of each effect: the ones that repeat many times a second stay soft.
LEVELS = {"base": 0.45, "scream1": 0.6, "scream2": 0.6, "scream3": 0.6, "item": 0.6, "yes": 0.75}
DEFAULT_LEVEL = 0.85
