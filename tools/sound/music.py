"""The four themes: town (home), battle (minigame), pub (year end), victory (ending).

A score is a list of parts; each part is written as "NOTE:beats" words
(e.g. "A4:1 C5:0.5 r:0.5"), and chords as "C4+E4+G4:2". Looping themes
wrap their echo tail onto the start so the loop joins cleanly.
"""

import synth as s

MUSIC_PEAK = 0.72     # a little under the effects, which must be heard over it

# --- instruments: (midi, seconds) -> samples ----------------------------------------------

def ringing(instrument):
    """Struck instruments ring out the same however long the note is written."""
    instrument.rings = True
    return instrument


@ringing
def marimba(midi, dur):
    n = s.seconds(1.1)
    f = s.freq_of(midi)
    body = s.shape(s.osc(s.MARIMBA, f, n), s.expdecay(n, 0.32))
    click = s.shape(s.osc(s.SINE, f * 4, n), s.expdecay(n, 0.02), 0.25)
    return s.add(body, click)


@ringing
def pluck_bass(midi, dur):
    n = s.seconds(0.7)
    return s.shape(s.osc(s.TRIANGLE, s.freq_of(midi), n), s.expdecay(n, 0.35, 0.006))


def pad(midi, dur):
    n = s.seconds(dur + 0.3)
    f = s.freq_of(midi)
    env = s.adsr(n, 0.12, 0.2, 0.75, 0.3)
    return s.add(s.shape(s.osc(s.TRIANGLE, f * 1.003, n), env, 0.5),
                 s.shape(s.osc(s.TRIANGLE, f * 0.997, n, phase=900), env, 0.5))


def square_lead(midi, dur):
    n = s.seconds(dur + 0.06)
    return s.shape(s.osc(s.SOFT_SQUARE, s.freq_of(midi), n, vibrato=0.004),
                   s.adsr(n, 0.008, 0.08, 0.6, 0.06))


def chip_bass(midi, dur):
    n = s.seconds(dur * 0.9)
    return s.shape(s.osc(s.SOFT_SQUARE, s.freq_of(midi), n), s.adsr(n, 0.004, 0.05, 0.7, 0.03))


def accordion(midi, dur):
    n = s.seconds(dur + 0.08)
    f = s.freq_of(midi)
    env = s.adsr(n, 0.03, 0.1, 0.8, 0.08)
    reeds = s.add(s.osc(s.SAW, f * 1.004, n), s.osc(s.SAW, f * 0.996, n, phase=1500))
    return s.shape(s.lowpass(reeds, 0.55), env, 0.5)


def oompah(midi, dur):
    n = s.seconds(dur * 0.85)
    return s.shape(s.osc(s.ORGAN, s.freq_of(midi), n), s.adsr(n, 0.005, 0.08, 0.5, 0.05))


def brass(midi, dur):
    n = s.seconds(dur + 0.12)
    f = s.freq_of(midi)
    rise = s.seconds(0.05)
    tone = s.glide(s.SAW, f * 0.97, f, rise) + s.osc(s.SAW, f, n - rise, vibrato=0.003)
    return s.shape(s.lowpass(tone, 0.4), s.adsr(n, 0.04, 0.1, 0.75, 0.12))


@ringing
def bell(midi, dur):
    n = s.seconds(2.2)
    return s.shape(s.osc(s.BELL, s.freq_of(midi), n), s.expdecay(n, 0.6))


# --- the sequencer ------------------------------------------------------------------------

def parse(line):
    """'A4:1 C5+E5:0.5 r:1' -> [(beat, [midi...], beats)], rests leave gaps."""
    out = []
    beat = 0.0
    for word in line.split():
        notes, length = word.rsplit(":", 1)
        length = float(length)
        if notes != "r":
            out.append((beat, [s.midi_of(x) for x in notes.split("+")], length))
        beat += length
    return out, beat


class Theme:
    def __init__(self, bpm, beats, tail=1.5):
        self.spb = 60.0 / bpm
        self.loop = s.seconds(beats * self.spb)
        self.mix = s.Mix(self.loop + s.seconds(tail))
        self.cache = {}

    def at(self, beat):
        return s.seconds(beat * self.spb)

    def voice(self, instrument, midi, beats, gain):
        length = None if getattr(instrument, "rings", False) else round(beats, 3)
        key = (instrument.__name__, midi, length, gain)
        if key not in self.cache:
            self.cache[key] = [x * gain for x in instrument(midi, beats * self.spb)]
        return self.cache[key]

    def part(self, instrument, line, gain, start=0.0, octave=0):
        events, length = parse(line)
        for beat, notes, beats in events:
            for midi in notes:
                self.mix.put(self.voice(instrument, midi + 12 * octave, beats, gain), self.at(start + beat))
        return length

    def hits(self, sound, beats, gain, every=None, start=0.0, count=None):
        if every is not None:
            beats = [start + every * i for i in range(count)]
        for b in beats:
            self.mix.put(sound, self.at(b), gain)


def bars(chords, pattern):
    """Expands one pattern per chord: pattern words use 1,3,5,8 for the chord's notes."""
    words = []
    for chord in chords:
        notes = chord.split("+")
        for w in pattern.split():
            deg, length = w.split(":")
            if deg == "r":
                words.append(f"r:{length}")
            else:
                idx = {"1": 0, "3": 1, "5": 2, "8": 0}[deg]
                name = notes[min(idx, len(notes) - 1)]
                if deg == "8":
                    name = name[:-1] + str(int(name[-1]) + 1)
                words.append(f"{name}:{length}")
    return " ".join(words)


# --- themes ---------------------------------------------------------------------------------

def town():
    """Home sweet home: a bouncy marimba tune in F major."""
    t = Theme(bpm=112, beats=64)
    melody = ("A4:1 C5:1 F5:1.5 E5:0.5 D5:1 C5:1 A4:2 Bb4:1 D5:1 F5:1 D5:1 C5:1.5 Bb4:0.5 A4:1 G4:1 "
              "A4:1 C5:1 F5:1 A5:1 G5:1 E5:1 C5:2 D5:1 Bb4:1 E5:1 G5:1 F5:3 r:1 "
              "D5:0.5 F5:0.5 Bb5:1 A5:1 F5:1 A5:1 G5:0.5 F5:0.5 C5:2 Bb4:1 D5:1 G5:1 F5:1 E5:1 G5:1 C6:2 "
              "F5:1 E5:0.5 D5:0.5 A5:2 G5:1 F5:1 D5:2 Bb5:1 A5:1 G5:1 E5:1 F5:2 C5:1 A4:1")
    t.part(marimba, melody, 0.55)
    t.part(marimba, melody, 0.12, start=0.5, octave=-1)   # a soft answer half a beat behind
    roots = ["F2", "D2", "Bb1", "C2", "F2", "A1", "Bb1", "C2", "Bb1", "F2", "G1", "C2", "D2", "Bb1", "G1", "C2"]
    fifths = ["C3", "A2", "F2", "G2", "C3", "E2", "F2", "G2", "F2", "C3", "D2", "G2", "A2", "F2", "D2", "G2"]
    bass = " ".join(f"{r}:1 {f}:1 {r}:1 {f}:1" for r, f in zip(roots, fifths))
    t.part(pluck_bass, bass, 0.5)
    chords = ["F3+A3+C4", "D3+F3+A3", "Bb2+D3+F3", "C3+E3+G3", "F3+A3+C4", "A2+C3+E3", "Bb2+D3+F3", "C3+E3+G3",
              "Bb2+D3+F3", "F3+A3+C4", "G2+Bb2+D3", "C3+E3+G3", "D3+F3+A3", "Bb2+D3+F3", "G2+Bb2+D3", "C3+E3+G3"]
    t.part(pad, " ".join(f"{c}:4" for c in chords), 0.16)
    t.hits(s.shaker(), [], 0.5, every=1.0, start=0.5, count=64)
    t.hits(s.kick(), [], 0.35, every=2.0, count=32)
    t.mix.echo(0.27, 0.25, taps=2)
    t.mix.fold_tail(t.loop)
    return s.finish(t.mix.buf, peak=MUSIC_PEAK, fade_in=0, fade_out=0)


def battle():
    """The minigame: a quick, cheeky chiptune chase in A minor."""
    t = Theme(bpm=152, beats=64)
    lead = ("A4:.5 C5:.5 E5:.5 A5:.5 G5:.5 E5:.5 C5:.5 E5:.5 F5:.5 E5:.5 C5:.5 A4:.5 C5:1 r:.5 A4:.5 "
            "B4:.5 D5:.5 G5:.5 D5:.5 B4:.5 D5:.5 G5:.5 B5:.5 G#5:1 E5:.5 B4:.5 G#4:1 B4:1 "
            "A5:.5 E5:.5 C5:.5 E5:.5 A5:.5 B5:.5 C6:1 A5:.5 F5:.5 C5:.5 F5:.5 A5:1 G5:.5 F5:.5 "
            "G5:.5 F5:.5 E5:.5 D5:.5 B4:.5 D5:.5 G5:1 A5:1.5 E5:.5 A4:1 r:1 "
            "D5:.5 F5:.5 A5:.5 F5:.5 D6:1 A5:1 C6:.5 B5:.5 A5:.5 E5:.5 C5:1 E5:1 "
            "F5:.5 A5:.5 C6:.5 A5:.5 F5:.5 A5:.5 C6:1 B5:1 G#5:1 E5:1 G#5:1 "
            "F5:.5 E5:.5 D5:.5 E5:.5 F5:1 A5:1 E5:.5 D5:.5 C5:.5 D5:.5 E5:1 A5:1 "
            "F5:1 A5:1 G5:1 B5:1 G#5:1.5 A5:.5 B5:2")
    t.part(square_lead, lead, 0.36)
    roots = ["A2", "F2", "G2", "E2", "A2", "F2", "G2", "A2", "D2", "A2", "F2", "E2", "D2", "A2", "F2", "E2"]
    bass = " ".join(" ".join(f"{r}:.5 {r[:-1]}{int(r[-1]) + 1}:.5" for _ in range(4)) for r in roots)
    t.part(chip_bass, bass, 0.22)
    t.hits(s.kick(), [b + bar * 4 for bar in range(16) for b in (0, 1.5, 2)], 0.8)
    t.hits(s.snare(), [b + bar * 4 for bar in range(16) for b in (1, 3)], 0.5)
    t.hits(s.hihat(), [], 0.35, every=0.5, start=0.0, count=128)
    t.mix.echo(0.197, 0.2, taps=1)
    t.mix.fold_tail(t.loop)
    return s.finish(t.mix.buf, peak=MUSIC_PEAK, fade_in=0, fade_out=0)


def pub():
    """The year-end tavern: an accordion waltz in G major."""
    t = Theme(bpm=132, beats=48)
    tune = ("D5:1 G5:1 B5:1 A5:1.5 G5:.5 D5:1 E5:1 G5:1 C6:1 B5:2 G5:1 "
            "A5:1 F#5:1 D5:1 E5:1 F#5:1 A5:1 G5:1 B5:1 D6:1 B5:2 r:1 "
            "G5:1 B5:1 E6:1 D6:1 C6:1 G5:1 B5:1 A5:1 G5:1 F#5:1.5 E5:.5 D5:1 "
            "E5:1 G5:1 C6:1 B5:1 D6:1 B5:1 A5:1 C6:1 F#5:1 G5:2 D5:1")
    t.part(accordion, tune, 0.42)
    chords = ["G2+B3+D4", "G2+B3+D4", "C3+E4+G4", "G2+B3+D4", "D3+F#4+A4", "D3+F#4+A4", "G2+B3+D4", "G2+B3+D4",
              "E2+G3+B3", "C3+E4+G4", "G2+B3+D4", "D3+F#4+A4", "C3+E4+G4", "G2+B3+D4", "D3+F#4+A4", "G2+B3+D4"]
    for bar, chord in enumerate(chords):
        root, third, fifth = chord.split("+")
        t.part(oompah, f"{root}:1", 0.42, start=bar * 3)
        t.part(oompah, f"{third}+{fifth}:1", 0.16, start=bar * 3 + 1)
        t.part(oompah, f"{third}+{fifth}:1", 0.16, start=bar * 3 + 2)
    t.hits(s.shaker(0.12), [bar * 3 + b for bar in range(16) for b in (1, 2)], 0.45)
    t.mix.echo(0.23, 0.22, taps=2)
    t.mix.fold_tail(t.loop)
    return s.finish(t.mix.buf, peak=MUSIC_PEAK, fade_in=0, fade_out=0)


def victory():
    """The ending: a brass fanfare in C major that rings out (played once)."""
    t = Theme(bpm=100, beats=32, tail=3.0)
    fanfare = ("G4:.333 G4:.333 G4:.334 C5:3 B4:1 D5:1 G5:2 A4:.5 C5:.5 F5:1 A5:1 F5:1 "
               "G5:1 F5:.5 E5:.5 D5:2 E5:1 G5:1 C6:2 A5:1 C6:1 F5:1 A5:1 G5:1 B5:1 D6:1 B5:1 C6:4")
    t.part(brass, fanfare, 0.45)
    t.part(brass, fanfare, 0.2, octave=-1)
    chords = ["C3+E3+G3", "G2+B2+D3", "F2+A2+C3", "G2+B2+D3", "C3+E3+G3", "F2+A2+C3", "G2+B2+D3", "C3+E3+G3+C4"]
    t.part(pad, " ".join(f"{c}:4" for c in chords), 0.3)
    t.hits(s.timpani(65.4), [0, 4, 8, 12, 16, 20, 24, 28], 0.7)
    t.hits(s.timpani(98.0, 0.6), [27, 27.5, 27.75], 0.5)
    t.part(bell, "C6+E6+G6:4", 0.18, start=28)
    t.mix.echo(0.3, 0.3, taps=3)
    return s.finish(t.mix.buf, peak=MUSIC_PEAK, fade_in=0.002, fade_out=1.2)


THEMES = {"town": town, "battle": battle, "pub": pub, "victory": victory}
