#!/usr/bin/env python3
"""Compiles the HamNoSys glyph source (HamNoSysGlyphs.txt) into a TrueType font.

Glyphs are drawn with a few primitives on a 1000-unit em: stroked centre lines
(polylines, elliptic arcs, cubic curves, ellipses, rounded rectangles) that
get one round-capped pen width, filled shapes, and arrowheads. Strokes are
outlined here (fontTools has no stroker): straight pieces become rectangles
and round joins discs, curved pieces become offset bands drawn as quadratic
splines. Pieces may overlap: every filled contour runs clockwise and every
hole counter-clockwise inside its own outer contour, so the non-zero fill of
TrueType paints their union.

usage: compile_font.py SOURCE OUTPUT.ttf [--symbols HamSymbols.txt]
"""

import argparse
import math
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import newTable

try:
    from fontTools.ttLib.tables._g_l_y_f import flagOverlapSimple
except ImportError:  # older fontTools
    flagOverlapSimple = 0x40


class SourceError(Exception):
    pass


# What a bad number or a degenerate figure in the source raises while it is
# read or drawn; each is reported with its line.
SOURCE_FAULTS = (SourceError, ValueError, IndexError, ZeroDivisionError, OverflowError)

# TrueType keeps coordinates and metrics in 16 bits.
COORDINATE_LIMIT = 32767
# A sweep beyond a full turn only draws the same ellipse again.
MAX_SWEEP = 360.0


def number(word):
    """A finite decimal number."""
    value = float(word)
    if not math.isfinite(value):
        raise SourceError(f"{word} is not a finite number")
    return value


def integer(word, low, high, what):
    value = int(word)
    if not low <= value <= high:
        raise SourceError(f"{what} {value} is outside {low}..{high}")
    return value


def character_code(word):
    """A Unicode scalar value written in hexadecimal digits."""
    if not word or not all(c in "0123456789abcdefABCDEF" for c in word):
        raise SourceError(f"code {word} is not hexadecimal")
    code = int(word, 16)
    if code > 0x10FFFF:
        raise SourceError(f"code {word} is beyond the last Unicode character 10FFFF")
    if 0xD800 <= code <= 0xDFFF:
        raise SourceError(f"code {word} is a surrogate, not a character")
    return code


def positive(value, what):
    if value <= 0:
        raise SourceError(f"{what} must be greater than 0")
    return value


def sweep(a0, a1):
    if abs(a1 - a0) > MAX_SWEEP:
        raise SourceError(f"an arc from {a0:g} to {a1:g} degrees turns more than {MAX_SWEEP:g} degrees")
    return a0, a1


def check_range(contours):
    for _, points in contours:
        for x, y, _ in points:
            if not (math.isfinite(x) and math.isfinite(y)) or max(abs(x), abs(y)) > COORDINATE_LIMIT:
                raise SourceError(f"a point ({x:g}, {y:g}) lies outside -{COORDINATE_LIMIT}..{COORDINATE_LIMIT}")


# ---------------------------------------------------------------- geometry

class Affine:
    """x' = a x + c y + e, y' = b x + d y + f"""

    def __init__(self, a=1.0, b=0.0, c=0.0, d=1.0, e=0.0, f=0.0):
        self.m = (a, b, c, d, e, f)

    def then(self, other):
        """This transform followed by other."""
        a, b, c, d, e, f = self.m
        A, B, C, D, E, F = other.m
        return Affine(A * a + C * b, B * a + D * b, A * c + C * d, B * c + D * d,
                      A * e + C * f + E, B * e + D * f + F)

    def point(self, p):
        a, b, c, d, e, f = self.m
        return (a * p[0] + c * p[1] + e, b * p[0] + d * p[1] + f)

    @staticmethod
    def move(dx, dy):
        return Affine(e=dx, f=dy)

    @staticmethod
    def rotate(degrees):
        r = math.radians(degrees)
        return Affine(math.cos(r), math.sin(r), -math.sin(r), math.cos(r))

    @staticmethod
    def scale(sx, sy):
        return Affine(sx, 0.0, 0.0, sy)


def sub(p, q):
    return (p[0] - q[0], p[1] - q[1])


def length(v):
    return math.hypot(v[0], v[1])


def unit(v):
    n = length(v)
    if n == 0:
        raise SourceError("zero-length direction")
    return (v[0] / n, v[1] / n)


def ellipse_points(cx, cy, rx, ry, a0, a1, step=8.0):
    """Points of an elliptic arc from a0 to a1 degrees, both ends included."""
    count = max(2, int(math.ceil(abs(a1 - a0) / step)))
    points = []
    for i in range(count + 1):
        t = math.radians(a0 + (a1 - a0) * i / count)
        points.append((cx + rx * math.cos(t), cy + ry * math.sin(t)))
    return points


def bezier_points(p0, p1, p2, p3, count=28):
    points = []
    for i in range(count + 1):
        t = i / count
        u = 1 - t
        points.append((u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
                       u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1]))
    return points


def rrect_points(x0, y0, x1, y1, r_bottom, r_top):
    """Centre line of a rounded rectangle, counter-clockwise, closed (first point not repeated)."""
    points = []
    corners = ((x1 - r_bottom, y0 + r_bottom, r_bottom, -90),
               (x1 - r_top, y1 - r_top, r_top, 0),
               (x0 + r_top, y1 - r_top, r_top, 90),
               (x0 + r_bottom, y0 + r_bottom, r_bottom, 180))
    for cx, cy, r, start in corners:
        if r <= 0:
            points.append((cx, cy))
        else:
            points.extend(ellipse_points(cx, cy, r, r, start, start + 90, 15.0))
    # Drop repeated points where two corners meet.
    cleaned = []
    for p in points:
        if not cleaned or length(sub(p, cleaned[-1])) > 1e-6:
            cleaned.append(p)
    if length(sub(cleaned[0], cleaned[-1])) < 1e-6:
        cleaned.pop()
    return cleaned


# A contour is (kind, [(x, y, on_curve), ...]); kind is "fill" or "hole".

def circle_contour(centre, r, count=12):
    # Off-curve points of a closed quadratic spline lie outside the curve.
    k = r / math.cos(math.pi / count)
    return ("fill", [(centre[0] + k * math.cos(2 * math.pi * i / count),
                      centre[1] + k * math.sin(2 * math.pi * i / count), False) for i in range(count)])


def normals(points, closed):
    n = len(points)
    result = []
    for i in range(n):
        if closed:
            prev, nxt = points[i - 1], points[(i + 1) % n]
        else:
            prev, nxt = points[max(i - 1, 0)], points[min(i + 1, n - 1)]
        tx, ty = unit(sub(nxt, prev))
        result.append((-ty, tx))
    return result


def smooth_band(points, half, closed):
    """Outline of a smooth curved centre line: an offset band."""
    ns = normals(points, closed)
    left = [(p[0] + half * q[0], p[1] + half * q[1]) for p, q in zip(points, ns)]
    right = [(p[0] - half * q[0], p[1] - half * q[1]) for p, q in zip(points, ns)]
    if closed:
        a = [(x, y, False) for x, y in left]
        b = [(x, y, False) for x, y in right]
        if abs(signed_area(a)) >= abs(signed_area(b)):
            return [("fill", a), ("hole", b)]
        return [("fill", b), ("hole", a)]
    contour = [(left[0][0], left[0][1], True)]
    contour += [(x, y, False) for x, y in left[1:-1]]
    contour += [(left[-1][0], left[-1][1], True), (right[-1][0], right[-1][1], True)]
    contour += [(x, y, False) for x, y in reversed(right[1:-1])]
    contour += [(right[0][0], right[0][1], True)]
    return [("fill", contour), circle_contour(points[0], half), circle_contour(points[-1], half)]


def polyline_band(points, half, closed):
    """Outline of a polyline with round caps and joins: a rectangle per piece, a disc per corner."""
    contours = []
    pieces = list(zip(points, points[1:]))
    if closed:
        pieces.append((points[-1], points[0]))
    for p, q in pieces:
        if length(sub(q, p)) < 1e-6:
            continue
        ux, uy = unit(sub(q, p))
        nx, ny = -uy * half, ux * half
        contours.append(("fill", [(p[0] + nx, p[1] + ny, True), (q[0] + nx, q[1] + ny, True),
                                  (q[0] - nx, q[1] - ny, True), (p[0] - nx, p[1] - ny, True)]))
    for p in points:
        contours.append(circle_contour(p, half))
    return contours


def signed_area(contour):
    area = 0.0
    for i in range(len(contour)):
        x0, y0 = contour[i][0], contour[i][1]
        x1, y1 = contour[i - 1][0], contour[i - 1][1]
        area += (x1 - x0) * (y1 + y0)
    return area / 2.0


def walk_back(points, distance):
    """The point a given length back from the end of a polyline, and the index before it."""
    remaining = distance
    for i in range(len(points) - 1, 0, -1):
        seg = length(sub(points[i], points[i - 1]))
        if seg >= remaining:
            t = remaining / seg
            p, q = points[i], points[i - 1]
            return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t), i - 1
        remaining -= seg
    raise SourceError("arrow shaft shorter than its head")


# ---------------------------------------------------------------- source

class Glyph:
    def __init__(self, name, code, advance, line):
        self.name = name
        self.code = code
        self.advance = advance
        self.line = line
        self.commands = []
        self.contours = []


class Compiler:
    def __init__(self):
        self.settings = {"family": "HamNoSysUnicode", "version": "1.000", "upm": 1000,
                         "ascent": 800, "descent": 200, "stroke": 60, "head": (150.0, 85.0),
                         "scale": (1.0, 0.0)}
        self.shapes = {}
        self.glyphs = []

    # -- reading

    def read(self, path):
        with open(path, encoding="utf-8") as source:
            lines = source.readlines()
        block = None
        for line, raw in enumerate(lines, 1):
            words = raw.split("#", 1)[0].split()
            if not words:
                continue
            try:
                if block is None:
                    block = self.top_level(words, line)
                elif words[0] == "end":
                    block = None
                else:
                    block[1].append((line, words))
            except SOURCE_FAULTS as error:
                raise SourceError(f"{path}:{line}: {error}") from error
        if block is not None:
            raise SourceError(f"{path}: block without end")
        # The whole design grows about its axis; strokes and heads keep their size.
        factor, axis = self.settings["scale"]
        design = Affine.move(0, -axis).then(Affine.scale(factor, factor)).then(Affine.move(0, axis))
        for glyph in self.glyphs:
            try:
                glyph.advance = integer(round(glyph.advance * factor), 0, COORDINATE_LIMIT, "scaled advance")
                state = {"stroke": float(self.settings["stroke"]), "head": self.settings["head"]}
                self.draw(glyph.commands, design, state, glyph.contours, 0)
            except SOURCE_FAULTS as error:
                raise SourceError(f"{path}:{glyph.line}: glyph {glyph.name}: {error}") from error

    def top_level(self, words, line):
        keyword = words[0]
        if keyword in ("family", "version"):
            self.settings[keyword] = words[1]
        elif keyword == "upm":
            # The range TrueType allows for units per em.
            self.settings[keyword] = integer(words[1], 16, 16384, keyword)
        elif keyword in ("ascent", "descent"):
            self.settings[keyword] = integer(words[1], 0, COORDINATE_LIMIT, keyword)
        elif keyword == "stroke":
            self.settings[keyword] = integer(words[1], 1, COORDINATE_LIMIT, keyword)
        elif keyword == "head":
            self.settings["head"] = (positive(number(words[1]), "head length"),
                                     positive(number(words[2]), "head width"))
        elif keyword == "scale":
            self.settings["scale"] = (positive(number(words[1]), "scale"), number(words[2]))
        elif keyword == "shape":
            if words[1] in self.shapes:
                raise SourceError(f"shape {words[1]} defined twice")
            commands = []
            self.shapes[words[1]] = commands
            return (words[1], commands)
        elif keyword == "glyph":
            name = words[1]
            code = character_code(words[2])
            advance = integer(words[3], 0, COORDINATE_LIMIT, "advance")
            if any(g.code == code or g.name == name for g in self.glyphs):
                raise SourceError(f"glyph {name} / {code:04X} defined twice")
            glyph = Glyph(name, code, advance, line)
            self.glyphs.append(glyph)
            return (name, glyph.commands)
        else:
            raise SourceError(f"unknown keyword {keyword}")
        return None

    # -- drawing

    def draw(self, commands, transform, state, out, depth):
        if depth > 8:
            raise SourceError("shapes nested too deeply")
        state = dict(state)
        for line, words in commands:
            drawn = len(out)
            try:
                self.command(words, transform, state, out, depth)
                check_range(out[drawn:])
            except SOURCE_FAULTS as error:
                raise SourceError(f"line {line}: {error}") from error

    def command(self, words, transform, state, out, depth):
        op = words[0]
        heads = ""
        if words[-1] in ("<", ">", "<>"):
            heads = words[-1]
            words = words[:-1]
        args = [number(w) for w in words[1:]] if op != "use" else words[1:]
        half = state["stroke"] / 2.0
        tp = transform.point
        if heads and op not in ("line", "arc", "curve"):
            raise SourceError(f"{op} takes no arrowheads")

        if op == "width":
            state["stroke"] = positive(args[0], "width")
        elif op == "head":
            state["head"] = (positive(args[0], "head length"), positive(args[1], "head width"))
        elif op == "use":
            self.use(args, transform, state, out, depth)
        elif op in ("line", "closed"):
            if len(args) < 4 or len(args) % 2:
                raise SourceError(f"{op} wants pairs of coordinates")
            points = [tp((args[i], args[i + 1])) for i in range(0, len(args), 2)]
            points = self.with_heads(points, heads, state, out)
            out.extend(polyline_band(points, half, op == "closed"))
        elif op == "arc":
            cx, cy, rx, ry, a0, a1 = args
            a0, a1 = sweep(a0, a1)
            points = [tp(p) for p in ellipse_points(cx, cy, rx, ry, a0, a1)]
            points = self.with_heads(points, heads, state, out)
            out.extend(smooth_band(points, half, False))
        elif op == "curve":
            p = [(args[i], args[i + 1]) for i in range(0, 8, 2)]
            points = [tp(q) for q in bezier_points(*p)]
            points = self.with_heads(points, heads, state, out)
            out.extend(smooth_band(points, half, False))
        elif op == "ellipse":
            cx, cy, rx, ry = args
            points = [tp(p) for p in ellipse_points(cx, cy, rx, ry, 0, 360, 7.5)[:-1]]
            out.extend(smooth_band(points, half, True))
        elif op == "rrect":
            x0, y0, x1, y1, r = args[:5]
            r_top = args[5] if len(args) > 5 else r
            if min(r, r_top) < half:
                raise SourceError("rrect corner radius below half the stroke width")
            points = [tp(p) for p in rrect_points(x0, y0, x1, y1, r, r_top)]
            out.extend(smooth_band(points, half, True))
        elif op == "dot":
            cx, cy, r = args
            out.append(circle_contour(tp((cx, cy)), r, 16))
        elif op == "disc":
            cx, cy, rx, ry = args
            count = 24
            k = 1 / math.cos(math.pi / count)
            out.append(("fill", [(*tp((cx + k * rx * math.cos(2 * math.pi * i / count),
                                       cy + k * ry * math.sin(2 * math.pi * i / count))), False)
                                 for i in range(count)]))
        elif op == "box":
            x0, y0, x1, y1 = args
            out.append(("fill", [(*tp(p), True) for p in ((x0, y0), (x1, y0), (x1, y1), (x0, y1))]))
        elif op == "fill":
            if len(args) < 6 or len(args) % 2:
                raise SourceError("fill wants three or more points")
            out.append(("fill", [(*tp((args[i], args[i + 1])), True) for i in range(0, len(args), 2)]))
        elif op in ("chord", "pie"):
            cx, cy, rx, ry, a0, a1 = args
            a0, a1 = sweep(a0, a1)
            points = [tp(p) for p in ellipse_points(cx, cy, rx, ry, a0, a1, 6.0)]
            contour = [(*points[0], True)] + [(*p, False) for p in points[1:-1]] + [(*points[-1], True)]
            if op == "pie":
                contour.append((*tp((cx, cy)), True))
            out.append(("fill", contour))
        else:
            raise SourceError(f"unknown command {op}")

    def use(self, args, transform, state, out, depth):
        name = args[0]
        if name not in self.shapes:
            raise SourceError(f"unknown shape {name}")
        local = Affine()
        i = 1
        while i < len(args):
            word = args[i]
            if word == "move":
                local = local.then(Affine.move(number(args[i + 1]), number(args[i + 2])))
                i += 3
            elif word == "rotate":
                local = local.then(Affine.rotate(number(args[i + 1])))
                i += 2
            elif word == "scale":
                sx = number(args[i + 1])
                sy = sx
                if i + 2 < len(args) and args[i + 2] not in ("move", "rotate", "scale", "mirror", "flip"):
                    sy = number(args[i + 2])
                    i += 1
                local = local.then(Affine.scale(sx, sy))
                i += 2
            elif word == "mirror":  # left-right
                local = local.then(Affine.scale(-1, 1))
                i += 1
            elif word == "flip":  # top-bottom
                local = local.then(Affine.scale(1, -1))
                i += 1
            else:
                raise SourceError(f"unknown transform {word}")
        self.draw(self.shapes[name], local.then(transform), state, out, depth + 1)

    def with_heads(self, points, heads, state, out):
        """Adds filled arrowheads at the chosen ends; returns the shaft, shortened under each head."""
        if not heads:
            return points
        head_length, head_half = state["head"]
        if ">" in heads:
            points = self.head_at_end(points, head_length, head_half, out)
        if "<" in heads:
            points = list(reversed(self.head_at_end(list(reversed(points)), head_length, head_half, out)))
        return points

    @staticmethod
    def head_at_end(points, head_length, head_half, out):
        tip = points[-1]
        base, _ = walk_back(points, head_length)
        ux, uy = unit(sub(tip, base))
        nx, ny = -uy * head_half, ux * head_half
        out.append(("fill", [(tip[0], tip[1], True), (base[0] - nx, base[1] - ny, True),
                             (base[0] + nx, base[1] + ny, True)]))
        # The shaft stops inside the head so its round cap never shows past the tip.
        stop, index = walk_back(points, head_length * 0.55)
        return points[:index + 1] + [stop]


# ---------------------------------------------------------------- font

def round_contour(contour):
    kind, points = contour
    rounded = []
    for x, y, on in points:
        p = (int(round(x)), int(round(y)), on)
        if not rounded or p[:2] != rounded[-1][:2]:
            rounded.append(p)
    while len(rounded) > 1 and rounded[0][:2] == rounded[-1][:2]:
        rounded.pop()
    area = signed_area(rounded)
    if len(rounded) < 3 or area == 0:
        return None
    # TrueType: filled contours clockwise (negative area here), holes counter-clockwise.
    if (kind == "fill") != (area < 0):
        rounded.reverse()
    return rounded


def glyph_outline(contours):
    pen = TTGlyphPen(None)
    for contour in contours:
        points = round_contour(contour)
        if points is None:
            continue
        if not any(on for _, _, on in points):
            pen.qCurveTo(*[(x, y) for x, y, _ in points], None)
            pen.closePath()
            continue
        # Start at an on-curve point.
        start = next(i for i, p in enumerate(points) if p[2])
        points = points[start:] + points[:start]
        pen.moveTo(points[0][:2])
        pending = []
        for x, y, on in points[1:]:
            if on:
                if pending:
                    pen.qCurveTo(*pending, (x, y))
                    pending = []
                else:
                    pen.lineTo((x, y))
            else:
                pending.append((x, y))
        if pending:
            pen.qCurveTo(*pending, points[0][:2])
        pen.closePath()
    glyph = pen.glyph()
    if glyph.numberOfContours > 0:
        glyph.flags[0] |= flagOverlapSimple
    return glyph


def notdef_contours(upm, ascent):
    w = upm * 0.5
    return [("fill", [(50, 0, True), (w, 0, True), (w, ascent * 0.8, True), (50, ascent * 0.8, True)]),
            ("hole", [(110, 60, True), (w - 60, 60, True), (w - 60, ascent * 0.8 - 60, True),
                      (110, ascent * 0.8 - 60, True)])]


def read_symbols(path):
    codes = {}
    with open(path, encoding="utf-8") as table:
        for line, text in enumerate(table, 1):
            fields = text.rstrip("\r\n").split("\t")
            if len(fields) >= 3 and fields[2]:
                try:
                    codes[character_code(fields[2])] = fields[1]
                except SourceError as error:
                    raise SourceError(f"{path}:{line}: {error}") from error
    return codes


def build(compiler, output, symbols):
    s = compiler.settings
    upm, ascent, descent = s["upm"], s["ascent"], s["descent"]
    errors = []
    if symbols is not None:
        have = {g.code for g in compiler.glyphs}
        for code, name in sorted(symbols.items()):
            if code not in have:
                errors.append(f"no glyph for {name} ({code:04X})")

    order = [".notdef"] + [g.name for g in compiler.glyphs]
    outlines = {".notdef": glyph_outline(notdef_contours(upm, ascent))}
    metrics = {".notdef": (upm // 2 + 50, 50)}
    seen = {}
    for g in compiler.glyphs:
        outline = glyph_outline(g.contours)
        outlines[g.name] = outline
        if outline.numberOfContours > 0:
            outline.recalcBounds(None)
            if outline.yMax > ascent or outline.yMin < -descent:
                errors.append(f"{g.name} reaches {outline.yMin}..{outline.yMax}, outside -{descent}..{ascent}")
            key = (tuple(outline.coordinates), tuple(outline.endPtsOfContours), bytes(outline.flags))
            if key in seen:
                errors.append(f"{g.name} has the same outline as {seen[key]}")
            seen[key] = g.name
            metrics[g.name] = (g.advance, outline.xMin)
        else:
            metrics[g.name] = (g.advance, 0)
    if errors:
        raise SourceError("\n".join(errors))

    builder = FontBuilder(upm, isTTF=True)
    builder.setupGlyphOrder(order)
    builder.setupCharacterMap({g.code: g.name for g in compiler.glyphs})
    builder.setupGlyf(outlines)
    builder.setupHorizontalMetrics(metrics)
    builder.setupHorizontalHeader(ascent=ascent, descent=-descent, lineGap=0)
    family = s["family"]
    builder.setupNameTable({
        "familyName": family,
        "styleName": "Regular",
        "uniqueFontIdentifier": f"{family}-Regular {s['version']}",
        "fullName": f"{family} Regular",
        "psName": f"{family}-Regular",
        "version": f"Version {s['version']}",
        "copyright": "Drawn for orvik-editor",
    })
    builder.setupOS2(version=4, sTypoAscender=ascent, sTypoDescender=-descent, sTypoLineGap=0,
                     usWinAscent=ascent, usWinDescent=descent, fsSelection=0x40 | 0x80,
                     achVendID="ORVK", usWeightClass=400)
    builder.setupPost()
    # Smooth rendering at every size: the outlines carry no hinting.
    gasp = newTable("gasp")
    gasp.gaspRange = {0xFFFF: 0x000A}
    builder.font["gasp"] = gasp
    builder.save(output)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("source")
    parser.add_argument("output")
    parser.add_argument("--symbols", help="the symbol table; every code point in it must get a glyph")
    options = parser.parse_args()
    try:
        compiler = Compiler()
        compiler.read(options.source)
        build(compiler, options.output, read_symbols(options.symbols) if options.symbols else None)
    except SourceError as error:
        print(f"compile_font: {error}", file=sys.stderr)
        return 1
    except (OSError, UnicodeDecodeError) as error:
        print(f"compile_font: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
