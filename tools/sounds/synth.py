"""Small instruments for the effects, drawn directly as samples (mono float arrays at RATE).

Every sound here is soft and rounded: struck bars and bells are sums of decaying partials, plucks
are Karplus-Strong strings, rubbery sounds are gliding harmonics, and noise is always filtered.
Random choices come from a seeded generator, so every render is the same.
"""

import numpy as np

RATE = 44100


def seconds(n):
    return np.arange(int(n * RATE)) / RATE


def note_hz(name):
    """'c6', 'f#4', 'bb3' -> Hz (a4 = 440)."""
    letters = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
    step = letters[name[0]]
    rest = name[1:]
    if rest[0] in "#b" and not rest[0].isdigit():
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + step
    return 440.0 * 2 ** ((midi - 69) / 12)


def hz(pitch):
    return note_hz(pitch) if isinstance(pitch, str) else float(pitch)


def envelope(n, attack, decay):
    """A soft attack (s) then an exponential decay with time constant decay (s)."""
    t = np.arange(n) / RATE
    a = np.clip(t / max(attack, 1e-4), 0, 1)
    a = np.sin(a * np.pi / 2) ** 2
    return a * np.exp(-t / decay)


def fade_out(x, length=0.02):
    n = min(len(x), int(length * RATE))
    if n > 0:
        x = x.copy()
        x[-n:] *= np.cos(np.linspace(0, np.pi / 2, n)) ** 2
    return x


def lowpass(x, cutoff):
    """One-pole low-pass, run twice (12 dB per octave)."""
    k = np.exp(-2 * np.pi * cutoff / RATE)
    for _ in range(2):
        y = np.empty_like(x)
        acc = 0.0
        for i, v in enumerate(x):
            acc = (1 - k) * v + k * acc
            y[i] = acc
        x = y
    return x


def bandpass_noise(duration, low, high, seed):
    """White noise limited to low..high Hz, by zeroing the spectrum outside the band."""
    rng = np.random.default_rng(seed)
    n = int(duration * RATE)
    spectrum = np.fft.rfft(rng.standard_normal(n))
    f = np.fft.rfftfreq(n, 1 / RATE)
    spectrum[(f < low) | (f > high)] = 0
    x = np.fft.irfft(spectrum, n)
    return x / (np.max(np.abs(x)) + 1e-12)


def partials(freq, duration, modes, attack=0.002):
    """A struck body: modes are (ratio, amplitude, decay seconds)."""
    t = seconds(duration)
    x = np.zeros_like(t)
    for ratio, amp, decay in modes:
        f = freq * ratio
        if f < RATE / 2 - 500:
            x += amp * np.sin(2 * np.pi * f * t) * np.exp(-t / decay)
    return x * envelope(len(t), attack, 1e9)


def marimba(pitch, duration=0.5, soft=1.0):
    """A felt mallet on a wooden bar: strong fundamental, the 4th and 10th partials short."""
    f = hz(pitch)
    x = partials(f, duration, [(1, 1.0, 0.18 * soft), (3.93, 0.35, 0.035), (9.98, 0.12, 0.012)], 0.0015)
    thud = bandpass_noise(0.02, 200, 2500, int(f)) * envelope(int(0.02 * RATE), 0.0005, 0.004)
    x[: len(thud)] += 0.25 * thud
    return fade_out(x)


def wood(pitch, duration=0.18):
    """A hollow wooden block: short, knocky, little ring."""
    f = hz(pitch)
    x = partials(f, duration, [(1, 1.0, 0.045), (2.57, 0.5, 0.02), (4.2, 0.25, 0.01)], 0.0008)
    knock = bandpass_noise(0.015, 800, 5000, int(f) + 1) * envelope(int(0.015 * RATE), 0.0003, 0.003)
    x[: len(knock)] += 0.3 * knock
    return fade_out(x)


def bell(pitch, duration=0.8, ring=0.35):
    """A small glockenspiel bar: clear, bright, long ring."""
    f = hz(pitch)
    x = partials(f, duration, [(1, 1.0, ring), (2.76, 0.3, ring * 0.35), (5.40, 0.12, ring * 0.15),
                               (8.93, 0.05, ring * 0.08)], 0.001)
    return fade_out(x)


def clink(pitch, duration=0.25):
    """Two small coins touching: inharmonic metal partials, quickly gone."""
    f = hz(pitch)
    x = partials(f, duration, [(1, 1.0, 0.06), (2.32, 0.7, 0.04), (4.25, 0.5, 0.025), (6.63, 0.3, 0.015)],
                 0.0004)
    return fade_out(x)


def pluck(pitch, duration=0.4, brightness=0.5, seed=0):
    """A plucked tine (Karplus-Strong): a noise burst circulating in a damped delay line."""
    f = hz(pitch)
    period = int(round(RATE / f))
    rng = np.random.default_rng(seed)
    burst = lowpass(rng.uniform(-1, 1, period), 2000 + 6000 * brightness)
    n = int(duration * RATE)
    x = np.zeros(n)
    x[:period] = burst
    damping = 0.5 * (0.996 + 0.004 * brightness)
    for i in range(period, n):
        x[i] = damping * (x[i - period] + x[i - period + 1] if i - period + 1 < n else x[i - period])
    x *= envelope(n, 0.0015, 1e9)  # a soft finger, not a click
    return fade_out(x / (np.max(np.abs(x)) + 1e-12))


def glide(f0, f1, duration, harmonics=6, vibrato=0.0, vibrato_hz=6.0, attack=0.01, decay=None, shape=1.6):
    """A rubbery tone whose pitch slides from f0 to f1 (Hz), with soft harmonics."""
    t = seconds(duration)
    curve = (t / duration) ** 0.6
    freq = f0 * (f1 / f0) ** curve
    freq = freq * (1 + vibrato * np.sin(2 * np.pi * vibrato_hz * t))
    phase = 2 * np.pi * np.cumsum(freq) / RATE
    x = sum(np.sin(k * phase) / k**shape for k in range(1, harmonics + 1))
    env = envelope(len(t), attack, decay if decay else duration * 0.6)
    return fade_out(x * env)


def pop(pitch, duration=0.09):
    """A bubble pop: a sine whose pitch drops fast onto the note."""
    f = hz(pitch)
    t = seconds(duration)
    freq = f * (1 + 1.2 * np.exp(-t / 0.012))
    x = np.sin(2 * np.pi * np.cumsum(freq) / RATE) * envelope(len(t), 0.001, duration / 3.5)
    return fade_out(x)


def thump(pitch, duration=0.15):
    """A soft low body hit: a sine falling in pitch, like a felt ball on a table."""
    f = hz(pitch)
    t = seconds(duration)
    freq = f * (1 + 0.8 * np.exp(-t / 0.02))
    x = np.sin(2 * np.pi * np.cumsum(freq) / RATE) * envelope(len(t), 0.002, duration / 4)
    return fade_out(x)


def tick(duration=0.02, low=1500, high=6000, seed=0):
    """A tiny click of plastic or wood."""
    x = bandpass_noise(duration, low, high, seed)
    return fade_out(x * envelope(len(x), 0.0003, duration / 5), 0.004)


def shaker(duration, rate_hz, seed=0):
    """Beads in a box shaken rate_hz times a second."""
    noise = bandpass_noise(duration, 3000, 11000, seed)
    t = seconds(duration)[: len(noise)]
    pulses = (0.5 + 0.5 * np.cos(2 * np.pi * rate_hz * t)) ** 3
    return fade_out(noise * pulses * envelope(len(t), 0.01, duration * 0.7))


def kazoo(pitch, duration, droop=0.0, vibrato=0.012):
    """A soft toy horn: buzzy harmonics through a gentle low-pass, optional droop in semitones."""
    f = hz(pitch)
    t = seconds(duration)
    bend = 2 ** (-droop * np.clip((t - duration * 0.45) / (duration * 0.55), 0, 1) ** 2 / 12)
    freq = f * bend * (1 + vibrato * np.sin(2 * np.pi * 5.5 * t) * np.clip(t / 0.15, 0, 1))
    phase = 2 * np.pi * np.cumsum(freq) / RATE
    x = sum(np.sin(k * phase) / k**1.3 * (1.0 if k < 6 else 0.4) for k in range(1, 10))
    env = envelope(len(t), 0.03, 1e9) * np.clip((duration - t) / 0.08, 0, 1)
    return x * env


class Mix:
    """Layers sounds at start times (seconds), then trims the silent end."""

    def __init__(self):
        self.layers = []

    def add(self, at, sound, gain=1.0):
        self.layers.append((at, sound, gain))
        return self

    def render(self):
        n = max(int(at * RATE) + len(s) for at, s, _ in self.layers)
        out = np.zeros(n)
        for at, sound, gain in self.layers:
            i = int(at * RATE)
            out[i:i + len(sound)] += gain * sound
        return trim(out)


def trim(x, floor_db=-60.0):
    """Cuts the end once the sound has fallen below floor_db of its peak, with a short fade."""
    peak = np.max(np.abs(x)) + 1e-12
    loud = np.nonzero(np.abs(x) > peak * 10 ** (floor_db / 20))[0]
    end = min(len(x), (loud[-1] if len(loud) else len(x)) + int(0.01 * RATE))
    return fade_out(x[:end], 0.015)
