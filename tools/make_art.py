#!/usr/bin/env python3
"""Renders the SVG art under data/art/ to the PNG pictures the game loads, under data/pictures/.

    python3 tools/make_art.py          render every source whose picture is missing or out of date
    python3 tools/make_art.py --all    render every source again
    python3 tools/make_art.py --check  only tell whether every picture matches its source (no rsvg)
    ... --root DIR                     work on the repository at DIR instead of this one

data/art/<folder>/<name>.svg becomes data/pictures/<folder>/<name>.png. A file called parts.svg is a
library of shared pieces that the other files of its folder use (`<use href="parts.svg#window"/>`),
not a picture. World art is drawn at 100 SVG units per world unit and rendered at the size the game
draws it on a 720-pixel-high screen (ZOOM below); interface art is drawn in interface pixels.

data/pictures/manifest.json records, for each picture, the checksum of the sources it was rendered
from (its own file and the parts files it uses) and of the picture itself. The check, run by the
test suite, fails when a source changed without its picture being rendered again, when a picture is
missing or was edited by hand, or when a picture has no source any more. Rendering needs
`rsvg-convert` (Debian's librsvg2-bin, see `tools/deps.sh content`).
"""
import hashlib
import json
import os
import re
import subprocess
import sys

ROOT = ART = PICTURES = MANIFEST = ""


def use_root(root):
    """Works on the repository at `root` (the tests point it at a scratch copy)."""
    global ROOT, ART, PICTURES, MANIFEST
    ROOT = os.path.normpath(root)
    ART = os.path.join(ROOT, "data", "art")
    PICTURES = os.path.join(ROOT, "data", "pictures")
    MANIFEST = os.path.join(PICTURES, "manifest.json")


use_root(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
LIBRARY_NAME = "parts.svg"

# Pixels per SVG unit by folder: 0.8 gives 80 pixels per world unit, a little over the 72 of a
# 720-pixel-high screen showing ten world units, so linear filtering only ever shrinks.
ZOOM = {"buildings": 0.8, "props": 0.8, "figures": 0.5, "projectiles": 0.8, "ui": 1.0}
# Far background layers are seen through haze: half the size is plenty.
ZOOM_OVERRIDES = {"props/hills_far": 0.4, "props/hills_near": 0.4, "props/woods": 0.4}

REFERENCE = re.compile(r'href="([^"#]+\.svg)#')


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def sources():
    """(picture name, svg path) for every picture source, sorted by name."""
    found = []
    for folder, _, files in os.walk(ART):
        for file in files:
            if not file.endswith(".svg") or file == LIBRARY_NAME:
                continue
            path = os.path.join(folder, file)
            name = os.path.relpath(path, ART)[:-len(".svg")].replace(os.sep, "/")
            found.append((name, path))
    return sorted(found)


def source_checksum(svg):
    """One checksum over the file and every parts file it uses, in a fixed order."""
    with open(svg, "rb") as f:
        text = f.read()
    digest = hashlib.sha256(text)
    for reference in sorted(set(REFERENCE.findall(text.decode("utf-8")))):
        used = os.path.normpath(os.path.join(os.path.dirname(svg), reference))
        digest.update(reference.encode("utf-8"))
        digest.update(open(used, "rb").read() if os.path.exists(used) else b"<missing>")
    return digest.hexdigest()


def zoom_of(name):
    return ZOOM_OVERRIDES.get(name, ZOOM.get(name.split("/")[0], 1.0))


def picture_path(name):
    return os.path.join(PICTURES, *name.split("/")) + ".png"


def load_manifest():
    if not os.path.exists(MANIFEST):
        return {}
    with open(MANIFEST, encoding="utf-8") as f:
        return json.load(f)


def problems(manifest):
    """Every way the shipped pictures differ from their sources, as readable lines."""
    found = []
    names = set()
    for name, svg in sources():
        names.add(name)
        entry = manifest.get(name)
        png = picture_path(name)
        if entry is None:
            found.append(f"{name}: no picture rendered from data/art/{name}.svg")
        elif entry.get("source") != source_checksum(svg) or entry.get("zoom") != zoom_of(name):
            found.append(f"{name}: data/art/{name}.svg changed since its picture was rendered")
        elif not os.path.exists(png):
            found.append(f"{name}: picture {os.path.relpath(png, ROOT)} is missing")
        elif entry.get("picture") != sha256(png):
            found.append(f"{name}: picture {os.path.relpath(png, ROOT)} differs from the one rendered")
    for name in sorted(set(manifest) - names):
        found.append(f"{name}: rendered from a source that no longer exists")
    return found


def render(name, svg):
    png = picture_path(name)
    os.makedirs(os.path.dirname(png), exist_ok=True)
    # The source's own folder is where rsvg looks for parts files.
    subprocess.run(["rsvg-convert", "--zoom", str(zoom_of(name)), "--output", png, svg], check=True)
    return {"source": source_checksum(svg), "zoom": zoom_of(name), "picture": sha256(png)}


def main(arguments):
    if "--root" in arguments:
        use_root(arguments[arguments.index("--root") + 1])
    manifest = load_manifest()
    if "--check" in arguments:
        found = problems(manifest)
        for line in found:
            print(line)
        if found:
            print(f"{len(found)} pictures out of date: run python3 tools/make_art.py")
            return 1
        print(f"{len(manifest)} pictures match their sources")
        return 0
    everything = "--all" in arguments
    fresh = {}
    for name, svg in sources():
        entry = manifest.get(name)
        current = (entry is not None and entry.get("source") == source_checksum(svg)
                   and entry.get("zoom") == zoom_of(name) and os.path.exists(picture_path(name))
                   and entry.get("picture") == sha256(picture_path(name)))
        if everything or not current:
            print(f"rendering {name}")
            fresh[name] = render(name, svg)
        else:
            fresh[name] = entry
    for name in sorted(set(manifest) - set(fresh)):
        stale = picture_path(name)
        if os.path.exists(stale):
            os.remove(stale)
    with open(MANIFEST, "w", encoding="utf-8") as f:
        json.dump(dict(sorted(fresh.items())), f, indent=1)
        f.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
