"""Loudness and peaks, shared by the renderer (to set levels) and the measuring script (to check them).

Loudness follows the usual broadcast recipe (a K-weighting filter, mean square over blocks, an
absolute gate at -70 and a relative gate 10 dB under the ungated mean) but with 100 ms blocks, so a
150 ms button click is measured the same way as a 40 s loop. Its unit is written "LU" here.
"""

import numpy as np
from scipy.signal import lfilter

RATE = 44100


def _shelf_and_highpass(rate):
    # High shelf +4 dB above about 1.5 kHz, then a high-pass at 38 Hz (RBJ cookbook forms).
    f0, gain_db, q = 1681.97, 3.99984, 0.7072
    k = np.tan(np.pi * f0 / rate)
    vh = 10 ** (gain_db / 20)
    vb = vh**0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf_b = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0]
    shelf_a = [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    f0, q = 38.135, 0.5003
    k = np.tan(np.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    hp_b = [1, -2, 1]
    hp_a = [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return (shelf_b, shelf_a), (hp_b, hp_a)


def k_weight(x):
    """x: samples (n,) or (n, channels); returns (n, channels)."""
    x = np.asarray(x, dtype=np.float64)
    if x.ndim == 1:
        x = x[:, None]
    (sb, sa), (hb, ha) = _shelf_and_highpass(RATE)
    return lfilter(hb, ha, lfilter(sb, sa, x, axis=0), axis=0)


def loudness(x, block=0.1):
    """Gated loudness in LU of samples (n,) or (n, channels), floats in -1..1."""
    w = k_weight(x)
    n = int(block * RATE)
    hop = n // 2
    if len(w) < n:
        w = np.concatenate([w, np.zeros((n - len(w), w.shape[1]))])
    starts = range(0, len(w) - n + 1, hop)
    power = np.array([np.sum(np.mean(w[s:s + n] ** 2, axis=0)) for s in starts])
    lu = -0.691 + 10 * np.log10(power + 1e-20)
    kept = power[lu > -70]
    if len(kept) == 0:
        return -100.0
    relative = -0.691 + 10 * np.log10(np.mean(kept)) - 10
    kept = power[(lu > -70) & (lu > relative)]
    return float(-0.691 + 10 * np.log10(np.mean(kept)))


def peak_db(x):
    return float(20 * np.log10(np.max(np.abs(x)) + 1e-12))


def limit(x, ceiling_db=-1.5, release=0.05):
    """A look-ahead peak limiter: no sample above ceiling_db, gain recovering over release (s)."""
    ceiling = 10 ** (ceiling_db / 20)
    level = np.max(np.abs(x), axis=1) if x.ndim == 2 else np.abs(x)
    need = np.minimum(1.0, ceiling / (level + 1e-12))
    look = int(0.003 * RATE)
    # The gain at each sample is the lowest needed within the look-ahead window around it.
    padded = np.concatenate([np.ones(look), need, np.ones(look)])
    windows = np.lib.stride_tricks.sliding_window_view(padded, 2 * look + 1)
    gain = windows.min(axis=1)
    # Recover slowly, never faster than the release time.
    k = np.exp(-1 / (release * RATE))
    smooth = np.empty_like(gain)
    g = 1.0
    for i, target in enumerate(gain):
        g = target if target < g else k * g + (1 - k) * target
        smooth[i] = g
    return x * (smooth[:, None] if x.ndim == 2 else smooth)
