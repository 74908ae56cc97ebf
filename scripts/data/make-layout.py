#!/usr/bin/env python3
"""Writes data/Layout.txt, the input palette's map, from the groups below.

Each page is a list of groups stacked top to bottom with a small gap between
them; a group is a list of blocks placed side by side, a block a list of rows,
and a row a list of token names (None leaves a cell empty). Every symbol of
data/HamSymbols.txt gets exactly one button; the script refuses to write the
file otherwise.

Run from anywhere: python3 scripts/data/make-layout.py
"""

import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
PITCH = 22        # a 20 pixel button and 2 pixels between buttons
GROUP_GAP = 6     # extra space between groups
BLOCK_GAP = 1     # empty cells between blocks of one group
MAX_RIGHT = 297 - 10  # the window's width less the first button's left


def compass(ul, u, ur, l, c, r, dl, d, dr):
    """Eight directions around a centre, as the arrows point."""
    return [[ul, u, ur], [l, c, r], [dl, d, dr]]


def row(*names):
    return [list(names)]


PAGES = {
    # Hsh: base handshapes, thumb modifiers, finger bending, fingers and their parts.
    1: [
        [[["fist", "flathand", "finger2", "finger23", "finger23spread", "finger2345"],
          ["pinch12", "pinchall", "pinch12open", "cee12", "ceeall", "ceeopen"]]],
        [row("thumboutmod", "thumbacrossmod", "thumbopenmod"), row("between")],
        [row("fingerstraightmod", "fingerbendmod", "fingerhookmod", "doublebent", "doublehooked")],
        [row("thumb", "indexfinger", "middlefinger", "ringfinger", "pinky")],
        [row("fingertip", "fingernail", "fingerpad", "fingermidjoint", "fingerbase", "fingerside")],
    ],
    # Ori: extended finger direction in the frontal plane, away from and
    # towards the body; palm orientation; relative orientation.
    2: [
        [compass("extfingerul", "extfingeru", "extfingerur", "extfingerl", None, "extfingerr",
                 "extfingerdl", "extfingerd", "extfingerdr"),
         compass(None, "extfingeruo", None, "extfingerol", "extfingero", "extfingeror",
                 None, "extfingerdo", None),
         compass(None, "extfingerui", None, "extfingeril", "extfingeri", "extfingerir",
                 None, "extfingerdi", None)],
        [compass("palmul", "palmu", "palmur", "palml", None, "palmr", "palmdl", "palmd", "palmdr"),
         [["orirelative"]]],
    ],
    # Loc: head and face, body and space, arm, hand, relative places, contacts.
    3: [
        [[["head", "headtop", "forehead", "eyebrows", "eyes", "nose", "nostrils", "ear", "earlobe", "cheek"],
          ["lips", "tongue", "teeth", "chin", "underchin", "neck"]]],
        [row("shouldertop", "shoulders", "chest", "stomach", "belowstomach"), row("neutralspace")],
        [row("upperarm", "elbow", "elbowinside", "lowerarm", "wristback", "wristpulse",
             "wristtopulse", "wristtoback", "wristtothumb", "wristtopinky")],
        [row("thumbball", "palm", "handback", "thumbside", "pinkyside"),
         row("lrbeside", "lrat", "armextended", "behind")],
        [row("close", "touch", "interlock", "cross", "brushing"), row("coreftag", "corefref")],
    ],
    # Mov 1: straight movements in the frontal plane, away and towards; crossing; circles.
    4: [
        [compass("moveul", "moveu", "moveur", "movel", None, "mover", "movedl", "moved", "movedr"),
         compass(None, "moveuo", None, "moveol", "moveo", "moveor", None, "movedo", None),
         compass(None, "moveui", None, "moveil", "movei", "moveir", None, "movedi", None)],
        [row("movecross", "movex")],
        [[["circleu", "circled", "circlel", "circler", "circleo", "circlei"],
          ["circleul", "circledr", "circleur", "circledl", "circleol", "circleir", "circleor", "circleil"],
          ["circleui", "circledo", "circleuo", "circledi"]]],
    ],
    # Mov 2: clock places of circles, path shapes, wrist and finger movements,
    # size and manner, repetitions.
    5: [
        [compass("clockul", "clocku", "clockur", "clockl", "clockfull", "clockr", "clockdl", "clockd", "clockdr"),
         [["arcl", "arcu", "arcr", "arcd", "wavy", "zigzag"],
          ["ellipseh", "ellipseur", "ellipsev", "ellipseul"]]],
        [row("nodding", "swinging", "twisting", "stircw", "stirccw"), row("fingerplay", "replace", "nomotion")],
        [row("smallmod", "largemod"), row("fast", "slow", "tense", "rest", "halt")],
        [row("repeatfromstart", "repeatfromstartseveral", "repeatcontinue", "repeatcontinueseveral",
             "repeatreverse"), row("increasing", "decreasing")],
    ],
    # 2hd: brackets, two-handed signs and symmetry, alternatives, punctuation.
    6: [
        [row("seqbegin", "seqend"), row("parbegin", "plus", "parend"), row("fusionbegin", "fusionend")],
        [row("symmpar", "symmlr", "nondominant", "nonipsi", "alternatingmotion")],
        [row("altbegin", "metaalt", "altend"), row("etc")],
        [row("exclaim", "query", "comma", "fullstop", "space"), row("mime", "version40")],
    ],
}


def layout():
    buttons = []
    for page, groups in PAGES.items():
        y = 0
        for group in groups:
            x = 0
            rows = 0
            for block in group:
                width = max(len(r) for r in block)
                for r_index, names in enumerate(block):
                    for c_index, name in enumerate(names):
                        if name is None:
                            continue
                        left = (x + c_index) * PITCH
                        if left + 20 > MAX_RIGHT:
                            sys.exit(f"page {page}: ham{name} does not fit")
                        buttons.append((page, left, y + r_index * PITCH, "ham" + name))
                x += width + BLOCK_GAP
                rows = max(rows, len(block))
            y += rows * PITCH + GROUP_GAP
        if y - GROUP_GAP + 30 > 262:
            sys.exit(f"page {page} is too tall")
    return buttons


def main():
    symbols = []
    with open(ROOT / "data" / "HamSymbols.txt", encoding="utf-8") as table:
        for line in table:
            fields = line.rstrip("\r\n").split("\t")
            if len(fields) > 1:
                symbols.append(fields[1].lower())
    buttons = layout()
    placed = [name.lower() for _, _, _, name in buttons]
    missing = sorted(set(symbols) - set(placed))
    unknown = sorted(set(placed) - set(symbols))
    twice = sorted({name for name in placed if placed.count(name) > 1})
    if missing or unknown or twice:
        sys.exit(f"missing {missing}, unknown {unknown}, twice {twice}")
    with open(ROOT / "data" / "Layout.txt", "w", encoding="ascii", newline="\n") as out:
        out.write("1\n")
        for page, x, y, name in buttons:
            out.write(f"{page}\t{x}\t{y}\t{name}\n")
    print(f"{len(buttons)} buttons written")


if __name__ == "__main__":
    main()
