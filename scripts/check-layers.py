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

# Folder (longest prefix under src/ wins) -> the folders it may include.
# Bottom to top; a folder is never listed by one below it.
LOW = ["platform", "xml", "notation"]
ALLOWED = {
    # The platform layer and the widget-free libraries at the bottom.
    "platform": [],
    "xml": ["platform"],
    "notation": ["platform", "xml"],
    "settings": ["platform"],
    # The SQL gateway, the connection and its dialog.
    "lexicon": LOW,
    # The sign element of an utterance as text and tiers, without widgets.
    "utterance/sign": LOW,
    # SiGML text and the avatar socket; the preview window above them.
    "sigml": LOW + ["lexicon", "utterance/sign"],
    # The window kit and the custom controls every window uses.
    "windowkit": LOW + ["settings"],
    "controls": LOW + ["windowkit"],
    "sigml/windows": LOW + ["lexicon", "utterance/sign", "sigml", "windowkit", "controls"],
    # The application object: beside the windows of the later subsystems,
    # which register what it needs of them.
    "app": LOW + ["settings", "lexicon", "windowkit"],
    # The windows of the later subsystems.
    "document": LOW + ["settings", "lexicon", "utterance/sign", "sigml", "sigml/windows", "windowkit", "controls"],
    "choosers": LOW + ["settings", "lexicon", "utterance/sign", "sigml", "sigml/windows", "windowkit", "controls"],
    "lexicon/windows": LOW
    + ["settings", "lexicon", "utterance/sign", "sigml", "sigml/windows", "windowkit", "controls", "choosers"],
    "utterance": LOW
    + [
        "settings",
        "lexicon",
        "lexicon/windows",
        "utterance/sign",
        "sigml",
        "sigml/windows",
        "windowkit",
        "controls",
        "document",
        "choosers",
    ],
    "signentry": LOW
    + [
        "settings",
        "lexicon",
        "lexicon/windows",
        "utterance/sign",
        "sigml",
        "sigml/windows",
        "windowkit",
        "controls",
        "document",
        "utterance",
        "choosers",
    ],
    # The top: main and the registration of every window subsystem.
    "program": "*",
}
# Folders that hold windows only.
WINDOW_FOLDERS = {"windowkit", "controls", "app", "choosers", "utterance", "signentry", "program"}
WINDOW_FOLDERS |= {"lexicon/windows", "sigml/windows"}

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
                continue
            widget_free |= {prefix + f for f in body.split() if f.endswith(".cpp")}
        for body in re.findall(r"target_sources\(orvik_ui\s+PRIVATE([^)]*)\)", text):
            ui |= {prefix + f for f in body.split() if f.endswith(".cpp")}
    return widget_free, ui


def check(src):
    widget_free, ui = cmake_libraries(src)
    widget_free_files = widget_free | {f[:-4] + ".h" for f in widget_free}
    problems = []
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
                if target_module != module and allowed != "*" and target_module not in allowed:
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
    """A wrong arrow and a widget include in a widget-free library are caught."""
    import tempfile

    with tempfile.TemporaryDirectory() as root:
        files = {
            "CMakeLists.txt": "",
            "xml/CMakeLists.txt": "add_library(orvik_xml STATIC Node.cpp)\n",
            "xml/Node.h": "",
            "xml/Node.cpp": '#include "xml/Node.h"\n#include "windowkit/Menu.h"\n',
            "windowkit/CMakeLists.txt": "target_sources(orvik_ui PRIVATE Menu.cpp)\n",
            "windowkit/Menu.h": '#include "xml/Node.h"\n',
            "windowkit/Menu.cpp": '#include "document/TextWindow.h"\n',
            "document/TextWindow.h": '#include "windowkit/Menu.h"\n',
            "app/Editor.cpp": '#include "windowkit/Menu.h"\n#include "document/TextWindow.h"\n',
            "main.cpp": '#include "document/TextWindow.h"\n',
        }
        for name, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, name)), exist_ok=True)
            open(os.path.join(root, name), "w").write(text)
        found = sorted(check(root))
        expected = [
            "app/Editor.cpp: 'app' may not include 'document/TextWindow.h' ('document')",
            "windowkit/Menu.cpp: 'windowkit' may not include 'document/TextWindow.h' ('document')",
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
