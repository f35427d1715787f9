"""Voice lines: voices/<language code>.txt holds `key = sentence`, one a line."""

import tempfile
from functools import partial
from pathlib import Path

import numpy as np
from scipy import signal
from scipy.io import wavfile

from clip import SOURCES, Clip, run, trim
from synth import RATE, band, samples

KILOBITS = 32
# Keeps queued lines from running into each other.
BREATH_SECONDS = 0.15

SLT_SPEED = 0.88


def festival_slt(sentence, file):
    slower = f"(set! hts_engine_params (append hts_engine_params '((\"-r\" {SLT_SPEED}))))"
    run("text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-eval", slower, "-o", file, feed=sentence.encode())


# For each language, what speaks a sentence into a WAV file.
SPEAKERS = {"en": festival_slt}


def warm(sound):
    """More chest, less hiss and no rumble."""
    return band(sound, 90, 8500) + 0.25 * band(sound, 160, 420) + 0.4 * band(sound, 1800, 3800)


def speak(language, sentence):
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder) / "line.wav"
        SPEAKERS[language](sentence, file)
        rate, sound = wavfile.read(file)
    sound = trim(warm(signal.resample_poly(sound.astype(float), RATE, rate)), floor=0.008)
    return np.pad(sound, (0, samples(BREATH_SECONDS)))


def script(file):
    for line in file.read_text(encoding="utf-8").splitlines():
        if line.strip() and not line.startswith("#"):
            key, sentence = line.split("=", 1)
            yield key.strip(), sentence.strip()


def clips():
    # In a resource path, a dot would pass for the start of an extension.
    return [Clip(f"Sounds/Voices/{file.stem}/{key.replace('.', '_')}", partial(speak, file.stem, sentence), KILOBITS)
            for file in sorted((SOURCES / "voices").glob("*.txt")) for key, sentence in script(file)]
