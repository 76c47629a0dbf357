# Shared by the install tests: a scratch folder removed at exit, an install of the build into
# it, and checks that name what failed.
# Usage: . helpers.sh BUILD_DIR
set -euo pipefail
build=$1
app_id=org.quillomar.Quillomar
data_files=(pic.dxg sounds.dxw engine.dat sfx.dat)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Installs the build under PREFIX, staged in DESTDIR when one is given.
install_tree() {
  local prefix=$1 destdir=${2:-}
  DESTDIR=$destdir cmake --install "$build" --prefix "$prefix" >/dev/null
}

# Every path under DIR with its type, mode, size and checksum.
snapshot() {
  (cd "$1" && find . -printf '%p %y %m %s\n' | sort && find . -type f -exec md5sum {} + | sort)
}

expect_link() {
  local link=$1 target=$2
  [[ -L $link ]] || fail "$link is not a link"
  [[ $(readlink "$link") == "$target" ]] ||
    fail "$link points to $(readlink "$link"), not $target"
}
