#!/usr/bin/env bash
# Makes a seed corpus for fuzz_loaders from the built data files: each file once per loader
# that reads its kind, behind the byte that picks the loader; and two forms of WAV file that
# recorders write: the extensible format, and a recording cut off with its sizes as planned.
# Usage: seed-corpus.sh DATA_DIR CORPUS_DIR
set -euo pipefail
data=$1 corpus=$2
mkdir -p "$corpus"
seed() { { printf "\\x$(printf %02x "$1")"; cat "$2"; } > "$corpus/$3"; }
seed 0 "$data/pic.dxg" pic.dxg
seed 1 "$data/sounds.dxw" sounds.dxw
seed 2 "$data/engine.dat" engine.dat
printf '\003\001\000\006Player' > "$corpus/config.ini"
# 16-bit mono at 22050 Hz, four samples; the format chunk's last 16 bytes are PCM's GUID.
printf '\002RIFF\x44\0\0\0WAVEfmt \x28\0\0\0\xfe\xff\x01\0\x22\x56\0\0\x44\xac\0\0\x02\0\x10\0'\
'\x16\0\x10\0\x04\0\0\0\x01\0\0\0\0\0\x10\0\x80\0\0\xaa\0\x38\x9b\x71'\
'data\x08\0\0\0\0\0\xff\x3f\0\xc0\0\0' > "$corpus/extensible.wav"
{ printf '\002'; head -c 4001 "$data/engine.dat"; } > "$corpus/cut-off.wav"
