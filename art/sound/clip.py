"""What every clip goes through: levelling, limiting and encoding."""

import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import numpy as np
from scipy import ndimage, signal

from synth import RATE, fade, samples

SOURCES = Path(__file__).resolve().parent
RESOURCES = SOURCES.parent.parent / "resources"

# Every clip has this loudness, in LUFS; the balance between them is the sound table's "Volume".
LOUDNESS = -18
# Leaves room for what the codec adds to a peak.
CEILING = 10 ** (-3 / 20)
# A click would have to be crushed to reach the common loudness, so it stays quieter instead.
MOST_LIMITING = 10 ** (4 / 20)

# The ear's weighting of ITU-R BS.1770 at 48 kHz.
K_WEIGHTING = [[1.53512485958697, -2.69169618940638, 1.19839281085285, 1, -1.69065929318241, 0.73248077421585],
               [1, -2, 1, 1, -1.99004745483398, 0.99007225036621]]


@dataclass
class Clip:
    path: str  # under resources/, without the extension
    render: Callable[[], np.ndarray]
    kilobits: int
    loops: bool = False

    @property
    def name(self):
        return Path(self.path).name

    @property
    def file(self):
        return RESOURCES / f"{self.path}.opus"

    def make(self):
        pcm = (level(self.render()) * 32767).round().astype("<i2")
        self.file.parent.mkdir(parents=True, exist_ok=True)
        # The serial number is random unless given, and would make each run's files differ.
        run("opusenc", "--quiet", "--raw", "--raw-chan", 1, "--raw-rate", RATE, "--bitrate", self.kilobits,
            "--serial", 1, "--padding", 0, "-", self.file, feed=pcm.tobytes())

    def decode(self):
        return np.frombuffer(run("opusdec", "--quiet", "--float", "--rate", RATE, self.file, "-"), "<f4").astype(float)


def run(*command, feed=None):
    done = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    if done.returncode:
        raise RuntimeError(f"{command[0]} failed: {(done.stderr or done.stdout).decode(errors='replace')}")
    return done.stdout


def loudness(sound):
    """Gated, in LUFS. A sound shorter than one 0.4 s block counts as 0.2 s at least, much as the ear does."""
    power = signal.sosfilt(K_WEIGHTING, sound) ** 2
    block = int(np.clip(len(power), samples(0.2), samples(0.4)))
    blocks = np.array([power[start:start + block].sum() / block
                       for start in range(0, max(1, len(power) - block), block // 4)])
    return -0.691 + 10 * np.log10(blocks[blocks > blocks.mean() / 10].mean())


def level(sound):
    gain = min(10 ** ((LOUDNESS - loudness(sound)) / 20), CEILING * MOST_LIMITING / np.abs(sound).max())
    sound = sound * gain
    reach = samples(0.005) | 1
    allowed = ndimage.minimum_filter1d(CEILING / np.maximum(np.abs(sound), CEILING), reach, mode="wrap")
    return sound * ndimage.uniform_filter1d(allowed, reach, mode="wrap")


def trim(sound, floor=0.002):
    """Cuts the silence off both ends."""
    heard = np.flatnonzero(np.abs(sound) > floor * np.abs(sound).max())
    return fade(sound[max(0, heard[0] - samples(0.005)):heard[-1]], 0.0005, 0.02)
