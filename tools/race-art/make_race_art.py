#!/usr/bin/env python3
"""Writes the race collections' header art to content/art/ui/: one flat white type icon per
section (content/art/ui/race_types/) and one banner per collection (content/art/ui/race_backgrounds/),
a dusk road scene in the collection's own colours, dark enough for light text on top.
Run from the repository root: python3 tools/race-art/make_race_art.py"""

import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "art", "ui")
TEXT = "#f5f7fa"
STROKE = 5


def write(name, text):
    path = os.path.join(OUT, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def icon(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">\n'
            f'  <g fill="none" stroke="{TEXT}" stroke-width="{STROKE}" stroke-linecap="round" stroke-linejoin="round">\n'
            f'{body}\n  </g>\n</svg>\n')


TYPES = {
    # A chequered flag on its pole: the campaign's road of races.
    "campaign": '    <path d="M14 58V8"/>\n    <path d="M14 10h36l-6 10 6 10H14"/>\n'
                '    <path d="M26 10v20M38 10v20M14 20h32" stroke-width="3"/>',
    # Two arrows racing head to head.
    "duel": '    <path d="M8 22h40M38 12l10 10-10 10"/>\n    <path d="M56 42H16M26 32L16 42l10 10"/>',
    # A globe: races against everyone's times.
    "online": '    <circle cx="32" cy="32" r="24"/>\n    <ellipse cx="32" cy="32" rx="10" ry="24"/>\n'
              '    <path d="M8 32h48M13 20h38M13 44h38"/>',
    # A cup with handles on a base.
    "tournament": '    <path d="M20 8h24v16a12 12 0 0 1-24 0z"/>\n    <path d="M20 14h-8a8 8 0 0 0 8 12M44 14h8a8 8 0 0 1-8 12"/>\n'
                  '    <path d="M32 36v10M22 56h20M24 46h16v10H24z"/>',
}

W, H = 512, 160

# Per collection: sky top, sky bottom, hills, road edge colour (the collection's own colour).
BACKGROUNDS = {
    "Campaign_D": ("#2a1a10", "#7a3e14", "#3a2414", "#f28c1a"),
    "Duel_D": ("#24101a", "#6e1f2e", "#361620", "#cc3340"),
    "Duel_C": ("#1e0f24", "#5a1d4a", "#2e1430", "#c2338a"),
    "Online_D": ("#0c1a2a", "#1d4f7a", "#12263a", "#33a3e6"),
    "Online_C": ("#0c1e24", "#1a5c66", "#10303a", "#2ec2b8"),
    "Tournament_D": ("#101a2a", "#2d3f7a", "#18203a", "#5c7cf2"),
    "Tournament_C": ("#14102a", "#3f2d7a", "#1e183a", "#8c5cf2"),
    "CarTournament_Axel": ("#1a1a10", "#6a5a14", "#2a2614", "#f2cc33"),
}


def banner(sky_top, sky_bottom, hills, edge, chequered):
    body = (f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{sky_top}"/><stop offset="1" stop-color="{sky_bottom}"/></linearGradient></defs>'
            f'<rect width="{W}" height="{H}" fill="url(#sky)"/>'
            f'<circle cx="400" cy="96" r="30" fill="{edge}" opacity="0.45"/>'
            f'<polygon points="0,110 60,84 130,100 210,72 290,98 360,80 440,102 512,86 512,{H} 0,{H}" fill="{hills}"/>'
            # The road runs to a vanishing point on the horizon.
            f'<polygon points="236,108 276,108 420,{H} 92,{H}" fill="#15171c"/>'
            f'<polygon points="236,108 240,108 110,{H} 92,{H}" fill="{edge}"/>'
            f'<polygon points="272,108 276,108 420,{H} 402,{H}" fill="{edge}"/>'
            f'<polygon points="255,112 257,112 262,{H} 250,{H}" fill="#f5f7fa" opacity="0.7"/>')
    if chequered:  # the car tournament's banner hangs a start gantry over the road
        body += '<rect x="150" y="40" width="212" height="8" fill="#2a2c33"/>'
        body += "".join(f'<rect x="{150 + i * 12}" y="{48 + (i % 2) * 10}" width="12" height="10" fill="#f5f7fa"/>'
                        for i in range(18))
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">{body}</svg>\n'


for name, body in TYPES.items():
    write(f"race_types/{name}", icon(body))
for name, colours in BACKGROUNDS.items():
    write(f"race_backgrounds/{name}", banner(*colours, chequered=name.startswith("CarTournament")))
