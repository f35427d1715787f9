"""ABC notation, played by sampled instruments."""

import re
import tempfile
from fractions import Fraction
from functools import partial
from pathlib import Path

import numpy as np

from clip import SOURCES, Clip, run
from synth import RATE, band, fade, samples, unit

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
KILOBITS = 36
REVERB = ["-o", "synth.reverb.room-size=0.55", "-o", "synth.reverb.damp=0.4", "-o", "synth.reverb.level=0.6"]

# General MIDI programs, counted from 0 as in the notation.
CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE, HARP, KALIMBA = 8, 9, 10, 11, 12, 13, 46, 108


def perform(notation):
    with tempfile.TemporaryDirectory() as folder:
        abc, midi, raw = (Path(folder) / name for name in ("tune.abc", "tune.mid", "tune.raw"))
        abc.write_text(notation)
        remarks = run("abc2midi", abc, "-o", midi).decode()
        if re.search("Error|Warning", remarks):
            raise RuntimeError(remarks)
        run("fluidsynth", "-niq", "-C0", *REVERB, "-r", RATE, "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi)
        return unit(np.fromfile(raw, "<f4").reshape(-1, 2).mean(axis=1, dtype=float))


def phrase(program, notes, step):
    """A few notes for an effect, a plain one lasting `step` seconds."""
    return perform(f"X:1\nM:none\nL:1/8\nQ:1/8={round(60 / step)}\nK:C\n"
                   f"%%MIDI program {program}\n%%MIDI beat 90 90 90 1\n{notes}\n")


def written_seconds(notation):
    """Expects whole bars, no repeat signs, and every line of the melody to start with [V:1]."""
    meter = Fraction(re.search(r"^M: *(\S+)", notation, re.M)[1])
    beat, per_minute = re.search(r"^Q: *(\S+)=(\d+)", notation, re.M).groups()
    bars = sum(line.count("|") for line in notation.splitlines() if line.startswith("[V:1]"))
    return float(bars * meter / Fraction(beat) * 60 / int(per_minute))


def tune(file):
    """Ends in silence on its last bar line, so it can follow itself or another tune and stay in time."""
    notation = file.read_text()
    sound = band(perform(notation), 55, 9000)
    return fade(sound[:samples(written_seconds(notation))], 0.003, 0.35)


def clips():
    return [Clip(f"Sounds/Music/{file.stem}", partial(tune, file), KILOBITS, loops=True)
            for file in sorted((SOURCES / "music").glob("*.abc"))]
