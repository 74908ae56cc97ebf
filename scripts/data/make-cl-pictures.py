#!/usr/bin/python3
"""Draws the handshape previews of data/CL, one GIF per handshape file name.

A handshape file name is one code per handshape token (field 4 of
data/HamSymbols.txt): a base handshape (a-l), then optionally a thumb
modifier (m-o), then optionally a finger bending (p-t). The script draws every
such combination: a hand seen from the palm, fingers up, thumb on the left.

Needs Pillow (Debian package python3-pil). Run: /usr/bin/python3 scripts/data/make-cl-pictures.py
"""

import math
import pathlib

from PIL import Image, ImageDraw

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "data" / "CL"

WIDTH, HEIGHT = 80, 66
SCALE = 4  # drawn large, then reduced, for smooth edges
CLEAR, LINE, SKIN, NAIL = (255, 255, 255), (40, 40, 40), (240, 214, 188), (200, 150, 130)

PALM = (28, 36, 54, 63)
FINGER_X = [31.5, 38.0, 44.5, 51.0]      # index to little finger
FINGER_LENGTH = [23, 26, 24, 18]
FINGER_WIDTH = 6
THUMB_BASE = (30, 56)

# Base handshapes: which fingers stand out, spread angles, thumb, curve.
BASES = {
    "a": dict(fingers=[], thumb="side"),                                    # fist
    "b": dict(fingers=[0, 1, 2, 3], thumb="side"),                          # flat hand
    "c": dict(fingers=[0], thumb="across"),                                  # index
    "d": dict(fingers=[0, 1], thumb="across"),                               # index and middle
    "e": dict(fingers=[0, 1], spread=[-14, 12], thumb="across"),             # V
    "f": dict(fingers=[0, 1, 2, 3], spread=[-22, -7, 7, 22], thumb="side"),  # four spread
    "g": dict(curve="pinch", curved=[0]),                                    # thumb and index pinch
    "h": dict(curve="pinch", curved=[0, 1, 2, 3]),                           # all fingers pinch
    "i": dict(curve="pinchopen", curved=[0]),                                # pinch, slightly open
    "j": dict(curve="cee", curved=[0]),                                      # thumb and index C
    "k": dict(curve="cee", curved=[0, 1, 2, 3]),                             # C with all fingers
    "l": dict(curve="ceeopen", curved=[0, 1, 2, 3]),                         # wide open C
}
THUMBS = {"": None, "m": "out", "n": "across", "o": "open"}
FLEXIONS = {"": None, "p": "straight", "q": "bend", "r": "hook", "s": "doublebent", "t": "doublehooked"}


def s(points):
    return [(x * SCALE, y * SCALE) for x, y in points]


def limb(draw, points, width):
    """A finger or thumb: outlined rounded strokes through the points."""
    for colour, w in ((LINE, width + 2), (SKIN, width)):
        draw.line(s(points), fill=colour, width=w * SCALE, joint="curve")
        for x, y in (points[0], points[-1]):
            r = w / 2
            draw.ellipse(s([(x - r, y - r), (x + r, y + r)]), fill=colour)


def tip(draw, x, y, r=2.2):
    """A fingertip seen end on: the finger points at the viewer."""
    draw.ellipse(s([(x - r, y - r), (x + r, y + r)]), fill=NAIL, outline=LINE, width=SCALE)


def palm(draw):
    draw.rounded_rectangle(s([PALM[:2], PALM[2:]]), radius=5 * SCALE, fill=SKIN, outline=LINE, width=SCALE)


def knuckles(draw, fingers):
    """Fingers folded into the palm show as a row of knuckles."""
    for i in fingers:
        x = FINGER_X[i]
        draw.rounded_rectangle(s([(x - 3.2, 31), (x + 3.2, 40)]), radius=3 * SCALE, fill=SKIN, outline=LINE,
                               width=SCALE)


def finger(draw, i, state, angle=0):
    x, base = FINGER_X[i], PALM[1] + 2
    length = FINGER_LENGTH[i]
    a = math.radians(angle)
    dx, dy = math.sin(a), -math.cos(a)

    def at(d):
        return (x + dx * d, base + dy * d)

    if state in ("ext", "straight"):
        limb(draw, [at(0), at(length)], FINGER_WIDTH)
    elif state == "bend":          # bent at the base joint: points forward
        limb(draw, [at(0), at(length * 0.35)], FINGER_WIDTH)
        tip(draw, *at(length * 0.35))
    elif state == "hook":          # straight at the base, curled at the end
        limb(draw, [at(0), at(length * 0.55), (at(length * 0.55)[0] + 3, at(length * 0.55)[1] + 3)],
             FINGER_WIDTH)
    elif state == "doublebent":
        limb(draw, [at(0), at(length * 0.45)], FINGER_WIDTH)
        tip(draw, *at(length * 0.45), r=2.8)
    elif state == "doublehooked":
        end = at(length * 0.4)
        limb(draw, [at(0), end, (end[0] + 3, end[1] + 4)], FINGER_WIDTH)


def thumb(draw, state):
    bx, by = THUMB_BASE
    if state == "side":
        limb(draw, [(bx, by), (25, 42)], 6)
    elif state == "across":
        limb(draw, [(bx, by), (46, 46)], 6)
    elif state == "out":
        limb(draw, [(bx, by), (13, 41)], 6)
    elif state == "open":
        limb(draw, [(bx, by), (18, 50)], 6)
        tip(draw, 18, 50)


def curve(draw, kind, curved, flexion):
    """Thumb and fingers bent towards each other: a ring or a C on the left."""
    cx, cy = 26, 27
    radius = {"pinch": 7, "pinchopen": 8, "cee": 10, "ceeopen": 12}[kind]
    width = 5 if len(curved) == 1 else 7
    box = s([(cx - radius, cy - radius), (cx + radius, cy + radius)])
    if flexion == "straight":  # straight fingers: corners instead of a round
        r = radius
        points = [(cx + r * 0.2, cy - r), (cx - r, cy - r), (cx - r, cy + r), (cx + r * 0.2, cy + r)]
        if kind.startswith("pinch"):
            points = [(cx + r * 0.5, cy - r), (cx - r, cy), (cx + r * 0.5, cy + r)]
        limb(draw, points, width)
    else:
        # Open to the left, away from the palm; a closed ring for a pinch.
        gap = {"pinch": 0, "pinchopen": 35, "cee": 70, "ceeopen": 95}[kind]
        start, end = 180 + gap / 2, 180 - gap / 2 + 360
        outer = s([(cx - radius - width / 2 - 1, cy - radius - width / 2 - 1),
                   (cx + radius + width / 2 + 1, cy + radius + width / 2 + 1)])
        draw.arc(outer, start=start, end=end, fill=LINE, width=(width + 2) * SCALE)
        draw.arc(s([(cx - radius - width / 2, cy - radius - width / 2),
                    (cx + radius + width / 2, cy + radius + width / 2)]),
                 start=start, end=end, fill=SKIN, width=width * SCALE)
        if len(curved) > 1:  # several fingers side by side along the curve
            inner = radius + width / 2 - 2.5
            draw.arc(s([(cx - inner, cy - inner), (cx + inner, cy + inner)]), start=start + 8, end=end - 8,
                     fill=LINE, width=SCALE)
        if flexion in ("bend", "hook", "doublebent", "doublehooked"):
            tip(draw, cx - radius * 0.2, cy - radius)
    # The fingers that are not curved stay folded.
    knuckles(draw, [i for i in range(4) if i not in curved])


def picture(name):
    base, thumb_code, flex_code = name[0], "", ""
    for code in name[1:]:
        if code in THUMBS:
            thumb_code = code
        else:
            flex_code = code
    spec = BASES[base]
    flexion = FLEXIONS[flex_code]
    image = Image.new("RGB", (WIDTH * SCALE, HEIGHT * SCALE), CLEAR)
    draw = ImageDraw.Draw(image)
    if "curve" in spec:
        palm(draw)
        curve(draw, spec["curve"], spec["curved"], flexion)
        limb(draw, [THUMB_BASE, (21, 44)], 6)
        if THUMBS[thumb_code]:
            thumb(draw, THUMBS[thumb_code])
    else:
        fingers = spec["fingers"]
        spread = spec.get("spread", [0] * len(fingers))
        for i, angle in zip(fingers, spread):
            finger(draw, i, flexion or "ext", angle)
        palm(draw)
        folded = [i for i in range(4) if i not in fingers]
        knuckles(draw, folded)
        if not fingers and flexion:  # a fist takes its bending on the knuckles
            for i in range(4):
                tip(draw, FINGER_X[i], 38, r=1.6)
        thumb(draw, THUMBS[thumb_code] or spec["thumb"])
    small = image.resize((WIDTH, HEIGHT), Image.LANCZOS)
    return small.convert("P", palette=Image.ADAPTIVE, colors=32)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    count = 0
    for base in BASES:
        for t in THUMBS:
            for f in FLEXIONS:
                name = base + t + f
                image = picture(name)
                # The first palette entry is the background: transparent.
                background = image.getpixel((0, 0))
                image.save(OUT / f"{name}.gif", transparency=background, optimize=True)
                count += 1
    print(f"{count} pictures written to {OUT}")


if __name__ == "__main__":
    main()
