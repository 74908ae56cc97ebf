#!/usr/bin/env python3
"""Checks the include directions between the folders of src/.

Every `#include "folder/File.h"` of a file under src/ must point into its own
folder or into one the table below allows; a file of a library without
widgets (an add_library(... STATIC ...) of src/ that links no Qt6::Widgets)
may include no header of a window folder or of a file compiled into the UI
library. Run: check-layers.py <source root>; exit 1 on a wrong arrow.
"""
import os
import re
import sys

# Folder (longest prefix under src/ wins) -> the folders it may include, or
# single files of a folder it may not include as a whole.
# Bottom to top; a folder is never listed by one below it. A subsystem keeps
# what needs no widget at its root and its windows in windows/.
LOW = ["platform", "xml", "notation"]
# The libraries without widgets.
FREE = {
    "platform": [],
    "xml": ["platform"],
    "notation": ["platform", "xml"],
    "settings": ["platform"],
    # The SQL gateway.
    "lexicon": LOW,
    # The sign element of an utterance as text and tiers.
    "utterance": LOW,
    # SiGML text and the avatar socket.
    "sigml": LOW + ["lexicon", "utterance"],
    # The splitter's layout and the HTML renderer.
    "controls": LOW,
    # The document object and its list model.
    "document": LOW,
    # The choosers' value formats, code tables and list models.
    "choosers": LOW + ["lexicon"],
    # Sign search, number rules, appending and inserting signs.
    "signentry": LOW + ["lexicon", "utterance", "document"],
}
ALL_FREE = LOW + ["settings", "lexicon", "utterance", "sigml", "controls", "document", "choosers", "signentry"]
# The windows and the window kit every window uses.
KIT = ALL_FREE + ["platform/windows", "windowkit"]
ALLOWED = dict(FREE)
ALLOWED.update(
    {
        "platform/windows": ["platform"],
        "windowkit": LOW + ["settings", "platform/windows"],
        "controls/windows": KIT,
        "sigml/windows": KIT + ["controls/windows"],
        # The application object: beside the windows of the later subsystems,
        # which register what it needs of them; of the lexicon's windows it
        # knows only the start-up connection.
        "app": KIT + ["lexicon/windows/LexiconConnector.h"],
        # The windows of the later subsystems.
        "document/windows": KIT + ["controls/windows", "sigml/windows"],
        "choosers/windows": KIT + ["controls/windows", "sigml/windows"],
        "lexicon/windows": KIT + ["controls/windows", "sigml/windows", "choosers/windows"],
        "utterance/windows": KIT
        + ["controls/windows", "sigml/windows", "document/windows", "choosers/windows", "lexicon/windows"],
        "signentry/windows": KIT
        + [
            "controls/windows",
            "sigml/windows",
            "document/windows",
            "choosers/windows",
            "lexicon/windows",
            "utterance/windows",
        ],
        # The top: main and the registration of every window subsystem.
        "program": "*",
    }
)
# Folders that hold windows only; every other folder holds no window file.
WINDOW_FOLDERS = {name for name in ALLOWED if name.endswith("/windows")} | {"windowkit", "app", "program"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SOURCE = re.compile(r"\.(cpp|h)$")


def module_of(relative):
    """The table's folder of a path relative to src/ (main.cpp is the program's)."""
    if "/" not in relative:
        return "program"
    best = None
    for name in ALLOWED:
        if relative.startswith(name + "/") and (best is None or len(name) > len(best)):
            best = name
    return best or relative.split("/")[0]


def cmake_libraries(src):
    """Widget-free sources (paths relative to src/) and sources of the UI library."""
    widget_free, ui = set(), set()
    for folder, _, files in os.walk(src):
        if "CMakeLists.txt" not in files:
            continue
        text = open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8").read()
        prefix = os.path.relpath(folder, src)
        prefix = "" if prefix == "." else prefix + "/"
        for name, body in re.findall(r"add_library\((\w+)\s+STATIC([^)]*)\)", text):
            links = " ".join(re.findall(r"target_link_libraries\(%s\b([^)]*)\)" % name, text))
            if "Widgets" in links or name in ("orvik_ui", "orvik_program"):
                ui |= {prefix + f for f in body.split() if f.endswith(".cpp")}
                continue
            widget_free |= {prefix + f for f in body.split() if f.endswith(".cpp")}
        for body in re.findall(r"target_sources\(orvik_ui\s+PRIVATE([^)]*)\)", text):
            ui |= {prefix + f for f in body.split() if f.endswith(".cpp")}
    return widget_free, ui


def check(src):
    widget_free, ui = cmake_libraries(src)
    widget_free_files = widget_free | {f[:-4] + ".h" for f in widget_free}
    problems = []
    for relative in sorted(ui):
        if module_of(relative) not in WINDOW_FOLDERS:
            problems.append(f"{relative}: a window file outside a windows folder")
    for relative in sorted(widget_free):
        if module_of(relative) in WINDOW_FOLDERS:
            problems.append(f"{relative}: a file without widgets in a windows folder")
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            if not SOURCE.search(name):
                continue
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, src)
            module = module_of(relative)
            allowed = ALLOWED.get(module)
            text = open(path, encoding="utf-8", errors="replace").read()
            for target in INCLUDE.findall(text):
                if "/" not in target or not os.path.exists(os.path.join(src, target)):
                    continue  # a file beside it, or no file of ours
                target_module = module_of(target)
                if allowed is None:
                    problems.append(f"{relative}: folder '{module}' is not in the table of directions")
                    break
                if target_module != module and allowed != "*" and not {target_module, target} & set(allowed):
                    problems.append(f"{relative}: '{module}' may not include '{target}' ('{target_module}')")
                if relative in widget_free_files:
                    # A widget-free library may sit in a window folder: its own
                    # headers there are fine, window files of that folder are not.
                    foreign = target_module != module and target_module in WINDOW_FOLDERS
                    widget = foreign or target[:-2] + ".cpp" in ui
                    if widget:
                        problems.append(f"{relative}: a library without widgets includes the window file '{target}'")
    return problems


def self_test():
    """A wrong arrow, a widget include in a widget-free library and a window file
    outside a windows folder are caught."""
    import tempfile

    with tempfile.TemporaryDirectory() as root:
        files = {
            "CMakeLists.txt": "",
            "xml/CMakeLists.txt": "add_library(orvik_xml STATIC Node.cpp)\n",
            "xml/Node.h": "",
            "document/CMakeLists.txt": "target_sources(orvik_ui PRIVATE Misplaced.cpp)\n",
            "document/Misplaced.cpp": "",
            "xml/Node.cpp": '#include "xml/Node.h"\n#include "windowkit/Menu.h"\n',
            "windowkit/CMakeLists.txt": "target_sources(orvik_ui PRIVATE Menu.cpp)\n",
            "windowkit/Menu.h": '#include "xml/Node.h"\n',
            "windowkit/Menu.cpp": '#include "document/windows/TextWindow.h"\n',
            "document/windows/TextWindow.h": '#include "windowkit/Menu.h"\n',
            "app/Editor.cpp": '#include "windowkit/Menu.h"\n#include "document/windows/TextWindow.h"\n',
            "main.cpp": '#include "document/windows/TextWindow.h"\n',
        }
        for name, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, name)), exist_ok=True)
            open(os.path.join(root, name), "w").write(text)
        found = sorted(check(root))
        expected = [
            "app/Editor.cpp: 'app' may not include 'document/windows/TextWindow.h' ('document/windows')",
            "document/Misplaced.cpp: a window file outside a windows folder",
            "windowkit/Menu.cpp: 'windowkit' may not include 'document/windows/TextWindow.h' ('document/windows')",
            "xml/Node.cpp: 'xml' may not include 'windowkit/Menu.h' ('windowkit')",
            "xml/Node.cpp: a library without widgets includes the window file 'windowkit/Menu.h'",
        ]
        if found != expected:
            print("self-test failed:\n  " + "\n  ".join(found))
            return 1
    print("self-test passed")
    return 0


def main():
    if len(sys.argv) == 2 and sys.argv[1] == "--self-test":
        return self_test()
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    problems = check(os.path.join(sys.argv[1], "src"))
    for problem in problems:
        print(problem)
    print(f"include directions: {len(problems)} wrong")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
