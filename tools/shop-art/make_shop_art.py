#!/usr/bin/env python3
"""Draws the shop's flat art: currency and consumable icons, pack logos, backgrounds, content
and glow marks, the tier badges, the section icons and the closed pack of the claim window.

Every drawing uses the game's palette and one stroke width. Pack art follows the keys the pack
content names (content/CarPacks.json), so a new pack gets its drawings by running this again:

    python3 tools/shop-art/make_shop_art.py
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "content")

INK = "#15171c"
STROKE = 8
PANEL = "#212633"
RAISED = "#2e3545"
TEXT = "#f5f7fa"
CURRENCY = "#ffc733"
ACCENT = "#e84d38"
CLAIM = "#33a85c"
LOCKED = "#61666f"
TIERS = {"D": "#8a94a6", "C": "#3fa8d8", "B": "#33a85c", "A": "#9b59d0", "S": "#ffc733", "X": "#e84d38"}


def svg(body, w=256, h=256):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'{body}\n</svg>\n')


def write(key, text):
    path = os.path.join(CONTENT, key + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)

# Tier letters as strokes (no font: the drawings rasterise the same everywhere).
LETTERS = {
    "D": "M0 0 V120 H40 C90 120 90 0 40 0 Z",
    "C": "M80 10 C60 -5 0 -5 0 60 C0 125 60 125 80 110",
    "B": "M0 0 V120 H50 C90 120 90 60 45 60 H0 M0 60 H40 C80 60 80 0 40 0 H0",
    "A": "M0 120 L40 0 L80 120 M18 70 H62",
    "S": "M78 12 C60 -4 2 -6 2 30 C2 62 78 52 78 88 C78 126 16 124 0 106",
    "X": "M0 0 L80 120 M80 0 L0 120",
}


def letter(tier, x=88, y=68):
    return (f'<path d="{LETTERS[tier]}" transform="translate({x} {y})" fill="none" stroke="{INK}" stroke-width="{STROKE * 2}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


# Icons, drawn on 256 x 256 with the ink outline; `c` is the body colour.
def coin(c):
    return (f'<circle cx="128" cy="128" r="100" fill="{c}" stroke="{INK}" stroke-width="{STROKE}"/>'
            f'<circle cx="128" cy="128" r="70" fill="none" stroke="{INK}" stroke-width="{STROKE}" opacity="0.35"/>'
            f'<path d="M98 92 H158 L100 164 H160" fill="none" stroke="{INK}" stroke-width="{STROKE * 2}" stroke-linejoin="round"/>')


def gem(c):
    return (f'<path d="M70 40 H186 L236 100 L128 224 L20 100 Z" fill="{c}" stroke="{INK}" stroke-width="{STROKE}" stroke-linejoin="round"/>'
            f'<path d="M20 100 H236 M70 40 L100 100 L128 224 L156 100 L186 40" fill="none" stroke="{INK}" stroke-width="{STROKE // 2}" opacity="0.5"/>')


def fuel(c):
    return (f'<path d="M60 60 H150 L196 106 V220 H60 Z" fill="{c}" stroke="{INK}" stroke-width="{STROKE}" stroke-linejoin="round"/>'
            f'<rect x="82" y="30" width="56" height="30" rx="8" fill="{c}" stroke="{INK}" stroke-width="{STROKE}"/>'
            f'<path d="M92 110 L164 190 M164 110 L92 190" stroke="{INK}" stroke-width="{STROKE * 2}" stroke-linecap="round" opacity="0.45"/>')


def ticket(c):
    return (f'<path d="M24 72 H232 V108 A20 20 0 0 0 232 148 V184 H24 V148 A20 20 0 0 0 24 108 Z" fill="{c}" stroke="{INK}" '
            f'stroke-width="{STROKE}" stroke-linejoin="round"/>'
            f'<path d="M170 80 V176" stroke="{INK}" stroke-width="{STROKE // 2}" stroke-dasharray="12 10"/>'
            f'<path d="M70 128 L96 104 L96 152 Z M108 128 L134 104 L134 152 Z" fill="{INK}" opacity="0.6"/>')


def booster(c):
    return (f'<path d="M150 16 L56 142 H118 L96 240 L200 104 H138 Z" fill="{c}" stroke="{INK}" stroke-width="{STROKE}" stroke-linejoin="round"/>')


def trophy(c):
    return (f'<path d="M72 40 H184 V104 A56 56 0 0 1 72 104 Z" fill="{c}" stroke="{INK}" stroke-width="{STROKE}" stroke-linejoin="round"/>'
            f'<path d="M72 60 H36 V84 A36 36 0 0 0 72 120 M184 60 H220 V84 A36 36 0 0 1 184 120" fill="none" stroke="{INK}" stroke-width="{STROKE}"/>'
            f'<rect x="112" y="158" width="32" height="40" fill="{c}" stroke="{INK}" stroke-width="{STROKE}"/>'
            f'<rect x="76" y="198" width="104" height="30" rx="6" fill="{c}" stroke="{INK}" stroke-width="{STROKE}"/>')


def star(c):
    points = []
    import math
    for i in range(10):
        r = 104 if i % 2 == 0 else 44
        a = -math.pi / 2 + i * math.pi / 5
        points.append(f"{128 + r * math.cos(a):.1f},{134 + r * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(points)}" fill="{c}" stroke="{INK}" stroke-width="{STROKE}" stroke-linejoin="round"/>'


ITEMS = {"Coins": (coin, CURRENCY), "Gems": (gem, "#5ec8f2"), "OnlineTicket": (ticket, "#f29b38"),
         "SeasonBooster": (booster, "#b779f2"), "Fuel": (fuel, CLAIM), "TrophyRoadPoint": (trophy, CURRENCY),
         "SeasonPoint": (star, "#b779f2")}


def items():
    data = json.load(open(os.path.join(CONTENT, "ItemsGameDatabase.json")))
    for entries in data.values():
        if not isinstance(entries, list):
            continue
        for entry in entries:
            info = entry.get("InfoMetaData") or {}
            draw = ITEMS.get(entry.get("Name"))
            if not draw or "Thumbnail" not in info:
                continue
            shape, colour = draw
            write(info["Thumbnail"], svg(shape(colour)))
            if info.get("ThumbnailFlat"):
                write(info["ThumbnailFlat"], svg(shape(TEXT)))
            if info.get("ThumbnailFlatColor"):
                write(info["ThumbnailFlatColor"], svg(shape(colour)))


def pack_name(key):
    # "art/Packs/Pico/Logo" -> "Pico"; "art/Packs/Parts/Picobodykit/Logo" -> "Picobodykit"
    return key.split("/")[-2]


def logo(name, colour):
    # A badge in the pack's colour with speed stripes; the card writes the pack's name beside it.
    seed = sum(ord(c) for c in name)
    marks = "".join(f'<rect x="{60 + i * 28}" y="{44 + (seed >> i) % 3 * 6}" width="16" height="{40 - (seed >> i) % 3 * 12}" '
                    f'rx="4" fill="{colour}" opacity="{0.5 + 0.1 * (i % 4)}"/>' for i in range(10))
    return svg(f'<rect x="8" y="24" width="496" height="80" rx="18" fill="{INK}"/>'
               f'<rect x="8" y="24" width="20" height="80" rx="6" fill="{colour}"/>{marks}'
               f'<path d="M420 24 L456 24 L412 104 L376 104 Z M468 24 L504 24 L504 40 L468 104 L424 104 Z" fill="{colour}"/>',
               512, 128)


def background(colour, mark=""):
    # `mark`: a 256 x 256 drawing shown large in the middle, for a card with nothing else there.
    stripes = "".join(f'<path d="M{x} 512 L{x + 120} 0 L{x + 170} 0 L{x + 50} 512 Z" fill="{colour}" opacity="0.18"/>'
                      for x in range(-100, 512, 140))
    middle = f'<g transform="translate(141 180) scale(0.9)" opacity="0.7">{mark}</g>' if mark else ""
    return svg(f'<rect width="512" height="512" rx="36" fill="{RAISED}"/>{stripes}{middle}'
               f'<rect x="0" y="440" width="512" height="72" fill="{colour}" opacity="0.55"/>', 512, 512)


def content_mark(colour):
    return svg(f'<rect x="40" y="64" width="176" height="150" rx="14" fill="{colour}" stroke="{INK}" stroke-width="{STROKE}"/>'
               f'<path d="M40 110 H216 M128 64 V214" stroke="{INK}" stroke-width="{STROKE}"/>'
               f'<path d="M128 64 C100 20 60 30 84 64 M128 64 C156 20 196 30 172 64" fill="none" stroke="{INK}" stroke-width="{STROKE}"/>')


def glow(colour):
    return svg(f'<circle cx="128" cy="128" r="120" fill="{colour}" opacity="0.22"/>'
               f'<circle cx="128" cy="128" r="80" fill="{colour}" opacity="0.28"/>')


PART_COLOURS = {"Paint": ACCENT, "Wheels": "#a9afba", "Decals": CURRENCY, "Neons": "#5ec8f2", "Cockpits": "#f29b38",
                "Avatar": "#b779f2", "Roofracks": "#3fa8d8"}


def packs():
    data = json.load(open(os.path.join(CONTENT, "CarPacks.json")))
    tier_of = {}
    for pack in data["Packs"]:
        tier = pack.get("ShopSection", "TierD").replace("Tier", "")
        colour = TIERS.get(tier, TIERS["D"])
        tier_of[pack["Car"]] = colour
        if pack.get("Logo"):
            write(pack["Logo"], logo(pack_name(pack["Logo"]), colour))
        if pack.get("BackgroundSprite"):
            write(pack["BackgroundSprite"], background(colour))
        if pack.get("ContentAsSprite"):
            write(pack["ContentAsSprite"], content_mark(colour))
        if pack.get("GlowMaterial"):
            write(pack["GlowMaterial"], glow(colour))
    for pack in data["PartPacks"]:
        # A car's expansion in the car's tier colour, any other part pack in its section's.
        colour = tier_of.get(pack.get("ExpansionOf"), PART_COLOURS.get(pack.get("ShopSection"), ACCENT))
        if pack.get("Logo"):
            write(pack["Logo"], logo(pack_name(pack["Logo"]), colour))
        if pack.get("BackgroundSprite"):
            # A pack that shows no parts (a cockpit, an avatar piece) carries its section's mark.
            mark = "" if pack.get("Parts") else SECTION_GLYPHS.get(pack.get("ShopSection"), "")
            write(pack["BackgroundSprite"], background(colour, mark))


def tier_badges():
    for tier, colour in TIERS.items():
        write(f"art/ui/tiers/{tier}",
              svg(f'<polygon points="128,16 226,72 226,184 128,240 30,184 30,72" fill="{colour}" stroke="{INK}" stroke-width="{STROKE}" '
                  f'stroke-linejoin="round"/>' + letter(tier)))


SECTION_GLYPHS = {
    "Extras": star(CURRENCY), "Cars": ('<path d="M24 170 L44 126 L100 114 L132 86 L184 86 L210 120 L236 128 L236 170 Z" '
                                       f'fill="{ACCENT}" stroke="{INK}" stroke-width="{STROKE}" stroke-linejoin="round"/>'
                                       f'<circle cx="72" cy="176" r="24" fill="{INK}"/><circle cx="192" cy="176" r="24" fill="{INK}"/>'),
    "Paint": (f'<rect x="60" y="30" width="136" height="120" rx="16" fill="{ACCENT}" stroke="{INK}" stroke-width="{STROKE}"/>'
              f'<rect x="112" y="150" width="32" height="86" rx="10" fill="{RAISED}" stroke="{INK}" stroke-width="{STROKE}"/>'),
    "Wheels": (f'<circle cx="128" cy="128" r="104" fill="{INK}"/><circle cx="128" cy="128" r="60" fill="#a9afba" stroke="{INK}" '
               f'stroke-width="{STROKE}"/><circle cx="128" cy="128" r="16" fill="{INK}"/>'),
    "Decals": (f'<path d="M40 200 L128 30 L216 200 Z" fill="{CURRENCY}" stroke="{INK}" stroke-width="{STROKE}" stroke-linejoin="round"/>'
               f'<path d="M90 170 H166" stroke="{INK}" stroke-width="{STROKE}"/>'),
    "Neons": (f'<rect x="24" y="150" width="208" height="40" rx="20" fill="#5ec8f2" stroke="{INK}" stroke-width="{STROKE}"/>'
              f'<path d="M48 120 L68 90 M128 116 V80 M208 120 L188 90" stroke="#5ec8f2" stroke-width="{STROKE * 2}" stroke-linecap="round"/>'),
    "Cockpits": (f'<circle cx="128" cy="140" r="96" fill="{RAISED}" stroke="{INK}" stroke-width="{STROKE}"/>'
                 f'<path d="M128 140 L188 92" stroke="{ACCENT}" stroke-width="{STROKE * 2}" stroke-linecap="round"/>'
                 f'<circle cx="128" cy="140" r="14" fill="{INK}"/>'),
    "Avatar": (f'<circle cx="128" cy="96" r="56" fill="{CURRENCY}" stroke="{INK}" stroke-width="{STROKE}"/>'
               f'<path d="M40 236 C40 170 216 170 216 236 Z" fill="{CURRENCY}" stroke="{INK}" stroke-width="{STROKE}"/>'),
    "Roofracks": (f'<path d="M30 180 H226 M60 180 V120 H196 V180 M90 120 V180 M128 120 V180 M166 120 V180" fill="none" '
                  f'stroke="{TEXT}" stroke-width="{STROKE * 2}" stroke-linecap="round"/>'),
    "Currencies": coin(CURRENCY), "Featured": star(ACCENT),
}
SECTIONS = ["TierS", "TierA", "TierB", "TierC", "TierD", "Extras", "Paint", "Wheels", "Decals", "Neons", "Cockpits", "Avatar",
            "Cars", "Currencies", "Featured", "Roofracks", "TierX"]


def section_icons():
    for value, name in enumerate(SECTIONS):
        if name.startswith("Tier"):
            tier = name[4:]
            body = (f'<polygon points="128,16 226,72 226,184 128,240 30,184 30,72" fill="{TIERS[tier]}" stroke="{INK}" '
                    f'stroke-width="{STROKE}" stroke-linejoin="round"/>' + letter(tier))
        else:
            body = SECTION_GLYPHS[name]
        write(f"art/ui/shop/section_{value}", svg(body))


def claim_pack():
    # The closed pack in two halves, torn along a zigzag, and the burst behind an opened one.
    zig = " ".join(f"L{x} {150 if i % 2 else 170}" for i, x in enumerate(range(40, 481, 40)))
    write("art/ui/pack/pack_top", svg(f'<path d="M40 30 H472 V160 {zig} L40 160 Z" fill="{ACCENT}" stroke="{INK}" stroke-width="{STROKE}" '
                                      f'stroke-linejoin="round"/><rect x="40" y="30" width="432" height="36" fill="{INK}" opacity="0.3"/>',
                                      512, 200))
    write("art/ui/pack/pack_bottom", svg(f'<path d="M40 40 {zig.replace("150", "30").replace("170", "50")} L472 40 V330 H40 Z" '
                                         f'fill="{ACCENT}" stroke="{INK}" stroke-width="{STROKE}" stroke-linejoin="round"/>'
                                         f'<path d="M40 250 H472" stroke="{INK}" stroke-width="{STROKE}" opacity="0.3"/>', 512, 360))
    rays = "".join(f'<path d="M256 256 L{256 + 250 * __import__("math").cos(a / 12 * 6.2832):.0f} '
                   f'{256 + 250 * __import__("math").sin(a / 12 * 6.2832):.0f} L{256 + 250 * __import__("math").cos((a + 0.5) / 12 * 6.2832):.0f} '
                   f'{256 + 250 * __import__("math").sin((a + 0.5) / 12 * 6.2832):.0f} Z" fill="{CURRENCY}" opacity="0.35"/>'
                   for a in range(12))
    write("art/ui/pack/pack_burst", svg(rays, 512, 512))


if __name__ == "__main__":
    items()
    packs()
    tier_badges()
    section_icons()
    claim_pack()
