#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own, or when a file outside
the platform layer (engine/Linux/) and its tests (tests/platform/) includes an SDL or X header or
names the platform folder.

Layers from the bottom: the core (engine/ with engine/TinyThread/ and the platform contract
engine/Platform/), the toolkit (engine/GUI/), the arcade layer (engine/Vorn/), the frame (frame/),
the games (games/) with the frame forms each deliverable selects (frame/forms/)."""

import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SYSTEM_PLATFORM = re.compile(r"^(SDL2?/|SDL[_.]|X11/|GL/glx)")
LAYERS = ["core", "gui", "vorn", "frame", "games"]


def layer_of(path):
    """The layer of a path relative to the top folder, or None for files outside the layers."""
    parts = path.split("/")
    if parts[0] == "engine":
        if len(parts) > 2 and parts[1] == "GUI":
            return "gui"
        if len(parts) > 2 and parts[1] == "Vorn":
            return "vorn"
        if len(parts) > 2 and parts[1] == "Linux":
            return "platform"
        return "core"
    if parts[0] == "frame":
        # The frame forms are compiled into each deliverable with its game, so they may name it.
        return "games" if len(parts) > 2 and parts[1] == "forms" else "frame"
    if parts[0] == "games":
        return "games"
    return None


def tracked_sources():
    listing = subprocess.run(["git", "-C", ROOT, "ls-files", "-co", "--exclude-standard", "*.cpp", "*.h", "*.c"],
                             check=True, capture_output=True, text=True).stdout
    return [p for p in listing.splitlines() if os.path.exists(os.path.join(ROOT, p))]


def headers_by_layer(sources):
    """Each layer's headers, by path below their include root and by bare name."""
    owned = {}
    for path in sources:
        if not path.endswith(".h"):
            continue
        layer = layer_of(path)
        if layer is None:
            continue
        parts = path.split("/")
        names = {parts[-1]}
        if parts[0] == "engine":
            names.add("/".join(parts[1:]))
        else:
            names.add("/".join(parts[1:]))
            names.add(path)
        for name in names:
            owned.setdefault(name, set()).add(layer)
    return owned


def main():
    sources = tracked_sources()
    owned = headers_by_layer(sources)
    faults = []
    for path in sources:
        layer = layer_of(path)
        platform_own = layer == "platform" or path.startswith("tests/platform/")
        with open(os.path.join(ROOT, path), encoding="utf-8", errors="replace") as handle:
            for number, line in enumerate(handle, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                bracket, name = match.groups()
                where = f"{path}:{number}: "
                if not platform_own and SYSTEM_PLATFORM.match(name):
                    faults.append(where + f"{name} belongs to the platform layer (engine/Linux/)")
                    continue
                if bracket != '"':
                    continue
                if not platform_own and name.startswith("Linux/"):
                    faults.append(where + f"includes {name}; portable code uses engine/Platform/")
                    continue
                if layer not in LAYERS:
                    continue
                homes = owned.get(name, set())
                if layer in homes or not homes:
                    continue
                above = [h for h in homes if h in LAYERS and LAYERS.index(h) > LAYERS.index(layer)]
                if above and len(above) == len([h for h in homes if h in LAYERS]):
                    faults.append(where + f"{layer} includes {name} of the layer above ({above[0]})")
    for fault in faults:
        print(fault)
    if faults:
        print(f"layer-check: {len(faults)} upward include(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
