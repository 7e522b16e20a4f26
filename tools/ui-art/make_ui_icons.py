#!/usr/bin/env python3
"""Writes the garage screens' flat icons to content/art/ui/: the seven upgrade categories, the
four car parameters, the sort orders, the lock, the level marks and the window tints. One
stroke width and the style table's palette, drawn on a 64 x 64 grid."""

import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "art", "ui")
TEXT = "#f5f7fa"      # light strokes on the dark panels
CURRENCY = "#ffc733"  # the lit level mark
LOCKED = "#61666f"    # the unlit mark, the lock body's shadow
STROKE = 5

def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">\n'
            f'  <g fill="none" stroke="{TEXT}" stroke-width="{STROKE}" stroke-linecap="round" stroke-linejoin="round">\n'
            f'{body}\n  </g>\n</svg>\n')

ICONS = {
    # Upgrade categories.
    "upgrade_engine": '    <rect x="12" y="20" width="34" height="26" rx="4"/>\n    <path d="M46 28h8v10h-8M20 20v-8h18v8M12 33H6"/>',
    "upgrade_transmission": '    <circle cx="32" cy="32" r="10"/>\n    <path d="M32 8v8M32 48v8M8 32h8M48 32h8M15 15l6 6M43 43l6 6M15 49l6-6M43 21l6-6"/>',
    "upgrade_clutch": '    <circle cx="32" cy="32" r="22"/>\n    <circle cx="32" cy="32" r="8"/>\n    <path d="M32 10v14M32 40v14M10 32h14M40 32h14"/>',
    "upgrade_intake": '    <path d="M8 20h30a10 10 0 0 1 0 20H8M8 44h22M46 26l10-6M46 38l10 6"/>',
    "upgrade_suspension": '    <path d="M32 6v6M22 14h20M24 22h16M22 30h20M24 38h16M22 46h20M32 46v12"/>',
    "upgrade_tires": '    <circle cx="32" cy="32" r="24"/>\n    <circle cx="32" cy="32" r="10"/>\n    <path d="M32 8v8M32 48v8M8 32h8M48 32h8"/>',
    "upgrade_nitro": '    <rect x="20" y="14" width="24" height="42" rx="8"/>\n    <path d="M26 14V8h12v6M32 26l-5 12h10l-5 12"/>',
    # Car parameters: power, drag, shift time, weight.
    "param_power": '    <path d="M36 6L16 36h14l-4 22 22-32H34z"/>',
    "param_drag": '    <path d="M6 20h34a6 6 0 1 0-6-6M6 32h46M6 44h30a6 6 0 1 1-6 6"/>',
    "param_shift": '    <circle cx="32" cy="12" r="6"/>\n    <path d="M32 18v22M16 40h32M16 40v16M32 40v16M48 40v16"/>',
    "param_weight": '    <path d="M24 18a8 8 0 1 1 16 0M14 22h36l6 34H8z"/>',
    # Sort orders: power index, class, name.
    "filter_power": '    <path d="M10 54V38M24 54V28M38 54V18M52 54V8"/>',
    "filter_class": '    <path d="M32 6l7 15 16 2-12 11 3 16-14-8-14 8 3-16L9 23l16-2z"/>',
    "filter_name": '    <path d="M8 52L20 12l12 40M12 38h16M38 14h18L38 50h18"/>',
    # The lock of a pack not owned.
    "lock": f'    <path d="M20 28V20a12 12 0 0 1 24 0v8"/>\n    <rect x="12" y="28" width="40" height="28" rx="6" fill="{LOCKED}"/>\n    <path d="M32 38v8"/>',
    # Window tints: clear, light, dark.
    "tint_0": '    <rect x="8" y="14" width="48" height="36" rx="6"/>',
    "tint_1": '    <rect x="8" y="14" width="48" height="36" rx="6" fill="#8a94a6" fill-opacity="0.5"/>',
    "tint_2": '    <rect x="8" y="14" width="48" height="36" rx="6" fill="#1a1f2b"/>',
}

# The level marks: an unlit slot and the lit bar over it.
MARKS = {
    "level_off": f'<svg xmlns="http://www.w3.org/2000/svg" width="64" height="24" viewBox="0 0 64 24">\n'
                 f'  <rect x="2" y="2" width="60" height="20" rx="6" fill="{LOCKED}"/>\n</svg>\n',
    "level_on": f'<svg xmlns="http://www.w3.org/2000/svg" width="64" height="24" viewBox="0 0 64 24">\n'
                f'  <rect x="2" y="2" width="60" height="20" rx="6" fill="{CURRENCY}"/>\n</svg>\n',
}

def main():
    os.makedirs(OUT, exist_ok=True)
    for name, body in ICONS.items():
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(svg(body))
    for name, text in MARKS.items():
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(text)

if __name__ == "__main__":
    main()
