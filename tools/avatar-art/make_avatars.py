#!/usr/bin/env python3
"""Writes the avatar faces and borders as flat SVG drawings under content/art/avatars."""
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "art", "avatars")

# skin, hair, eye colour, accessory
FACES = [
    ("#f2c79b", "#3b2a1a", "#2b2b2b", "none"),
    ("#d9a06b", "#111111", "#2b2b2b", "cap"),
    ("#8d5a3b", "#1e1410", "#2b2b2b", "shades"),
    ("#f7d9c4", "#d9822b", "#2e5f8a", "none"),
    ("#c68642", "#5a3214", "#2b2b2b", "helmet"),
    ("#ffe0bd", "#e8c547", "#3a7d44", "cap"),
    ("#7fd1c7", "#2d6a8f", "#1b1b3a", "helmet"),  # pack face
    ("#b39ddb", "#4a148c", "#1b1b3a", "shades"),  # pack face
]
BORDERS = [("#9e9e9e", 6), ("#e53935", 8), ("#1e88e5", 8), ("#fdd835", 10), ("#8e24aa", 10)]


def mouth(kind):
    if kind == "smile":
        return '<path d="M44 80 Q64 100 84 80" stroke="#5a1e1e" stroke-width="6" fill="none" stroke-linecap="round"/>'
    if kind == "ooo":
        return '<circle cx="64" cy="86" r="8" fill="#5a1e1e"/>'
    return '<line x1="48" y1="84" x2="80" y2="84" stroke="#5a1e1e" stroke-width="6" stroke-linecap="round"/>'


def accessory(kind, hair):
    if kind == "cap":
        return f'<path d="M24 50 Q64 10 104 50 Z" fill="{hair}"/><rect x="60" y="44" width="52" height="8" rx="4" fill="{hair}"/>'
    if kind == "helmet":
        return f'<path d="M18 62 Q64 -4 110 62 L110 54 Q64 6 18 54 Z" fill="{hair}"/><rect x="16" y="52" width="96" height="8" rx="4" fill="{hair}"/>'
    if kind == "shades":
        return '<rect x="34" y="52" width="26" height="14" rx="4" fill="#111"/><rect x="68" y="52" width="26" height="14" rx="4" fill="#111"/><rect x="58" y="56" width="12" height="4" fill="#111"/>'
    return ""


def face(skin, hair, eyes, extra, kind):
    eyes_svg = "" if extra == "shades" else (
        f'<circle cx="48" cy="58" r="6" fill="{eyes}"/><circle cx="80" cy="58" r="6" fill="{eyes}"/>')
    if kind == "smile" and extra != "shades":
        eyes_svg = (f'<path d="M40 60 Q48 50 56 60" stroke="{eyes}" stroke-width="5" fill="none" stroke-linecap="round"/>'
                    f'<path d="M72 60 Q80 50 88 60" stroke="{eyes}" stroke-width="5" fill="none" stroke-linecap="round"/>')
    hair_svg = f'<path d="M26 56 Q30 18 64 18 Q98 18 102 56 Q90 34 64 34 Q38 34 26 56 Z" fill="{hair}"/>'
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">'
            f'<circle cx="64" cy="66" r="40" fill="{skin}"/>{hair_svg}{eyes_svg}{mouth(kind)}{accessory(extra, hair)}</svg>\n')


def default_face():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">'
            '<circle cx="64" cy="54" r="24" fill="#b0bec5"/><path d="M24 112 Q64 60 104 112 Z" fill="#b0bec5"/></svg>\n')


def border(color, width):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">'
            f'<circle cx="64" cy="64" r="{60 - width / 2}" fill="#263238"/>'
            f'<circle cx="64" cy="64" r="{60 - width / 2}" fill="none" stroke="{color}" stroke-width="{width}"/></svg>\n')


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def main():
    for i, (skin, hair, eyes, extra) in enumerate(FACES):
        for kind in ("idle", "smile", "ooo"):
            write(os.path.join(ROOT, "faces", f"face_{i:02d}_{kind}.svg"), face(skin, hair, eyes, extra, kind))
    write(os.path.join(ROOT, "faces", "default_face.svg"), default_face())
    for i, (color, width) in enumerate(BORDERS):
        write(os.path.join(ROOT, "borders", f"border_{i:02d}.svg"), border(color, width))
    write(os.path.join(ROOT, "borders", "default_border.svg"), border("#607d8b", 4))
    return 0


if __name__ == "__main__":
    sys.exit(main())
