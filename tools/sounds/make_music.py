#!/usr/bin/python3
"""Composes the game's music and effects as MIDI and renders them to the OGG files the game plays.

    /usr/bin/python3 tools/sounds/make_music.py           write the MIDI files and render them
    /usr/bin/python3 tools/sounds/make_music.py --midi    only write the MIDI files (needs python3-mido)

The MIDI files land in tools/sounds/midi/ (the scores, kept in the repository), the OGG files in
data/sounds/. Rendering uses Debian's fluidsynth with the General MIDI sound font of
fluid-soundfont-gm, and oggenc (vorbis-tools) at quality 3: `tools/deps.sh content` installs them.

What the pieces are for (see tools/sounds/README.md): the village plays two calm folk tunes in
turn, the battle two driving minor-key marches; each clip lasts over a minute, since the player
hears every clip twice before the next is drawn.
"""
import os
import subprocess
import sys
import tempfile
import wave

import mido

HERE = os.path.dirname(os.path.abspath(__file__))
MIDI_FOLDER = os.path.join(HERE, "midi")
SOUNDS = os.path.normpath(os.path.join(HERE, "..", "..", "data", "sounds"))
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS = 480  # per beat

NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """'C4' -> 60, 'F#5' -> 78, 'Bb3' -> 58."""
    semitone = NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        semitone += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + semitone


# Chords as pitches above a root: the accompaniment is built from these.
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "sus": (0, 5, 7)}


def chord(name, octave=3):
    """'Bm' -> the pitches of B minor with its root in the given octave."""
    root = name[0] + (name[1] if len(name) > 1 and name[1] in "#b" else "")
    shape = CHORD_SHAPES[name[len(root):]]
    base = pitch(root + str(octave))
    return [base + step for step in shape]


class Track:
    """Notes of one instrument on one channel, placed by beat, turned into MIDI events at the end."""

    def __init__(self, program, channel, volume=100, pan=64):
        self.program, self.channel, self.volume, self.pan = program, channel, volume, pan
        self.notes = []  # (start beat, length in beats, pitch, velocity)

    def note(self, start, length, note, velocity=80):
        self.notes.append((start, length, note if isinstance(note, int) else pitch(note), velocity))

    def line(self, start, text, velocity=80, transpose=0):
        """Plays 'D5:1 E5:.5 -:.5 ...' (a dash rests) from `start`; returns the beat after it."""
        at = start
        for word in text.split():
            name, length = word.split(":")
            length = float(length)
            if name != "-":
                self.note(at, length * 0.95, pitch(name) + transpose, velocity)
            at += length
        return at

    def events(self):
        messages = [mido.Message("program_change", program=self.program, channel=self.channel, time=0),
                    mido.Message("control_change", control=7, value=self.volume, channel=self.channel, time=0),
                    mido.Message("control_change", control=10, value=self.pan, channel=self.channel, time=0),
                    mido.Message("control_change", control=91, value=40, channel=self.channel, time=0)]
        timed = []
        for start, length, note, velocity in self.notes:
            timed.append((round(start * TICKS), 1, note, velocity))
            timed.append((round((start + length) * TICKS), 0, note, 0))
        timed.sort(key=lambda event: (event[0], event[1]))
        now = 0
        for tick, on, note, velocity in timed:
            kind = "note_on" if on else "note_off"
            messages.append(mido.Message(kind, note=note, velocity=velocity, channel=self.channel, time=tick - now))
            now = tick
        return messages


def save(name, bpm, tracks, beats_per_bar=4):
    song = mido.MidiFile(ticks_per_beat=TICKS)
    tempo = mido.MidiTrack()
    tempo.append(mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(bpm), time=0))
    tempo.append(mido.MetaMessage("time_signature", numerator=beats_per_bar, denominator=4, time=0))
    song.tracks.append(tempo)
    for track in tracks:
        midi_track = mido.MidiTrack()
        midi_track.extend(track.events())
        song.tracks.append(midi_track)
    os.makedirs(MIDI_FOLDER, exist_ok=True)
    path = os.path.join(MIDI_FOLDER, name + ".mid")
    song.save(path)
    return path


def drums(track, bars, start_bar, pattern, beats_per_bar=4, velocity=70):
    """`pattern`: {drum note: 'x.x.' per eighth of a bar}."""
    for bar in range(start_bar, start_bar + bars):
        for drum, hits in pattern.items():
            step = beats_per_bar / len(hits)
            for i, hit in enumerate(hits):
                if hit != ".":
                    track.note(bar * beats_per_bar + i * step, step * 0.9, drum, velocity + (12 if hit == "X" else 0))


# --- Village 1: "Morning on the street", D major, 100 beats a minute, 4/4 ----------------------

def village_morning():
    flute, strings, guitar, bass, clarinet = (Track(73, 0, 96, 70), Track(48, 1, 62, 50), Track(24, 2, 88, 80),
                                              Track(32, 3, 92, 64), Track(71, 4, 88, 40))
    progression_a = "D G A D Bm G A D".split()
    progression_b = "G D Em A G D A D".split()
    form = ["intro"] * 4 + progression_a + progression_b + progression_a + progression_b + progression_a
    chords = ["D"] * 4 + form[4:]
    for bar, name in enumerate(chords):
        at = bar * 4
        notes = chord(name, 3)
        strings.note(at, 3.9, notes[0] + 12, 50)
        strings.note(at, 3.9, notes[1] + 12, 50)
        # A picked guitar: root, then the chord in eighths.
        for i, offset in enumerate([0, 1, 2, 1, 2, 1, 2, 1]):
            guitar.note(at + i * 0.5, 0.45, notes[offset] + 12, 62 if i % 2 else 74)
        bass.note(at, 1.8, notes[0] - 12, 84)
        bass.note(at + 2, 1.8, notes[2] - 12, 76)
    tune_a = ("F#5:1 A5:1 B5:.5 A5:.5 F#5:1 | G5:1 B5:1 A5:2 | E5:1 F#5:.5 G5:.5 A5:1 G5:1 | F#5:3 -:1 | "
              "B5:1 A5:.5 G5:.5 F#5:1 D5:1 | G5:1 F#5:.5 E5:.5 D5:1 B4:1 | C#5:1 E5:1 A5:1 G5:1 | D5:3 -:1")
    tune_b = ("B5:1.5 A5:.5 G5:1 B5:1 | A5:2 F#5:2 | G5:1 E5:1 F#5:1 G5:1 | A5:3 -:1 | "
              "B5:1 D6:1 B5:1 G5:1 | A5:1 F#5:1 D5:2 | E5:1 G5:1 F#5:1 E5:1 | D5:4")
    clean = lambda text: text.replace("| ", "")
    at = 16
    at = flute.line(at, clean(tune_a), 84)
    at = clarinet.line(at, clean(tune_b), 80)
    at = flute.line(at, clean(tune_a), 90)
    clarinet.line(at - 32, clean(tune_a), 60, transpose=-12)
    at = flute.line(at, clean(tune_b), 90)
    clarinet.line(at - 32, clean(tune_b), 62, transpose=-12)
    flute.line(at, clean(tune_a), 84)
    # The last chord rings out.
    end = len(chords) * 4
    for note in chord("D", 4):
        strings.note(end, 4, note, 56)
    bass.note(end, 4, pitch("D2"), 80)
    return save("village_1", 100, [flute, strings, guitar, bass, clarinet])


# --- Village 2: "Market day", G major, a lilting 3/4 at 120 beats a minute ----------------------

def village_market():
    fiddle, accordion, harp, bass, glock = (Track(40, 0, 84, 72), Track(21, 1, 70, 52), Track(46, 2, 86, 84),
                                            Track(32, 3, 90, 64), Track(9, 4, 60, 90))
    verse = "G C D G Em C D G".split()
    chorus = "C G Am D C G D G".split()
    bars = ["G"] * 2 + verse + verse + chorus + verse + chorus + verse + ["G"] * 2
    for bar, name in enumerate(bars):
        at = bar * 3
        notes = chord(name, 3)
        bass.note(at, 0.9, notes[0] - 12, 86)
        for beat in (1, 2):
            for note in notes[:3]:
                accordion.note(at + beat, 0.8, note + 12, 54)
        for i, offset in enumerate([0, 1, 2, 1, 2, 1]):
            harp.note(at + i * 0.5, 0.5, notes[offset] + 12, 58)
    tune_verse = ("D5:1 G5:1 A5:1 B5:2 G5:1 C6:1 B5:1 A5:1 G5:2 -:1 "
                  "E5:1 G5:1 B5:1 C6:1 A5:1 E5:1 F#5:1 A5:1 D6:1 B5:3")
    tune_chorus = ("E6:1 D6:1 C6:1 B5:2 D6:1 C6:1 B5:1 A5:1 A5:2 F#5:1 "
                   "E5:1 G5:1 C6:1 B5:1 G5:1 D5:1 F#5:1 A5:1 C6:1 G5:3")
    at = 6
    at = fiddle.line(at, tune_verse, 84)
    at = fiddle.line(at, tune_verse, 88)
    glock.line(at - 24, tune_verse, 50, transpose=12)
    at = fiddle.line(at, tune_chorus, 92)
    at = fiddle.line(at, tune_verse, 86)
    at = fiddle.line(at, tune_chorus, 94)
    glock.line(at - 24, tune_chorus, 52, transpose=12)
    fiddle.line(at, tune_verse, 84)
    end = len(bars) * 3
    for note in chord("G", 4):
        accordion.note(end, 3, note, 50)
    bass.note(end, 3, pitch("G2"), 80)
    return save("village_2", 120, [fiddle, accordion, harp, bass, glock], beats_per_bar=3)


# --- Battle 1: "To the field", D minor, 138 beats a minute, 4/4 -------------------------------

def battle_march():
    brass, strings, timpani, bass, kit, horn = (Track(61, 0, 96, 64), Track(48, 1, 82, 56), Track(47, 2, 96, 64),
                                                Track(43, 3, 96, 64), Track(0, 9, 96, 64), Track(60, 4, 80, 40))
    riff = "Dm Dm Bb A Dm Dm Bb C Gm Dm A A Dm Bb A Dm".split()
    bars = ["Dm"] * 4 + riff * 3
    for bar, name in enumerate(bars):
        at = bar * 4
        notes = chord(name, 3)
        # Driving string ostinato in eighths.
        for i in range(8):
            strings.note(at + i * 0.5, 0.4, notes[0] + (12 if i % 2 else 0), 84 if i % 4 == 0 else 66)
        bass.note(at, 1.9, notes[0] - 12, 90)
        bass.note(at + 2, 1.9, notes[0] - 12, 84)
        timpani.note(at, 0.9, pitch("D2") if name[0] in "DBb" else pitch("A1"), 100)
        timpani.note(at + 2.5, 0.4, pitch("D2") if name[0] in "DBb" else pitch("A1"), 80)
    drums(kit, len(bars) - 4, 4, {36: "X...x.x.", 38: "..x...x.", 42: "xxxxxxxx"})
    drums(kit, 4, 0, {38: "x.x.xxx."}, velocity=60)
    theme = ("D5:1.5 A4:.5 D5:1 F5:1 | E5:1.5 D5:.5 C#5:2 | D5:1 F5:1 A5:1.5 G5:.5 | F5:2 E5:2 | "
             "G5:1.5 F5:.5 E5:1 D5:1 | C#5:1 E5:1 A4:2 | D5:1 E5:.5 F5:.5 G5:1 E5:1 | D5:4 | "
             "A5:1.5 G5:.5 F5:1 E5:1 | D5:1.5 C5:.5 Bb4:2 | C5:1 D5:1 E5:1 F5:1 | E5:2 A4:2 | "
             "F5:1 G5:1 A5:1 D6:1 | C6:1.5 Bb5:.5 A5:2 | G5:1 F5:1 E5:1 C#5:1 | D5:4").replace("| ", "")
    at = 16
    at = brass.line(at, theme, 96)
    horn.line(at, theme, 76, transpose=-12)
    at = brass.line(at, theme, 100)
    at = brass.line(at, theme, 104)
    horn.line(at - 64, theme, 80, transpose=-5)
    end = len(bars) * 4
    for note in chord("Dm", 3):
        brass.note(end, 4, note + 12, 100)
        strings.note(end, 4, note, 90)
    timpani.note(end, 1, pitch("D2"), 110)
    kit.note(end, 2, 49, 100)
    return save("battle_1", 138, [brass, strings, timpani, bass, kit, horn])


# --- Battle 2: "The clash", E minor, 150 beats a minute, 4/4 ----------------------------------

def battle_clash():
    strings, trumpet, choir, bass, kit, timpani = (Track(48, 0, 92, 56), Track(56, 1, 94, 70), Track(52, 2, 70, 64),
                                                   Track(33, 3, 98, 64), Track(0, 9, 100, 64), Track(47, 4, 96, 64))
    loop = "Em Em C D Em Em Am B Em G C D Am Em B B".split()
    bars = ["Em"] * 4 + loop * 3 + ["Em"] * 2
    for bar, name in enumerate(bars):
        at = bar * 4
        notes = chord(name, 3)
        # Galloping strings: long-short-short.
        for beat in range(4):
            for offset, length in ((0, 0.5), (0.5, 0.25), (0.75, 0.25)):
                strings.note(at + beat + offset, length * 0.9, notes[0] + 12, 80 if offset == 0 else 62)
        for note in notes:
            choir.note(at, 3.9, note + 12, 52)
        for eighth in range(8):
            bass.note(at + eighth * 0.5, 0.45, notes[0] - 12 + (7 if eighth in (3, 7) else 0), 88)
        if bar % 2 == 0:
            timpani.note(at, 0.5, notes[0] - 24, 104)
            timpani.note(at + 0.5, 0.5, notes[0] - 24, 84)
    drums(kit, len(bars) - 6, 4, {36: "X..xX.x.", 38: "..X...X.", 46: "x.x.x.x."})
    drums(kit, 4, 0, {47: "x.x.x.x.", 45: "...x...x"}, velocity=72)
    call = ("B4:1 E5:1 G5:1.5 F#5:.5 E5:2 B4:2 C5:1 E5:1 A5:2 F#5:2 D5:2 "
            "E5:1 G5:1 B5:1.5 A5:.5 G5:2 E5:2 A5:1 G5:1 F#5:1 E5:1 D#5:4 "
            "E5:1 B4:1 E5:1 G5:1 F#5:2 D5:2 C5:1 D5:1 E5:1 C5:1 B4:4 "
            "E5:1 F#5:1 G5:1 A5:1 B5:2 G5:2 C6:1 B5:1 A5:1 F#5:1 E5:4")
    at = 16
    at = trumpet.line(at, call, 96)
    at = trumpet.line(at, call, 100)
    trumpet.line(at, call, 104)
    end = len(bars) * 4
    for note in chord("Em", 3):
        choir.note(end, 4, note + 12, 80)
        strings.note(end, 4, note, 90)
    timpani.note(end, 1, pitch("E1"), 112)
    kit.note(end, 2, 49, 100)
    return save("battle_2", 150, [strings, trumpet, choir, bass, kit, timpani])


# --- Effects ----------------------------------------------------------------------------------

def win_fanfare():
    trumpet, strings, kit = Track(56, 0, 100), Track(48, 1, 80), Track(0, 9, 90)
    trumpet.line(0, "G4:.33 G4:.33 G4:.34 C5:1 -:.25 G4:.5 C5:.5 E5:.5 G5:2")
    for note in ("C4", "E4", "G4", "C5"):
        strings.note(1, 4.2, note, 74)
    kit.note(1, 1, 49, 96)
    kit.note(3.25, 1, 49, 100)
    return save("win", 120, [trumpet, strings, kit])


def lose_phrase():
    horn, strings = Track(60, 0, 96), Track(48, 1, 80)
    horn.line(0, "E4:1 D#4:1 D4:1 C#4:3")
    for note, start in (("A3", 0), ("C4", 0), ("E4", 0), ("A2", 3)):
        strings.note(start, 3 if start == 0 else 3.5, note, 66)
    strings.note(3, 3.5, pitch("C#4") - 12, 60)
    return save("lose", 80, [horn, strings])


PIECES = [village_morning, village_market, battle_march, battle_clash, win_fanfare, lose_phrase]


def trim_tail(path, threshold=120, keep_seconds=0.3):
    """Cuts the near-silent tail the synthesizer leaves after the last note has died away."""
    with wave.open(path, "rb") as source:
        params = source.getparams()
        frames = source.readframes(params.nframes)
    width = params.sampwidth * params.nchannels
    samples = memoryview(frames).cast("h")
    last = len(samples) - 1
    while last > 0 and abs(samples[last]) < threshold:
        last -= 1
    end = min(len(frames), (last // params.nchannels + int(keep_seconds * params.framerate)) * width)
    with wave.open(path, "wb") as target:
        target.setparams(params)
        target.writeframes(frames[:end])


def render(midi_path):
    name = os.path.splitext(os.path.basename(midi_path))[0]
    with tempfile.TemporaryDirectory() as scratch:
        wav = os.path.join(scratch, name + ".wav")
        subprocess.run(["fluidsynth", "-q", "-n", "-i", "-g", "0.7", "-r", "44100", "-F", wav, SOUND_FONT, midi_path],
                       check=True, stdout=subprocess.DEVNULL)
        trim_tail(wav)
        # Quality 3 at 32 kHz: clear enough for a phone's speaker at about half the size of 44.1 kHz.
        subprocess.run(["oggenc", "-Q", "-q", "3", "--resample", "32000", "-o", os.path.join(SOUNDS, name + ".ogg"), wav],
                       check=True)


def main(arguments):
    paths = [piece() for piece in PIECES]
    if "--midi" in arguments:
        return 0
    for path in paths:
        print("rendering", os.path.basename(path))
        render(path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
