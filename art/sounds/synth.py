"""Building blocks for sounds. A signal is a mono float array at RATE; times are seconds, frequencies hertz."""

import numpy as np

RATE = 44100
FRAME = 1024


def times(duration):
    return np.arange(round(duration * RATE)) / RATE


def contour(points, count):
    """`count` values passing through evenly spaced points."""
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(points)), points)


def unit(signal):
    return signal / np.abs(signal).max()


def decay(duration, attack=0.0004):
    """Rises over `attack` and has fallen by 60 dB at `duration`."""
    time = times(duration)
    return np.minimum(time / attack, 1) * np.exp(-6.9 * time / duration)


def band_gain(frequencies, low, high):
    frequencies = np.maximum(frequencies, 1)
    return 1 / np.sqrt((1 + (low / frequencies) ** 4) * (1 + (frequencies / high) ** 4))


def band(signal, low, high):
    size = 2 << len(signal).bit_length()
    gain = band_gain(np.fft.rfftfreq(size, 1 / RATE), low, high)
    return np.fft.irfft(np.fft.rfft(signal, size) * gain)[:len(signal)]


def moving_filter(signal, gain_at):
    """Filters by `gain_at(frequencies, frame count)`, which returns a row of gains for each frame."""
    hop = FRAME // 4
    padded = np.pad(signal, FRAME)
    window = np.hanning(FRAME)
    frames = np.lib.stride_tricks.sliding_window_view(padded, FRAME)[::hop] * window
    gains = gain_at(np.fft.rfftfreq(FRAME, 1 / RATE)[None, :], len(frames))
    result = np.zeros(len(padded))
    for index, frame in enumerate(np.fft.irfft(np.fft.rfft(frames) * gains) * window):
        result[index * hop:index * hop + FRAME] += frame
    return unit(result[FRAME:-FRAME])


def mix(*layers):
    """Sums layers; a layer is a signal or a (start time, signal) pair."""
    timed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    placed = [(round(start * RATE), signal) for start, signal in timed]
    result = np.zeros(max(start + len(signal) for start, signal in placed))
    for start, signal in placed:
        result[start:start + len(signal)] += signal
    return result


def drive(signal, amount):
    return unit(np.tanh(unit(signal) * amount))


def thump(duration, start, end):
    """A sine that drops quickly from one pitch to another."""
    pitch = end + (start - end) * np.exp(-times(duration) * 12 / duration)
    return np.sin(2 * np.pi * np.cumsum(pitch) / RATE) * decay(duration)


def partials(duration, pitch, ratios):
    """A struck object: higher partials are quieter and die sooner."""
    lengths = [duration / (1 + 0.35 * index) for index in range(len(ratios))]
    return unit(mix(*(np.sin(2 * np.pi * pitch * ratio * times(length)) * decay(length) * 0.75 ** index
                      for index, (ratio, length) in enumerate(zip(ratios, lengths)) if pitch * ratio < RATE * 0.42)))


class Synth:
    """The blocks that need chance. Each take of a sound has its own, so takes differ and still repeat exactly."""

    def __init__(self, random):
        self.random = random

    def near(self, value, spread=0.08):
        return value * self.random.uniform(1 - spread, 1 + spread)

    def noise(self, duration, low, high):
        return unit(band(self.random.standard_normal(len(times(duration))), low, high))

    def wander(self, count, rate):
        """A random curve within ±1 that changes direction about `rate` times a second."""
        return contour(self.random.uniform(-1, 1, int(count / RATE * rate) + 2), count)

    def burst(self, duration, low, high, attack=0.0004):
        return unit(self.noise(duration, low, high) * decay(duration, attack))

    def sweep(self, duration, centres, width=1.6):
        """Noise in a band whose centre follows `centres`."""
        def gain_at(frequencies, count):
            centre = np.exp(contour(np.log(centres), count))[:, None]
            return band_gain(frequencies, centre / width, centre * width) / np.sqrt(centre)
        return moving_filter(self.noise(duration, 20, 18000), gain_at)

    def swish(self, duration, centres, width=1.6):
        air = self.sweep(duration, centres, width)
        return unit(air * np.sin(np.linspace(0, 1, len(air)) ** 0.8 * np.pi) ** 2)

    def clang(self, duration, pitch):
        return partials(duration, self.near(pitch), [self.near(ratio, 0.06) for ratio in (1, 1.6, 2.3, 3.1, 4.4, 5.9)])

    def scatter(self, count, duration, make):
        """`count` grains from `make()`, thinning out and fading over `duration`."""
        starts = self.random.random(count) ** 1.7
        return unit(mix(*((start * duration, make() * self.near(0.6, 0.6) * (1 - start * 0.9) ** 2)
                          for start in starts)))

    def grit(self, count, duration, low, high):
        return self.scatter(count, duration, lambda: self.burst(self.near(0.025, 0.6), self.near(low, 0.4), high))

    def room(self, signal, duration, level, brightness=3500):
        """Adds a reverberation that darkens as it dies; `level` is its amplitude against the dry signal."""
        response = self.sweep(duration, [brightness / 3, brightness / 6, brightness / 12], 3) * decay(duration, 0.02)
        length = len(signal) + len(response)
        size = 1 << length.bit_length()
        wet = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(response, size))[:length]
        return mix(signal, (0.012, wet * level * np.linalg.norm(signal) / np.linalg.norm(wet)))
