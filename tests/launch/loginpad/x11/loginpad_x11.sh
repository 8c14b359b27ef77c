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
  local deadline id
  deadline=$(xsession_deadline)
  while :; do
    for id in $(xdotool search --name "^$1\$" 2>/dev/null); do
      if xwindow_visible "$id"; then
        xwindow_settled "$id"
        echo "$id"
        return 0
      fi
    done
    xsession_before "$deadline" || xfail "no window named $1"
    sleep 0.05
  done
}

screen_pixel() {
  "$LOGINPAD_PROBE" "$1" "$2"
}

# Each part of the drag waits for the program to have handled the one
# before: the press is read (its time is on the window), then the motion
# and release move the window, which then settles.
xdrag() {
  local window=$1 before place
  before=$(xsession_user_time "$window")
  place=$(xgeometry "$window")
  xsession_point "$window" "$2" "$3"
  xdotool mousedown 1
  xsession_until xdrag_pressed "$window" "$before" || xfail "window $window did not receive the press at $2,$3"
  xdotool mousemove_relative --sync -- "$4" "$5"
  xdotool mouseup 1
  xsession_until xdrag_moved "$window" "$place" || xfail "dragging window $window did not move it"
  xwindow_settled "$window"
}
xdrag_pressed() {
  [ "$(xsession_user_time "$1")" != "$2" ]
}
xdrag_moved() {
  local now
  now=$(xgeometry "$1")
  [ -n "$now" ] && [ "$now" != "$2" ]
}
