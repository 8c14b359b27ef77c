# Shell helpers for tests that run the built programs on a real X server
# (Xvfb), optionally under a window manager, and drive them with real input
# events. Source this file; every helper fails the test (exit 1) with a
# message rather than hang: waits are bounded.
#
#   xsession_start [openbox]   start Xvfb (and openbox) on a free display,
#                              export DISPLAY; everything ends on exit
#   xsession_spawn <cmd...>    start a program of the test; its pid is in
#                              $XSESSION_PID and it is ended on exit
#   xwindow_wait <pid> [n]     print the id of the n-th (1-based, default 1)
#                              visible top-level window of <pid> once mapped
#   xwindow_gone <window>      wait until the window is unmapped or destroyed
#   xclick <window> <x> <y>    left click at client coordinates of <window>
#   xkey <window> <key...>     press keys (xdotool names: Escape, Return, ...)
#                              with the pointer over <window>
#   xtype <text>               type text into the focused window
#   xfocus                     print the id of the window holding the focus
#   xtopmost <window...>       print which of the given windows is stacked
#                              highest
#   xgeometry <window>         print "x y width height" of the client area
#   xframe_size <window>       print "width height" of the window's outer
#                              rectangle (frame included, when there is one)
#   xpass / xfail <message>    end the test

xsession_pids=()
xsession_dir=$(mktemp -d)

xsession_cleanup() {
  local pid
  for pid in "${xsession_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${xsession_pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$xsession_dir"
}
trap xsession_cleanup EXIT

xfail() {
  echo "FAIL: $*" >&2
  exit 1
}

xpass() {
  echo "PASS${1:+: $*}"
  exit 0
}

# Runs "$@" until it succeeds, every 50 ms, for at most 10 s.
xsession_until() {
  local tries=200
  until "$@" > /dev/null 2>&1; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.05
  done
}

xsession_start() {
  local display
  for display in $(seq 90 190); do
    [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ] && continue
    Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp -noreset > "$xsession_dir/xvfb.log" 2>&1 &
    xsession_pids+=("$!")
    export DISPLAY=":$display"
    if xsession_until xdpyinfo; then
      break
    fi
    kill "$!" 2>/dev/null || true
    unset DISPLAY
  done
  [ -n "${DISPLAY:-}" ] || xfail "no virtual display could be started"
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$xsession_dir/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
  fi
  unset QT_QPA_PLATFORM
  if [ "${1:-}" = openbox ]; then
    openbox --sm-disable > "$xsession_dir/openbox.log" 2>&1 &
    xsession_pids+=("$!")
    xsession_until xprop -root -notype _NET_SUPPORTING_WM_CHECK \
      || xfail "openbox did not start: $(cat "$xsession_dir/openbox.log")"
    # The check window exists before openbox manages windows; one more
    # round trip settles it.
    xsession_until sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
  fi
}

xsession_spawn() {
  "$@" &
  XSESSION_PID=$!
  xsession_pids+=("$XSESSION_PID")
}

xwindow_wait() {
  local pid=$1 nth=${2:-1} ids=() id
  local tries=200
  while :; do
    # --onlyvisible makes xdotool end on an X error when a window vanishes
    # during the search: filter the mapped ones here instead.
    ids=()
    for id in $(xdotool search --pid "$pid" 2>/dev/null); do
      xwindow_visible "$id" && ids+=("$id")
    done
    if [ "${#ids[@]}" -ge "$nth" ]; then
      # The toolkit takes input only once it has seen the window exposed.
      sleep 0.3
      echo "${ids[$((nth - 1))]}"
      return 0
    fi
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || xfail "process $pid shows no window $nth"
    sleep 0.05
  done
}

xwindow_visible() {
  xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

xwindow_gone() {
  local tries=200
  while xwindow_visible "$1"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || xfail "window $1 is still shown"
    sleep 0.05
  done
}

xclick() {
  xdotool mousemove --sync --window "$1" "$2" "$3" 2>/dev/null
  xdotool click 1
}

xkey() {
  local window=$1
  shift
  xdotool key --clearmodifiers "$@"
}

xtype() {
  xdotool type --delay 20 "$1"
}

xfocus() {
  xdotool getwindowfocus -f 2>/dev/null
}

xgeometry() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X:/ { x = $4 }
    /Absolute upper-left Y:/ { y = $4 }
    /Width:/ { w = $2 }
    /Height:/ { h = $2 }
    END { print x, y, w, h }'
}

xframe_size() {
  local extents left=0 right=0 top=0 bottom=0 geometry
  extents=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p')
  if [ -n "$extents" ]; then
    IFS=', ' read -r left right top bottom <<< "$extents"
  fi
  read -r _ _ w h <<< "$(xgeometry "$1")"
  echo "$((w + left + right)) $((h + top + bottom))"
}

# The top-level X window that holds <window> (its window-manager frame, or
# the window itself without a window manager).
xsession_toplevel() {
  local window=$1 parent root
  root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
  while :; do
    parent=$(xwininfo -children -id "$window" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    [ -z "$parent" ] || [ "$parent" = "$root" ] && break
    window=$parent
  done
  printf '%d\n' "$window"
}

xtopmost() {
  local stacking window top="" best=-1 index w
  # The root's children, top first.
  stacking=$(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p')
  for window in "$@"; do
    w=$(xsession_toplevel "$window")
    index=0
    while read -r child; do
      index=$((index + 1))
      if [ "$(printf '%d' "$child")" = "$w" ]; then
        if [ "$best" -lt 0 ] || [ "$index" -lt "$best" ]; then
          best=$index
          top=$window
        fi
      fi
    done <<< "$stacking"
  done
  [ -n "$top" ] || xfail "none of the windows $* is on the screen"
  echo "$top"
}
