#!/usr/bin/env python3
"""Synthesises the music and the effects into assets/Audio. Needs the ffmpeg command, with libvorbis."""

import array
import functools
import math
import subprocess
import sys
from pathlib import Path

RATE = 44100
AUDIO = Path(__file__).resolve().parents[2] / "assets" / "Audio"

# A timbre is its attack and release in seconds, and its overtones as (frequency ratio, level, decay per second).
TIMBRES = {
    "mallet": (0.006, 0.45, [(1, 1, 2.4), (2, 0.16, 4.5), (4, 0.1, 13)]),
    "flute": (0.07, 0.22, [(1, 0.62, 0.35), (2, 0.13, 0.6), (3, 0.05, 0.9)]),
    "harp": (0.008, 0.5, [(1, 1, 3), (2, 0.35, 4.5), (3, 0.14, 7), (4, 0.05, 10)]),
    "pad": (0.5, 0.7, [(0.998, 0.5, 0.2), (1.002, 0.5, 0.2), (2.001, 0.12, 0.3)]),
    # The overtones carry the bass on a phone's speaker, which cannot play its fundamental.
    "bass": (0.015, 0.2, [(1, 1, 1.4), (2, 0.45, 2.2), (3, 0.16, 3.5)]),
    "chime": (0.004, 0.12, [(1, 1, 14), (2, 0.14, 24), (3, 0.04, 40)]),
}

# The music is a waltz in F major: the tune, an answer on the flute, and the tune again with a new ending.
BEAT = 0.5625
BEATS_PER_BAR = 3

# A chord is its bass note and the three notes that the harp and the pad play.
CHORDS = {
    "F": "F2 A3 C4 F4",
    "F/A": "A2 A3 C4 F4",
    "Am": "A2 A3 C4 E4",
    "Bb": "Bb2 Bb3 D4 F4",
    "C": "C3 G3 C4 E4",
    "C7": "C3 Bb3 C4 E4",
    "Dm": "D3 A3 D4 F4",
    "Gm": "G2 Bb3 D4 G4",
    "G7": "G2 B3 D4 F4",
}

# A bar is its chord, then its melody. A note lasts one beat unless a length follows the colon; "-" is a rest.
OPENING = [
    "F A4 C5:.5 D5:.5 C5",
    "Am E5:1.5 C5:.5 A4",
    "Bb D5 F5:.5 G5:.5 F5",
    "F/A C5:2 A4",
]
HALF_CLOSE = [
    "Gm Bb4 D5:.5 C5:.5 Bb4",
    "Dm A4:1.5 G4:.5 F4",
    "G7 G4 B4 D5",
    "C C5:2 G4",
]
FULL_CLOSE = [
    "Gm Bb4 D5:.5 F5:.5 G5",
    "C7 E5:1.5 D5:.5 Bb4",
    "F A4 G4:.5 A4:.5 C5",
    "F F4:2 -",
]
ANSWER = [
    "Dm F5:2 E5:.5 D5:.5",
    "Am E5:2 C5",
    "Bb D5:1.5 C5:.5 Bb4:.5 D5:.5",
    "F C5:2.5 -:.5",
    "Gm D5 G5:1.5 F5:.5",
    "Dm F5 D5 A4",
    "G7 B4:1.5 D5:.5 F5",
    "C7 E5:2 -",
]
TURN_HOME = [
    "Bb D5 Bb4:.5 D5:.5 F5",
    "F/A A5:1.5 F5:.5 C5",
    "Gm D5 Bb4 A4",
    "C7 G4:2 -",
]
SECTIONS = [
    ("mallet", OPENING + HALF_CLOSE + OPENING + FULL_CLOSE),
    ("flute", ANSWER),
    ("mallet", OPENING + TURN_HOME),
]

# The harp's figure in each bar, as (beat, note of the chord, level).
HARP_FIGURE = [(0.5, 0, 0.1), (1, 1, 0.15), (1.5, 2, 0.11), (2, 1, 0.13)]

# Faint repeats that stand in for a room, as (delay in seconds, level). Each comes from the other channel.
ECHOES = [(0.043, 0.14), (0.101, 0.11), (0.173, 0.08), (0.281, 0.07), (0.563, 0.04)]

# An effect is its peak level and its notes as (start, note, seconds held, level). They are in the music's key.
EFFECTS = {
    "GetCoin": (0.28, [(0, "C6", 0.04, 0.7), (0.055, "F6", 0.1, 1)]),
    "UpgradeBusiness": (0.32, [(0, "F4", 0.06, 0.8), (0.045, "C5", 0.06, 0.85), (0.09, "A5", 0.12, 1)]),
}


def frequency(note):
    semitone = "C D EF G A B".index(note[0]) - note.count("b") + 12 * (int(note[-1]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


@functools.lru_cache(maxsize=None)
def tone(timbre, note, held):
    """One note, starting and ending at silence."""
    attack, release, overtones = TIMBRES[timbre]
    speed = 2 * math.pi * frequency(note)
    samples = []
    for index in range(round((held + release) * RATE)):
        time = index / RATE
        swell = min(1, time / attack, (held + release - time) / release)
        wave = sum(level * math.exp(-decay * time) * math.sin(speed * ratio * time) for ratio, level, decay in overtones)
        samples.append(wave * math.sin(swell * math.pi / 2) ** 2)
    return samples


def mix(track, samples, start, level):
    """Adds samples to a track. What runs past its end wraps round to its start, so that a loop has no seam."""
    first = round(start * RATE)
    length = len(track)
    for index, sample in enumerate(samples, first):
        track[index % length] += sample * level


def score():
    """Yields the music's notes as (beat, timbre, note, beats held, level, pan from 0 left to 1 right)."""
    bars = [(lead, bar.split()) for lead, section in SECTIONS for bar in section]
    for number, (lead, (chord, *melody)) in enumerate(bars):
        start = number * BEATS_PER_BAR
        bass, *harmony = CHORDS[chord].split()
        yield start, "bass", bass, 2.4, 0.26, 0.5
        for beat, voice, level in HARP_FIGURE:
            yield start + beat, "harp", harmony[voice], 0.6, level, 0.3
        for note in harmony:
            yield start, "pad", note, 2.6, 0.04, 0.7
        beat = start
        for entry in melody:
            note, _, length = entry.partition(":")
            beats = float(length or 1)
            if note != "-":
                yield beat, lead, note, beats * 0.9, 0.4 if beat == start else 0.33, 0.56
            beat += beats
        if beat != start + BEATS_PER_BAR:
            raise ValueError(f"bar {number + 1} does not have {BEATS_PER_BAR} beats")


def music():
    length = round(sum(len(section) for _, section in SECTIONS) * BEATS_PER_BAR * BEAT * RATE)
    dry = [[0.0] * length, [0.0] * length]
    for beat, timbre, note, beats, level, pan in score():
        for track, share in zip(dry, (1 - pan, pan)):
            mix(track, tone(timbre, note, beats * BEAT), beat * BEAT, level * math.sqrt(share))
    wet = [list(track) for track in dry]
    for track, other in zip(wet, reversed(dry)):
        for delay, level in ECHOES:
            mix(track, other, delay, level)
    return wet


def effect(notes):
    release = TIMBRES["chime"][1]
    track = [0.0] * round((max(start + held for start, _, held, _ in notes) + release + 0.01) * RATE)
    for start, note, held, level in notes:
        mix(track, tone("chime", note, held), start, level)
    return [track]


def ffmpeg(*arguments, data=None):
    command = ["ffmpeg", "-v", "error", "-y", *map(str, arguments)]
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def write(path, tracks, peak, *codec):
    gain = peak / max(abs(sample) for track in tracks for sample in track)
    frames = array.array("f", (sample * gain for frame in zip(*tracks) for sample in frame))
    source = ["-f", "f32le", "-ar", RATE, "-ac", len(tracks), "-i", "-"]
    ffmpeg(*source, *codec, "-bitexact", path, data=frames.tobytes())


def check_seam(path, length):
    """Fails when the encoded loop has another length, or jumps at its seam by more than it does nearby."""
    decoded = array.array("f", ffmpeg("-c:a", "libvorbis", "-i", path, "-f", "f32le", "-"))
    if len(decoded) != 2 * length:
        sys.exit(f"{path.name} decodes to {len(decoded) // 2} frames, not {length}")
    reach = RATE // 100
    for channel in (decoded[0::2], decoded[1::2]):
        around = channel[-reach:] + channel[:reach]
        steps = [abs(after - before) for before, after in zip(around, around[1:])]
        seam = steps.pop(reach - 1)
        print(f"{path.name}: step at the seam {seam:.4f}, largest within 10 ms of it {max(steps):.4f}")
        if seam > max(steps):
            sys.exit(f"{path.name} clicks at its seam")


def main():
    AUDIO.mkdir(parents=True, exist_ok=True)
    for name, (peak, notes) in EFFECTS.items():
        write(AUDIO / f"{name}.wav", effect(notes), peak, "-c:a", "pcm_s16le")
    tracks = music()
    path = AUDIO / "Music1.ogg"
    write(path, tracks, 0.45, "-c:a", "libvorbis", "-q:a", 4)
    check_seam(path, len(tracks[0]))


if __name__ == "__main__":
    main()
