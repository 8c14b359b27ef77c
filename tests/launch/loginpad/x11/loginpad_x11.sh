# Helpers of loginpad's tests on a real X server, on top of
# tests/x11/xsession.sh (source that first).
#
#   program_pid <file> [seconds]      print the pid of the running program
#                                     <file> once it runs; it is ended with
#                                     the session
#   xwindow_sized <pid> <w> <h>       print the id of a visible window of
#                                     <pid> with that client size
#   xwindow_named <title>             print the id of a visible window with
#                                     that title (of a program that does not
#                                     name its process)
#   xwindows_shown <pid>              print how many windows of <pid> are
#                                     visible
#   screen_pixel <x> <y>              print "r g b" of the screen there
#   xdrag <window> <x> <y> <dx> <dy>  press at client coordinates, move by
#                                     dx, dy, release

program_pid() {
  local file=$1 tries=$(( ${2:-10} * 20 )) proc
  while :; do
    for proc in /proc/[0-9]*; do
      if [ "$(readlink "$proc/exe" 2>/dev/null)" = "$file" ]; then
        xsession_pids+=("${proc#/proc/}")
        echo "${proc#/proc/}"
        return 0
      fi
    done
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || xfail "$file does not run"
    sleep 0.05
  done
}

xwindow_sized() {
  local pid=$1 width=$2 height=$3 tries=400 id w h
  while :; do
    for id in $(xdotool search --pid "$pid" 2>/dev/null); do
      xwindow_visible "$id" || continue
      read -r _ _ w h <<< "$(xgeometry "$id")"
      if [ "$w" = "$width" ] && [ "$h" = "$height" ]; then
        sleep 0.3  # the toolkit takes input once it has seen the window exposed
        echo "$id"
        return 0
      fi
    done
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || xfail "process $pid shows no ${width}x$height window"
    sleep 0.05
  done
}

xwindow_named() {
  local tries=200 id
  while :; do
    for id in $(xdotool search --name "^$1\$" 2>/dev/null); do
      if xwindow_visible "$id"; then
        sleep 0.3
        echo "$id"
        return 0
      fi
    done
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || xfail "no window named $1"
    sleep 0.05
  done
}

xwindows_shown() {
  local count=0 id
  for id in $(xdotool search --pid "$1" 2>/dev/null); do
    xwindow_visible "$id" && count=$((count + 1))
  done
  echo "$count"
}

screen_pixel() {
  "$LOGINPAD_PROBE" "$1" "$2"
}

xdrag() {
  xdotool mousemove --sync --window "$1" "$2" "$3" 2>/dev/null
  xdotool mousedown 1
  sleep 0.1
  xdotool mousemove_relative --sync -- "$4" "$5"
  sleep 0.1
  xdotool mouseup 1
  sleep 0.2
}
