#!/usr/bin/env python3
"""Compiles every source of the project once more, with clang and only as far
as its warnings go (-fsyntax-only), so that code the clang build never links
(the program, its windows, the tests and the benchmarks) is warning-free under
both compilers.

    check-clang-warnings.py BUILD_DIR SOURCE_DIR [JOBS]

BUILD_DIR is a clang build tree configured with -DORVIK_WERROR=ON whose
compile_commands.json lists the sources. Exits 1 when any source gives a
warning or an error.

Most of a source's time goes into the Qt and library headers, so the sources
that share their options share one precompiled header of the system headers
they include; the project's own headers are read by each source itself.
"""

import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

# Options of the object-file compile that a syntax check neither needs nor
# allows; those followed by a value drop it too.
DROPPED = {"-c"}
DROPPED_WITH_VALUE = {"-o", "-MT", "-MF", "-MQ"}
DROPPED_PREFIXES = ("-MD", "-MMD")


def syntax_command(entry):
    arguments = entry.get("arguments") or shlex.split(entry["command"])
    result = []
    skip = False
    for argument in arguments:
        if skip:
            skip = False
            continue
        if argument in DROPPED_WITH_VALUE:
            skip = True
            continue
        if argument in DROPPED or argument.startswith(DROPPED_PREFIXES):
            continue
        result.append(argument)
    return result + ["-fsyntax-only"]


# A group smaller than this compiles faster without a header of its own.
SHARED_FROM = 3
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def source_argument(entry, command):
    """The index of the source file in the command."""
    path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
    for index in range(len(command) - 1, 0, -1):
        if os.path.realpath(os.path.join(entry["directory"], command[index])) == path:
            return index
    raise ValueError(f"{entry['file']} is not in its own command")


def system_headers(path, project_dirs, seen):
    """The <...> headers a file of ours includes, through our own headers too."""
    if path in seen:
        return set()
    seen.add(path)
    try:
        with open(path, encoding="utf-8", errors="replace") as file:
            text = file.read()
    except OSError:
        return set()
    found = set()
    for kind, name in INCLUDE.findall(text):
        if kind == "<":
            found.add(name)
            continue
        for folder in [os.path.dirname(path)] + project_dirs:
            candidate = os.path.join(folder, name)
            if os.path.isfile(candidate):
                found |= system_headers(os.path.realpath(candidate), project_dirs, seen)
                break
    return found


def precompile(key, paths, source, folder, number):
    """A precompiled header of the group's system headers, or None."""
    directory, options = key
    project_dirs = [
        option[2:] for option in options if option.startswith("-I") and option[2:].startswith(source + os.sep)
    ]
    headers = set()
    for path in paths:
        headers |= system_headers(path, project_dirs, set())
    header = os.path.join(folder, f"group{number}.hpp")
    with open(header, "w", encoding="utf-8") as file:
        for name in sorted(headers):
            file.write(f"#if __has_include(<{name}>)\n#include <{name}>\n#endif\n")
    pch = header + ".pch"
    command = [option for option in options if option != "-fsyntax-only"]
    command += ["-x", "c++-header", header, "-o", pch]
    run = subprocess.run(command, cwd=directory, capture_output=True, text=True)
    return pch if run.returncode == 0 else None


def check(job):
    directory, command, path = job
    run = subprocess.run(command, cwd=directory, capture_output=True, text=True)
    return path, run.returncode, run.stdout + run.stderr


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    build = os.path.realpath(sys.argv[1])
    source = os.path.realpath(sys.argv[2])
    jobs = int(sys.argv[3]) if len(sys.argv) == 4 else os.cpu_count() or 2
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as file:
        entries = json.load(file)

    # The project's own files; generated ones in the build tree are not.
    ours = {}
    for entry in entries:
        path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        if path.startswith(source + os.sep) and not path.startswith(build + os.sep):
            ours.setdefault(path, entry)
    if not ours:
        print(f"No source of {source} in {build}/compile_commands.json", file=sys.stderr)
        return 1
    compiler = os.path.basename(syntax_command(next(iter(ours.values())))[0])
    if "clang" not in compiler:
        print(f"{build} is not a clang build tree (compiler {compiler})", file=sys.stderr)
        return 1

    # Sources compiled with the same options, in the same folder, form a group.
    groups = {}
    for path, entry in ours.items():
        command = syntax_command(entry)
        index = source_argument(entry, command)
        key = (entry["directory"], tuple(command[:index] + command[index + 1 :]))
        groups.setdefault(key, []).append((path, command[index]))

    failed = 0
    with tempfile.TemporaryDirectory(prefix="orvik-clang-check.") as folder, \
            concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        shared = [key for key, members in groups.items() if len(members) >= SHARED_FROM]

        def build(numbered):
            number, key = numbered
            return precompile(key, [path for path, _ in groups[key]], source, folder, number)

        headers = dict(zip(shared, pool.map(build, enumerate(shared))))
        checks = []
        for key, members in groups.items():
            directory, options = key
            pch = headers.get(key)
            if key in headers and not pch:
                print(f"(no shared header for a group of {len(members)} sources: each reads its own)")
            extra = ["-include-pch", pch] if pch else []
            for path, argument in members:
                checks.append((directory, list(options) + extra + [argument], path))
        for path, returncode, output in pool.map(check, checks):
            if returncode != 0 or "warning:" in output:
                failed += 1
                print(f"== {os.path.relpath(path, source)}")
                print(output, end="" if output.endswith("\n") else "\n")
    print(f"clang warning check: {len(ours)} sources, {failed} with warnings or errors")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
