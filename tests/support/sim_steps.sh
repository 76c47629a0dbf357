# What the simulator scripts' runner, the shot of one step and the recording of pictures
# share (tests/run-sim-script.sh, tests/pictures/shot.sh, tests/pictures/record.sh).
# Sourced, not run.

# Runs SCRIPT as its test does: seed 1, in an empty working folder that is also the current
# one; standard output goes to OUT and standard error to ERR. Returns the simulator's status.
run_sim_script() {
  local sim=$1 data=$2 script=$3 out=$4 err=$5 work status
  work=$(mktemp -d)
  (cd "$work" && "$sim" --seed 1 --data "$data" --workdir "$work" "$script") >"$out" 2>"$err"
  status=$?
  rm -rf "$work"
  return $status
}

# The script line behind each line that a run of SCRIPT prints, one number a line: the line
# of a `dump` or a `quit`, or, for a dump inside an included file, the line of the include.
script_steps() {
  local file=$1 at=${2-} number=0 text word rest
  while IFS= read -r text || [[ -n $text ]]; do
    number=$((number + 1))
    read -r word rest <<<"$text"
    case $word in
      dump | quit) echo "${at:-$number}" ;;
      include)
        rest=${rest%%#*}
        rest=${rest%"${rest##*[![:space:]]}"}
        script_steps "$(dirname "$file")/$rest" "${at:-$number}"
        ;;
    esac
  done <"$file"
}

# The FrameHash a dumped line holds: its 16 hex digits, "null", or nothing when it has none.
frame_hash() {
  if [[ $1 =~ \"FrameHash\":\ (\"([0-9a-f]+)\"|null) ]]; then
    echo "${BASH_REMATCH[2]:-null}"
  fi
}

# A dumped output with every FrameHash value blotted out: what must stay when only the
# pictures changed.
without_frame_hashes() {
  sed -E 's/"FrameHash": ("[0-9a-f]+"|null)/"FrameHash": _/g' "$1"
}

# For each dump of SCRIPT whose FrameHash differs between EXPECTED and ACTUAL: its line and
# the command that writes the new picture of that step.
report_changed_pictures() {
  local sim=$1 data=$2 script=$3 expected=$4 actual=$5 tests
  tests=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  local -a want=() got=() steps=()
  mapfile -t want <"$expected"
  mapfile -t got <"$actual"
  mapfile -t steps < <(script_steps "$script")
  local i old new step
  for ((i = 0; i < ${#want[@]}; i++)); do
    old=$(frame_hash "${want[i]}")
    new=$(frame_hash "${got[i]-}")
    [[ -n $old && $old != "$new" ]] || continue
    step=${steps[i]-?}
    echo "$script, line $step: the picture changed (FrameHash $old, now ${new:-not dumped});" \
         "to look at it: bash $tests/pictures/shot.sh $sim $data $script $step" \
         "/tmp/$(basename "${script%.sim}")-$step.png"
  done
}
