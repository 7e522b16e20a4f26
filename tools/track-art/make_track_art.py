#!/usr/bin/env python3
"""Writes the race tracks' flat SVG scenery: per map a sky, far and near parallax layer and a
roadside object, plus the tachometer's face pieces and the nitro flame and tyre smoke puffs.
Run from the repository root: python3 tools/track-art/make_track_art.py"""
import math
import os
import random

OUT = "content/art/tracks"

# Per map: sky, far hills, near band, accent (roadside objects).
MAPS = {
    "harbor": ("#7fb8e6", "#4f6d8a", "#2f4a5e", "#e0a030"),
    "airfield": ("#9cc9e8", "#6d8a5a", "#3e5a34", "#d84a3a"),
    "desert": ("#f0c58a", "#c98a55", "#8a5a3a", "#5a7a3a"),
}

W, H = 1024, 256


def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>\n'


def ridge(seed, base, amp, color, w=W, h=H, steps=16):
    rnd = random.Random(seed)
    pts = [(0, h)]
    for i in range(steps + 1):
        x = i * w / steps
        y = base - amp * (0.5 + 0.5 * math.sin(i * 1.3 + seed)) - rnd.uniform(0, amp * 0.4)
        pts.append((x, y))
    pts.append((w, h))
    # The ends meet at the same height, so copies side by side join without a step.
    pts[1] = (0, pts[-2][1])
    d = " ".join(f"{x:.0f},{y:.0f}" for x, y in pts)
    return f'<polygon points="{d}" fill="{color}"/>'


def write(name, text):
    path = os.path.join(OUT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


for index, (name, (sky, far, near, accent)) in enumerate(MAPS.items()):
    write(f"{name}/sky.svg", svg(W, H, f'<rect width="{W}" height="{H}" fill="{sky}"/>'
                              f'<circle cx="820" cy="70" r="34" fill="#fff6d0"/>'
                              f'<ellipse cx="240" cy="60" rx="70" ry="16" fill="#ffffff" opacity="0.8"/>'
                              f'<ellipse cx="560" cy="95" rx="50" ry="12" fill="#ffffff" opacity="0.7"/>'))
    write(f"{name}/far.svg", svg(W, H, ridge(index * 7 + 1, 200, 90, far)))
    near_body = ridge(index * 7 + 3, 230, 50, near)
    for k in range(6):  # buildings or trees on the near band
        x = 60 + k * 160
        if name == "harbor":
            near_body += f'<rect x="{x}" y="150" width="60" height="90" fill="{near}"/>'
            near_body += "".join(f'<rect x="{x + 10 + c * 20}" y="{165 + r * 22}" width="10" height="12" fill="#1d2d3a"/>'
                                 for c in range(2) for r in range(3))
        else:
            near_body += f'<rect x="{x + 24}" y="170" width="10" height="70" fill="#3a2a1a"/>'
            near_body += f'<circle cx="{x + 29}" cy="165" r="28" fill="{near}"/>'
    write(f"{name}/near.svg", svg(W, H, near_body))
    write(f"{name}/roadside.svg", svg(64, 256, f'<rect x="28" y="40" width="8" height="216" fill="#5a5f66"/>'
                                           f'<rect x="8" y="20" width="48" height="30" rx="6" fill="{accent}"/>'
                                           f'<rect x="16" y="28" width="32" height="14" rx="3" fill="#ffffff"/>'))

# The tachometer: a dark round face, a tick, the needle (pointing along +x from its pivot at the
# left end) and a ring the arcs fill.
write("../ui/dial_face.svg", svg(256, 256, '<circle cx="128" cy="128" r="124" fill="#151a22" stroke="#3a4456" stroke-width="6"/>'))
write("../ui/dial_needle.svg", svg(256, 16, '<polygon points="0,3 248,7 256,8 248,9 0,13" fill="#ff3b30"/><circle cx="8" cy="8" r="8" fill="#ff3b30"/>'))
write("../ui/dial_ring.svg", svg(256, 256, '<circle cx="128" cy="128" r="112" fill="none" stroke="#ffffff" stroke-width="16"/>'))
write("../ui/dial_tick.svg", svg(8, 32, '<rect width="8" height="32" rx="2" fill="#ffffff"/>'))
# Effects: one flame tongue and one smoke puff, drawn as particles.
write("../effects/nitro_flame.svg", svg(64, 64, '<ellipse cx="32" cy="32" rx="30" ry="16" fill="#4fc3ff"/><ellipse cx="26" cy="32" rx="16" ry="8" fill="#e8f8ff"/>'))
write("../effects/tyre_smoke.svg", svg(64, 64, '<circle cx="32" cy="32" r="30" fill="#d8d8d8" opacity="0.85"/>'))
# The halo a roadside lamp shows at night.
write("lamp_glow.svg", svg(128, 128, '<circle cx="64" cy="64" r="60" fill="#ffe9a0" opacity="0.35"/><circle cx="64" cy="64" r="30" fill="#fff4c8" opacity="0.6"/>'))
