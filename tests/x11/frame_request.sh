#!/bin/bash
# Framed windows where the window manager's answer to a request for frame
# extents is of no use, with a stand-in that announces itself as a window
# manager but manages no window (so each window stands as on a bare X
# server: its client area is the stored size less a fixed frame and caption
# bar, 6 x 26, at the centred place ((1024 - w) / 2, (768 - h) / 2)).
#   silent          it never answers: one request, then no more in that
#                   process; each window still shows
#   gone            its check window is gone (a crashed window manager): it
#                   is not asked at all
#   answer <value>  it answers with <value> on every side, extents that
#                   cannot be a frame: each window is asked, and shows as
#                   without a window manager
# One lobbyhost process opens three framed windows, reached by real clicks:
# the converter menu twice over the armory, then the lucky draw over the
# gift page. Each converter menu is moved before Esc closes it: on a move
# the program reads the frame extents reported on the window again, and
# keeps its size all the same. (The key comes after the move, so each size
# the window takes before it closes is in the stand-in's log.)
# Arguments: the stand-in, the lobbyhost program, the mode (and value).
set -eu
here=$(dirname "$0")
source "$here/xsession.sh"
source "$here/lobbyhost_road.sh"
stand_in=$1 lobbyhost=$2 mode=$3
case $mode in
  silent) stand_in_args=(silent) requests=1 ;;
  gone) stand_in_args=(gone) requests=0 ;;
  answer) stand_in_args=(answer "$4" "$4" "$4" "$4") requests=3 ;;
  *) xfail "unknown mode $mode" ;;
esac

# expect_bare <window> <stored width> <stored height> <what>
expect_bare() {
  local want="$(((1024 - $2) / 2)) $(((768 - $3) / 2)) $(($2 - 6)) $(($3 - 26))"
  placed() { [ "$(xgeometry "$1")" = "$want" ]; }
  xsession_until placed "$1" || xfail "$4: the client area is $(xgeometry "$1"), not $want"
}

xstep "start the display and the stand-in ($*)"
xsession_start
cd "$xsession_dir"
log=$xsession_dir/stand_in.log
xsession_logs+=("$log")
xsession_spawn "$stand_in" "${stand_in_args[@]}" > "$log"
xsession_until grep -qx ready "$log" || xfail "the stand-in did not announce itself"

xstep "lobbyhost: welcome, lobby, armory"
xsession_spawn "$lobbyhost"
pid=$XSESSION_PID
lobbyhost_to_armory "$pid"
moved=()

for opening in 1 2; do
  xstep "the converter menu, opening $opening"
  lobbyhost_converter_menu "$pid"
  expect_bare "$converters" 608 543 "the converter menu, opening $opening"
  xdotool windowmove "$converters" 0 0
  xkey "$converters" Escape
  xwindow_gone "$converters"
  moved+=("$converters")
done

xstep "the lucky draw over the gift page"
lobbyhost_lucky_draw "$pid"
expect_bare "$draw" 340 289 "the lucky draw"

xstep "count the requests"
# The mark reaches the stand-in after every request sent before the last
# window was mapped: once it is logged, so are they.
xprop -root -f _STAND_IN_MARK 32c -set _STAND_IN_MARK 1
xsession_until grep -qx mark "$log" || xfail "the stand-in did not see the mark"
got=$(grep -c '^request ' "$log" || true)
[ "$got" = "$requests" ] || xfail "the stand-in got $got requests, not $requests"
for window in "${moved[@]}"; do
  size=$(grep "^size $(printf '%d' "$window") " "$log" | tail -n 1 | cut -d ' ' -f 3-)
  [ "$size" = "602 517" ] || xfail "the converter menu $window ended at the size $size after its move, not 602 517"
done
xpass "frame requests ($*)"
