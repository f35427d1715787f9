"""The loop of each repair tool. A tool works for two seconds, and is heard from its first moment."""

from functools import partial

from recipes import RecipeBook
from synth import (STEEL, TIN, WOOD, bubble, creak, curve, decay, drops, fade, grit, mix, noise, ring,
                   squeak, strike, swell, thud, tone, wave, whoosh)

book = RecipeBook("Sounds/Tools")


@book.loop
def s_Hand(rng):
    """Wiggles the thing to and fro, then pats it."""
    def pat(pitch):
        return mix((0, thud(pitch, 0.12)), (0, 0.7 * decay(noise(rng, 0.06, 400, 2200))))
    return mix((0.0, 0.6 * creak(rng, 0.24, curve(0.24, 45, 95), strike(WOOD, 520, 0.03))),
               (0.28, 0.5 * creak(rng, 0.22, curve(0.22, 85, 40), strike(WOOD, 440, 0.03))),
               (0.6, pat(230)), (0.78, 0.8 * pat(260)), loop=1.0)


@book.loop
def s_Wrench(rng):
    """The pawl runs over its teeth, then the nut takes the strain."""
    def pull(pitch):
        teeth = [(0.042 * n, rng.uniform(0.6, 0.9) * mix((0, strike(STEEL, pitch + 35 * n, 0.045)),
                                                        (0, decay(noise(rng, 0.02, 900, 4500)))))
                 for n in range(7)]
        return mix(*teeth, (0.34, 0.6 * strike(TIN, pitch * 0.36, 0.16)))
    return mix((0.02, pull(1500)), (0.52, pull(1620)), loop=1.0)


@book.loop
def s_Screwdriver(rng):
    """Three turns of the wrist, the thread tighter at each."""
    def turn(pitch):
        return mix((0, 0.5 * strike(STEEL, 2300, 0.03)),
                   (0.02, creak(rng, 0.27, curve(0.27, 110, 240, 170), strike(STEEL, pitch, 0.02))),
                   (0.1, 0.2 * squeak(rng, 0.15, pitch, pitch * 1.2)))
    return mix((0.02, turn(950)), (0.42, turn(1060)), (0.82, turn(1190)), loop=1.2)


@book.loop
def s_Sponge(rng):
    def rub(*pitches):
        return mix((0, 0.6 * swell(whoosh(rng, 0.36, 900, 1900, 1100))), (0.1, 0.6 * squeak(rng, 0.17, *pitches)))
    return mix((0, rub(850, 1250, 1350)), (0.4, rub(1200, 1050, 780)), (0.8, rub(900, 1400, 1450)),
               (1.2, rub(1250, 1000, 850)), (0, 0.3 * drops(rng, 1.6, 26, 600, 2000)), loop=1.6)


@book.loop
def s_Drill(rng):
    """A toy motor, squeezed twice."""
    def squeeze(seconds, top):
        speed = top * curve(seconds, 0.5, 0.95, 1, 1, 0.94, 0.97, 1, 0.6)
        motor = tone(seconds, speed, (0.6, 1, 0.7, 0.5, 0.2, 0.35, 0.1, 0.15)) + 0.1 * tone(seconds, speed * 9.3)
        return fade(motor * (1 + 0.25 * tone(seconds, speed / 7)) + 0.2 * noise(rng, seconds, 1200, 4200), 0.05, 0.1)
    return mix((0.02, squeeze(1.1, 235)), (1.16, squeeze(0.82, 265)), loop=2.0)


@book.loop
def s_Secateurs(rng):
    def snip(pitch):
        return mix((0, 0.5 * swell(whoosh(rng, 0.11, 2200, 5200), 0.85)), (0.1, strike(STEEL, pitch, 0.07)),
                   (0.1, 0.7 * strike(WOOD, 640, 0.06)), (0.15, 0.3 * swell(grit(rng, 0.22, 900, 1500, 6000), 0.2)))
    return mix((0.01, snip(2000)), (0.36, snip(2200)), (0.84, snip(1900)), loop=1.3)


@book.loop
def s_Cleanser(rng):
    """Two squirts of a trigger bottle, and the foam fizzing."""
    def squirt():
        return mix((0, 0.4 * strike(WOOD, 900, 0.03)), (0.02, swell(whoosh(rng, 0.28, 2600, 4800, 3800), 0.15)),
                   (0.24, 0.25 * bubble(520)))
    return mix((0.02, squirt()), (0.42, squirt()), (0.6, 0.3 * swell(drops(rng, 0.55, 45, 1400, 3600))), loop=1.15)


@book.loop
def s_Battery(rng):
    """A hum that climbs as the lamps of the gauge come on."""
    hum = tone(1.0, curve(1.0, 165, 330), (1, 0.7, 0.5, 0.3, 0.2)) * (1 + 0.4 * wave(1.0, 18))
    lamps = [(0.08 + 0.22 * n, 0.7 * decay(tone(0.22, pitch, (1, 0, 0.12)), 0.008))
             for n, pitch in enumerate((523, 659, 784, 1047))]
    return mix((0, 0.3 * fade(hum, 0.08, 0.12)), (0, 0.15 * grit(rng, 1.0, 40, 1500, 5000)), *lamps, loop=1.0)


@book.loop
def s_WD40(rng):
    """A thin jet through a straw, and oil dripping off."""
    jet = noise(rng, 0.6, 3000, 6000) + 0.5 * noise(rng, 0.6, 2450, 2600)
    return mix((0.02, 0.6 * fade(jet * (1 + 0.3 * wave(0.6, 14)), 0.02, 0.12)),
               (0.66, 0.7 * bubble(480, 0.1)), (0.83, 0.55 * bubble(600, 0.09)), loop=1.0)


@book.loop
def s_Trowel(rng):
    """A dollop of mortar, spread there and back."""
    def spread(*centres):
        sand = grit(rng, 0.42, 1400, 900, 4500)
        blade = ring(sand, strike(STEEL, 1450, 0.04), wrap=True)
        return swell(0.5 * whoosh(rng, 0.42, *centres) + 0.6 * sand + 0.35 * blade, 0.4)
    return mix((0.02, 0.7 * thud(200)), (0.03, 0.4 * bubble(330)), (0.16, spread(1000, 2000)),
               (0.64, spread(1900, 900)), (1.08, 0.3 * strike(STEEL, 1450, 0.12)), loop=1.25)


@book.loop
def s_InsulatingTape(rng):
    def peel(seconds, fastest):
        return creak(rng, seconds, curve(seconds, 70, fastest, fastest * 1.2), decay(noise(rng, 0.012, 500, 3600), 0.0003))
    return mix((0, peel(0.46, 300)), (0.45, 0.3 * thud(330, 0.06)), (0.55, peel(0.36, 400)),
               (0.9, 0.3 * thud(370, 0.06)), loop=1.05)


def paint_stroke(rng, seconds, *centres):
    return swell(whoosh(rng, seconds, *centres) + 0.35 * grit(rng, seconds, 700, 1800, 5000)
                 + 0.2 * drops(rng, seconds, 6, 700, 1500), 0.35)


@book.loop
def s_Brush(rng):
    return mix((0, paint_stroke(rng, 0.4, 1100, 2400)), (0.4, 0.8 * paint_stroke(rng, 0.4, 2100, 950)),
               (0.8, paint_stroke(rng, 0.4, 1200, 2600)), (1.2, 0.8 * paint_stroke(rng, 0.4, 2000, 900)), loop=1.6)


@book.loop
def s_BrushRed(rng):
    """Dipped in the pot, then two long, loaded strokes."""
    return mix((0.02, 0.7 * bubble(340, 0.12)), (0.1, 0.4 * bubble(470, 0.09)),
               (0.16, paint_stroke(rng, 0.6, 700, 1700, 1400)), (0.76, paint_stroke(rng, 0.6, 1600, 1100, 650)), loop=1.4)


@book.loop
def s_Firehose(rng):
    gush = noise(rng, 2.0, 250, 1200) * (1 + 0.2 * wave(2.0, 13)) + 0.6 * noise(rng, 2.0, 1200, 4500)
    return gush * (1 + 0.12 * wave(2.0, 3)) + 1.3 * drops(rng, 2.0, 260, 400, 2200)


@book.loop
def s_SmokeScreen(rng):
    """Bellows: a puff out, a wheeze in."""
    def puff(pitch):
        return mix((0, 0.25 * thud(170, 0.1)), (0, swell(whoosh(rng, 0.4, pitch * 1.8, pitch, pitch * 0.6), 0.18)),
                   (0.38, 0.2 * swell(whoosh(rng, 0.22, 1400, 2200))))
    return mix((0.01, puff(700)), (0.63, puff(800)), loop=1.24)


@book.loop
def s_SweeperBrush(rng):
    """Stiff bristles, briskly to and fro."""
    def scrub(pitch):
        return swell(grit(rng, 0.22, 1800, pitch * 0.5, pitch * 2.5) + 0.4 * whoosh(rng, 0.22, pitch, pitch * 1.3), 0.35)
    return mix(*[(0.24 * n, scrub(pitch)) for n, pitch in enumerate((2000, 1300, 2100, 1250))], loop=0.96)


@book.loop
def s_Broom(rng):
    def sweep(*centres):
        return swell(0.7 * whoosh(rng, 0.4, *centres) + grit(rng, 0.4, 2500, 1200, 5500), 0.3)
    return mix((0, sweep(1500, 3000, 2400)), (0.6, 0.85 * sweep(1300, 2600, 2000)), loop=1.2)


@book.loop
def s_BroomWeb(rng):
    """Light flicks, and a thread that gives way."""
    flicks = [(0.2 * n, swell(whoosh(rng, 0.19, *centres)))
              for n, centres in enumerate([(1600, 3400), (3000, 1500)] * 2)]
    return mix(*flicks, (0.8, 0.5 * decay(tone(0.25, curve(0.25, 620, 900, 960), (1, 0.4, 0.2)))), loop=1.05)


@book.loop
def s_Shovel(rng):
    """Bites, lifts, and the earth comes down."""
    return mix((0.01, swell(grit(rng, 0.3, 1800, 500, 3800), 0.15)), (0.02, 0.25 * strike(TIN, 780, 0.2)),
               (0.02, 0.45 * thud(150)), (0.36, 0.25 * swell(whoosh(rng, 0.24, 600, 1300))), (0.62, 0.5 * thud(170)),
               (0.62, 0.7 * swell(grit(rng, 0.34, 260, 300, 2400), 0.1)), loop=1.05)


@book.loop
def s_WateringCan(rng):
    glugs = mix(*[(0.15 + 0.5 * n, bubble(rng.uniform(260, 340), 0.14)) for n in range(4)], loop=2.0)
    return drops(rng, 2.0, 330, 900, 3400) + 0.16 * noise(rng, 2.0, 2000, 6000) + 0.35 * glugs


def aerosol(rng, nozzle, shakes):
    """The spray comes first, then the ball rattles in the can."""
    seconds = 1.5 - 0.11 * shakes
    spray = whoosh(rng, seconds, nozzle * 0.85, nozzle, nozzle * 1.1, nozzle * 0.9) + 0.3 * noise(rng, seconds, 900, 7000)
    rattle = [(seconds + 0.05 + 0.11 * n, 0.8 * strike(TIN, nozzle * (0.3 + 0.04 * (n % 2)), 0.07)) for n in range(shakes)]
    return mix((0.01, 0.6 * fade(spray, 0.03, 0.1)), *rattle, loop=1.6)


for colour, nozzle, shakes in [("White", 4400, 2), ("Green", 3500, 3), ("Blue", 3200, 2), ("Yellow", 4200, 4),
                               ("Red", 3000, 3), ("Pink", 4600, 3), ("Gray", 2800, 4), ("Orange", 3800, 2)]:
    book.loop(partial(aerosol, nozzle=nozzle, shakes=shakes), f"s_Aerosol{colour}")
