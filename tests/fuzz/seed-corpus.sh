#!/usr/bin/env bash
# Makes the fuzzers' seed corpora, one folder per fuzzer, and the scripts' dictionary:
# - loaders/: each data file once per loader that reads its kind, behind the byte that picks
#   the loader, and two forms of WAV file that recorders write: the extensible format, and a
#   recording cut off with its sizes as planned;
# - hiscores/: the default tables, a file cut short, and one with damaged name lengths and a
#   value to enter behind it;
# - script/: short sessions from the title screen (where the fuzzer starts them) through the
#   menus, the name entry, the flight and the in-game menu, and writes and dumps of variables;
# - script.dict: the commands, the key names and every variable of the world;
# - recording/: a recorded game with every kind of record, and its start alone;
# - recording.dict: the words of a recording's lines;
# and the kept findings of tests/fuzz/regressions/<fuzzer>/ in each folder.
# Usage: seed-corpus.sh SOURCE_DIR DATA_DIR CORPUS_DIR
set -euo pipefail
source_dir=$1 data=$2 corpus=$3
rm -rf "$corpus"
mkdir -p "$corpus"/{loaders,hiscores,script,recording}

seed() { { printf "\\x$(printf %02x "$1")"; cat "$2"; } > "$corpus/loaders/$3"; }
seed 0 "$data/pic.dxg" pic.dxg
seed 1 "$data/sounds.dxw" sounds.dxw
seed 2 "$data/engine.dat" engine.dat
printf '\003\001\000\006Player' > "$corpus/loaders/config.ini"
# 16-bit mono at 22050 Hz, four samples; the format chunk's last 16 bytes are PCM's GUID.
printf '\002RIFF\x44\0\0\0WAVEfmt \x28\0\0\0\xfe\xff\x01\0\x22\x56\0\0\x44\xac\0\0\x02\0\x10\0'\
'\x16\0\x10\0\x04\0\0\0\x01\0\0\0\0\0\x10\0\x80\0\0\xaa\0\x38\x9b\x71'\
'data\x08\0\0\0\0\0\xff\x3f\0\xc0\0\0' > "$corpus/loaders/extensible.wav"
{ printf '\002'; head -c 4001 "$data/engine.dat"; } > "$corpus/loaders/cut-off.wav"

# One entry of "hiscore.dat": the value (little-endian), the name's length and 12 bytes of
# name, and 3 bytes of filler.
entry() {
  local value=$1 length=$2 name=$3 bytes
  bytes=$(printf '\\x%02x' $((value & 255)) $((value >> 8 & 255)) $((value >> 16 & 255)) \
    $((value >> 24 & 255)) "$length")
  printf "$bytes"
  printf '%-12.12s\0\0\0' "$name"
}
tables() {
  local length=$1
  for j in $(seq 0 10); do entry $((10000 - 1000 * j)) "$length" Moxquibelton; done
  for j in $(seq 0 10); do entry $((9000 - 500 * j)) 5 Alice; done
  for j in $(seq 0 10); do entry $((1200000 + 60000 * j)) 3 Bob; done
}
tables 12 > "$corpus/hiscores/default"
head -c 300 "$corpus/hiscores/default" > "$corpus/hiscores/short"
{ tables 200; printf '\x10\x27\0\0Zo\xeb'; } > "$corpus/hiscores/long-names-and-a-value"

# Title item 1, mission N, launch: a point in each button's hit area.
launch() {
  printf 'mouse move 300 200\nmouse click\nframes 1\n'
  printf 'mouse move 300 %d\nmouse click\nframes 1\n' $((152 + 48 * $1))
  printf 'mouse move 300 360\nmouse click\nframes 1\n'
}
{ launch 2; cat <<EOF
key down UP
key down CTRL
key down LEFT
frames 40
key up LEFT
key press RIGHT
frames 20
dump ShipX ShipY ShipSpeed Shots[0] Sounds Streams FrameHash
EOF
} > "$corpus/script/flight"
cat > "$corpus/script/name-entry" <<EOF
mouse move 300 200
mouse click
frames 1
mouse move 300 300
mouse click
frames 1
mouse move 300 120
mouse click
type Zoë Q
key press BACKSPACE
key press RETURN
frames 2
dump PlayerName
EOF
{ launch 3; cat <<EOF
mouse move 150 30
mouse click
frames 20
mouse move 230 290
mouse click
frames 2
mouse move 400 420
mouse click
frames 2
mouse move 300 80
mouse click
frames 2
mouse move 300 420
mouse click
frames 2
dump GameState MissionMode Hiscores[2][0]
EOF
} > "$corpus/script/surrender-and-ranking"
{ launch 1; cat <<EOF
mouse move 30 30
mouse click
mouse move 90 30
mouse click
mouse move 220 30
mouse click
frames 20
mouse move 400 290
mouse click
frames 2
dump SfxOn MusicOn ConfirmBox StripHeight
clock +180000
frames 2
mouse move 100 420
mouse click
frames 2
mouse move 300 300
mouse click
frames 30
mouse move 300 340
mouse click
frames 1
dump GameState
EOF
} > "$corpus/script/strip-and-credits"
cat > "$corpus/script/set-and-dump" <<'EOF'
frames 1
set Shots[3].ShotTrail[2] 5 -6
set Aliens[*].Dying 20
set ConfirmBox.CurRect 1 2 3 4
set PlayerName Zoë # not a comment
set ShipX 12.5
dump Shots[3] Aliens[*].X ConfirmBox.CurRect PlayerName ShipX Hiscores[0][10].Name
dump
EOF

{
  for word in frames key down up press type mouse move click clock set dump Sounds Streams \
              FrameHash CTRL LEFT UP RIGHT DOWN RETURN BACKSPACE DELETE SHIFT SPACE ESCAPE \
              '[*]' '[0]' '[10]' . +33 ' ' '#'; do
    printf '"%s"\n' "$word"
  done
  # Every name the field lists give, the tables made once among them.
  grep -v '#define' "$source_dir/core/variables.h" |
    grep -oE 'QLM_(FIELD|TABLE)\([A-Za-z]+\)|v\("[A-Za-z]+"' |
    sed -E 's/^QLM_(FIELD|TABLE)\((.*)\)$/"\2"/; s/^v\(//' | sort -u
} > "$corpus/script.dict"

cat > "$corpus/recording/start" <<'EOF'
quillomar recording 1
version 1.0
1 data pic.dxg 0123456789abcdef
1 end 0000000000000000
EOF
cat > "$corpus/recording/every-record" <<'EOF'
quillomar recording 1
version 1.0
# every record
1 file quillomar.ini 9 66697265203d204c0a
1 file config.ini 3 01015a
1 file hiscore.dat missing
1 data sfx.dat unreadable
1 seed 00000000000000ff
1 clock 1000
2 key down 38
2 text "Zo\xc3\xab \"q\""
2 mouse move 639 479
2 clock 1033
2 mouse down
2 file hiscore.dat missing
2 key up 38
2 pad stick -32768 12000
2 pad down south
2 pad up start
2 pad gone
2 claim mission 2, score 400, time 8052 ms, name "Zed"
10 state 00000000075bcd15
11 close
11 end 0000000000000001
EOF
for word in 'quillomar recording 1' version key down up text mouse move close clock seed file \
            data claim state end missing unreadable config.ini hiscore.dat quillomar.ini \
            pad stick gone south start left right \
            pic.dxg sounds.dxw engine.dat sfx.dat '\\x' ' ' '\"'; do
  printf '"%s"\n' "$word"
done > "$corpus/recording.dict"

for fuzzer in loaders hiscores script recording; do
  kept=$source_dir/tests/fuzz/regressions/$fuzzer
  if [[ -d $kept ]] && compgen -G "$kept/*" >/dev/null; then cp "$kept"/* "$corpus/$fuzzer/"; fi
done
