#!/usr/bin/env python3
"""The font compiler on glyph sources that must not become a font.

Each bad source is refused with its file, its line and a reason, exit status 1,
no Python traceback and no output file; a good source still compiles.

usage: compile_font_test.py PATH/TO/compile_font.py
"""

import os
import subprocess
import sys
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor

COMPILER = None

# A glyph of one stroke, inside the default ascent and descent.
GOOD = "glyph a E000 500\nline 100 100 400 100\nend\n"

# (what, source, the place and reason the message names)
BAD_SOURCES = [
    ("nan coordinate", "glyph a E000 500\nline nan 0 100 100\nend\n", ":1: glyph a: line 2: nan is not a finite"),
    ("inf coordinate", "glyph a E000 500\nline 0 0 inf 100\nend\n", ":1: glyph a: line 2: inf is not a finite"),
    ("-inf in a transform", "shape s\nline 0 0 10 10\nend\nglyph a E000 500\nuse s move -inf 0\nend\n",
     ":4: glyph a: line 5: -inf is not a finite"),
    ("nan arrowhead", "head nan 40\nglyph a E000 500\nline 0 0 100 0\nend\n", ":1: nan is not a finite"),
    ("negative code", "glyph a -1 500\nline 100 100 400 100\nend\n", ":1: code -1 is not hexadecimal"),
    ("code past Unicode", "glyph a 110000 500\nline 100 100 400 100\nend\n", ":1: code 110000 is beyond"),
    ("surrogate code", "glyph a D800 500\nline 100 100 400 100\nend\n", ":1: code D800 is a surrogate"),
    ("zero units per em", "upm 0\n" + GOOD, ":1: upm 0 is outside 16..16384"),
    ("negative advance", "glyph a E000 -5\nline 100 100 400 100\nend\n", ":1: advance -5 is outside"),
    ("arc of 1e12 degrees", "glyph a E000 500\narc 250 300 100 100 0 1e12\nend\n",
     ":1: glyph a: line 2: an arc from 0 to 1e+12 degrees turns more than 360"),
    ("pie of -720 degrees", "glyph a E000 500\npie 250 300 100 100 0 -720\nend\n",
     ":1: glyph a: line 2: an arc from 0 to -720 degrees"),
    ("coordinate past 16 bits", "glyph a E000 500\nbox 0 0 40000 100\nend\n",
     ":1: glyph a: line 2: a point (40000, 0) lies outside"),
    ("zero stroke width", "glyph a E000 500\nwidth 0\nline 100 100 400 100\nend\n",
     ":1: glyph a: line 2: width must be greater than 0"),
]


# Runs the compiler with its address space capped, so that a runaway one
# fails in a moment instead of filling the machine. (The cap is set in the
# child itself: a preexec_fn is unsafe beside the test's threads.)
CAPPED = ("import resource, runpy, sys\n"
          "resource.setrlimit(resource.RLIMIT_AS, (1 << 30, 1 << 30))\n"
          "sys.argv = sys.argv[1:]\n"
          "runpy.run_path(sys.argv[0], run_name='__main__')\n")


def compile_source(folder, text):
    source = os.path.join(folder, "glyphs.txt")
    with open(source, "w", encoding="utf-8") as file:
        file.write(text)
    output = os.path.join(folder, "out.ttf")
    run = subprocess.run([sys.executable, "-c", CAPPED, COMPILER, source, output], capture_output=True, text=True,
                         timeout=120, check=False)
    return run, source, output


class CompileFont(unittest.TestCase):
    def test_a_good_source_compiles(self):
        with tempfile.TemporaryDirectory() as folder:
            run, _, output = compile_source(folder, GOOD)
            self.assertEqual(run.returncode, 0, run.stderr)
            self.assertGreater(os.path.getsize(output), 0)

    def test_bad_sources_are_refused_with_their_line_and_a_reason(self):
        with tempfile.TemporaryDirectory() as top:
            folders = [os.path.join(top, str(i)) for i in range(len(BAD_SOURCES))]
            for folder in folders:
                os.mkdir(folder)
            # Each run spends most of its time loading fontTools: run a few at once.
            with ThreadPoolExecutor(max_workers=4) as pool:
                runs = list(pool.map(compile_source, folders, [text for _, text, _ in BAD_SOURCES]))
            for (what, _, expected), (run, source, output) in zip(BAD_SOURCES, runs):
                with self.subTest(what):
                    self.assertEqual(run.returncode, 1, run.stderr)
                    self.assertNotIn("Traceback", run.stderr)
                    self.assertEqual(run.stderr.count("\n"), 1, run.stderr)
                    self.assertIn(f"compile_font: {source}{expected}", run.stderr)
                    self.assertFalse(os.path.exists(output))

    def test_a_missing_source_is_refused_without_a_traceback(self):
        with tempfile.TemporaryDirectory() as folder:
            run = subprocess.run([sys.executable, COMPILER, os.path.join(folder, "none.txt"),
                                  os.path.join(folder, "out.ttf")], capture_output=True, text=True,
                                 timeout=120, check=False)
            self.assertEqual(run.returncode, 1, run.stderr)
            self.assertNotIn("Traceback", run.stderr)
            self.assertIn("none.txt", run.stderr)


if __name__ == "__main__":
    COMPILER = sys.argv.pop(1)
    unittest.main()
