"""Measures the encoded clips, and compares them with the sound table."""

import json

import numpy as np

from clip import LOUDNESS, RESOURCES, loudness
from synth import RATE, samples
from voices import SPEAKERS

TABLE = RESOURCES / "Sounds/SoundsConfig.json"
# The game puts the current language in place of this.
ANY_LANGUAGE = "/ru/"

HIGHEST_PEAK = -0.5
LOUDNESS_RANGE = (LOUDNESS - 7, LOUDNESS + 1)
SHORTEST_TUNE = 45
# About -50 dB: a step that nobody hears even out of silence.
INAUDIBLE_STEP = 0.003


def clicks_at_seam(sound):
    """Whether the wave bends more sharply where the ends meet than anywhere near."""
    reach = samples(0.02)
    bends = np.abs(np.diff(np.concatenate([sound[-reach:], sound[:reach]]), 2))
    seam = [reach - 2, reach - 1]
    return bends[seam].max() > max(INAUDIBLE_STEP, 1.5 * np.delete(bends, seam).max())


def measure(clip):
    """Prints the clip's figures and returns its faults."""
    if not clip.file.exists():
        return [f"{clip.path}: not made"]
    sound = clip.decode()
    seconds, lufs, peak = len(sound) / RATE, loudness(sound), 20 * np.log10(np.abs(sound).max())
    print(f"{clip.path:56} {seconds:6.2f} s {lufs:6.1f} LUFS {peak:5.1f} dB peak")
    rules = {"clips": peak > HIGHEST_PEAK,
             "is too loud or too quiet": not LOUDNESS_RANGE[0] < lufs < LOUDNESS_RANGE[1],
             "clicks at the seam": clip.loops and clicks_at_seam(sound),
             "is too short": "/Music/" in clip.path and seconds < SHORTEST_TUNE}
    return [f"{clip.path}: {fault}" for fault, broken in rules.items() if broken]


def table_faults(clips):
    listed = {entry["ClipResourcesPath"].replace(ANY_LANGUAGE, f"/{language}/")
              for entry in json.loads(TABLE.read_text()) for language in SPEAKERS}
    made = {clip.path for clip in clips}
    return ([f"{path}: in {TABLE.name}, but has no source" for path in sorted(listed - made)]
            + [f"{path}: not in {TABLE.name}" for path in sorted(made - listed)])
