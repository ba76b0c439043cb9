#!/usr/bin/env python3
"""Synthesizes the game's music clips and effects into data/sounds/ (mono 16-bit WAV).

Every sound is made here from sine tones with simple envelopes, so the repository holds its own
sources: run `python3 tools/sounds/make_sounds.py` after changing a tune.
"""
import math
import os
import struct
import wave

RATE = 11025
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "sounds")

NOTES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def freq(name):
    """'A4' -> 440 Hz; '-' is a rest."""
    if name == "-":
        return 0.0
    semitone = NOTES[name[0]] + (1 if "#" in name else 0) + 12 * (int(name[-1]) - 4)
    return 440.0 * 2 ** (semitone / 12)


def tone(f, seconds, volume, shape="sine"):
    count = int(RATE * seconds)
    samples = []
    for i in range(count):
        t = i / RATE
        attack = min(1.0, i / (RATE * 0.01))
        release = min(1.0, (count - i) / (RATE * 0.05))
        phase = 2 * math.pi * f * t
        if shape == "square":
            value = 0.6 if math.sin(phase) >= 0 else -0.6
        else:
            value = math.sin(phase) + 0.3 * math.sin(2 * phase)
        samples.append(value * volume * attack * release if f > 0 else 0.0)
    return samples


def melody(notes, beat, volume=0.35, shape="sine", bass=None):
    out = []
    for i, (note, beats) in enumerate(notes):
        part = tone(freq(note), beat * beats, volume, shape)
        if bass:
            low = tone(freq(bass[i % len(bass)]), beat * beats, volume * 0.5)
            part = [a + b for a, b in zip(part, low)]
        out.extend(part)
    return out


def write(name, samples):
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32000)) for s in samples)
        w.writeframes(frames)
    print(path, round(len(samples) / RATE, 2), "s")


def main():
    os.makedirs(OUT, exist_ok=True)
    village1 = [("C4", 1), ("E4", 1), ("G4", 1), ("E4", 1), ("F4", 1), ("A4", 1), ("G4", 2),
                ("E4", 1), ("D4", 1), ("C4", 2)]
    village2 = [("G4", 1), ("A4", 1), ("G4", 1), ("E4", 1), ("D4", 1), ("E4", 1), ("C4", 2),
                ("D4", 1), ("E4", 1), ("C4", 2)]
    battle1 = [("A3", 1), ("A3", 1), ("C4", 1), ("A3", 1), ("E4", 2), ("D4", 1), ("C4", 1),
               ("B3", 2), ("A3", 2)]
    battle2 = [("E4", 1), ("D4", 1), ("C4", 1), ("B3", 1), ("A3", 2), ("C4", 1), ("E4", 1),
               ("A4", 2), ("E4", 2)]
    write("village_1", melody(village1, 0.4, bass=["C3", "C3", "C3", "C3", "F2", "F2", "G2", "C3", "G2", "C3"]))
    write("village_2", melody(village2, 0.4, bass=["C3", "F2", "C3", "C3", "G2", "G2", "C3", "G2", "G2", "C3"]))
    write("battle_1", melody(battle1, 0.22, 0.3, "square", bass=["A2", "A2", "A2", "A2", "E2"]))
    write("battle_2", melody(battle2, 0.22, 0.3, "square", bass=["A2", "E2", "A2", "E2"]))
    write("win", melody([("C4", 1), ("E4", 1), ("G4", 1), ("C5", 3)], 0.15, 0.4))
    write("lose", melody([("G4", 1), ("F#4", 1), ("F4", 1), ("E4", 4)], 0.25, 0.4))


if __name__ == "__main__":
    main()
