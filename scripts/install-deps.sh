#!/usr/bin/env bash
# Installs the Debian packages that building, testing and playing need, and nothing else.
# Quiet when everything is already there; uses sudo when not run as root.
# With --play, only what building and playing the game needs.
# Elsewhere than on Debian or Ubuntu it names the packages it needs by their Debian names and
# goes on when pkg-config (and the commands and the font) show them all there.
set -euo pipefail

# Building and playing.
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libcairo2-dev libfontconfig-dev libfreetype-dev fonts-liberation2
)
# The tests, the benchmarks and the checks of the installed files.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  desktop-file-utils appstream
)
# The real window's test and the fuzzers, and what makes ./test.sh quicker (Ninja, the
# compiler cache): installed here too, but elsewhere only named when missing, since
# ./test.sh goes on without them (the parts that need them skip themselves, saying why).
optional_packages=(xvfb xdotool openbox clang libclang-rt-dev ninja-build ccache)
# How to tell on another system that what a package brings is there: a pkg-config module, a
# command, or a font family. A package without an entry is only named.
declare -A elsewhere=(
  [build-essential]=command:c++ [cmake]=command:cmake [pkg-config]=command:pkg-config
  [libsdl2-dev]=pkg-config:sdl2 [libcairo2-dev]=pkg-config:cairo
  [libfontconfig-dev]=pkg-config:fontconfig [libfreetype-dev]=pkg-config:freetype2
  [fonts-liberation2]="font:Liberation Sans"
  [libgtest-dev]=pkg-config:gtest [libgmock-dev]=pkg-config:gmock
  [libbenchmark-dev]=pkg-config:benchmark
  [desktop-file-utils]=command:desktop-file-validate [appstream]=command:appstreamcli
  [xvfb]=command:Xvfb [xdotool]=command:xdotool
  [openbox]=command:openbox
  [clang]=command:clang++ [libclang-rt-dev]=command:clang++
  [ninja-build]=command:ninja [ccache]=command:ccache
)

case ${1:-} in
  --play) ;;
  '') packages+=("${test_packages[@]}") ;;
  *) echo "usage: $0 [--play]" >&2; exit 2 ;;
esac

# 0: there, 1: not there, 2: no way to tell.
present_elsewhere() {
  local check=${elsewhere[$1]:-}
  case $check in
    pkg-config:*) command -v pkg-config >/dev/null && pkg-config --exists "${check#*:}" ;;
    command:*) command -v "${check#*:}" >/dev/null ;;
    font:*) command -v fc-list >/dev/null && fc-list -q "${check#*:}" ;;
    *) return 2 ;;
  esac
}

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
  if [[ ${1:-} != --play ]]; then
    left_out=()
    for p in "${optional_packages[@]}"; do
      present_elsewhere "$p" || left_out+=("$p")
    done
    ((${#left_out[@]} == 0)) ||
      echo "not found, so the tests that need them are skipped: ${left_out[*]}" >&2
  fi
  missing=() unchecked=()
  for p in "${packages[@]}"; do
    status=0
    present_elsewhere "$p" || status=$?
    ((status != 1)) || missing+=("$p")
    ((status != 2)) || unchecked+=("$p")
  done
  ((${#unchecked[@]} == 0)) || echo "not checked here, make sure you have: ${unchecked[*]}" >&2
  ((${#missing[@]})) || exit 0
  echo "not a Debian-like system; needed, by their Debian names: ${packages[*]}" >&2
  echo "not found: ${missing[*]}" >&2
  exit 1
fi

[[ ${1:-} == --play ]] || packages+=("${optional_packages[@]}")
missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$p")
done
((${#missing[@]})) || exit 0

sudo=()
((EUID == 0)) || sudo=(sudo)
echo "installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq >/dev/null
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
