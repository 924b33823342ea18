"""Plays a parsed score through FluidSynth and Debian's General MIDI sound font."""

import copy
import os
import subprocess
import tempfile

import numpy as np

import score

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
SYNTH_GAIN = 0.5  # FluidSynth's master gain: loud enough to keep detail, low enough not to clip


def perform(s, tail_seconds):
    """Stereo float samples (n, 2) of the score, running tail_seconds past its end."""
    with tempfile.TemporaryDirectory() as tmp:
        mid, raw = os.path.join(tmp, "score.mid"), os.path.join(tmp, "score.raw")
        with open(mid, "wb") as f:
            f.write(score.to_midi(s, end_beats=s.beats + tail_seconds * s.tempo / 60))
        subprocess.run(["fluidsynth", "-n", "-i", "-q", "-g", str(SYNTH_GAIN), "-r", str(RATE), "-O", "float",
                        "-T", "raw", "-F", raw, SOUND_FONT, mid], check=True, stdout=subprocess.DEVNULL)
        return np.fromfile(raw, dtype="<f4").astype(np.float64).reshape(-1, 2)


def repeated(s, times):
    """The score played `times` times in a row, as one longer score."""
    out = copy.deepcopy(s)
    out.bars = s.bars * times
    for part, original in zip(out.parts, s.parts):
        part.notes = [score.Note(n.start + k * s.beats, n.length, n.pitch, n.velocity)
                      for k in range(times) for n in original.notes]
    return out
