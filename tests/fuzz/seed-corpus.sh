#!/usr/bin/env bash
# Makes a seed corpus for fuzz_loaders from the built data files: each file once per loader
# that reads its kind, behind the byte that picks the loader.
# Usage: seed-corpus.sh DATA_DIR CORPUS_DIR
set -euo pipefail
data=$1 corpus=$2
mkdir -p "$corpus"
seed() { { printf "\\x$(printf %02x "$1")"; cat "$2"; } > "$corpus/$3"; }
seed 0 "$data/pic.dxg" pic.dxg
seed 1 "$data/sounds.dxw" sounds.dxw
seed 2 "$data/engine.dat" engine.dat
printf '\003\001\000\006Player' > "$corpus/config.ini"
