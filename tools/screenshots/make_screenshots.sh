#!/usr/bin/env bash
# Takes the README's screenshots from scripted runs of the game:
#   tools/screenshots/make_screenshots.sh [build folder, default build/release]
# street.png   a new game, walking from the start to the campfire
# village.png  the same street from a save edited so that every building stands at level 2
# panel_ru.png that village in Russian, the castle's panel open with the hero standing there
# gallery.png  every figure with its caption
# battle.png   a new game's knight a few seconds into the first fight
# tutorial_{start,fight,build}_{en,ru}.png  three moments of the tutorial's walk-through
#              (docs/tutorial.script cut short): the first task, the fight button, the castle's build
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build/release}"
game="$build/app/vastholm"
save_tool="$build/tools/vastholm-save"
out=docs/screenshots
scripts=tools/screenshots
mkdir -p "$out"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
shoot() { "$game" --data data --seed 7 "$@" >/dev/null 2>&1; }

shoot --data-dir "$scratch/new" --screenshot "$out/street.png" --frames 600 --input "$scripts/street_walk.txt"

# A village further on: every building finished at level 2, some wealth in the wallet.
shoot --data-dir "$scratch/built" --headless --frames 120
"$save_tool" dump "$scratch/built/save.sav" > "$scratch/save.json"
python3 - "$scratch/save.json" <<'PY'
import json, sys
path = sys.argv[1]
save = json.load(open(path))
def visit(node):
    if isinstance(node, dict):
        if node.get("$class") == "BuildingSave":
            node["_state"] = "Finished"
            node["level"] = 2
        if node.get("$class") == "WalletSave":
            node.update(gold=1200, wood=340, rocks=180, gems=25)
        for value in node.values():
            visit(value)
    elif isinstance(node, list):
        for value in node:
            visit(value)
visit(save)
# A village further on is past the tutorial: a checkpoint beyond its steps.
save["tutorial"] = {"Vastholm.Tutorial.TutorialController": {"$type": "Int32", "value": 10000}}
json.dump(save, open(path, "w"), indent=1)
PY
"$save_tool" write "$scratch/save.json" "$scratch/built/save.sav"
shoot --data-dir "$scratch/built" --screenshot "$out/village.png" --frames 600 --input "$scripts/village_walk.txt"

cp -r "$scratch/built" "$scratch/ru"
shoot --data-dir "$scratch/ru" --language ru --screenshot "$out/panel_ru.png" --frames 400 --input "$scripts/castle_walk.txt"
shoot --gallery --screenshot "$out/gallery.png" --frames 150
shoot --data-dir "$scratch/battle" --screenshot "$out/battle.png" --input "$scripts/battle_fight.txt"
for moment in "start 3" "fight 39" "build 177.6"; do
    set -- $moment
    awk -v t="$2" '/^at / { if ($2 + 0 < t) print; next } { print }' docs/tutorial.script > "$scratch/$1.script"
    echo "at $2 quit" >> "$scratch/$1.script"
    for language in en ru; do
        shoot --data-dir "$scratch/tutorial_$1_$language" --language "$language" --dt 0.02 \
            --screenshot "$out/tutorial_$1_$language.png" --input "$scratch/$1.script"
    done
done
echo "screenshots written to $out"
