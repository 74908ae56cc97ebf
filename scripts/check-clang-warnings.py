#!/usr/bin/env python3
"""Compiles every source of the project once more, with clang and only as far
as its warnings go (-fsyntax-only), so that code the clang build never links
(the program, its windows, the tests and the benchmarks) is warning-free under
both compilers.

    check-clang-warnings.py BUILD_DIR SOURCE_DIR [JOBS]

BUILD_DIR is a clang build tree configured with -DORVIK_WERROR=ON whose
compile_commands.json lists the sources and whose generated files (moc, uic,
rcc) are in place. Exits 1 when any source gives a warning or an error.
"""

import concurrent.futures
import json
import os
import shlex
import subprocess
import sys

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


def check(entry):
    command = syntax_command(entry)
    run = subprocess.run(command, cwd=entry["directory"], capture_output=True, text=True)
    return entry["file"], run.returncode, run.stdout + run.stderr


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

    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for path, returncode, output in pool.map(check, ours.values()):
            if returncode != 0 or "warning:" in output:
                failed += 1
                print(f"== {os.path.relpath(path, source)}")
                print(output, end="" if output.endswith("\n") else "\n")
    print(f"clang warning check: {len(ours)} sources, {failed} with warnings or errors")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
