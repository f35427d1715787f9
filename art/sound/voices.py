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
# The Hindi voice's own intonation does not load, so it is given a plain falling one.
NSK_MANNER = """(Parameter.set 'Int_Method 'DuffInt) (Parameter.set 'Int_Target_Method Int_Targets_Default)
                (set! duffint_params '((start 150) (end 115)))"""


def festival_slt(sentence, file):
    """Festival works out the pronunciation, but has no setting for the pitch: its engine is run by itself."""
    labels = file.with_suffix(".lab")
    text = sentence.replace('"', "")
    run("festival", "-b", "(voice_cmu_us_slt_arctic_hts)",
        f'(hts_dump_feats (SynthText "{text}") hts_feats_list "{labels}")')
    run("hts_engine", "-m", SLT_VOICE, *SLT_MANNER, "-ow", file, labels)


def festival(voice, sentence, file, setup=""):
    text = file.with_suffix(".txt")
    text.write_text(sentence.replace("।", "."), encoding="utf-8")
    run("text2wave", "-eval", f"(begin (voice_{voice}) {setup})", "-o", file, text)


def espeak(voice, sentence, file):
    """Its softest woman's voice, slowed down."""
    run("espeak-ng", "-v", f"{voice}+f3", "-s", 140, "-p", 55, "-w", file, sentence)


# For each language, what speaks a sentence into a WAV file.
SPEAKERS = {
    "en": festival_slt,
    "ru": partial(festival, "msu_ru_nsh_clunits"),
    "hi": partial(festival, "hindi_NSK_diphone", setup=NSK_MANNER),
    "pt": partial(espeak, "pt-br"),
    **{language: partial(espeak, language) for language in ("de", "es", "fr", "ar")},
}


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
