#!/usr/bin/env python3
"""Synthesises the game's sounds into content/audio/ (16-bit mono WAV, small sample rates).

Engines: a few harmonics of the firing frequency plus firing-modulated noise, so resampling
(the engine sound's pitch) moves the heard note with engine speed. Each recording is a start
(crank, catch, flare, settle), a loop of whole cycles from LOOP_START to LOOP_END seconds, and a
tail (the engine winding down). Everything is seeded: running it again gives the same files.
"""
import math
import os
import random
import struct
import wave

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "audio")
ENGINE_RATE = 12000
RATE = 16000
LOOP_START, LOOP_END, ENGINE_END = 1.5, 3.5, 4.5

# Idle firing frequency (Hz, whole so the loop holds whole cycles) and harmonic weights per class.
ENGINES = {
    "d": (42, [1.0, 0.45, 0.30, 0.18, 0.10, 0.06]),
    "c": (48, [1.0, 0.55, 0.35, 0.25, 0.15, 0.08]),
    "b": (45, [1.0, 0.60, 0.45, 0.30, 0.20, 0.12]),
    "a": (40, [1.0, 0.70, 0.55, 0.40, 0.25, 0.15]),
    "s": (55, [1.0, 0.60, 0.50, 0.40, 0.30, 0.20]),
    "x": (62, [1.0, 0.50, 0.45, 0.40, 0.35, 0.25]),
}


def write(name, samples, rate):
    path = os.path.join(OUT, name + ".wav")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.8 / peak
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s * scale)) * 32767)) for s in samples))


def engine(cls):
    idle, weights = ENGINES[cls]
    rng = random.Random("engine-" + cls)
    n = int(ENGINE_END * ENGINE_RATE)
    loop_start, loop_end = int(LOOP_START * ENGINE_RATE), int(LOOP_END * ENGINE_RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / ENGINE_RATE
        if i < loop_start:
            if t < 0.5:  # the starter turning it over
                freq, amp = 9.0 + 6.0 * t, 0.35
            elif t < 0.9:  # it catches and flares
                k = (t - 0.5) / 0.4
                freq, amp = idle * (0.6 + 1.0 * k), 0.6 + 0.4 * k
            else:  # settles to idle
                k = (t - 0.9) / (LOOP_START - 0.9)
                freq, amp = idle * (1.6 - 0.6 * k), 1.0
        elif i < loop_end:
            freq, amp = float(idle), 1.0
        else:  # switched off: winds down and fades
            k = (t - LOOP_END) / (ENGINE_END - LOOP_END)
            freq, amp = idle * (1.0 - 0.6 * k), (1.0 - k) ** 2
        if i == loop_start:
            phase = 0.0  # the loop starts at a cycle boundary and holds whole cycles
        tone = sum(w * math.sin((h + 1) * phase) for h, w in enumerate(weights))
        noise = rng.uniform(-1, 1) * 0.25 * (0.6 + 0.4 * math.sin(phase))
        out.append(amp * (tone + noise))
        phase += 2 * math.pi * freq / ENGINE_RATE
    return out


def envelope(t, length, attack=0.005, release=0.05):
    return min(1.0, t / attack if attack > 0 else 1.0, max(0.0, (length - t) / release))


def tone(freq, length, rate=RATE, attack=0.005, release=0.05, overtone=0.0):
    return [envelope(i / rate, length, attack, release) * (math.sin(2 * math.pi * freq * i / rate)
            + overtone * math.sin(6 * math.pi * freq * i / rate)) for i in range(int(length * rate))]


def screech():
    rng, out, phase, low = random.Random("screech"), [], 0.0, 0.0
    length = 1.0
    for i in range(int(length * RATE)):
        t = i / RATE
        phase += 2 * math.pi * (900 + 40 * math.sin(2 * math.pi * 7 * t)) / RATE
        low += 0.3 * (rng.uniform(-1, 1) - low)
        out.append(envelope(t, length, 0.05, 0.3) * (0.6 * math.sin(phase) + 0.25 * math.sin(2 * phase) + 0.4 * low))
    return out


def nitro():
    rng, out, low = random.Random("nitro"), [], 0.0
    length = 1.2
    for i in range(int(length * RATE)):
        t = i / RATE
        cut = 0.05 + 0.5 * t / length
        low += cut * (rng.uniform(-1, 1) - low)
        out.append(envelope(t, length, 0.08, 0.4) * (low + 0.3 * math.sin(2 * math.pi * 150 * t)))
    return out


def noise_loop(seed, length, cut, tone_hz=0.0, tone_gain=0.0):
    """Steady filtered noise for a loop: no envelope, so copies join without a pulse; the
    filter is run over the loop twice so its end state matches its start."""
    rng = random.Random(seed)
    raw = [rng.uniform(-1, 1) for _ in range(int(length * RATE))]
    low, out = 0.0, []
    for _ in range(2):
        out = []
        for i, x in enumerate(raw):
            low += cut * (x - low)
            t = i / RATE
            out.append(low + tone_gain * math.sin(2 * math.pi * tone_hz * t))
    return out


def gear_shift():
    rng, out = random.Random("shift"), []
    length = 0.12
    for i in range(int(length * RATE)):
        t = i / RATE
        click = rng.uniform(-1, 1) * math.exp(-t / 0.004)
        thunk = math.sin(2 * math.pi * 90 * t) * math.exp(-t / 0.04)
        out.append(envelope(t, length, 0.0005, 0.02) * (0.6 * click + thunk))
    return out


def button_click():
    rng, out = random.Random("click"), []
    length = 0.03
    for i in range(int(length * RATE)):
        t = i / RATE
        out.append(math.exp(-t / 0.006) * (math.sin(2 * math.pi * 2000 * t) + 0.3 * rng.uniform(-1, 1)))
    return out


def notes(pitches, step, hold):
    out = []
    for k, p in enumerate(pitches):
        length = hold if k == len(pitches) - 1 else step
        out += tone(440 * 2 ** ((p - 69) / 12), length, attack=0.01, release=min(0.1, length / 2), overtone=0.2)
    return out


def mix_into(track, at, sound, gain):
    for i, s in enumerate(sound):
        track[(at + i) % len(track)] += gain * s


def music(bpm, chords, bass_eighths, seed):
    """Four bars of 4/4 that loop: a pad per bar, a bass line, hats, and for the race a kick and snare."""
    rng = random.Random(seed)
    beat = 60.0 / bpm
    n = int(round(16 * beat * RATE))
    track = [0.0] * n
    bar = 4 * beat
    for b, chord in enumerate(chords):
        start = int(b * bar * RATE)
        for p in chord:
            mix_into(track, start, tone(440 * 2 ** ((p - 69) / 12), bar, attack=0.3, release=0.3), 0.18)
        root = 440 * 2 ** ((chord[0] - 12 - 69) / 12)
        steps = 8 if bass_eighths else 4
        for s in range(steps):
            mix_into(track, start + int(s * bar / steps * RATE), tone(root, bar / steps * 0.9, attack=0.005, release=0.05, overtone=0.3), 0.35)
    for e in range(32):
        at = int(e * beat / 2 * RATE)
        hat = [rng.uniform(-1, 1) * math.exp(-i / RATE / 0.015) for i in range(int(0.05 * RATE))]
        mix_into(track, at, hat, 0.08 if e % 2 else 0.04)
        if bass_eighths and e % 2 == 0:
            kick = [math.sin(2 * math.pi * (60 + 90 * math.exp(-i / RATE / 0.03)) * i / RATE) * math.exp(-i / RATE / 0.12)
                    for i in range(int(0.25 * RATE))]
            mix_into(track, at, kick, 0.5)
            if (e // 2) % 2 == 1:
                snare = [rng.uniform(-1, 1) * math.exp(-i / RATE / 0.06) for i in range(int(0.2 * RATE))]
                mix_into(track, at, snare, 0.25)
    return track


def main():
    for cls in ENGINES:
        write("engine/engine_" + cls, engine(cls), ENGINE_RATE)
    write("effects/tyre_screech", screech(), RATE)
    write("effects/nitro", nitro(), RATE)
    # Loops: the nitro's steady hiss and the wind of speed (tone frequencies in whole cycles).
    write("effects/nitro_hiss", noise_loop("nitro_hiss", 2.0, 0.35, 150, 0.15), RATE)
    write("effects/wind", noise_loop("wind", 3.0, 0.04), RATE)
    write("effects/gear_shift", gear_shift(), RATE)
    write("effects/countdown_beep", tone(880, 0.15, release=0.04), RATE)
    write("effects/countdown_go", tone(1320, 0.45, release=0.15), RATE)
    write("effects/button_click", button_click(), RATE)
    write("effects/win_sting", notes([72, 76, 79, 84], 0.14, 0.7), RATE)
    write("effects/lose_sting", notes([67, 66, 65, 64], 0.25, 0.7), RATE)
    write("music/menu_loop", music(100, [[57, 60, 64], [53, 57, 60], [48, 52, 55], [55, 59, 62]], False, "menu"), RATE)
    write("music/race_loop", music(128, [[52, 55, 59], [48, 52, 55], [55, 59, 62], [50, 54, 57]], True, "race"), RATE)


if __name__ == "__main__":
    main()
