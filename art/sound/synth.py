"""The building blocks of the effect recipes. A sound is a mono array of floats at RATE.

Where a pitch or a level is asked for, a number and a curve are equally welcome. `noise`, `tone`,
`vowel` and `ring(wrap=True)` end where they began, so whatever is made of them loops without a seam.
"""

import numpy as np
from scipy import signal

RATE = 48000
HIGHEST_PARTIAL = 12000

# Materials for `strike`: each mode's pitch, level and ringing time, against those of the first.
WOOD = [(1, 1, 1), (2.57, 0.45, 0.5), (4.2, 0.2, 0.3)]
TIN = [(1, 1, 1), (1.59, 0.7, 0.8), (2.31, 0.5, 0.6), (3.17, 0.3, 0.4), (4.4, 0.15, 0.3)]
STEEL = [(1, 1, 1), (1.47, 0.6, 0.7), (2.76, 0.35, 0.5)]
BELL = [(1, 1, 1), (1.004, 0.3, 1), (2.0, 0.3, 0.6), (2.76, 0.25, 0.4), (5.4, 0.06, 0.2)]


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def curve(seconds, *values):
    """Passes through the values at even steps."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def wave(seconds, cycles):
    return np.sin(2 * np.pi * cycles * clock(seconds) / seconds)


def swell(sound, peak=0.5):
    """Rises from silence to full at the fraction `peak` of its length, and sinks again."""
    return sound * np.sin(np.interp(np.linspace(0, 1, len(sound)), [0, peak, 1], [0, np.pi / 2, np.pi])) ** 2


def fade(sound, rise, fall):
    t = np.arange(len(sound)) / RATE
    return sound * np.sin(np.pi / 2 * np.minimum(1, np.minimum(t / rise, t[::-1] / fall))) ** 2


def decay(sound, rise=0.002):
    """Dies away over its own length, like anything struck."""
    return fade(sound * np.exp(-np.linspace(0, 6, len(sound))), rise, 0.005)


def unit(sound):
    return sound / np.abs(sound).max()


def mix(*layers, loop=None):
    """Adds up (start in seconds, sound) pairs. Whatever overhangs a `loop` of seconds comes round again."""
    length = samples(loop) if loop else max(samples(start) + len(sound) for start, sound in layers)
    total = np.zeros(length)
    for start, sound in layers:
        np.add.at(total, (samples(start) + np.arange(len(sound))) % length, sound)
    return total


def band(sound, low, high):
    hertz = np.fft.rfftfreq(len(sound), 1 / RATE) + 1e-6
    gain = 1 / np.sqrt((1 + (low / hertz) ** 6) * (1 + (hertz / high) ** 6))
    return np.fft.irfft(np.fft.rfft(sound) * gain, len(sound))


def noise(rng, seconds, low, high):
    sound = band(rng.standard_normal(samples(seconds)), low, high)
    return 0.3 * sound / sound.std()


def whoosh(rng, seconds, *centres):
    """Noise whose band glides through the given pitches."""
    octave = curve(seconds, *np.log2(centres))
    return sum(noise(rng, seconds, 2 ** (step - 0.25), 2 ** (step + 0.25)) * np.exp(-((octave - step) / 0.55) ** 2)
               for step in np.arange(6, 13.1, 1 / 3)) / 1.4


def grit(rng, seconds, per_second, low, high):
    """Countless tiny cracks: gravel, leaves, bristles, embers."""
    count = samples(seconds)
    cracks = (rng.random(count) < per_second / RATE) * rng.uniform(-1, 1, count)
    return unit(band(cracks, low, high))


def phase(seconds, pitch):
    """In cycles, stretched a hair so as to end on a whole one."""
    cycles = np.cumsum(np.broadcast_to(pitch, samples(seconds))) / RATE
    return cycles * max(1, round(cycles[-1])) / cycles[-1]


def tone(seconds, pitch, harmonics=(1,)):
    angle = 2 * np.pi * phase(seconds, pitch)
    return unit(sum(level * np.sin(n * angle) for n, level in enumerate(harmonics, 1)))


def vowel(seconds, pitch, formants):
    """A throat: harmonics of the pitch, shaped by (centre, width, level) resonances."""
    angle = 2 * np.pi * phase(seconds, pitch)
    total = 0
    for n in range(1, int(HIGHEST_PARTIAL / np.max(pitch))):
        gain = sum(level / (1 + ((n * pitch - centre) / width) ** 2) for centre, width, level in formants)
        total = total + gain * np.sin(n * angle) / np.sqrt(n)
    return unit(total)


def strike(material, pitch, seconds):
    return unit(mix(*[(0, level * decay(tone(seconds * lasting, pitch * ratio), 0.0007))
                      for ratio, level, lasting in material if pitch * ratio < HIGHEST_PARTIAL]))


def ring(sound, body, wrap=False):
    """The sound as heard through something that rings like `body`."""
    rung = signal.fftconvolve(sound, body)
    return unit(mix((0, rung), loop=len(sound) / RATE) if wrap else rung)


def creak(rng, seconds, slips_per_second, body):
    """Two surfaces that stick and slip, each slip knocking on the body."""
    slips = np.diff(np.floor(phase(seconds, slips_per_second * (1 + 0.3 * noise(rng, seconds, 10, 90)))), prepend=0)
    return ring(swell(slips * rng.uniform(0.6, 1, len(slips))), body)


def bubble(pitch, seconds=0.07):
    return decay(tone(seconds, curve(seconds, pitch, pitch * 2.1)))


def thud(pitch, seconds=0.16):
    """With overtones, since a tablet's speaker has no bass."""
    return decay(tone(seconds, curve(seconds, pitch * 1.5, pitch, pitch * 0.8, pitch * 0.7), (1, 0.45, 0.2)), 0.003)


def squeak(rng, seconds, *pitches):
    return swell(tone(seconds, curve(seconds, *pitches) * (1 + 0.06 * noise(rng, seconds, 30, 160)), (1, 0.35, 0.12)))


def scatter(rng, seconds, count, make, wrap=False):
    """`count` results of make() at random moments and levels, filling exactly `seconds`."""
    sounds = [rng.uniform(0.25, 1) * make() for _ in range(count)]
    return mix(*[(rng.uniform(0, seconds - (0 if wrap else len(sound) / RATE)), sound) for sound in sounds],
               loop=seconds)


def drops(rng, seconds, count, low, high):
    """Water is heard by its bubbles."""
    return unit(scatter(rng, seconds, count, lambda: bubble(low * (high / low) ** rng.random(), rng.uniform(0.02, 0.06)),
                        wrap=True))


def room(rng, sound, seconds=0.5, wet=0.15):
    return mix((0, unit(sound)), (0.015, wet * ring(sound, decay(noise(rng, seconds, 250, 5000)))))
