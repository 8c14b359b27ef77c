# Helpers of loginpad's tests on a real X server, on top of
# tests/x11/xsession.sh (source that first).
#
#   xwindow_named <title>             print the id of a visible window with
#                                     that title (of a program that does not
#                                     name its process)
#   screen_pixel <x> <y>              print "r g b" of the screen there
#   xdrag <window> <x> <y> <dx> <dy>  press at client coordinates, move by
#                                     dx, dy, release

xwindow_named() {
  local tries=$((XSESSION_WAIT_S * 20)) id
  while :; do
    for id in $(xdotool search --name "^$1\$" 2>/dev/null); do
      if xwindow_visible "$id"; then
        xwindow_settled "$id"
        echo "$id"
        return 0
      fi
    done
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || xfail "no window named $1"
    sleep 0.05
  done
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
