# An X display of one's own for the real-window tests and benchmarks: source this file, then
# `start_x_display WIDTH HEIGHT LOG` and, for a managed screen, `start_window_manager LOG`;
# `stop_x_display` ends both. Each prints why and returns 1 when it cannot.
#
# Xvfb names the display it took once it listens, but unlike a server started with a number
# of its own it writes no lock file for it; another X server started meanwhile with that number
# then finds it free, takes over its socket and, when it ends, removes it: the game finds no
# display. So the lock is written here, in Xvfb's format, before the display is used, and the
# display is taken as ready only when this Xvfb answers a client with the screen asked for.
# And it never resets: an X server resets when its last client leaves, and refuses whoever
# comes in meanwhile, so the game, starting just as that question's client left, could find
# no display.

x_display_pid= x_display_lock= x_window_manager_pid=
x_display_wait=${x_display_wait:-60}  # seconds the server or the window manager may take

# A lock whose server has ended (one killed before it could remove it) holds nothing.
remove_stale_lock() {
  local pid
  [[ -f $1 ]] || return 0
  pid=$(tr -d ' ' <"$1")
  [[ $pid =~ ^[0-9]+$ ]] && ! kill -0 "$pid" 2>/dev/null && rm -f "$1"
  return 0
}

start_x_display() {
  local width=$1 height=$2 log=$3 attempt number size deadline fd_file
  fd_file=$(mktemp)
  for attempt in 1 2 3; do
    : >"$fd_file"
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp -noreset 3>"$fd_file" >>"$log" 2>&1 &
    x_display_pid=$!
    deadline=$((SECONDS + x_display_wait))
    until [[ -s $fd_file ]] || ! kill -0 "$x_display_pid" 2>/dev/null; do
      if ((SECONDS >= deadline)); then
        echo "Xvfb gave no display within $x_display_wait s" >&2
        rm -f "$fd_file"
        return 1
      fi
      sleep 0.1
    done
    number=$(head -n1 "$fd_file")
    [[ -n $number ]] && remove_stale_lock "/tmp/.X$number-lock"
    if [[ -n $number ]] &&
      (set -o noclobber && printf '%10d\n' "$x_display_pid" >"/tmp/.X$number-lock") 2>/dev/null; then
      x_display_lock=/tmp/.X$number-lock
      export DISPLAY=:$number
      size=$(timeout 20 xdotool getdisplaygeometry 2>>"$log")
      if kill -0 "$x_display_pid" 2>/dev/null && [[ $size == "$width $height" ]]; then
        rm -f "$fd_file"
        return 0
      fi
      rm -f "$x_display_lock"
      x_display_lock=
    fi
    echo "Xvfb's display :$number was not its own (attempt $attempt)" >>"$log"
    kill "$x_display_pid" 2>/dev/null
    wait "$x_display_pid" 2>/dev/null
    x_display_pid=
  done
  rm -f "$fd_file"
  echo "Xvfb gave no display of its own in three starts: $(cat "$log")" >&2
  return 1
}

# openbox answers xdotool's question for the desktops once it manages the screen.
start_window_manager() {
  local log=$1 deadline
  openbox --sm-disable >>"$log" 2>&1 &
  x_window_manager_pid=$!
  deadline=$((SECONDS + x_display_wait))
  until xdotool get_num_desktops >/dev/null 2>&1; do
    if ! kill -0 "$x_window_manager_pid" 2>/dev/null; then
      echo "openbox did not start: $(cat "$log")" >&2
      return 1
    fi
    if ((SECONDS >= deadline)); then
      echo "openbox did not manage the screen within $x_display_wait s" >&2
      return 1
    fi
    sleep 0.1
  done
}

stop_x_display() {
  [[ -n $x_window_manager_pid ]] && kill "$x_window_manager_pid" 2>/dev/null
  [[ -n $x_display_pid ]] && kill "$x_display_pid" 2>/dev/null
  local pids="$x_window_manager_pid $x_display_pid"
  [[ -n ${pids// /} ]] && wait $pids 2>/dev/null  # a bare wait would wait for every child
  [[ -n $x_display_lock ]] && rm -f "$x_display_lock"
  x_display_pid= x_display_lock= x_window_manager_pid=
}
