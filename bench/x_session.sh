# What the window benchmarks share: a scratch folder ($work), the processes they start (their
# ids in $pids, ended last first) and the X display, all gone when the benchmark ends.
# Sourced, not run.
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/x_display.sh"
work=$(mktemp -d)
pids=()
end_session() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  ((${#pids[@]} == 0)) || wait "${pids[@]}" 2>/dev/null || true
  stop_x_display
  rm -rf "$work"
}
trap end_session EXIT
