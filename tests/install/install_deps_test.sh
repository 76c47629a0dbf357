#!/usr/bin/env bash
# scripts/install-deps.sh away from Debian: with no dpkg-query or apt-get on the PATH it goes
# on when it finds everything, and names by their Debian names what it does not find.
# Usage: install_deps_test.sh SOURCE_DIR
set -euo pipefail
script=$1/scripts/install-deps.sh
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A PATH of stand-ins: every command the script looks for, and a pkg-config that knows every
# module but those in $QLM_NO_MODULES.
for command in c++ cmake desktop-file-validate appstreamcli Xvfb xdotool import openbox clang++ \
               ninja ccache; do
  printf '#!/bin/sh\n' >"$bin/$command"
done
cat >"$bin/pkg-config" <<'STUB'
#!/bin/sh
case " $QLM_NO_MODULES " in *" $2 "*) exit 1 ;; esac
STUB
printf '#!/bin/sh\n[ "$2" = "Liberation Sans" ]\n' >"$bin/fc-list"
chmod +x "$bin"/*

run() {
  env -i PATH="$bin" QLM_NO_MODULES="${QLM_NO_MODULES:-}" "$BASH" "$script" "$@"
}

errors=$(run 2>&1) || fail "stopped although everything was found: $errors"
[[ -z $errors ]] || fail "not quiet when everything was found: $errors"

if errors=$(QLM_NO_MODULES="sdl2 gtest" run 2>&1); then fail "went on without SDL2"; fi
[[ $errors == *"not found: libsdl2-dev libgtest-dev"* ]] || fail "the missing ones: $errors"
[[ $errors == *"build-essential cmake"* ]] || fail "the packages are not named: $errors"

# Without the window test's tools and clang the suite still runs: those parts skip themselves.
errors=$(rm "$bin/Xvfb" "$bin/clang++" && run 2>&1) || fail "stopped for want of Xvfb or clang: $errors"
[[ $errors == *"skipped: xvfb clang libclang-rt-dev"* ]] || fail "not named as left out: $errors"

# Playing needs no GoogleTest.
QLM_NO_MODULES=gtest run --play || fail "--play stopped for want of GoogleTest"
if QLM_NO_MODULES=cairo run --play 2>/dev/null; then fail "--play went on without cairo"; fi
echo "install-deps elsewhere: all checks passed"
