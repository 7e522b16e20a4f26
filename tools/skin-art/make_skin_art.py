#!/usr/bin/env python3
"""Writes the race control skins' flat SVG art: per skin a throttle pedal, gear-up and gear-down
buttons, a nitro button, a dial face and the selector's thumbnail, plus the tutorial's dial arrow.
Run from the repository root: python3 tools/skin-art/make_skin_art.py"""
import os

OUT = "content/art/ui/skins"

# Per skin: button body, rim, symbol, dial face, face rim.
SKINS = {
    "street": ("#2b3240", "#4a5468", "#ffffff", "#151a22", "#3a4456"),
    "classic": ("#e8dcc0", "#9a9a9a", "#5a1414", "#f3ead2", "#b8b8b8"),
    "digital": ("#0b1a24", "#19e3ff", "#19e3ff", "#06121a", "#19e3ff"),
    "carbon": ("#1c1c1c", "#ffb000", "#ffb000", "#111111", "#ffb000"),
}


def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>\n'


def write(name, text):
    path = os.path.join(OUT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def weave(name, body):
    """A carbon skin's diagonal weave over a shape's body colour, clipped to a circle or rect."""
    if name != "carbon":
        return ""
    return "".join(f'<line x1="{x}" y1="0" x2="{x + 256}" y2="256" stroke="#2a2a2a" stroke-width="6"/>'
                   for x in range(-256, 256, 20))


def round_button(name, body, rim, inner):
    clip = f'<clipPath id="c"><circle cx="128" cy="128" r="116"/></clipPath>'
    return svg(256, 256, f'<defs>{clip}</defs><circle cx="128" cy="128" r="120" fill="{body}" stroke="{rim}" stroke-width="10"/>'
                         f'<g clip-path="url(#c)">{weave(name, body)}</g>{inner}')


for name, (body, rim, symbol, face, face_rim) in SKINS.items():
    # The pedal: a tall rounded plate with grip bars.
    bars = "".join(f'<rect x="58" y="{62 + i * 34}" width="140" height="14" rx="7" fill="{symbol}" opacity="0.85"/>' for i in range(5))
    write(f"{name}/throttle.svg", svg(256, 256, f'<rect x="28" y="18" width="200" height="220" rx="36" fill="{body}" stroke="{rim}" stroke-width="10"/>'
                                               f'{bars}'))
    write(f"{name}/gear_up.svg", round_button(name, body, rim, f'<polygon points="128,58 200,150 160,150 160,196 96,196 96,150 56,150" fill="{symbol}"/>'))
    write(f"{name}/gear_down.svg", round_button(name, body, rim, f'<polygon points="128,198 200,106 160,106 160,60 96,60 96,106 56,106" fill="{symbol}"/>'))
    # Nitro: a flame over a bottle neck.
    write(f"{name}/nitro.svg", round_button(name, body, rim,
                                            f'<path d="M128 44 C160 92 188 112 176 160 C168 196 144 212 128 212 C112 212 88 196 80 160 C72 120 104 104 112 76 C120 96 128 104 136 96 C140 84 136 64 128 44 Z" fill="{symbol}"/>'
                                            f'<circle cx="128" cy="168" r="22" fill="{body}"/>'))
    write(f"{name}/face.svg", svg(256, 256, f'<circle cx="128" cy="128" r="122" fill="{face}" stroke="{face_rim}" stroke-width="6"/>'
                                           f'<circle cx="128" cy="128" r="14" fill="{face_rim}"/>'))
    # The thumbnail: the skin's dial between its two shift buttons and its pedal.
    write(f"{name}/thumbnail.svg", svg(256, 160, f'<rect width="256" height="160" rx="16" fill="#0e1116"/>'
                                                 f'<circle cx="128" cy="84" r="56" fill="{face}" stroke="{face_rim}" stroke-width="5"/>'
                                                 f'<line x1="128" y1="84" x2="160" y2="52" stroke="#ff3b30" stroke-width="5" stroke-linecap="round"/>'
                                                 f'<circle cx="40" cy="118" r="24" fill="{body}" stroke="{rim}" stroke-width="4"/>'
                                                 f'<polygon points="40,102 54,122 26,122" fill="{symbol}"/>'
                                                 f'<rect x="196" y="76" width="44" height="66" rx="10" fill="{body}" stroke="{rim}" stroke-width="4"/>'
                                                 + "".join(f'<rect x="204" y="{88 + i * 14}" width="28" height="6" rx="3" fill="{symbol}"/>' for i in range(3))))

# The tutorials' arrow on the dial's rim: it points along +x, at the engine speed to aim for.
write("../dial_arrow.svg", svg(64, 48, '<polygon points="64,24 20,0 28,24 20,48" fill="#ffd60a" stroke="#1a1a1a" stroke-width="3"/>'))

# The tutorials' hand: a fingertip pressing down on the control below it.
write("../tutorial_hand.svg", svg(128, 128, '<g fill="#ffffff" stroke="#1a1a1a" stroke-width="4" stroke-linejoin="round">'
                                         '<path d="M52 100 L52 30 C52 18 70 18 70 30 L70 62 L96 66 C108 68 112 78 108 90 L100 122 L58 122 Z"/>'
                                         '</g><circle cx="61" cy="112" r="0" fill="none"/>'
                                         '<path d="M34 20 L22 8 M61 10 L61 -4 M88 20 L100 8" stroke="#ffd60a" stroke-width="6" stroke-linecap="round"/>'))
