"""Voice lines: voices/<language code>.txt holds `key = sentence`, one a line."""

import tempfile
from functools import partial
from pathlib import Path

import numpy as np
from scipy import signal
from scipy.io import wavfile

from clip import SOURCES, Clip, run, trim
from synth import RATE, band, samples

KILOBITS = 24
# Keeps queued lines from running into each other.
BREATH_SECONDS = 0.15

SLT_VOICE = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"
# As one speaks to a small child: slower, a semitone higher, and with more rise and fall.
SLT_MANNER = ["-r", 0.88, "-fm", 1, "-jf", 2.2]


def festival_slt(sentence, file):
    """Festival works out the pronunciation, but has no setting for the pitch: its engine is run by itself."""
    labels = file.with_suffix(".lab")
    text = sentence.replace('"', "")
    run("festival", "-b", "(voice_cmu_us_slt_arctic_hts)",
        f'(hts_dump_feats (SynthText "{text}") hts_feats_list "{labels}")')
    run("hts_engine", "-m", SLT_VOICE, *SLT_MANNER, "-ow", file, labels)


# For each language, what speaks a sentence into a WAV file.
SPEAKERS = {"en": festival_slt}


def warm(sound):
    """More chest, less hiss and no rumble; a little presence keeps it clear on a small speaker."""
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
