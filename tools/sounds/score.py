"""Reads a music score (a .score text file) and writes it as a Standard MIDI File.

The score language, one statement a line, '#' starts a comment:

    tempo 96                  quarter notes per minute
    meter 4                   beats (quarter notes) per bar
    bars 16                   length of the loop; every part must fill it exactly
    let NAME = TOKENS         a phrase that parts use as $NAME
    part NAME INSTRUMENT [volume=0..127] [pan=0..127] [reverb=0..127] [chorus=0..127]
                              starts a part; INSTRUMENT is a General MIDI program number (0 to
                              127) or "drums"; the lines below it, up to the next part, are its music

Music tokens:

    c5  f#4  bb3              a note: letter, optional # or b, octave (c4 is middle C)
    c4+e4+g4                  notes struck together
    r                         a rest
    :1  :1/2  :3/4  :1.5      a length in beats; "c5:1/2" or alone, for the tokens that follow
    v90                       velocity (loudness) of the notes that follow, 1 to 127
    g0.6                      gate: the part of its length a note is held (1 legato, 0.3 staccato)
    [ TOKENS ]x4              repeated
    |                         a bar line: checked to fall on a bar's start

Drum notes are names: k kick, k2 soft kick, s snare, rim rim shot, cl clap, h closed hat,
ph pedal hat, oh open hat, sh shaker, cab cabasa, mar maracas, tam tambourine, wb/lwb wood blocks,
tri triangle, ht/mt/lt toms, bh/bl bongos, ch/cl2 congas, cr crash, rd ride.
"""

import re
import struct
from dataclasses import dataclass, field
from fractions import Fraction

TICKS_PER_BEAT = 480
DRUM_CHANNEL = 9

DRUMS = {
    "k": 36, "k2": 35, "s": 38, "rim": 37, "cl": 39, "h": 42, "ph": 44, "oh": 46, "sh": 82,
    "cab": 69, "mar": 70, "tam": 54, "wb": 76, "lwb": 77, "tri": 81, "ht": 50, "mt": 47, "lt": 45,
    "bh": 60, "bl": 61, "ch": 63, "cl2": 64, "cr": 49, "rd": 51,
}
LETTERS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}


class ScoreError(Exception):
    pass


@dataclass
class Note:
    start: Fraction  # beats from the loop's start
    length: Fraction  # beats held
    pitch: int
    velocity: int


@dataclass
class Part:
    name: str
    program: int  # -1 for drums
    settings: dict
    tokens: list = field(default_factory=list)
    notes: list = field(default_factory=list)


@dataclass
class Score:
    tempo: float = 100.0
    meter: int = 4
    bars: int = 8
    parts: list = field(default_factory=list)

    @property
    def beats(self):
        return self.bars * self.meter

    @property
    def seconds(self):
        return self.beats * 60.0 / self.tempo


def parse_pitch(text, drums):
    if drums:
        if text not in DRUMS:
            raise ScoreError(f"unknown drum '{text}'")
        return DRUMS[text]
    m = re.fullmatch(r"([a-g])([#b]?)(-?\d)", text)
    if not m:
        raise ScoreError(f"not a note: '{text}'")
    letter, accidental, octave = m.groups()
    pitch = 12 * (int(octave) + 1) + LETTERS[letter] + {"#": 1, "b": -1, "": 0}[accidental]
    if not 0 <= pitch <= 127:
        raise ScoreError(f"note out of range: '{text}'")
    return pitch


def tokenize(text, phrases):
    out = []
    for token in text.replace("[", " [ ").replace("]", " ] ").split():
        if token.startswith("$"):
            if token[1:] not in phrases:
                raise ScoreError(f"unknown phrase '{token}'")
            out.extend(phrases[token[1:]])
        else:
            out.append(token)
    return out


def expand(tokens):
    """Unrolls [ ... ]xN repeats (a ']' must be followed by its count, 'x4')."""
    stack = [[]]
    i = 0
    while i < len(tokens):
        token = tokens[i]
        if token == "[":
            stack.append([])
        elif token == "]":
            if len(stack) == 1:
                raise ScoreError("']' without '['")
            count = re.fullmatch(r"x(\d+)", tokens[i + 1]) if i + 1 < len(tokens) else None
            if not count:
                raise ScoreError("a repeat ends with ']x' and a count")
            body = stack.pop()
            stack[-1].extend(body * int(count.group(1)))
            i += 1
        else:
            stack[-1].append(token)
        i += 1
    if len(stack) != 1:
        raise ScoreError("'[' without ']'")
    return stack[0]


def play(part, score):
    drums = part.program < 0
    t, length, velocity, gate = Fraction(0), Fraction(1), 90, Fraction(9, 10)
    for token in part.tokens:
        note_text, _, length_text = token.partition(":")
        if length_text:
            length = Fraction(length_text) if "/" in length_text else Fraction(length_text).limit_denominator(64)
        if token == "|":
            if t % score.meter:
                raise ScoreError(f"part {part.name}: bar line at beat {float(t)}, inside a bar")
            continue
        if re.fullmatch(r"v\d+", token):
            velocity = max(1, min(127, int(token[1:])))
            continue
        if re.fullmatch(r"g[\d.]+", token):
            gate = Fraction(token[1:]).limit_denominator(100)
            continue
        if not note_text:  # a bare length
            continue
        if note_text != "r":
            for name in note_text.split("+"):
                part.notes.append(Note(t, length * gate, parse_pitch(name, drums), velocity))
        t += length
    if t != score.beats:
        raise ScoreError(f"part {part.name} lasts {float(t)} beats, the loop {score.beats}")


def parse(text):
    score, phrases, part = Score(), {}, None
    for number, raw in enumerate(text.splitlines(), 1):
        # '#' also marks sharps: only a '#' after whitespace starts a comment.
        line = re.split(r"(?:^|\s)#", raw, maxsplit=1)[0].strip()
        if not line:
            continue
        try:
            word, _, rest = line.partition(" ")
            if word == "tempo":
                score.tempo = float(rest)
            elif word == "meter":
                score.meter = int(rest)
            elif word == "bars":
                score.bars = int(rest)
            elif word == "let":
                name, _, body = rest.partition("=")
                phrases[name.strip()] = tokenize(body, phrases)
            elif word == "part":
                fields = rest.split()
                instrument = fields[1]
                settings = dict(f.split("=") for f in fields[2:])
                part = Part(fields[0], -1 if instrument == "drums" else int(instrument),
                            {k: int(v) for k, v in settings.items()})
                score.parts.append(part)
            elif part is not None:
                part.tokens.extend(tokenize(line, phrases))
            else:
                raise ScoreError("music before the first part")
        except (ScoreError, ValueError, IndexError) as e:
            raise ScoreError(f"line {number}: {e}") from None
    for p in score.parts:
        p.tokens = expand(p.tokens)
        play(p, score)
    return score


def varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def track(events):
    """events: (tick, order, bytes); sorted, written with delta times."""
    data, last = b"", 0
    for tick, _, message in sorted(events, key=lambda e: (e[0], e[1])):
        data += varlen(tick - last) + message
        last = tick
    data += varlen(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + data


def to_midi(score, end_beats=None):
    """The score as MIDI bytes; the file ends at end_beats (default: the loop's end)."""
    end = int((end_beats if end_beats is not None else score.beats) * TICKS_PER_BEAT)
    tempo = int(round(60_000_000 / score.tempo))
    tracks = [track([(0, 0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")), (end, 9, b"\xff\x01\x00")])]
    channels = [c for c in range(16) if c != DRUM_CHANNEL]
    for i, part in enumerate(score.parts):
        ch = DRUM_CHANNEL if part.program < 0 else channels[i % len(channels)]
        s = part.settings
        ev = [(0, 0, bytes([0xB0 | ch, 7, s.get("volume", 100)])),
              (0, 0, bytes([0xB0 | ch, 10, s.get("pan", 64)])),
              (0, 0, bytes([0xB0 | ch, 91, s.get("reverb", 30)])),
              (0, 0, bytes([0xB0 | ch, 93, s.get("chorus", 0)]))]
        if part.program >= 0:
            ev.append((0, 1, bytes([0xC0 | ch, part.program])))
        for n in part.notes:
            on = int(n.start * TICKS_PER_BEAT)
            off = max(on + 1, int((n.start + n.length) * TICKS_PER_BEAT))
            ev.append((on, 3, bytes([0x90 | ch, n.pitch, n.velocity])))
            ev.append((off, 2, bytes([0x80 | ch, n.pitch, 0])))
        ev.append((end, 9, b"\xff\x01\x00"))
        tracks.append(track(ev))
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS_PER_BEAT)
    return header + b"".join(tracks)
