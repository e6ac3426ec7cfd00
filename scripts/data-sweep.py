#!/usr/bin/env python3
"""usage: data-sweep.py DATACHECK SET [COUNT]

Breaks one file of a built data set (a folder of loose files) at a time, as a modder might, and
runs datacheck on each broken copy: the file deleted, emptied or cut at half, its document
replaced by [], null, "x", {} or 1, or one of its top-level keys given a value of another kind.
Four breaks the program stops or falls back on are always tried; COUNT (default 16) more are
drawn from all the others with a seed that changes each day (printed, and taken from
VELMORA_SWEEP_SEED when set), so that each day's run tries others. Two run at a time.

Fails when datacheck ends otherwise than by naming problems or none (exit 0 or 1): a signal, a
sanitizer's report, or no end within the time limit; and when, for one of the four breaks always
tried (each one the game stops on or warns of), it does not name problems (exit 1) with one of
them on the broken file (a line "FILE: ..."). The broken file and the break are named.
"""
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

WHOLE = ["[]", "null", '"x"', "{}", "1"]
KINDS = [None, "x", [], {}, 1, True]
# What a modder breaks first: the constants, the graphics constants, the level list and a level.
# The game stops on or warns of each, so datacheck must name each with its file.
ALWAYS = [("Scripts/Consts.json", "deleted"), ("Graphics/GraphicsConsts.json", "whole null"),
          ("Graphics/Vorn/Levels.json", "whole {}"), ("Graphics/Vorn/Level1.json", "cut")]
SECONDS = 600
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "Assertion failed")


def breaks(root, name):
    """Every break of one file: (what, new bytes or None for deleted)."""
    data = open(os.path.join(root, name), "rb").read()
    found = [("deleted", None), ("empty", b""), ("cut", data[: len(data) // 2])]
    if not name.endswith(".json"):
        return found
    found += [("whole " + whole, whole.encode()) for whole in WHOLE]
    try:
        document = json.loads(data)
    except ValueError:
        return found
    if isinstance(document, dict):
        for key, value in document.items():
            other = next(k for k in KINDS if type(k) is not type(value))
            changed = dict(document)
            changed[key] = other
            found.append(("key %s=%s" % (key, json.dumps(other)), json.dumps(changed, indent=1).encode()))
    return found


def named_check(text, name):
    """Whether datacheck's output has a problem of the file (a line "NAME: ...")."""
    return any(line.startswith(name + ": ") for line in text.splitlines())


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__.strip().splitlines()[0], file=sys.stderr)
        return 2
    datacheck, root = sys.argv[1], sys.argv[2].rstrip("/")
    count = int(sys.argv[3]) if len(sys.argv) == 4 else 16
    names = sorted(os.path.relpath(os.path.join(folder, file), root)
                   for folder, _, files in os.walk(root) for file in files if file != "resource.dat")
    every = [(name, what, data) for name in names for what, data in breaks(root, name)]
    always = [b for b in every if (b[0], b[1]) in ALWAYS]
    if len(always) != len(ALWAYS):
        print("data-sweep: the set lacks one of %s" % [a[0] for a in ALWAYS], file=sys.stderr)
        return 1
    seed = int(os.environ.get("VELMORA_SWEEP_SEED", time.time() // 86400))
    rest = [b for b in every if b not in always]
    chosen = always + random.Random(seed).sample(rest, min(count, len(rest)))
    print("data-sweep: %d of %d breaks of %s (seed %d)" % (len(chosen), len(every), root, seed), flush=True)
    work = tempfile.mkdtemp(prefix="data-sweep-")

    def one(index_break):
        index, (name, what, data) = index_break
        copy = os.path.join(work, str(index))
        subprocess.run(["cp", "-al", root, copy], check=True)
        path = os.path.join(copy, name)
        os.unlink(path)
        if data is not None:
            with open(path, "wb") as out:
                out.write(data)
        try:
            run = subprocess.run([datacheck, copy], capture_output=True, timeout=SECONDS)
            status, text = run.returncode, (run.stdout + run.stderr).decode(errors="replace")
        except subprocess.TimeoutExpired:
            status, text = "no end in %d s" % SECONDS, ""
        finally:
            shutil.rmtree(copy, ignore_errors=True)
        marked = [mark for mark in SANITIZER_MARKS if mark in text]
        if status not in (0, 1) or marked:
            return "%s, %s: datacheck ended with %s%s\n%s" % (name, what, status,
                                                             " (%s)" % marked[0] if marked else "", text[-3000:])
        if (name, what) in ALWAYS and not (status == 1 and named_check(text, name)):
            return "%s, %s: datacheck ended with %s, naming no problem of the file\n%s" % (name, what, status,
                                                                                         text[-3000:])
        return None

    try:
        with ThreadPoolExecutor(2) as pool:
            faults = [fault for fault in pool.map(one, enumerate(chosen)) if fault]
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for fault in faults:
        print("data-sweep: " + fault)
    print("data-sweep: %d breaks, %d failed" % (len(chosen), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
