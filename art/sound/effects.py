"""Every effect but the tools' loops. Those with a tune are in C major, so they agree with each other."""

from clip import SOURCES
from music import CELESTA, GLOCKENSPIEL, HARP, KALIMBA, MARIMBA, MUSIC_BOX, VIBRAPHONE, XYLOPHONE, perform, phrase
from recipes import RecipeBook
from synth import (BELL, STEEL, TIN, WOOD, bubble, creak, curve, decay, drops, fade, grit, mix, noise, ring, room,
                   samples, scatter, squeak, strike, swell, thud, tone, vowel, wave, whoosh)

book = RecipeBook("Sounds/Effects")

PENTATONIC = (2093, 2349, 2637, 3136, 3520, 4186)


def short(sound, seconds):
    return fade(sound[:samples(seconds)], 0.001, seconds / 2)


def sparkle(rng, seconds, count):
    return scatter(rng, seconds, count, lambda: strike(BELL, rng.choice(PENTATONIC), 0.4))


# Interface

@book.effect
def ui_click(rng):
    return mix((0, strike(WOOD, 784, 0.09)), (0.004, 0.6 * bubble(440, 0.07)))


@book.effect
def ui_popupShow(rng):
    return mix((0, 0.3 * swell(whoosh(rng, 0.3, 500, 2200), 0.6)), (0.08, short(phrase(MARIMBA, "G c g2", 0.07), 0.6)))


@book.effect
def ui_popupHide(rng):
    return mix((0, 0.3 * swell(whoosh(rng, 0.28, 1900, 450), 0.3)), (0, short(phrase(MARIMBA, "e G2", 0.08), 0.45)))


# Repairs

@book.effect
def s_goodTap(rng):
    return mix((0, short(phrase(CELESTA, "g c'3", 0.09), 0.8)), (0, 0.5 * short(phrase(MARIMBA, "G [ce]3", 0.09), 0.6)))


@book.effect
def s_partFitted(rng):
    return room(rng, mix((0, 0.5 * strike(STEEL, 1500, 0.04)), (0.07, strike(WOOD, 523, 0.14)), (0.07, 0.6 * thud(200)),
                         (0.08, 0.25 * strike(BELL, 1568, 0.4))), 0.3)


@book.effect
def s_Garbage(rng):
    """Tumbles into the basket and settles."""
    bounces = [(start, loud * strike(TIN, pitch, 0.2))
               for start, loud, pitch in [(0.16, 0.8, 430), (0.3, 0.55, 560), (0.39, 0.35, 490), (0.45, 0.2, 620)]]
    return room(rng, mix((0, 0.35 * swell(whoosh(rng, 0.2, 1800, 600))), (0.16, 0.8 * thud(160)),
                         (0.16, 0.4 * decay(grit(rng, 0.4, 700, 800, 4000))), *bounces), 0.3)


@book.effect
def s_CleanEffect(rng):
    """Lasts as long as the sparkles, and is thin enough for the praise to be heard through it."""
    return room(rng, mix((0, short(phrase(HARP, "C E G A c d e g a c' d' e' g'8", 0.05), 2.4)),
                         (0.4, 0.22 * swell(sparkle(rng, 2.4, 30), 0.25)),
                         (0, 0.08 * swell(whoosh(rng, 1.6, 1500, 6000)))), 0.6)


@book.effect
def s_WinMusic(rng):
    return fade(perform((SOURCES / "win.abc").read_text())[:samples(4.2)], 0.001, 0.9)


@book.effect
def s_star(rng):
    return mix((0, short(phrase(GLOCKENSPIEL, "e g c' e'4", 0.055), 1.0)), (0.15, 0.12 * sparkle(rng, 0.7, 5)))


# The street

@book.loop
def s_Phone(rng):
    """A clapper between two small bells, twice; then a long rest, for this rings until it is answered."""
    trill = mix(*[(n / 20, rng.uniform(0.75, 1) * strike(BELL, (1047, 1319)[n % 2], 0.45)) for n in range(9)])
    return mix((0.01, trill), (0.68, trill), loop=3.4)


@book.effect
def s_bubbleAppear(rng):
    return room(rng, mix((0, 0.6 * bubble(300, 0.14)), (0.09, 0.8 * bubble(400, 0.14)), (0.18, bubble(540, 0.2))), 0.3)


@book.effect
def s_bubblePop(rng):
    return room(rng, mix((0, 0.5 * decay(noise(rng, 0.015, 1000, 5000), 0.0005)), (0.002, bubble(620, 0.09)),
                         (0.05, 0.15 * decay(drops(rng, 0.25, 9, 1500, 3000)))), 0.25)


@book.effect
def s_heroJump(rng):
    """A spring."""
    pitch = curve(0.5, 220, 400, 470, 500, 520) * (1 + 0.09 * wave(0.5, 9))
    return swell(vowel(0.5, pitch, [(curve(0.5, 450, 1300, 900), 250, 1)]), 0.04)


@book.effect
def s_heroPickUp(rng):
    """The otter's own "whee!"."""
    pitch = curve(0.42, 520, 640, 860, 940, 880) * (1 + 0.015 * wave(0.42, 4))
    return room(rng, swell(vowel(0.42, pitch, [(600, 300, 1), (curve(0.42, 900, 2600, 3000), 300, 0.5)]), 0.35), 0.25)


@book.effect
def s_heroLand(rng):
    return mix((0, thud(190)), (0.07, 0.6 * thud(240, 0.12)), (0, 0.3 * decay(grit(rng, 0.2, 900, 600, 3000))))


# Decorations

@book.effect
def s_rewardItems_appear(rng):
    return mix((0, short(phrase(KALIMBA, "C E G c e [gc']6", 0.09), 1.5)), (0.4, 0.15 * sparkle(rng, 1.0, 8)))


@book.effect
def s_rewardItems_iceCream(rng):
    """The stall's chime."""
    return fade(phrase(MUSIC_BOX, "e g a g e c d g c'4", 0.19)[:samples(2.8)], 0.001, 0.8)


@book.effect
def s_rewardItems_baloons_appear(rng):
    def breath(pitch):
        return mix((0, swell(whoosh(rng, 0.3, pitch, pitch * 1.7), 0.6)), (0.14, 0.35 * squeak(rng, 0.17, pitch * 0.7, pitch)))
    return mix((0, breath(700)), (0.32, breath(900)), (0.64, breath(1150)), (0.98, 0.7 * bubble(520, 0.16)))


@book.effect
def s_rewardItems_baloons_tap(rng):
    """Taut rubber, bumping and rubbing."""
    return room(rng, mix((0, thud(300, 0.25)), (0.13, 0.45 * squeak(rng, 0.2, 700, 1150, 950)), (0.34, 0.8 * thud(380, 0.22)),
                         (0.5, 0.35 * squeak(rng, 0.16, 1100, 800)), (0.66, 0.5 * thud(450, 0.2))), 0.3)


@book.effect
def s_rewardItems_bee(rng):
    def bee(seconds, *pitches):
        pitch = curve(seconds, *pitches) * (1 + 0.05 * noise(rng, seconds, 4, 16))
        return swell(vowel(seconds, pitch, [(600, 400, 1), (2200, 700, 0.35)]))
    return mix((0, bee(1.3, 200, 250, 215, 245, 190)), (0.35, 0.6 * bee(1.3, 290, 260, 320, 270)))


@book.effect
def s_rewardItems_flower_lastAppear(rng):
    """Buds open one after another, each a step higher."""
    buds = [(0.4 * n, 0.35 * bubble(330 + 60 * n, 0.1)) for n in range(6)]
    return mix((0, fade(phrase(VIBRAPHONE, "c d e g a [ec']3", 0.4)[:samples(3.6)], 0.001, 1)), *buds,
               (2.0, 0.12 * sparkle(rng, 1.3, 9)))


@book.effect
def s_rewardItems_friendshipTree(rng):
    """The rainbow's sound too."""
    return mix((0, short(phrase(HARP, "F A c f a c' G c e g [c'e']6", 0.08), 2.4)),
               (0, 0.12 * swell(grit(rng, 1.3, 1500, 2000, 6000))), (0.6, 0.14 * sparkle(rng, 1.4, 11)))


@book.effect
def s_rewardItems_hydrant(rng):
    water = 0.55 * whoosh(rng, 2.0, 700, 2600, 2400, 2000, 1100) + drops(rng, 2.0, 200, 500, 2600)
    return mix((0, 0.4 * squeak(rng, 0.14, 900, 1300)), (0.12, 0.7 * bubble(260, 0.14)), (0.15, fade(water, 0.08, 0.9)),
               (2.05, 0.3 * bubble(800)), (2.25, 0.2 * bubble(950)))


@book.effect
def s_rewardItems_rocket(rng):
    """Gathers itself for a second, and is out of sight after three."""
    roar = whoosh(rng, 3.4, 220, 280, 450, 1000, 2600) * (1 + 0.3 * wave(3.4, 55))
    whistle = tone(1.9, curve(1.9, 400, 480, 700, 1150, 1700) * (1 + 0.012 * wave(1.9, 13)), (1, 0.1))
    return mix((0, fade(roar + 0.25 * grit(rng, 3.4, 90, 600, 3000), 0.6, 1.2)), (1.2, 0.25 * swell(whistle, 0.6)),
               (2.9, 0.2 * sparkle(rng, 0.9, 6)))


@book.effect
def s_rewardItems_windmill(rng):
    """Five turns, running down."""
    blades = 1 + 0.9 * tone(4.5, curve(4.5, 7, 5, 3, 1.2))
    return swell(whoosh(rng, 4.5, 1100, 900, 650, 400) * blades, 0.08)


# The lost cat

@book.effect
def s_Meow(rng):
    """The mouth goes m-ee-ah-oo while the pitch rises and sinks."""
    seconds = 0.75
    pitch = curve(seconds, 540, 700, 780, 770, 720, 640, 520) * (1 + 0.03 * noise(rng, seconds, 8, 45))
    formants = [(curve(seconds, 450, 650, 1150, 1400, 1200, 850, 600), 260, 1),
                (curve(seconds, 2600, 3000, 2700, 2200, 1800, 1400, 1150), 380, curve(seconds, 0.05, 0.7, 0.8, 0.6, 0.25)),
                (4200, 600, curve(seconds, 0, 0.2, 0.15, 0))]
    return room(rng, fade(vowel(seconds, pitch, formants) + 0.03 * noise(rng, seconds, 1500, 4500), 0.12, 0.28), 0.35)


@book.effect
def s_purr(rng):
    def breath(seconds, flutter):
        return creak(rng, seconds, flutter, decay(noise(rng, 0.05, 140, 700)))
    return mix((0, breath(1.0, 25)), (0.95, 0.6 * breath(0.7, 29)))


@book.effect
def s_poster(rng):
    """Paper, slapped on and smoothed."""
    return mix((0, 0.5 * swell(grit(rng, 0.14, 1200, 1200, 5500))), (0.11, decay(noise(rng, 0.09, 400, 3000))),
               (0.11, 0.6 * thud(220, 0.1)), (0.2, 0.3 * swell(whoosh(rng, 0.25, 1800, 3200))))


# The fire and the storm: a hearth and a rainy day, nothing to be afraid of

@book.loop
def s_fire(rng):
    flames = noise(rng, 4.0, 120, 650) * (1 + 0.8 * noise(rng, 4.0, 1, 7))
    twigs = scatter(rng, 4.0, 26, lambda: decay(noise(rng, 0.025, 900, rng.uniform(2000, 4500)), 0.0005), wrap=True)
    return 0.35 * flames + 0.5 * grit(rng, 4.0, 70, 1200, 5500) + 1.3 * twigs


@book.effect
def s_fireOut(rng):
    return swell(whoosh(rng, 0.9, 4800, 3600, 2200, 1200) + 0.4 * grit(rng, 0.9, 300, 1500, 6000), 0.08)


@book.loop
def s_storm(rng):
    wind = whoosh(rng, 8.0, 330, 520, 760, 430, 380, 640, 480, 330) * (1 + 0.35 * wave(8.0, 2))
    return 0.8 * wind + 0.2 * noise(rng, 8.0, 1500, 6000) + 0.5 * drops(rng, 8.0, 700, 1100, 3600)


@book.effect
def s_thunder(rng):
    return swell(whoosh(rng, 3.0, 380, 230, 260, 150, 110) * (1 + 1.5 * noise(rng, 3.0, 2, 11)), 0.1)


@book.effect
def s_crane(rng):
    """A clockwork winch paying out its chain."""
    motor = tone(1.0, curve(1.0, 130, 190, 200, 195, 140), (0.7, 1, 0.6, 0.4, 0.2))
    links = [(0.04 + 0.075 * n, 0.6 * strike(TIN, rng.uniform(950, 1200), 0.06)) for n in range(12)]
    return mix((0, 0.35 * fade(motor, 0.1, 0.2)), *links)


@book.effect
def s_craneGrab(rng):
    return room(rng, mix((0, 0.3 * squeak(rng, 0.1, 800, 1200)), (0.09, 0.7 * strike(TIN, 620, 0.22)),
                         (0.15, strike(WOOD, 300, 0.18))), 0.3)


# New Year ornaments. Their keys start with digits, which a function's name cannot.

def sleigh_bells(rng):
    def shake():
        return scatter(rng, 0.34, 12, lambda: strike(STEEL, rng.uniform(2300, 3300), 0.24))
    return room(rng, mix(*[(0.2 * n, loud * shake()) for n, loud in enumerate((1, 0.6, 0.9, 0.5, 0.7, 0.3))]))


def garland_chime(rng):
    return short(phrase(CELESTA, "c' g e' c' g' e' c''4", 0.13), 2.0)


def bauble(rng):
    return mix((0, 0.5 * decay(grit(rng, 0.25, 1800, 900, 4500))), (0, 0.6 * thud(240)),
               (0.02, short(phrase(XYLOPHONE, "g z e c'", 0.08), 0.7)))


def wheel_creak(rng):
    return mix((0, creak(rng, 0.45, curve(0.45, 30, 110, 70), strike(WOOD, 700, 0.035))),
               (0.5, 0.8 * creak(rng, 0.4, curve(0.4, 100, 60, 28), strike(WOOD, 590, 0.035))))


def snow_crunch(rng):
    def crunch():
        return swell(ring(grit(rng, 0.26, 520, 500, 4500), decay(noise(rng, 0.012, 500, 3000), 0.0003)), 0.3)
    return mix((0, crunch()), (0.34, 0.8 * crunch()))


for key, recipe in [("032_bells", sleigh_bells), ("033_chime", garland_chime), ("034_beanbag", bauble),
                    ("035_creak", wheel_creak), ("036_snow", snow_crunch)]:
    book.effect(recipe, key)
