#!/usr/bin/env python3
"""usage: scripts/unity-check.py [SOURCE_DIR]

Fails when two files of one target clash once compiled together (a name at file scope defined
twice, a macro or a using-directive of one file meeting the other), as a unity build may put them
in one unit whatever its batches. Configures SOURCE_DIR (default: this project) in a build folder
of its own (UNITY_CHECK_BUILD_DIR, default build/unity-check) with the options of the sanitized
test build and every target's files in one unit (scripts/unity-check.cmake), then parses each
target's unit with its own flags (syntax only, UNITY_CHECK_JOBS at once, default one per
processor) and names each target whose unit fails, with the compiler's errors. A file kept out
of unity builds (SKIP_UNITY_BUILD_INCLUSION) is kept out here too. The fuzz build's own targets
(one file each, built with clang only) are not configured here."""

import concurrent.futures
import json
import os
import re
import shlex
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# The sanitized test build's options (scripts/test.sh), with the benchmarks (the Release build's)
# and without the data, which compiles nothing.
OPTIONS = [
    "-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1",
    "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1", "-DVELMORA_UNITY_TESTS=ON", "-DVELMORA_SANITIZE=ON",
    "-DVELMORA_WERROR=ON", "-DVELMORA_ASSERTIONS=ON", "-DVELMORA_BUILD_BENCH=ON", "-DVELMORA_BUILD_DATA=OFF"
]
UNIT = re.compile(r"/CMakeFiles/([^/]+)\.dir/Unity/unity_[0-9]+_(c|cxx)\.(c|cxx)$")
INCLUDE = re.compile(r'^#include "([^"]+)"', re.M)
# What the report keeps of a failure: the errors, and the notes naming the earlier definition.
REPORTED = re.compile(r"error: |note: .*previous")
REPORTED_LINES = 40


def configure(source, build):
    os.makedirs(build, exist_ok=True)
    command = ["cmake", "-S", source, "-B", build, "-G", "Ninja", "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON",
               "-DCMAKE_UNITY_BUILD=ON", "-DCMAKE_UNITY_BUILD_BATCH_SIZE=0",
               "-DCMAKE_PROJECT_INCLUDE=" + os.path.join(HERE, "unity-check.cmake")] + OPTIONS
    # A folder configured with another generator is configured again from scratch.
    cache = os.path.join(build, "CMakeCache.txt")
    if os.path.exists(cache):
        with open(cache) as text:
            if "CMAKE_GENERATOR:INTERNAL=Ninja\n" not in text.read():
                os.remove(cache)
                shutil.rmtree(os.path.join(build, "CMakeFiles"), ignore_errors=True)
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if done.returncode != 0:
        sys.stdout.write(done.stdout[-4000:])
        print("unity-check: the configuration failed")
        sys.exit(1)


def units(build):
    """Each target's unit: (target, unit source, its files, folder and command of its compile)."""
    with open(os.path.join(build, "compile_commands.json")) as text:
        entries = json.load(text)
    found = []
    for entry in entries:
        match = UNIT.search(entry["file"])
        if not match:
            continue
        with open(entry["file"]) as text:
            files = INCLUDE.findall(text.read())
        command = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        found.append((match.group(1), entry["file"], files, entry["directory"], command))
    return found


def syntax_only(command):
    """The command parsing its source only: no object file, no dependency file."""
    kept = []
    skip = False
    for word in command:
        if skip:
            skip = False
        elif word in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif word not in ("-MD", "-MMD", "-c"):
            kept.append(word)
    return kept + ["-fsyntax-only", "-fno-diagnostics-show-caret"]


def check(unit, source):
    target, path, files, directory, command = unit
    done = subprocess.run(syntax_only(command), cwd=directory, stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, text=True)
    if done.returncode == 0:
        return None
    lines = [line.replace(source + "/", "") for line in done.stdout.splitlines() if REPORTED.search(line)]
    if not lines:
        lines = done.stdout.splitlines()
    if len(lines) > REPORTED_LINES:
        lines = lines[:REPORTED_LINES] + ["..."]
    return "unity-check: %s: its %d files do not compile as one unit:\n%s" % (target, len(files),
                                                                                "\n".join(lines))


def main():
    source = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, ".."))
    build = os.path.abspath(os.environ.get("UNITY_CHECK_BUILD_DIR", os.path.join(source, "build/unity-check")))
    jobs = int(os.environ.get("UNITY_CHECK_JOBS", "0")) or len(os.sched_getaffinity(0))
    configure(source, build)
    # A unit of one file is compiled so in every build.
    found = [unit for unit in units(build) if len(unit[2]) > 1]
    if not found:
        print("unity-check: no target has two files to check")
        return 1
    # The biggest first: the last to finish is a small one.
    found.sort(key=lambda unit: -len(unit[2]))
    failures = []
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for report in pool.map(lambda unit: check(unit, source), found):
            if report:
                failures.append(report)
    for report in failures:
        print(report)
    files = sum(len(unit[2]) for unit in found)
    if failures:
        print("unity-check: %d of %d targets clash" % (len(failures), len(found)))
        return 1
    print("unity-check: %d targets, %d files, no clash" % (len(found), files))
    return 0


if __name__ == "__main__":
    sys.exit(main())
