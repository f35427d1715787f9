"""Turns recipes into clips. A recipe is a function of a random source, named after its sound key."""

import zlib

import numpy as np

from clip import Clip, trim
from synth import samples

KILOBITS = 56


def _random_source(name):
    return np.random.default_rng(zlib.crc32(name.encode()))


def _cut_where_quietest(sound):
    """The codec doesn't know that the two ends meet, so they meet where its error is least."""
    reach = samples(0.002)
    starts = range(0, samples(0.1))
    power = np.roll(sound, reach) ** 2
    return np.roll(sound, -min(starts, key=lambda start: power[start:start + 2 * reach].sum()))


class RecipeBook:
    def __init__(self, folder):
        self.folder = folder
        self.clips = []

    def effect(self, recipe, name=None):
        name = name or recipe.__name__
        self.clips.append(Clip(f"{self.folder}/{name}", lambda: trim(recipe(_random_source(name))), KILOBITS))
        return recipe

    def loop(self, recipe, name=None):
        name = name or recipe.__name__
        self.clips.append(Clip(f"{self.folder}/{name}", lambda: _cut_where_quietest(recipe(_random_source(name))),
                               KILOBITS, loops=True))
        return recipe
