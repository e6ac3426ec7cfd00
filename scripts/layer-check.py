#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own, when a game's file (its
folder games/<name>/, its tests tests/<name>/ and tests/support/<name>/, its benchmark
bench/<Name>Bench.cpp) includes a header of another game, or when a file outside the platform
layer (engine/Linux/) and its tests (tests/platform/) includes an SDL or X header or names the
platform folder.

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


def game_of(path, games):
    """The game whose own file the path is, or None (games/common/ and frame/forms/ are no game's)."""
    parts = path.split("/")
    if len(parts) > 2 and parts[0] == "games" and parts[1] in games:
        return parts[1]
    if len(parts) > 2 and parts[0] == "tests" and parts[1] in games:
        return parts[1]
    if len(parts) > 3 and parts[:2] == ["tests", "support"] and parts[2] in games:
        return parts[2]
    if len(parts) == 2 and parts[0] == "bench" and parts[1].endswith("Bench.cpp"):
        name = parts[1][: -len("Bench.cpp")].lower()
        return name if name in games else None
    return None


def include_roots(game):
    """The folders a game's file finds its quoted includes in, after its own folder."""
    return ["engine", "engine/GUI", "frame", "games/common", f"games/{game}", f"games/{game}/constants",
            "tests", "tests/support", f"tests/support/{game}", "bench", ""]


def other_game_fault(path, name, game, games, known):
    """Why the include names another game's header, or None."""
    folder = os.path.dirname(path)
    for root in [folder] + include_roots(game):
        found = os.path.normpath(os.path.join(root, name))
        if found in known:
            owner = game_of(found, games)
            return f"{game} includes {name} of the game {owner}" if owner and owner != game else None
    # Not found where the game looks: a header only other games have is still theirs.
    owners = {game_of(p, games) for p in known if os.path.basename(p) == os.path.basename(name)}
    if owners and None not in owners and game not in owners:
        return f"{game} includes {name} of the game {sorted(owners)[0]}"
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
    known = set(sources)
    games = {p.split("/")[1] for p in sources if p.startswith("games/") and p.count("/") > 1} - {"common"}
    faults = []
    for path in sources:
        layer = layer_of(path)
        game = game_of(path, games)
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
                fault = other_game_fault(path, name, game, games, known) if game else None
                if fault:
                    faults.append(where + fault)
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
        print(f"layer-check: {len(faults)} include(s) across layers or games", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
