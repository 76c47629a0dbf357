#!/usr/bin/env bash
# The launcher with a stand-in for the game that reports where and how it was started: the
# player's folder, the links into the installed data, the arguments, the window's class, and
# a tree that moved after it was installed.
# Usage: launcher_test.sh BUILD_DIR
. "$(dirname "$0")/helpers.sh" "$1"

usr=$scratch/stage/usr
install_tree /usr "$scratch/stage"
report=$scratch/report
cat >"$usr/libexec/quillomar/quillomar" <<STUB
#!/bin/sh
{ pwd; echo "\$SDL_VIDEO_X11_WMCLASS \$SDL_VIDEO_WAYLAND_WMCLASS"; printf '%s\n' "\$@"; } >"$report"
STUB
home=$scratch/home
mkdir -p "$home"

# As a desktop menu starts it: in $HOME, by its installed path.
start() {
  (cd "$home" && env -u XDG_DATA_HOME HOME="$home" "$@")
}

start "$usr/bin/quillomar" --one "two words" ''
player=$home/.local/share/quillomar
printf '%s\n' "$player" "$app_id $app_id" --one "two words" '' | diff -u - "$report" ||
  fail "the game was not started in the player's folder with the arguments and the class"
grep -qx "StartupWMClass=$app_id" "$usr/share/applications/$app_id.desktop" ||
  fail "the desktop entry's StartupWMClass is not the window's class"
for file in "${data_files[@]}"; do expect_link "$player/$file" "$usr/share/quillomar/$file"; done

# A recording's file is named from where the command was given; an absolute one is left.
start "$usr/bin/quillomar" --record "my game.rec" --play /tmp/a.rec --one --record
printf '%s\n' "$player" "$app_id $app_id" --record "$home/my game.rec" --play /tmp/a.rec --one \
  --record | diff -u - "$report" || fail "the recordings' files were not named from \$HOME"

# The player's own picture archive stays; a link to somewhere else and a missing link are
# renewed.
rm "$player/pic.dxg"
echo mine >"$player/pic.dxg"
ln -sfn /nowhere/sounds.dxw "$player/sounds.dxw"
rm "$player/sfx.dat"
start "$usr/bin/quillomar"
[[ $(cat "$player/pic.dxg") == mine ]] || fail "the player's pic.dxg was replaced"
for file in sounds.dxw engine.dat sfx.dat; do
  expect_link "$player/$file" "$usr/share/quillomar/$file"
done

# Moved after installing, and started through a link of the player's: the links follow.
mv "$scratch/stage" "$scratch/moved"
usr=$scratch/moved/usr
mkdir -p "$home/bin"
ln -s "$usr/bin/quillomar" "$home/bin/quillomar"
start "$home/bin/quillomar"
expect_link "$player/engine.dat" "$usr/share/quillomar/engine.dat"

# XDG_DATA_HOME chooses the folder; a relative one is ignored.
(cd "$home" && HOME="$home" XDG_DATA_HOME="$scratch/xdg" "$usr/bin/quillomar")
[[ $(head -n1 "$report") == "$scratch/xdg/quillomar" ]] || fail "XDG_DATA_HOME was not used"
(cd "$home" && HOME="$home" XDG_DATA_HOME=relative "$usr/bin/quillomar")
[[ $(head -n1 "$report") == "$player" ]] || fail "a relative XDG_DATA_HOME was used"
[[ ! -e $home/relative ]] || fail "a folder was made for a relative XDG_DATA_HOME"

# A per-user folder that is read-only but holds the right links starts the game; a wrong link
# there is still said in one line. (Root writes anywhere: there a read-only mount would be
# needed, so that half is left out.)
if ((EUID != 0)); then
  chmod a-w "$player"
  rm -f "$report"
  start "$usr/bin/quillomar" || fail "a read-only folder with the right links did not start"
  [[ -e $report ]] || fail "the game was not started from a read-only folder"
  chmod u+w "$player"
fi
# The launcher renews only a link that is wrong, so it writes nothing when all are right.
touch -d '2001-01-01' "$player"
links_before=$(stat -c '%n %Y %i' "$player" "$player"/*)
start "$usr/bin/quillomar"
[[ $(stat -c '%n %Y %i' "$player" "$player"/*) == "$links_before" ]] ||
  fail "the right links were made anew"

# Without HOME (and without XDG_DATA_HOME) it says so in one line of its own.
if errors=$(cd "$home" && env -u HOME -u XDG_DATA_HOME "$usr/bin/quillomar" 2>&1); then
  fail "started without HOME"
fi
[[ $errors == "quillomar: HOME is not set, so there is no folder for the scores and settings" ]] ||
  fail "unexpected message without HOME: $errors"

# Without its data the launcher says so in one line and the game is not started.
mv "$usr/share/quillomar" "$usr/share/elsewhere"
rm "$report"
if errors=$(start "$usr/bin/quillomar" 2>&1); then fail "started without its data"; fi
[[ $errors == "quillomar: the game's data is missing: "* && $errors != *$'\n'* ]] ||
  fail "unexpected message for missing data: $errors"
[[ ! -e $report ]] || fail "the game was started without its data"
echo "launcher: all checks passed"
