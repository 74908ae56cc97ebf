#!/usr/bin/python3
"""Draws the mouth gesture media of the "Mouth" folder beside the program.

For every gesture code: code.pict (a PNG picture, 64 x 48, drawn into the
gesture list), code_EN.html (the English explanation) and, for the codes that
have a movement, code.mov (a short film, 320 x 232, VP8 video in a WebM
stream, which GStreamer's good plugins play). The films are made with ffmpeg
from frames drawn here.

Needs python3-cairo and ffmpeg (Debian packages). Run from anywhere:
    /usr/bin/python3 scripts/media/make-mouth-media.py [output folder]
The default output folder is data/Mouth of this checkout.
"""

import html
import math
import os
import subprocess
import sys
import tempfile

import cairo

DRAWING_SIZE = (320, 256)  # the space the drawings are made in
FILM_SIZE = (320, 232)  # fits the chooser's player above its controller
PICTURE_SIZE = (64, 48)  # fits a cell of the gesture list
FPS = 15

SKIN = (0.95, 0.83, 0.70)
SKIN_LINE = (0.55, 0.40, 0.28)
LIP = (0.80, 0.42, 0.42)
LIP_LINE = (0.55, 0.24, 0.26)
MOUTH = (0.33, 0.10, 0.15)
TOOTH = (0.98, 0.97, 0.93)
TONGUE = (0.88, 0.42, 0.47)
BACKGROUND = (0.92, 0.94, 0.97)
MARK = (0.30, 0.40, 0.60)

# A pose: how far each part of the mouth area is moved from rest.
REST = dict(
    open=0.0,  # jaw opening, 0 closed .. 1 wide
    width=1.0,  # mouth width, 1 at rest
    round=0.0,  # lips rounded and pushed forward
    thin=0.0,  # lips drawn in, 1 = only a line
    corners=0.0,  # corners pulled down (+) or up (-)
    lower_out=0.0,  # lower lip pushed out
    upper_teeth=0.0,  # how much of the upper teeth shows
    lower_teeth=0.0,
    teeth_on_lip=0.0,  # upper teeth resting on the lower lip
    jaw_x=0.0,  # jaw shifted sideways (-1 .. 1)
    jaw_forward=0.0,  # lower jaw pushed forward
    cheek_l=0.0,  # cheek puffed (+) or sucked in (-), left in the picture
    cheek_r=0.0,
    tongue=0.0,  # tongue out over the lower lip, 0 .. 1
    tongue_tip=0.0,  # tongue tip between the teeth
    tongue_up=0.0,  # tongue on the upper lip
    tongue_cheek=0.0,  # tongue pushing the right cheek out
    air=0.0,  # air blown out
    buzz=0.0,  # lips vibrating
)


def pose(**changes):
    p = dict(REST)
    for key, value in changes.items():
        if key not in p:
            raise KeyError(key)
        p[key] = value
    return p


def mix(a, b, t):
    return {k: a[k] + (b[k] - a[k]) * t for k in a}


def set_rgb(ctx, rgb, alpha=1.0):
    ctx.set_source_rgba(rgb[0], rgb[1], rgb[2], alpha)


def draw_face(ctx, p):
    """The lower half of a face seen from the front, in a 320 x 256 space."""
    set_rgb(ctx, BACKGROUND)
    ctx.rectangle(0, 0, *DRAWING_SIZE)
    ctx.fill()

    jx = p["jaw_x"] * 14
    chin_y = 236 + p["open"] * 24
    cl = p["cheek_l"] * 20
    cr = p["cheek_r"] * 20 + p["tongue_cheek"] * 10

    # Face outline: cheeks down to the chin.
    ctx.move_to(20, -10)
    ctx.curve_to(12, 60, 34 - cl, 112, 46 - cl, 166)
    ctx.curve_to(64, 222 + p["open"] * 18, 116 + jx, chin_y, 160 + jx, chin_y)
    ctx.curve_to(204 + jx, chin_y, 256, 222 + p["open"] * 18, 274 + cr, 166)
    ctx.curve_to(286 + cr, 112, 308, 60, 300, -10)
    ctx.close_path()
    set_rgb(ctx, SKIN)
    ctx.fill_preserve()
    set_rgb(ctx, SKIN_LINE)
    ctx.set_line_width(2.5)
    ctx.stroke()

    # Cheeks: light where puffed, shaded where sucked in.
    for amount, x in ((p["cheek_l"], 84), (p["cheek_r"], 236)):
        if abs(amount) < 0.02:
            continue
        radius = 30 + 10 * abs(amount)
        gradient = cairo.RadialGradient(x, 142, 2, x, 142, radius)
        if amount > 0:
            gradient.add_color_stop_rgba(0, 1, 0.95, 0.9, 0.75 * amount)
        else:
            gradient.add_color_stop_rgba(0, 0.55, 0.35, 0.25, 0.45 * -amount)
        gradient.add_color_stop_rgba(1, 1, 1, 1, 0)
        ctx.set_source(gradient)
        ctx.arc(x, 142, radius, 0, 2 * math.pi)
        ctx.fill()
    if p["tongue_cheek"] > 0.02:
        t = p["tongue_cheek"]
        gradient = cairo.RadialGradient(232, 150, 2, 232, 150, 24)
        gradient.add_color_stop_rgba(0, 1, 0.96, 0.92, 0.9 * t)
        gradient.add_color_stop_rgba(1, 1, 1, 1, 0)
        ctx.set_source(gradient)
        ctx.arc(232, 150, 24, 0, 2 * math.pi)
        ctx.fill()
        set_rgb(ctx, SKIN_LINE, 0.6 * t)
        ctx.set_line_width(2)
        ctx.arc(232, 150, 21, -0.9, 1.1)
        ctx.stroke()

    # Nose: tip and nostrils at the top edge.
    set_rgb(ctx, SKIN_LINE)
    ctx.set_line_width(2.5)
    ctx.move_to(116, 22)
    ctx.curve_to(122, 48, 198, 48, 204, 22)
    ctx.stroke()
    for x in (141, 179):
        ctx.save()
        ctx.translate(x, 34)
        ctx.scale(10, 5)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        set_rgb(ctx, (0.45, 0.28, 0.2))
        ctx.fill()
    # Philtrum.
    set_rgb(ctx, SKIN_LINE, 0.35)
    ctx.set_line_width(1.5)
    ctx.move_to(151, 50)
    ctx.line_to(149, 84)
    ctx.move_to(169, 50)
    ctx.line_to(171, 84)
    ctx.stroke()

    draw_mouth(ctx, p, jx)
    draw_marks(ctx, p)


def draw_mouth(ctx, p, jx):
    cx = 160 + jx * 0.6
    cy = 116 + p["open"] * 12
    rounding = p["round"]
    half = 56 * p["width"] * (1 - 0.5 * rounding)
    gap = p["open"] * 34 + rounding * 5 + p["teeth_on_lip"] * 6 + p["tongue_tip"] * 5
    thick = (1 - 0.85 * p["thin"]) * (1 + 0.5 * rounding)
    corner_y = cy + p["corners"] * 16
    lower_out = p["lower_out"] + p["jaw_forward"] * 0.4
    left = (cx - half, corner_y)
    right = (cx + half, corner_y)

    def upper_inner():
        ctx.curve_to(cx + half * 0.5, cy - gap * 0.9, cx - half * 0.5, cy - gap * 0.9, left[0], left[1])

    def lower_inner():
        ctx.curve_to(cx - half * 0.5, cy + gap * 1.1, cx + half * 0.5, cy + gap * 1.1, right[0], right[1])

    # Upper lip.
    top = cy - gap * 0.7 - 14 * thick
    ctx.move_to(*left)
    ctx.curve_to(left[0] + half * 0.3, top + 2, cx - half * 0.35, top - 4, cx, top + 3)
    ctx.curve_to(cx + half * 0.35, top - 4, right[0] - half * 0.3, top + 2, right[0], right[1])
    upper_inner()
    ctx.close_path()
    set_rgb(ctx, LIP)
    ctx.fill_preserve()
    set_rgb(ctx, LIP_LINE)
    ctx.set_line_width(2)
    ctx.stroke()

    # The opening with teeth and tongue inside.
    if gap > 1.5:
        ctx.move_to(*right)
        upper_inner()
        lower_inner()
        ctx.close_path()
        ctx.save()
        ctx.clip_preserve()
        set_rgb(ctx, MOUTH)
        ctx.fill()
        upper_edge = cy - gap * 0.7
        lower_edge = cy + gap * 0.85
        if p["upper_teeth"] > 0:
            teeth(ctx, cx - half * 0.62, upper_edge - 4, half * 1.24, 8 + 12 * p["upper_teeth"], half * 0.22)
        if p["lower_teeth"] > 0:
            height = 14 + 10 * p["lower_teeth"]
            top = lower_edge - 8 - 10 * p["lower_teeth"] - p["jaw_forward"] * 8
            teeth(ctx, cx - half * 0.58, top, half * 1.16, height, half * 0.22)
        if p["tongue_tip"] > 0:
            set_rgb(ctx, TONGUE)
            ctx.save()
            ctx.translate(cx, cy + 1)
            ctx.scale(18, 4 + 4 * p["tongue_tip"])
            ctx.arc(0, 0, 1, 0, 2 * math.pi)
            ctx.restore()
            ctx.fill()
        if p["tongue"] > 0:
            set_rgb(ctx, TONGUE)
            ctx.rectangle(cx - 26, cy, 52, gap + 20)
            ctx.fill()
        ctx.restore()

    # Lower lip.
    bottom = cy + gap * 0.85 + 16 * thick + lower_out * 12
    ctx.move_to(*left)
    lower_inner()
    ctx.curve_to(right[0] - half * 0.2, bottom - 2, left[0] + half * 0.2 + lower_out * 0, bottom - 2,
                 left[0], left[1])
    ctx.close_path()
    set_rgb(ctx, LIP)
    ctx.fill_preserve()
    set_rgb(ctx, LIP_LINE)
    ctx.set_line_width(2)
    ctx.stroke()
    if lower_out > 0.05:
        # The lower lip turned out shows its inner side.
        set_rgb(ctx, (0.88, 0.52, 0.52), 0.8 * min(1, lower_out))
        ctx.save()
        ctx.translate(cx, cy + gap * 0.85 + 5)
        ctx.scale(half * 0.55, 4 + 3 * lower_out)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        ctx.fill()

    if p["teeth_on_lip"] > 0:
        t = p["teeth_on_lip"]
        set_rgb(ctx, TOOTH)
        ctx.rectangle(cx - half * 0.45, cy - gap * 0.7 - 2, half * 0.9, gap * 0.7 + 9 * t)
        ctx.fill()
        set_rgb(ctx, (0.7, 0.7, 0.68))
        ctx.set_line_width(1)
        for i in (-1, 0, 1):
            x = cx + i * half * 0.2
            ctx.move_to(x, cy - gap * 0.7)
            ctx.line_to(x, cy + 9 * t - 1)
        ctx.stroke()

    if p["tongue"] > 0:
        # The tongue comes out over the lower lip.
        t = p["tongue"]
        length = 8 + 58 * t
        ctx.move_to(cx - 24, cy + gap * 0.5)
        ctx.curve_to(cx - 28, cy + gap * 0.5 + length, cx + 28, cy + gap * 0.5 + length, cx + 24, cy + gap * 0.5)
        ctx.close_path()
        set_rgb(ctx, TONGUE)
        ctx.fill_preserve()
        set_rgb(ctx, LIP_LINE)
        ctx.set_line_width(1.5)
        ctx.stroke()
        ctx.move_to(cx, cy + gap * 0.5 + 4)
        ctx.line_to(cx, cy + gap * 0.5 + length * 0.55)
        set_rgb(ctx, LIP_LINE, 0.5)
        ctx.stroke()

    if p["tongue_up"] > 0:
        t = p["tongue_up"]
        ctx.save()
        ctx.translate(cx + 8, cy - 8 - 10 * t)
        ctx.scale(20, 7 + 6 * t)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        set_rgb(ctx, TONGUE)
        ctx.fill_preserve()
        set_rgb(ctx, LIP_LINE)
        ctx.set_line_width(1.5)
        ctx.stroke()


def teeth(ctx, x, y, width, height, spacing):
    """A row of teeth: white, with thin lines between the teeth."""
    set_rgb(ctx, TOOTH)
    ctx.rectangle(x, y, width, height)
    ctx.fill()
    set_rgb(ctx, (0.72, 0.72, 0.7))
    ctx.set_line_width(1)
    middle = x + width / 2
    i = -2
    while abs(i * spacing) < width / 2:
        ctx.move_to(middle + i * spacing, y)
        ctx.line_to(middle + i * spacing, y + height)
        i += 1
    ctx.stroke()


def arrow(ctx, x0, y0, x1, y1, both=True):
    ctx.move_to(x0, y0)
    ctx.line_to(x1, y1)
    ctx.stroke()
    ends = [(x1, y1, x0, y0)] + ([(x0, y0, x1, y1)] if both else [])
    for (tx, ty, fx, fy) in ends:
        a = math.atan2(ty - fy, tx - fx)
        ctx.move_to(tx, ty)
        ctx.line_to(tx - 11 * math.cos(a - 0.5), ty - 11 * math.sin(a - 0.5))
        ctx.move_to(tx, ty)
        ctx.line_to(tx - 11 * math.cos(a + 0.5), ty - 11 * math.sin(a + 0.5))
        ctx.stroke()


def draw_marks(ctx, p):
    """Signs of movement in the still pictures: arrows, air and buzz lines."""
    set_rgb(ctx, MARK)
    ctx.set_line_width(3)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    marks = p.get("marks", ())
    if "sideways" in marks:
        arrow(ctx, 116, 248, 204, 248)
    if "updown" in marks:
        arrow(ctx, 292, 150, 292, 230)
    if "inout" in marks:
        arrow(ctx, 18, 126, 44, 150, both=True)
        arrow(ctx, 302, 126, 276, 150, both=True)
    if p["air"] > 0.05:
        ctx.set_line_width(2.5)
        for dy, length in ((-14, 30), (0, 40), (14, 30)):
            x = 196 + 20 * p["air"]
            ctx.move_to(x, 122 + dy)
            ctx.line_to(x + length * p["air"], 122 + dy * 1.3)
            ctx.stroke()
    if p["buzz"] > 0.05:
        ctx.set_line_width(2)
        for side in (-1, 1):
            x = 160 + side * 66
            ctx.move_to(x, 104)
            for i in range(1, 7):
                ctx.line_to(x + side * (5 if i % 2 else -5) * p["buzz"], 104 + i * 5)
            ctx.stroke()


# The gestures: code, title, what the picture shows, how it is made, the
# still pose, and for some a film as key poses over time (seconds).
def still(**changes):
    marks = changes.pop("marks", ())
    p = pose(**changes)
    p["marks"] = marks
    return p


GESTURES = [
    ("D01", "Upper teeth on the lower lip",
     "The upper front teeth rest lightly on the lower lip, as at the start of the sound f.",
     ["Let the lower lip come up a little.", "Set the edge of the upper teeth on it.",
      "Keep the upper lip relaxed so that the teeth show."],
     still(open=0.12, teeth_on_lip=1.0), None),
    ("D02", "Teeth bared",
     "The lips are drawn back and apart so that both rows of teeth show, closed together.",
     ["Close the teeth.", "Pull the corners of the mouth back.", "Part the lips so the teeth are seen."],
     still(open=0.3, width=1.2, upper_teeth=1.0, lower_teeth=1.0), None),
    ("D03", "Teeth grinding",
     "With the teeth closed and showing, the lower jaw moves a little from side to side.",
     ["Bare the closed teeth.", "Move the lower jaw to one side and back, a few times."],
     still(open=0.3, width=1.15, upper_teeth=1.0, lower_teeth=1.0, jaw_x=0.3, marks=("sideways",)), None),
    ("J01", "Mouth open",
     "The lower jaw drops and the mouth stands open; lips and tongue stay relaxed.",
     ["Let the lower jaw drop.", "Keep the lips loose; the teeth are apart."],
     still(open=0.85, upper_teeth=0.4),
     [(0.0, pose()), (0.5, pose()), (1.1, pose(open=0.85, upper_teeth=0.4)),
      (1.7, pose(open=0.85, upper_teeth=0.4)), (2.2, pose())]),
    ("J02", "Jaw forward",
     "The lower jaw is pushed forward so that the lower teeth stand in front of the upper teeth.",
     ["Open the lips a little.", "Push the lower jaw forward.", "The lower teeth show in front."],
     still(open=0.35, lower_teeth=1.0, jaw_forward=1.0), None),
    ("J03", "Chewing",
     "With the lips closed the lower jaw moves sideways and back, as in chewing.",
     ["Close the lips.", "Move the lower jaw to one side, then to the other, several times."],
     still(jaw_x=0.6, marks=("sideways",)),
     [(0.0, pose()), (0.3, pose(jaw_x=0.8, open=0.08)), (0.6, pose()), (0.9, pose(jaw_x=-0.8, open=0.08)),
      (1.2, pose()), (1.5, pose(jaw_x=0.8, open=0.08)), (1.8, pose()), (2.1, pose(jaw_x=-0.8, open=0.08)),
      (2.4, pose())]),
    ("J04", "Jaw opening and closing",
     "The mouth opens and shuts again and again with the lower jaw, lips relaxed.",
     ["Let the jaw drop.", "Close it.", "Repeat a few times at an even pace."],
     still(open=0.5, upper_teeth=0.3, marks=("updown",)), None),
    ("L01", "Lips pressed together",
     "The lips are closed and pressed against each other, so that they look thin.",
     ["Close the mouth.", "Press the lips firmly together."],
     still(thin=0.7, width=1.05), None),
    ("L02", "Lips rounded forward",
     "The lips are rounded and pushed forward, as for the vowel in who, leaving a small opening.",
     ["Round the lips.", "Push them forward.", "Leave a small round opening."],
     still(round=1.0, open=0.1), None),
    ("L03", "Lips stretched",
     "The closed lips are stretched wide; the corners of the mouth are pulled sideways.",
     ["Keep the lips closed.", "Pull both corners of the mouth outwards."],
     still(width=1.35, corners=-0.7, thin=0.3), None),
    ("L04", "Blowing",
     "The lips are rounded with a small opening and air is blown out through it.",
     ["Fill the mouth with air.", "Round the lips.", "Blow the air out in one stream."],
     still(round=0.9, open=0.08, cheek_l=0.3, cheek_r=0.3, air=1.0),
     [(0.0, pose()), (0.5, pose(round=0.9, cheek_l=0.6, cheek_r=0.6)),
      (0.8, pose(round=0.9, open=0.08, cheek_l=0.5, cheek_r=0.5, air=0.6)),
      (1.6, pose(round=0.9, open=0.08, air=1.0)), (2.0, pose(round=0.4)), (2.3, pose())]),
    ("L05", "Lower lip pushed out",
     "The lower lip is pushed forward and down, the corners of the mouth go down with it.",
     ["Push the lower lip forward.", "Let the corners of the mouth sink."],
     still(lower_out=1.0, corners=0.5), None),
    ("L06", "Lips vibrating",
     "Loosely closed lips vibrate as air is blown through them.",
     ["Close the lips loosely.", "Blow air through them so that they flutter."],
     still(cheek_l=0.25, cheek_r=0.25, buzz=1.0), None),
    ("L07", "Corners of the mouth down",
     "The lips stay closed and both corners of the mouth are pulled down.",
     ["Close the lips.", "Pull the corners of the mouth down."],
     still(corners=1.0), None),
    ("L08", "Lips drawn in",
     "Both lips are drawn in over the teeth so that only a line of the mouth shows.",
     ["Close the mouth.", "Draw both lips in between the teeth."],
     still(thin=1.0, width=0.95), None),
    ("C01", "Cheeks puffed",
     "Both cheeks are filled with air; the lips are closed.",
     ["Close the lips.", "Blow air into the mouth so that both cheeks swell."],
     still(cheek_l=1.0, cheek_r=1.0, round=0.2),
     [(0.0, pose()), (0.5, pose()), (1.0, pose(cheek_l=1.0, cheek_r=1.0, round=0.2)),
      (1.8, pose(cheek_l=1.0, cheek_r=1.0, round=0.2)), (2.2, pose())]),
    ("C02", "One cheek puffed",
     "One cheek is filled with air while the other stays flat; the lips are closed.",
     ["Close the lips.", "Push air into one cheek only."],
     still(cheek_r=1.0), None),
    ("C03", "Cheeks sucked in",
     "Both cheeks are drawn in between the teeth; the lips are pushed forward a little.",
     ["Suck the cheeks in.", "Let the lips come forward."],
     still(cheek_l=-1.0, cheek_r=-1.0, round=0.5, marks=("inout",)), None),
    ("T01", "Tongue tip between the teeth",
     "The tip of the tongue shows between the teeth, as for the sound th.",
     ["Open the mouth slightly.", "Put the tip of the tongue between the teeth."],
     still(open=0.2, upper_teeth=0.5, lower_teeth=0.3, tongue_tip=1.0), None),
    ("T02", "Tongue out",
     "The tongue is stuck out of the open mouth, over the lower lip.",
     ["Open the mouth.", "Stick the tongue out and down over the lower lip."],
     still(open=0.35, upper_teeth=0.6, tongue=1.0),
     [(0.0, pose()), (0.4, pose(open=0.35, upper_teeth=0.6)),
      (0.9, pose(open=0.35, upper_teeth=0.6, tongue=1.0)), (1.6, pose(open=0.35, upper_teeth=0.6, tongue=1.0)),
      (2.0, pose(open=0.35, upper_teeth=0.6)), (2.3, pose())]),
    ("T03", "Tongue in the cheek",
     "With the lips closed, the tongue pushes one cheek out from the inside.",
     ["Close the lips.", "Press the tip of the tongue against the inside of one cheek."],
     still(tongue_cheek=1.0), None),
    ("T04", "Tongue on the upper lip",
     "The tongue comes out and lies on the upper lip, as in licking it.",
     ["Open the mouth a little.", "Lay the tongue on the upper lip."],
     still(open=0.25, tongue_up=1.0), None),
]

GROUPS = {"D": "teeth", "J": "jaw", "L": "lips", "C": "cheeks", "T": "tongue"}


def explanation(code, title, text, steps, has_film):
    e = html.escape
    lines = [
        "<html>",
        "<head><title>%s: %s</title></head>" % (e(code), e(title)),
        "<body>",
        "<h2>%s: %s</h2>" % (e(code), e(title)),
        "<p>%s</p>" % e(text),
        "<p><b>How it is made</b></p>",
        "<ol>",
    ]
    lines += ["<li>%s</li>" % e(step) for step in steps]
    lines += ["</ol>"]
    note = "Mouth gesture of the %s group." % GROUPS[code[0]]
    if has_film:
        note += " The Film tab shows it in motion."
    lines += ["<p><i>%s</i></p>" % e(note), "</body>", "</html>", ""]
    return "\n".join(lines)


def render(p, size):
    """The drawing scaled to the height of size, centred, on the background."""
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, *size)
    ctx = cairo.Context(surface)
    set_rgb(ctx, BACKGROUND)
    ctx.paint()
    scale = size[1] / DRAWING_SIZE[1]
    ctx.translate((size[0] - DRAWING_SIZE[0] * scale) / 2, 0)
    ctx.scale(scale, scale)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    draw_face(ctx, p)
    return surface


def frame_pose(keys, t):
    for (t0, p0), (t1, p1) in zip(keys, keys[1:]):
        if t0 <= t <= t1:
            u = (t - t0) / (t1 - t0)
            u = u * u * (3 - 2 * u)  # ease in and out
            return mix(p0, p1, u)
    return keys[-1][1]


def make_film(keys, path):
    with tempfile.TemporaryDirectory() as frames:
        count = int(round(keys[-1][0] * FPS)) + 1
        for i in range(count):
            render(frame_pose(keys, i / FPS), FILM_SIZE).write_to_png(
                os.path.join(frames, "f%03d.png" % i))
        # WebM/VP8 keeps the films small; the player finds the format from
        # the contents, so the folder's ".mov" names stay.
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-framerate", str(FPS), "-i",
                        os.path.join(frames, "f%03d.png"), "-c:v", "libvpx", "-b:v", "200k",
                        "-crf", "12", "-pix_fmt", "yuv420p", "-an", "-fflags", "+bitexact",
                        "-flags:v", "+bitexact", "-f", "webm", path], check=True)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "Mouth")
    os.makedirs(out, exist_ok=True)
    for code, title, text, steps, picture, film in GESTURES:
        render(picture, PICTURE_SIZE).write_to_png(os.path.join(out, code + ".pict"))
        with open(os.path.join(out, code + "_EN.html"), "w", encoding="ascii") as f:
            f.write(explanation(code, title, text, steps, film is not None))
        if film:
            make_film(film, os.path.join(out, code + ".mov"))
    # A large sheet of all stills, to look the drawings over (not shipped).
    if os.environ.get("MOUTH_SHEET"):
        columns = 6
        rows = (len(GESTURES) + columns - 1) // columns
        sheet = cairo.ImageSurface(cairo.FORMAT_RGB24, columns * 160, rows * 128)
        ctx = cairo.Context(sheet)
        for i, gesture in enumerate(GESTURES):
            ctx.save()
            ctx.translate((i % columns) * 160, (i // columns) * 128)
            ctx.scale(0.5, 0.5)
            ctx.rectangle(0, 0, *DRAWING_SIZE)
            ctx.clip()
            draw_face(ctx, gesture[4])
            ctx.restore()
            ctx.set_source_rgb(0, 0, 0)
            ctx.move_to((i % columns) * 160 + 4, (i // columns) * 128 + 14)
            ctx.show_text(gesture[0])
        sheet.write_to_png(os.environ["MOUTH_SHEET"])


if __name__ == "__main__":
    main()
