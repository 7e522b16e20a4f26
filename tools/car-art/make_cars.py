#!/usr/bin/env python3
"""Draws the car art (flat SVG, side views facing right) and writes each car's layer list.

Every car model is a body profile; its colour sprite ("_c", near white so the palette tints it),
outline sprite ("_o": lines, lights), windows, chassis, shadow, bumpers, skirts, lips, wing and
roof rack are drawn on one 480 x 200 canvas so the layers stack without offsets. Wheels, decals
and the underglow are shared by every car. Run it from the repository root:
    python3 tools/car-art/make_cars.py
It rewrites content/art/cars/ and the "CarDesignData" of every car in content/Cars.json, plus
the shared layers and palettes there."""

import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
ART = os.path.join(ROOT, "content", "art", "cars")
W, H = 480, 200
GROUND = 184
OUT = "#1b1b1f"
LINE = 'fill="none" stroke="#1b1b1f" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'

# Body profiles, front at the right. Points clockwise from the rear bumper's foot. Wheels: x of
# rear and front axle, radius. Windows: polygons inside the body.
MODELS = {
    "pico": dict(  # tall economy hatchback
        body=[(78, 160), (74, 118), (90, 84), (150, 58), (262, 56), (320, 96), (392, 108), (404, 130), (402, 160)],
        windows=[[(104, 108), (152, 68), (200, 66), (200, 108)], [(210, 66), (258, 64), (304, 106), (210, 108)]],
        wheels=(138, 346, 30)),
    "vento": dict(  # hot hatch, squat with a roof spoiler line
        body=[(70, 160), (68, 116), (84, 90), (140, 64), (260, 62), (318, 98), (398, 110), (412, 134), (410, 160)],
        windows=[[(100, 108), (144, 72), (206, 70), (206, 108)], [(214, 70), (256, 70), (302, 106), (214, 108)]],
        wheels=(132, 352, 32)),
    "strada": dict(  # sports coupe, long hood, fastback
        body=[(56, 158), (54, 124), (80, 108), (176, 66), (262, 64), (318, 104), (420, 114), (432, 136), (430, 158)],
        windows=[[(118, 112), (182, 76), (232, 74), (232, 112)], [(240, 74), (260, 74), (300, 110), (240, 112)]],
        wheels=(124, 362, 32)),
    "falco": dict(  # performance sedan, three-box
        body=[(52, 158), (50, 116), (112, 108), (160, 68), (276, 66), (324, 106), (420, 112), (434, 134), (432, 158)],
        windows=[[(130, 108), (166, 76), (220, 74), (220, 108)], [(228, 74), (270, 74), (308, 106), (228, 108)]],
        wheels=(120, 364, 32)),
    "aurex": dict(  # supercar, mid engine wedge
        body=[(50, 150), (48, 118), (96, 102), (182, 76), (262, 74), (330, 112), (424, 124), (440, 140), (436, 150)],
        windows=[[(150, 106), (190, 84), (240, 82), (240, 106)], [(248, 82), (262, 82), (306, 110), (248, 110)]],
        wheels=(124, 366, 30)),
    "zenit": dict(  # hypercar, low and long with a long tail
        body=[(30, 148), (30, 126), (110, 104), (196, 80), (256, 78), (322, 114), (432, 126), (452, 140), (448, 148)],
        windows=[[(168, 106), (202, 88), (246, 86), (246, 106)], [(252, 86), (262, 86), (300, 110), (252, 110)]],
        wheels=(116, 372, 31)),
    "bolt": dict(  # city car, short and tall, nearly vertical tail
        body=[(100, 160), (98, 92), (112, 62), (240, 56), (300, 92), (378, 106), (388, 130), (386, 160)],
        windows=[[(118, 104), (124, 70), (196, 64), (196, 104)], [(206, 64), (238, 62), (284, 102), (206, 104)]],
        wheels=(150, 334, 28)),
    "ranger": dict(  # pickup: cab and a flat bed
        body=[(46, 160), (46, 110), (200, 110), (204, 58), (274, 58), (314, 100), (408, 108), (420, 130), (418, 160)],
        windows=[[(214, 104), (214, 68), (268, 68), (300, 104)]],
        wheels=(118, 358, 34)),
    "corsa": dict(  # rally hatch with a boxy roof
        body=[(72, 160), (70, 100), (86, 70), (252, 64), (306, 98), (396, 108), (410, 132), (408, 160)],
        windows=[[(94, 104), (98, 78), (168, 74), (168, 104)], [(176, 74), (248, 70), (292, 104), (176, 104)]],
        wheels=(136, 350, 32)),
    "lancer": dict(  # muscle car, flat roof, long hood and boot
        body=[(40, 158), (38, 114), (124, 104), (168, 70), (262, 70), (304, 104), (426, 110), (440, 132), (438, 158)],
        windows=[[(140, 104), (172, 78), (214, 78), (214, 104)], [(222, 78), (258, 78), (290, 104), (222, 104)]],
        wheels=(114, 368, 33)),
    "spectra": dict(  # grand tourer, round roof
        body=[(44, 154), (42, 120), (100, 104), (150, 76), (214, 66), (276, 72), (330, 108), (428, 118), (442, 136), (440, 154)],
        windows=[[(126, 106), (160, 82), (214, 74), (214, 106)], [(222, 74), (270, 80), (312, 108), (222, 108)]],
        wheels=(118, 366, 31)),
    "vortex": dict(  # hypercar with a tall canopy and a fin
        body=[(34, 146), (32, 104), (60, 100), (130, 96), (204, 72), (258, 72), (316, 112), (434, 128), (450, 140), (446, 146)],
        windows=[[(176, 100), (210, 80), (252, 80), (252, 100)], [(258, 80), (264, 80), (298, 108), (258, 108)]],
        wheels=(118, 374, 30)),
}

PALETTE = [  # paint
    ("#d7263d", "Red"), ("#1f6fd1", "Blue"), ("#f4c20d", "Yellow"), ("#2aa84a", "Green"), ("#f07a1a", "Orange"),
    ("#f3f3f0", "White"), ("#2d2f36", "Black"), ("#a9afb8", "Silver"), ("#7a3cc2", "Purple"), ("#17a5a0", "Teal"),
]
NEON = [("#00000000", "None"), ("#27e0ff", "Cyan"), ("#ff2bd6", "Magenta"), ("#3dff5a", "Lime"), ("#ff9a1f", "Amber")]


def pts(points):
    return " ".join(f"{x},{y}" for x, y in points)


def poly_path(points):
    return "M" + " L".join(f"{x} {y}" for x, y in points) + " Z"


def svg(body, w=W, h=H):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + body + "\n</svg>\n")


def write(rel, content):
    path = os.path.join(ART, rel + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(content)
    return "art/cars/" + rel


def extremes(m):
    xs = [p[0] for p in m["body"]]
    return min(xs), max(xs)


def arches(m):
    rear, front, r = m["wheels"]
    return [(rear, GROUND - r, r + 5), (front, GROUND - r, r + 5)]


def body_art(name, m):
    arch = "".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in arches(m))
    holes = "".join(" " + poly_path(w) for w in m["windows"])
    mask = (f'<defs><mask id="a"><rect width="{W}" height="{H}" fill="#fff"/><g fill="#000">{arch}</g></mask></defs>')
    colour = (mask + f'<path d="{poly_path(m["body"])}{holes}" fill="#f4f4f4" fill-rule="evenodd" mask="url(#a)"/>'
              f'<path d="{poly_path([(p[0], max(p[1], 132)) for p in m["body"]])}" fill="#d2d2d2" mask="url(#a)"/>')
    lo, hi = extremes(m)
    rear, front, r = m["wheels"]
    door_x = (rear + front) // 2
    outline = (mask + f'<g mask="url(#a)"><path d="{poly_path(m["body"])}" {LINE}/>'
               + "".join(f'<path d="{poly_path(w)}" {LINE}/>' for w in m["windows"])
               + f'<path d="M{door_x - 40} 112 L{door_x - 40} 156 M{door_x + 44} 112 L{door_x + 44} 152" {LINE}/>'
               f'<rect x="{door_x - 20}" y="120" width="16" height="4" rx="2" fill="{OUT}"/>'
               f'<rect x="{door_x + 52}" y="120" width="16" height="4" rx="2" fill="{OUT}"/></g>'
               + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" {LINE}/>' for x, y, r in arches(m))
               + f'<path d="M{hi - 16} {headlight_y(m)} l14 2 l-2 10 l-14 -4 Z" fill="#fff3b0" stroke="{OUT}" stroke-width="2"/>'
               f'<path d="M{lo + 2} {taillight_y(m)} l14 0 l0 10 l-14 0 Z" fill="#e02020" stroke="{OUT}" stroke-width="2"/>')
    windows = "".join(f'<path d="{poly_path(w)}" fill="#9fc6dd"/>' for w in m["windows"])
    chassis = (f'<rect x="{lo + 10}" y="{GROUND - 36}" width="{hi - lo - 20}" height="22" rx="8" fill="#2a2a2e"/>')
    shadow = f'<ellipse cx="{(lo + hi) // 2}" cy="{GROUND + 4}" rx="{(hi - lo) // 2 + 10}" ry="9" fill="#000" fill-opacity="0.35"/>'
    return {
        "body": [write(f"{name}/body_c", svg(colour)), write(f"{name}/body_o", svg(outline))],
        "windows": [write(f"{name}/windows_c", svg(windows))],
        "chassis": [write(f"{name}/chassis", svg(chassis))],
        "shadow": [write(f"{name}/shadow", svg(shadow))],
    }


def headlight_y(m):
    return m["body"][-2][1] + 4


def taillight_y(m):
    return m["body"][1][1] + 4


def bottom_at(m, x):
    return 160 if m["body"][0][1] >= 156 else m["body"][0][1] + 6


def coloured_part(name, kind, i, shape_c, shape_o):
    return [write(f"{name}/{kind}{i}_c", svg(f'<path d="{shape_c}" fill="#f4f4f4"/>')),
            write(f"{name}/{kind}{i}_o", svg(shape_o))]


def plain_part(name, kind, i, content):
    return [write(f"{name}/{kind}{i}", svg(content))]


def parts_art(name, m):
    lo, hi = extremes(m)
    y = bottom_at(m, hi)
    out = {}
    # Front bumper: stock, sport with intakes, big splitter bumper.
    fb = []
    for i, (depth, drop) in enumerate([(34, 0), (40, 6), (46, 12)]):
        shape = f"M{hi - depth} {y - 24} L{hi + 4} {y - 22} Q{hi + 8} {y - 4} {hi + 2} {y + drop} L{hi - depth} {y + drop} Z"
        extra = ""
        if i >= 1:
            extra += f'<rect x="{hi - depth + 8}" y="{y - 12}" width="{depth - 16}" height="6" rx="3" fill="{OUT}"/>'
        if i == 2:
            extra += f'<path d="M{hi - depth - 6} {y + drop} L{hi + 10} {y + drop}" stroke="{OUT}" stroke-width="5"/>'
        fb.append(coloured_part(name, "front_bumper", i, shape, f'<path d="{shape}" {LINE}/>' + extra))
    out["front_bumper"] = fb
    rb = []
    for i, (depth, drop) in enumerate([(30, 0), (36, 6), (42, 10)]):
        shape = f"M{lo + depth} {y - 24} L{lo - 4} {y - 22} Q{lo - 8} {y - 4} {lo - 2} {y + drop} L{lo + depth} {y + drop} Z"
        extra = ""
        if i >= 1:
            extra += f'<circle cx="{lo + 10}" cy="{y - 4}" r="4" fill="#555" stroke="{OUT}" stroke-width="2"/>'
        if i == 2:
            extra += f'<path d="M{lo + 4} {y + drop - 2} l10 -8 M{lo + 14} {y + drop - 2} l10 -8" stroke="{OUT}" stroke-width="3"/>'
        rb.append(coloured_part(name, "rear_bumper", i, shape, f'<path d="{shape}" {LINE}/>' + extra))
    out["rear_bumper"] = rb
    rear, front, r = m["wheels"]
    sk = []
    for i, drop in enumerate([2, 7, 12]):
        x0, x1 = rear + r + 6, front - r - 6
        shape = f"M{x0} {y - 10} L{x1} {y - 10} L{x1} {y + drop} L{x0 + 6} {y + drop} Z"
        sk.append(coloured_part(name, "side_skirt", i, shape, f'<path d="{shape}" {LINE}/>'))
    out["side_skirt"] = sk
    # Front lip: none, a thin lip, a carbon splitter.
    out["front_lip"] = [[],
                        plain_part(name, "front_lip", 1, f'<path d="M{hi - 30} {y + 2} L{hi + 6} {y + 2}" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>'),
                        plain_part(name, "front_lip", 2, f'<path d="M{hi - 50} {y + 4} L{hi + 14} {y + 4} L{hi + 14} {y + 9} L{hi - 50} {y + 9} Z" fill="#333" stroke="{OUT}" stroke-width="2"/>')]
    # Rear wing: none, a ducktail, a tall wing on struts.
    tail_x, tail_y = m["body"][1]
    deck = [p for p in m["body"] if p[0] < (lo + hi) / 2][1:]
    top = min(p[1] for p in deck[:2])
    duck = f"M{tail_x - 2} {tail_y + 2} L{tail_x - 8} {tail_y - 12} L{tail_x + 40} {tail_y - 2} Z"
    wing = (f'<path d="M{tail_x + 20} {tail_y} L{tail_x + 24} {top - 30} M{tail_x + 50} {tail_y - 4} L{tail_x + 52} {top - 30}" stroke="{OUT}" stroke-width="5"/>'
            f'<path d="M{tail_x - 8} {top - 30} L{tail_x + 74} {top - 34} L{tail_x + 74} {top - 24} L{tail_x - 8} {top - 20} Z" fill="#2d2f36" stroke="{OUT}" stroke-width="3" stroke-linejoin="round"/>')
    out["rear_wing"] = [[], coloured_part(name, "rear_wing", 1, duck, f'<path d="{duck}" {LINE}/>'),
                        plain_part(name, "rear_wing", 2, wing)]
    # Roof rack: none, bars, bars with a box. Drawn at the roof's left end.
    roof = min(p[1] for p in m["body"])
    roof_pts = [p for p in m["body"] if p[1] <= roof + 4]
    rx0, rx1 = min(p[0] for p in roof_pts) + 6, max(p[0] for p in roof_pts) - 6
    bars = (f'<path d="M{rx0} {roof - 2} L{rx0} {roof - 10} M{rx1} {roof - 2} L{rx1} {roof - 10}" stroke="{OUT}" stroke-width="4"/>'
            f'<path d="M{rx0 - 6} {roof - 10} L{rx1 + 6} {roof - 10}" stroke="#444" stroke-width="5" stroke-linecap="round"/>')
    box = bars + f'<rect x="{rx0 + 4}" y="{roof - 30}" width="{rx1 - rx0 - 8}" height="20" rx="8" fill="#3a3d45" stroke="{OUT}" stroke-width="3"/>'
    out["roof_rack"] = [[], plain_part(name, "roof_rack", 1, bars), plain_part(name, "roof_rack", 2, box)]
    return out


def shared_art():
    out = {}
    d = 72  # wheel sprites: 72 px square, centred on the axle
    c = d // 2
    tires = [f'<circle cx="{c}" cy="{c}" r="34" fill="#1c1c1e"/><circle cx="{c}" cy="{c}" r="24" fill="#333"/>',
             f'<circle cx="{c}" cy="{c}" r="35" fill="#141416"/><circle cx="{c}" cy="{c}" r="26" fill="#2b2b2b"/>'
             f'<path d="M{c - 20} {c - 26} A30 30 0 0 1 {c + 20} {c - 26}" fill="none" stroke="#f4c20d" stroke-width="3"/>']
    out["front_tires"] = [[write(f"shared/tire{i}", svg(t, d, d))] for i, t in enumerate(tires)]
    rims = []
    spokes = lambda n, width: "".join(
        f'<rect x="{c - width / 2}" y="{c - 22}" width="{width}" height="22" fill="#c9ced6" transform="rotate({360 * k / n} {c} {c})"/>'
        for k in range(n))
    rims.append(f'<circle cx="{c}" cy="{c}" r="23" fill="#4a4d55"/>{spokes(5, 8)}<circle cx="{c}" cy="{c}" r="6" fill="#e5e8ee"/>')
    rims.append(f'<circle cx="{c}" cy="{c}" r="23" fill="#3a3d45"/>{spokes(10, 3)}<circle cx="{c}" cy="{c}" r="5" fill="#e5e8ee"/>')
    rims.append(f'<circle cx="{c}" cy="{c}" r="23" fill="#dfe3e8"/><circle cx="{c}" cy="{c}" r="15" fill="none" stroke="#9aa0a8" stroke-width="3"/><circle cx="{c}" cy="{c}" r="5" fill="#555"/>')
    rims.append(f'<circle cx="{c}" cy="{c}" r="23" fill="#1b1b1f"/>{spokes(3, 10).replace("#c9ced6", "#f4c20d")}<circle cx="{c}" cy="{c}" r="6" fill="#f4c20d"/>')
    out["front_rims"] = [[write(f"shared/rim{i}", svg(r, d, d))] for i, r in enumerate(rims)]
    decals = [None,
              '<path d="M0 112 L480 112 L480 122 L0 122 Z M0 128 L480 128 L480 134 L0 134 Z" fill="#1b1b1f"/>',
              '<path d="M330 150 C300 120 270 140 240 118 C220 140 190 120 170 138 C150 120 130 140 110 126 L110 156 L330 156 Z" fill="#f07a1a"/>'
              '<path d="M320 152 C296 132 272 146 248 130 C228 146 200 132 182 146 L182 156 L320 156 Z" fill="#f4c20d"/>',
              '<circle cx="240" cy="128" r="20" fill="#f3f3f0" stroke="#1b1b1f" stroke-width="3"/>'
              '<path d="M234 118 L242 114 L242 142 M234 142 L250 142" fill="none" stroke="#1b1b1f" stroke-width="4"/>']
    out["decals"] = [[] if dcl is None else [write(f"shared/decal{i}", svg(dcl))] for i, dcl in enumerate(decals)]
    out["neon"] = write("shared/neon", svg('<defs><radialGradient id="g"><stop offset="0" stop-color="#fff"/>'
                                           '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>'
                                           '<ellipse cx="240" cy="16" rx="230" ry="16" fill="url(#g)"/>', W, 32))
    return out


def hex_color(h):
    h = h.lstrip("#")
    a = int(h[6:8], 16) / 255 if len(h) == 8 else 1.0
    return [round(int(h[i:i + 2], 16) / 255, 4) for i in (0, 2, 4)] + [round(a, 4)]


def part(sprites, apply_color=False, **extra):
    record = {"ApplyColor": apply_color, "Sprites": sprites}
    record.update(extra)
    return record


def layer(layer_id, parts, offset=(0, 0), static=False):
    return {"LayerID": layer_id, "Offset": list(offset), "IsStatic": static, "Parts": parts}


def car_design(name, m):
    art = body_art(name, m)
    extra = parts_art(name, m)
    rear, front, r = m["wheels"]
    to_world = lambda x: round((x - W / 2) / 100, 3)
    axle_y = round((H / 2 - (GROUND - r)) / 100, 3)
    layers = [layer("shadow", [part(art["shadow"])], static=True),
              layer("body", [part(art["body"], True)]),
              layer("windows", [part(art["windows"], True)]),
              layer("chassis", [part(art["chassis"])])]
    for kind in ("front_bumper", "rear_bumper", "side_skirt", "front_lip", "rear_wing", "roof_rack"):
        layers.append(layer(kind, [part(s, any(x.endswith("_c") for x in s)) for s in extra[kind]]))
    return {"CenterOffset": [0, 0], "FrontWheelsOffset": [to_world(front), axle_y],
            "RearWheelsOffset": [to_world(rear), axle_y],
            "FrontLightsOffset": [to_world(extremes(m)[1]), round((H / 2 - headlight_y(m)) / 100, 3)],
            "DecalsOffset": [0, 0], "RoofRackOffset": [0, 0], "RoofRackAngle": 0, "SuspensionHeight": 0.06,
            "Layers": layers}


def main():
    shared = shared_art()
    shared_layers = [
        layer("front_rims", [part(s) for s in shared["front_rims"]]),
        layer("front_tires", [part(s) for s in shared["front_tires"]]),
        layer("decals", [part(s) for s in shared["decals"]]),
        layer("neon", [part([], IsNeonColor=True, ColorPaletteID=i) for i in range(len(NEON))]),
        layer("colors", [part([], IsColor=True, ColorPaletteID=i) for i in range(len(PALETTE))]),
    ]
    path = os.path.join(ROOT, "content", "Cars.json")
    with open(path) as f:
        content = json.load(f)
    content["ColorPalette"] = [hex_color(h) for h, _ in PALETTE]
    content["NeonColorPalette"] = [hex_color(h) for h, _ in NEON]
    content["NeonSprite"] = shared["neon"]
    content["SharedDesignData"] = {"Layers": shared_layers}
    for car in content["Cars"]:
        model = car.get("Model", car["Name"].lower())
        car["CarDesignData"] = car_design(model, MODELS[model])
    with open(path, "w") as f:
        json.dump(content, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
