"""The effects, each a short score of layered instruments from synth.py: (start s, sound, gain).

A bright toy on a table: wooden knocks, felt mallets, small bells, plucked tines, rubber and beads.
The three stars and the three combos rise in pitch; every effect has a shape of its own.
"""

import numpy as np

from synth import (Mix, bell, clink, glide, kazoo, marimba, note_hz, pluck, pop, shaker, thump, tick, wood)


def button():
    # A chunky press: a felt knock on a wooden key.
    return Mix().add(0, pop("g5", 0.05), 0.5).add(0.004, marimba("g5", 0.22), 1.0).add(0, thump("g3", 0.08), 0.35)


def close():
    # Two knocks falling away: something put back in its box.
    return Mix().add(0, wood("e5"), 0.9).add(0.075, wood("a4"), 1.0).add(0.075, thump("e3", 0.1), 0.3)


def button2():
    # The coin burst: coins spilling and clinking against each other.
    pitches = [2630, 3120, 2380, 2890, 3410, 2510, 3010]
    gaps = [0.0, 0.045, 0.075, 0.13, 0.16, 0.215, 0.26]
    m = Mix().add(0, shaker(0.35, 22, 3), 0.12)
    for i, (f, t) in enumerate(zip(pitches, gaps)):
        m.add(t, clink(f, 0.2), 0.5 * (1 - 0.07 * i))
    return m.add(0, thump("c4", 0.08), 0.35)


def coin():
    # Level won: a climbing marimba arpeggio landing on a ringing bell chord.
    m = Mix()
    for i, n in enumerate(["c5", "e5", "g5", "c6"]):
        m.add(0.085 * i, marimba(n, 0.35), 0.8)
    for n in ["c6", "e6", "g6"]:
        m.add(0.34, bell(n, 1.1, 0.4), 0.35)
    m.add(0.34, marimba("c5", 0.8, 2.0), 0.5)
    return m


def fail():
    # Level lost: a toy horn sighing down three steps, the last one drooping.
    m = Mix()
    for i, (n, length) in enumerate([("g4", 0.2), ("f#4", 0.2), ("f4", 0.55)]):
        m.add(0.24 * i, kazoo(n, length, droop=1.5 if i == 2 else 0.0), 0.45)
    return m


def rope():
    # A rope end lifted: a rubbery stretch up, with a small wobble.
    return Mix().add(0, glide(170, 340, 0.28, harmonics=7, vibrato=0.02, vibrato_hz=14, attack=0.012,
                                 decay=0.16), 0.9).add(0, tick(0.015, 400, 2500, 3), 0.25)


def rope_move():
    # A rope end dropped into its socket: a soft, round plonk.
    return Mix().add(0, thump("d3", 0.18), 1.0).add(0.003, wood("a4", 0.12), 0.55).add(
        0, glide(520, 260, 0.07, harmonics=3, attack=0.002, decay=0.03), 0.3)


def achieve():
    # A freed rope's knob finishing: a rubbery "fwip" up and a bright plink at the top.
    m = Mix().add(0, glide(330, 1050, 0.18, harmonics=4, attack=0.01, decay=0.09, shape=2.0), 0.7)
    m.add(0.15, pluck("c7", 0.4, 0.8, 5), 0.45).add(0.15, bell("c7", 0.5, 0.18), 0.3)
    return m


def gift():
    # The gift box: a quick rattle of the box, then "ta-da".
    m = Mix().add(0, shaker(0.3, 18, 7), 0.35)
    for n in ["g5", "b5", "d6", "g6"]:
        m.add(0.3, bell(n, 1.0, 0.35), 0.3)
    m.add(0.3, marimba("g4", 0.8, 2.0), 0.6).add(0.3, pop("g5", 0.07), 0.4)
    return m


def lottery():
    # The capsule machine's crank: a ratchet speeding up, then the capsule's clunk.
    m = Mix()
    t, gap = 0.0, 0.095
    for i in range(11):
        m.add(t, tick(0.02, 1800, 6000, 20 + i), 0.6).add(t, wood("c6" if i % 2 else "g5", 0.05), 0.25)
        t += gap
        gap *= 0.93
    m.add(t + 0.05, thump("g2", 0.25), 0.9).add(t + 0.05, wood("d4", 0.2), 0.6)
    return m


def unlock_bg():
    # A background unlocked: a latch clicks open and a shimmer rises.
    m = Mix().add(0, tick(0.025, 1000, 4000, 31), 0.6).add(0.06, tick(0.03, 600, 3000, 32), 0.7)
    m.add(0.06, thump("a2", 0.12), 0.5)
    for i, n in enumerate(["c6", "d6", "e6", "g6", "a6", "c7"]):
        m.add(0.14 + 0.05 * i, bell(n, 0.7, 0.25), 0.3)
    return m


def random_roll():
    # The store's random pick: marimba notes running up and down, slowing as it settles.
    scale = ["c5", "d5", "e5", "g5", "a5", "c6", "d6", "e6"]
    walk = [0, 2, 4, 6, 7, 5, 3, 1, 3, 5, 7, 6, 4]
    m, t, gap = Mix(), 0.0, 0.05
    for step in walk:
        m.add(t, marimba(scale[step], 0.2), 0.6)
        t += gap
        gap *= 1.06
    return m


def random_result():
    # The pick revealed: one clear "ding!" with sparkle.
    m = Mix().add(0, pop("a5", 0.08), 0.5).add(0.01, bell("a6", 1.1, 0.45), 0.7)
    m.add(0.01, bell("e7", 0.8, 0.25), 0.25).add(0.01, marimba("a4", 0.6, 1.5), 0.5)
    for i, n in enumerate(["e7", "a7", "c#8"]):
        m.add(0.12 + 0.06 * i, bell(n, 0.3, 0.08), 0.15)
    return m


def skin_button():
    # A skin tried on: a plucked tine, lighter than a button.
    return Mix().add(0, pluck("c6", 0.3, 0.4, 11), 0.8).add(0, pop("g6", 0.035), 0.25)


def star_collection():
    # The star bar filling: a glockenspiel run upwards.
    m = Mix()
    for i, n in enumerate(["c6", "d6", "e6", "g6", "a6", "c7", "d7", "e7"]):
        m.add(0.038 * i, bell(n, 0.45, 0.16), 0.38)
    return m


def combo(notes, sparkle):
    # Ropes freed at once: as many rising chimes as ropes, each on a felt bar and a bell.
    m = Mix()
    for i, n in enumerate(notes):
        m.add(0.1 * i, marimba(n, 0.4), 0.55).add(0.1 * i, bell(n, 0.6, 0.22), 0.35)
    if sparkle:
        end = 0.1 * len(notes)
        for i in range(6):
            m.add(end + 0.035 * i, bell(note_hz(notes[-1]) * 2 ** (i / 12 * 2), 0.25, 0.06), 0.12)
    return m


def star(root, third):
    # A result star lighting: a pop and a bell chord, higher for each star.
    m = Mix().add(0, pop(root, 0.07), 0.5).add(0.01, bell(root, 0.9, 0.35), 0.55)
    m.add(0.01, bell(third, 0.9, 0.3), 0.3).add(0.01, marimba(root, 0.5), 0.45)
    return m


EFFECTS = {
    "Button": button,
    "Close": close,
    "Button2": button2,
    "Coin": coin,
    "Fail": fail,
    "Rope": rope,
    "RopeMove": rope_move,
    "Achieve": achieve,
    "Gift": gift,
    "Lottery": lottery,
    "UnlockBG": unlock_bg,
    "Random": random_roll,
    "RandomResult": random_result,
    "SkinButton": skin_button,
    "StarCollection": star_collection,
    "Double": lambda: combo(["c6", "e6"], False),
    "Triple": lambda: combo(["e6", "g6", "b6"], False),
    "Quadruple": lambda: combo(["g6", "b6", "d7", "g7"], True),
    "Star1": lambda: star("c5", "e5"),
    "Star2": lambda: star("e5", "g#5"),
    "Star3": lambda: star("g5", "b5"),
}


def render(name):
    """The effect as a mono float array."""
    return np.asarray(EFFECTS[name]().render(), dtype=np.float64)
