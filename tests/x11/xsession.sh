# Shell helpers for tests that run the built programs on a real X server
# (Xvfb), optionally under a window manager, and drive them with real input
# events. Source this file. Every wait is bounded by a deadline on the real
# clock (XSESSION_WAIT_S seconds, default 60, enough for sanitizer builds on
# a busy 2-core machine; a wait for something slower sets it for that call):
# a helper that gives up fails the test (exit 1) at once, naming what it
# waited for and the test's current step (xstep), instead of hanging. Window
# ids are X window ids as xdotool prints them (decimal or 0x hex). Test
# scripts run with `set -eu`, so a helper that fails inside $(...) ends the
# test too.
#
# Session
#   xsession_start [openbox]   start Xvfb on a display that Xvfb itself picks
#                              as free (safe when tests run in parallel), and
#                              openbox when asked; export DISPLAY. Everything
#                              started here is ended when the script exits.
#   xsession_spawn <cmd...>    start a program of the test in the background;
#                              its pid is in $XSESSION_PID; ended on exit
#   xsession_wait_exit <pid>   wait for a spawned program to end; its exit
#                              code is then in $XSESSION_EXIT_CODE (not to be
#                              called in $(...): only this shell can wait)
#   xsession_program_pid <file> [seconds]
#                              print the pid of the running program <file>
#                              (a program the test did not start itself,
#                              such as the next one of a chain) once it
#                              runs; it is ended with the session
#   xsession_sync              return once the window manager (if any) has
#                              handled every input event sent so far (its
#                              raises and focus changes are done)
# Windows
#   xwindow_wait <pid> [n]     print the id of the n-th (1-based, default 1)
#                              shown top-level window of <pid>, in the order
#                              of creation, once it is ready for input:
#                              mapped, managed by the window manager (if
#                              any), and no longer moving or resizing
#   xwindow_wait_new <pid> <known...>
#                              the same for a shown window of <pid> that is
#                              none of the known windows
#   xwindows <pid>             print the ids of the shown top-level windows of
#                              <pid>, one a line, in the order of creation
#   xwindow_sized <pid> <w> <h>
#                              print the id of a shown window of <pid> with
#                              that client size, once it is ready for input
#   xwindow_gone <window>      wait until the window is unmapped or destroyed
#   xwindow_settled <window>   wait until the window stops moving and resizing
# Input
#   xclick <window> <x> <y>    left click at client coordinates of <window>;
#                              returns once the program has received it (or
#                              closed the window), so what the program does
#                              on a press has been sent to the X server
#                              (the toolkit records each press it reads on
#                              the window: _NET_WM_USER_TIME)
#   xclick_through <window> <x> <y>
#                              the same click without waiting for <window>
#                              to receive it: for a click meant to pass
#                              through a see-through part to what lies below
#   xkey <window> <key...>     press keys (xdotool names: Escape, Return, ...);
#                              they go to the window holding the focus, which
#                              the caller expects to be <window>
#   xtype <text>               type text into the focused window
# Observation
#   xfocus                     print the id of the window holding the focus
#   xtopmost <window...>       print which of the given windows is stacked
#                              highest (their frames compared, under a window
#                              manager)
#   xgeometry <window>         print "x y width height" of the client area
#   xframe_size <window>       print "width height" of the window's outer
#                              rectangle (frame included, when there is one)
#   xsame_window <a> <b>       true when two ids name the same window
#   xstep <name>               say which step the test begins (printed, so a
#                              test ended from outside shows where it stood;
#                              a failure names it)
#   xpass / xfail <message>    end the test (a failure also shows the end
#                              of each file in the array xsession_logs)
# Internal
#   xsession_until <cmd...>    run a command until it succeeds (bounded)
#   xsession_deadline          print the deadline of a wait starting now
#   xsession_before <deadline> true while the deadline lies ahead
#   xsession_xwininfo <args>   xwininfo, repeated when a window vanished
#                              while it looked
#   xsession_user_time <window> the time of the last press the program saw
#   xsession_point <window> <x> <y>  move the pointer there and wait for it
#   xsession_alive <pid> <what>       fail unless the process still runs
#   xwindows_described <pid>          its shown windows, for a message
#   xsession_toplevel <window> the root's child that holds the window
#   xwindow_visible <window>   true while the window is mapped and viewable

xsession_pids=()
xsession_logs=()  # files whose end a failure shows
xsession_dir=$(mktemp -d)
xsession_wm=""
: "${XSESSION_WAIT_S:=60}"
xsession_step=""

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
  local log
  echo "FAIL${xsession_step:+ in step \"$xsession_step\"} (at ${SECONDS} s): $*" >&2
  for log in "${xsession_logs[@]}"; do
    [ -s "$log" ] && { echo "--- the end of $log:"; tail -n 20 "$log"; } >&2
  done
  exit 1
}

xstep() {
  xsession_step=$*
  echo "step (at ${SECONDS} s): $*"
}

# Deadlines are microseconds of the real-time clock: a wait ends after its
# time however long each look takes on a busy machine (counting looks does
# not: there a look may take seconds).
xsession_deadline() {
  echo $((${EPOCHREALTIME/[.,]/} + XSESSION_WAIT_S * 1000000))
}

xsession_before() {
  [ "${EPOCHREALTIME/[.,]/}" -lt "$1" ]
}

xpass() {
  echo "PASS${1:+: $*}"
  exit 0
}

# Runs "$@" until it succeeds, every 50 ms, for at most XSESSION_WAIT_S.
xsession_until() {
  local deadline
  deadline=$(xsession_deadline)
  until "$@" > /dev/null 2>&1; do
    xsession_before "$deadline" || return 1
    sleep 0.05
  done
}

# xwininfo ends on an X error when a window goes away while it looks at it
# (it reads the geometry of every child it lists): such a run is repeated.
# When the window asked about (-id) is itself gone, it stays gone: that
# ends the look at once instead of taking up the caller's whole wait.
xsession_xwininfo() {
  local out deadline id="" arg previous=""
  for arg in "$@"; do
    [ "$previous" = -id ] && id=$arg
    previous=$arg
  done
  deadline=$(xsession_deadline)
  until out=$(xwininfo "$@" 2>/dev/null); do
    [ -z "$id" ] || xprop -id "$id" -notype WM_CLASS > /dev/null 2>&1 || return 1
    xsession_before "$deadline" || return 1
    sleep 0.05
  done
  printf '%s\n' "$out"
}

xsession_start() {
  local deadline
  # Xvfb picks a free display itself and writes its number to the fd: no
  # two tests can take the same display.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
    3> "$xsession_dir/display" > "$xsession_dir/xvfb.log" 2>&1 &
  xsession_pids+=("$!")
  deadline=$(xsession_deadline)
  until grep -q '^[0-9]' "$xsession_dir/display" 2>/dev/null; do
    xsession_before "$deadline" && kill -0 "$!" 2>/dev/null \
      || xfail "no virtual display could be started: $(cat "$xsession_dir/xvfb.log")"
    sleep 0.05
  done
  export DISPLAY=":$(head -n 1 "$xsession_dir/display")"
  xsession_until xdpyinfo || xfail "display $DISPLAY does not answer"
  export XDG_RUNTIME_DIR="$xsession_dir/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM
  if [ "${1:-}" = openbox ]; then
    # A configuration of our own: the user's must not change the test.
    mkdir -p "$xsession_dir/config/openbox"
    cp /etc/xdg/openbox/rc.xml "$xsession_dir/config/openbox/rc.xml"
    XDG_CONFIG_HOME="$xsession_dir/config" openbox --sm-disable > "$xsession_dir/openbox.log" 2>&1 &
    xsession_pids+=("$!")
    xsession_until sh -c 'xprop -root -notype _NET_SUPPORTING_WM_CHECK | grep -q "window id" \
        && xprop -root -notype _NET_NUMBER_OF_DESKTOPS | grep -q " = "' \
      || xfail "openbox did not start: $(cat "$xsession_dir/openbox.log")"
    xsession_wm=openbox
    xsession_sync
  fi
}

xsession_spawn() {
  "$@" &
  XSESSION_PID=$!
  xsession_pids+=("$XSESSION_PID")
}

xsession_wait_exit() {
  local pid=$1 deadline
  deadline=$(xsession_deadline)
  while kill -0 "$pid" 2>/dev/null; do
    # A zombie has ended: wait collects it below.
    [ "$(ps -o stat= -p "$pid" 2>/dev/null | cut -c1)" = Z ] && break
    xsession_before "$deadline" || xfail "process $pid did not end"
    sleep 0.05
  done
  XSESSION_EXIT_CODE=0
  wait "$pid" || XSESSION_EXIT_CODE=$?
}

# A round trip through the window manager: it handles its events in order,
# so once it has answered a request sent now, it has also handled the input
# events sent before (the raise or focus change of a click). The request is
# a change of the number of desktops, which it echoes on the root window.
xsession_sync() {
  local count want
  [ -n "$xsession_wm" ] || return 0
  count=$(xprop -root -notype _NET_NUMBER_OF_DESKTOPS | sed -n 's/.* = //p')
  [ -n "$count" ] || xfail "the window manager shows no desktop count"
  want=$((count == 1 ? 2 : count - 1))
  # Asked again at each look: a window manager still starting may miss the
  # request or set its own count after it.
  xsession_until sh -c "xdotool set_num_desktops $want; xprop -root -notype _NET_NUMBER_OF_DESKTOPS | grep -q ' = $want\$'" \
    || xfail "the window manager does not answer (asked for $want desktops)"
  xsession_until sh -c "xdotool set_num_desktops $count; xprop -root -notype _NET_NUMBER_OF_DESKTOPS | grep -q ' = $count\$'" \
    || xfail "the window manager does not answer (asked for $count desktops)"
}

xwindow_visible() {
  xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# A wait for a process's window fails at once when the process has ended
# (or is a zombie: a spawned program stays one until the script waits).
xsession_alive() {
  local stat=""
  read -r stat 2>/dev/null < "/proc/$1/stat" || true
  stat=${stat##*) }
  [ -n "$stat" ] && [ "${stat%% *}" != Z ] || xfail "process $1 ended while the test waited for $2"
}

xwindows() {
  local id ids errors=$xsession_dir/search.$BASHPID deadline
  # The search reads every window: one that vanishes meanwhile ends it on an
  # X error with a partial list (a window then seems to be missing), so such
  # a search is repeated. (--onlyvisible would add more such errors: the
  # mapped ones are filtered here instead.) The search lists windows in
  # stacking order; the ids grow in the order of creation.
  deadline=$(xsession_deadline)
  until ids=$(xdotool search --pid "$1" 2> "$errors"); ! grep -q 'X Error' "$errors"; do
    xsession_before "$deadline" || xfail "the window search keeps failing: $(cat "$errors")"
    sleep 0.05
  done
  rm -f "$errors"
  for id in $(sort -n <<< "$ids"); do
    xwindow_visible "$id" && echo "$id"
  done
}

# A window is ready for input once the window manager (if any) manages it
# (it has set WM_STATE and the frame extents) and it keeps its place and size
# over two looks 100 ms apart (a framed window resizes itself to its frame).
xwindow_settled() {
  local window=$1 deadline before="" now
  deadline=$(xsession_deadline)
  if [ -n "$xsession_wm" ]; then
    xsession_until sh -c "xprop -id $window WM_STATE _NET_FRAME_EXTENTS | grep -q 'window state: Normal' \
      && xprop -id $window _NET_FRAME_EXTENTS | grep -q ' = '" \
      || xfail "window $window is not managed by the window manager"
  fi
  while :; do
    now=$(xgeometry "$window")
    [ -n "$now" ] || xfail "window $window is gone"
    [ "$now" = "$before" ] && return 0
    before=$now
    xsession_before "$deadline" || xfail "window $window keeps moving or resizing"
    sleep 0.1
  done
}

# "<id> <width>x<height> <title>; ..." of the shown windows of <pid>, for a
# failure's message.
xwindows_described() {
  local id w h
  for id in $(xwindows "$1"); do
    read -r _ _ w h <<< "$(xgeometry "$id")"
    printf '%s %sx%s "%s"; ' "$id" "$w" "$h" "$(xdotool getwindowname "$id" 2>/dev/null)"
  done
}

xwindow_wait() {
  local pid=$1 nth=${2:-1} ids deadline
  deadline=$(xsession_deadline)
  while :; do
    mapfile -t ids < <(xwindows "$pid")
    if [ "${#ids[@]}" -ge "$nth" ]; then
      xwindow_settled "${ids[$((nth - 1))]}"
      echo "${ids[$((nth - 1))]}"
      return 0
    fi
    xsession_alive "$pid" "its window $nth"
    xsession_before "$deadline" || xfail "process $pid shows no window $nth"
    sleep 0.05
  done
}

xwindow_sized() {
  local pid=$1 width=$2 height=$3 deadline id w h
  deadline=$(xsession_deadline)
  while :; do
    for id in $(xwindows "$pid"); do
      read -r _ _ w h <<< "$(xgeometry "$id")"
      if [ "$w" = "$width" ] && [ "$h" = "$height" ]; then
        xwindow_settled "$id"
        echo "$id"
        return 0
      fi
    done
    xsession_alive "$pid" "a ${width}x$height window"
    xsession_before "$deadline" \
      || xfail "process $pid shows no ${width}x$height window; it shows: $(xwindows_described "$pid")"
    sleep 0.05
  done
}

xsession_program_pid() {
  local file=$1 deadline proc exe
  deadline=$(XSESSION_WAIT_S=${2:-$XSESSION_WAIT_S} xsession_deadline)
  while :; do
    # One find for all processes: a readlink per process costs seconds a
    # look on a busy machine.
    while IFS=$'\t' read -r proc exe; do
      if [ "$exe" = "$file" ]; then
        xsession_pids+=("${proc#/proc/}")
        echo "${proc#/proc/}"
        return 0
      fi
    done < <(find /proc -mindepth 2 -maxdepth 2 -name exe -printf '%h\t%l\n' 2>/dev/null)
    xsession_before "$deadline" || xfail "$file does not run"
    sleep 0.05
  done
}

xwindow_wait_new() {
  local pid=$1 id known deadline old
  deadline=$(xsession_deadline)
  shift
  while :; do
    for id in $(xwindows "$pid"); do
      old=""
      for known in "$@"; do
        xsame_window "$id" "$known" && old=1
      done
      if [ -z "$old" ]; then
        xwindow_settled "$id"
        echo "$id"
        return 0
      fi
    done
    xsession_alive "$pid" "a new window"
    xsession_before "$deadline" || xfail "process $pid shows no new window"
    sleep 0.05
  done
}

xwindow_gone() {
  local deadline
  deadline=$(xsession_deadline)
  while xwindow_visible "$1"; do
    xsession_before "$deadline" || xfail "window $1 is still shown"
    sleep 0.05
  done
}

xsame_window() {
  [ "$(printf '%d' "$1")" = "$(printf '%d' "$2")" ]
}

# The time of the user's last input that the program has seen in a window:
# the toolkit stores it on the window (or on the window it names for that)
# as soon as it reads a press.
xsession_user_time() {
  local window=$1 holder
  holder=$(xprop -id "$window" -notype _NET_WM_USER_TIME_WINDOW 2>/dev/null | sed -n 's/.*# //p')
  xprop -id "${holder:-$window}" -notype _NET_WM_USER_TIME 2>/dev/null | sed -n 's/.* = //p'
}

# Moves the pointer to client coordinates of a window and waits until it is
# there. (xdotool's own --sync waits for a motion, which never comes when the
# pointer already is at that place.)
xsession_point() {
  local x y w h
  read -r x y w h <<< "$(xgeometry "$1")"
  [ -n "$h" ] || xfail "window $1 is gone"
  x=$((x + $2)) y=$((y + $3))
  xdotool mousemove "$x" "$y"
  xsession_until sh -c "xdotool getmouselocation | grep -q '^x:$x y:$y '" \
    || xfail "the pointer does not move to $x,$y"
}

xclick() {
  local window=$1 before deadline
  before=$(xsession_user_time "$window")
  xsession_point "$window" "$2" "$3"
  xdotool click 1
  deadline=$(xsession_deadline)
  while xwindow_visible "$window" && [ "$(xsession_user_time "$window")" = "$before" ]; do
    xsession_before "$deadline" || xfail "window $window did not receive the click at $2,$3 (covered?)"
    sleep 0.05
  done
}

xclick_through() {
  xsession_point "$1" "$2" "$3"
  xdotool click 1
}

xkey() {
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
  xsession_xwininfo -id "$1" | awk '
    /Absolute upper-left X:/ { x = $4 }
    /Absolute upper-left Y:/ { y = $4 }
    /Width:/ { w = $2 }
    /Height:/ { h = $2 }
    END { if (w != "") print x, y, w, h }'
}

xframe_size() {
  local extents left=0 right=0 top=0 bottom=0 w h
  extents=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p')
  if [ -n "$extents" ]; then
    IFS=', ' read -r left right top bottom <<< "$extents"
  fi
  read -r _ _ w h <<< "$(xgeometry "$1")"
  [ -n "$h" ] || xfail "window $1 is gone"
  echo "$((w + left + right)) $((h + top + bottom))"
}

# The child of the root that holds <window> (its window-manager frame, or
# the window itself without a window manager), in decimal.
xsession_toplevel() {
  local window=$1 parent root
  root=$(xsession_xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
  while :; do
    parent=$(xsession_xwininfo -children -id "$window" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$parent" ] || xfail "window $window is gone"
    xsame_window "$parent" "$root" && break
    window=$parent
  done
  printf '%d\n' "$window"
}

xtopmost() {
  local stacking window top="" best=-1 index w child
  # The root's children, top first.
  stacking=$(xsession_xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p')
  for window in "$@"; do
    w=$(xsession_toplevel "$window")
    index=0
    while read -r child; do
      index=$((index + 1))
      if xsame_window "$child" "$w"; then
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
