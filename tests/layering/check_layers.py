#!/usr/bin/env python3
"""Checks the layering of the source tree (README, "Layout") from every #include and every forward
declaration: only platform/ includes SDL, Box2D or operating-system headers; a folder includes only
its own layer and those below; a lower layer never forward-declares a type of a higher one; every
top-level folder holding sources is either layered or known to stand outside the game.
Usage: check_layers.py SOURCE_DIR. Prints each violation and exits 1 when there is one."""
import pathlib
import re
import sys
import tempfile

# Layers from the ground up. Folders of one layer may include each other; services may use ui.
LAYERS = {
    "platform": 0,
    "core": 1, "economy": 1,
    "ui": 2,
    "services": 3,
    "buildings": 4, "characters": 4, "world": 4, "rewards": 4, "shop": 4, "tutorial": 4, "player": 4,
    "app": 5,
}

# Folders outside the game's layers: they may include any layer. Build folders ("build", "build-x")
# and hidden ones are skipped too. A new folder must be placed in one table or the other.
OUTSIDE = {"tests", "bench", "tools", "fuzz", "cmake", "scripts", "docs", "assets"}

# Headers only platform/ may include: SDL, Box2D and the operating system's own.
PLATFORM_ONLY = re.compile(
    r"^(SDL|SDL2/|box2d/|unistd\.h|fcntl\.h|sys/|dirent\.h|dlfcn\.h|pthread\.h|poll\.h|termios\.h|"
    r"pwd\.h|grp\.h|net/|netinet/|arpa/|netdb\.h|ifaddrs\.h|spawn\.h|syslog\.h|windows\.h|fontconfig/)")

# Known exceptions, each (file, included folder or forward-declared type) with its reason. Keep this
# list short: an entry goes when its reason does.
EXCEPTIONS = {}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
FORWARD = re.compile(r"(?<!friend )(?<!enum )\b(?:class|struct)\s+(\w+)\s*;")
DEFINITION = re.compile(r"^\s*(?:template\s*<[^>]*>\s*)?(?:class|struct|enum\s+class|enum)\s+(\w+)\b[^;(]*?(?:\{|:\s*(?:public|private|protected|\w))", re.M)
COMMENTS = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)


def check(root: pathlib.Path, exceptions: dict) -> tuple:
    """The problems found under root (each a line) and the number of files read."""
    sources = {}
    for folder in LAYERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in (".h", ".cpp") and path.is_file():
                rel = path.relative_to(root).as_posix()
                sources[rel] = COMMENTS.sub("", path.read_text(encoding="utf-8"))

    # Where each type is defined: the lowest layer that defines a type of that name.
    defined_in = {}
    for rel, text in sources.items():
        if not rel.endswith(".h"):
            continue
        layer = LAYERS[rel.split("/")[0]]
        for name in DEFINITION.findall(text):
            defined_in[name] = min(layer, defined_in.get(name, layer))

    used = set()
    problems = []
    for path in sorted(p for p in root.iterdir() if p.is_dir()):
        name = path.name
        if name in LAYERS or name in OUTSIDE or name.startswith((".", "build")):
            continue
        if any(f.suffix in (".h", ".cpp") for f in path.rglob("*")):
            problems.append(f"{name}/: a folder of sources in no layer; place it in LAYERS or OUTSIDE")

    def report(rel, key, message):
        if (rel, key) in exceptions:
            used.add((rel, key))
        else:
            problems.append(f"{rel}: {message}")

    for rel, text in sources.items():
        folder = rel.split("/")[0]
        layer = LAYERS[folder]
        for kind, header in INCLUDE.findall(text):
            if folder != "platform" and PLATFORM_ONLY.match(header):
                report(rel, header, f"includes <{header}>, which only platform/ may include")
            top = header.split("/")[0]
            if kind == '"' and top in LAYERS and LAYERS[top] > layer:
                report(rel, top, f'includes "{header}" from {top}/, a layer above {folder}/')
        for name in FORWARD.findall(text):
            if name in defined_in and defined_in[name] > layer:
                report(rel, name, f"forward-declares {name}, a type of a layer above {folder}/")
            elif name not in defined_in and (rel, name) in exceptions:
                used.add((rel, name))

    for key in sorted(set(exceptions) - used):
        problems.append(f"{key[0]}: the exception for {key[1]} is no longer needed; remove it")
    return problems, len(sources)


def self_test() -> list:
    """The checker on a small tree with one fault of each kind: it must name exactly these."""
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        files = {
            "ui/Banner.h": "struct Banner { int n; };\n",
            "core/Fine.h": '#include "platform/ecs/World.h"\n#include <vector>\n// class Banner;\n',
            "core/Up.h": '#include "ui/Banner.h"\n',
            "core/Forward.h": "namespace x { struct Banner; }\n",
            "economy/Os.cpp": "#include <unistd.h>\n",
            "platform/Os.cpp": "#include <unistd.h>\n#include <SDL.h>\n",
            "services/UsesUi.h": '#include "ui/Banner.h"\n',
            "player/UsesWorld.h": '#include "world/Map.h"\n#include "app/Game.h"\n',
            "newfolder/Unknown.cpp": "int x;\n",
            "tests/AnyLayer.cpp": '#include "app/Game.h"\n',
            "build/Generated.cpp": '#include "app/Game.h"\n',
        }
        for rel, text in files.items():
            (root / rel).parent.mkdir(parents=True, exist_ok=True)
            (root / rel).write_text(text)
        found, _ = check(root, {})
    expected = {"core/Up.h", "core/Forward.h", "economy/Os.cpp", "player/UsesWorld.h", "newfolder/"}
    named = {line.split(":")[0] for line in found}
    if named != expected or len(found) != 5:
        return [f"self-test: expected one problem in each of {sorted(expected)}, got {found}"]
    return []


def main() -> int:
    problems = self_test()
    if problems:
        print("\n".join(problems))
        return 1
    problems, count = check(pathlib.Path(sys.argv[1]).resolve(), EXCEPTIONS)
    for line in problems:
        print(line)
    if problems:
        print(f"{len(problems)} layering problem(s); the layers are in README, \"Layout\"")
        return 1
    print(f"layering holds in {count} files ({len(EXCEPTIONS)} listed exceptions)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
