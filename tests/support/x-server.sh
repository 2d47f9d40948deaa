# Shell helpers for the tests that drive the real program in an X server of
# their own. Sourced by a bash script that sets $work (its temporary folder)
# and defines fail MESSAGE, and that ends $xvfb_pid when it ends.

# Starts Xvfb; it picks a free display itself (-displayfd), so that servers
# started at the same time never share one, and writes the number once it is
# ready. -noreset: it survives its clients coming and going. Exports DISPLAY
# and sets xvfb_pid; exits the script when no server comes.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    if [[ "$(cat "$work/display" 2>/dev/null)" =~ ^[0-9]+$ ]]; then
      export DISPLAY=":$(cat "$work/display")"
      xdpyinfo >/dev/null 2>&1 && return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "no X server could be started" >&2
  sed 's/^/  Xvfb: /' "$work/xvfb.log" >&2
  exit 1
}

# Prints the id of a visible window whose name matches, waiting up to $2
# seconds; prints nothing when none comes. Polls rather than using
# xdotool's --sync: a search ends at once when a window goes while it looks
# (the dialog just closed), so it is tried again until the time is up.
find_window() {
  local id="" deadline=$((SECONDS + $2))
  while (( SECONDS < deadline )); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
    [[ -n "$id" ]] && break
    sleep 0.1
  done
  echo "$id"
}

# Waits up to 20 s for a visible window whose name matches; prints its id.
wait_for_window() {
  local id
  id=$(find_window "$1" 20)
  [[ -n "$id" ]] || fail "no window named '$1' appeared"
  echo "$id"
}

# Waits up to 10 s until the keyboard focus is on another window than $1.
wait_for_focus_away_from() {
  for _ in $(seq 100); do
    [[ "$(xdotool getwindowfocus 2>/dev/null)" != "$1" ]] && return 0
    sleep 0.1
  done
  fail "no window took the keyboard from window $1"
}
