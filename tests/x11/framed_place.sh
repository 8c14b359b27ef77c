#!/bin/bash
# Framed windows, measured from outside: under a window manager each has its
# stored size as its outer rectangle (the window manager's frame included)
# with the frame's top-left at the centred place, ((1024 - w) / 2,
# (768 - h) / 2); the start window as well as windows loaded modally later
# (armoryswap's menu; lobbyhost's converter menu and lucky draw, reached by
# real clicks; loginpad's registration dialog). Without a window manager
# there is no frame: the client area is the stored size less a fixed single
# frame and caption bar (3 px each side, a 20 px caption) and stands at the
# centred place.
# Arguments: bare | openbox, the armoryswap, lobbyhost and loginpad programs.
set -eu
here=$(dirname "$0")
source "$here/xsession.sh"
source "$here/lobbyhost_road.sh"
mode=$1 armoryswap=$2 lobbyhost=$3 loginpad=$4

# "x y width height" of the window's outer rectangle: the root's child that
# holds it (the window manager's frame, or the window itself).
outer_rect() {
  xgeometry "$(xsession_toplevel "$1")"
}

# The same rectangle from the client area and the frame extents that the
# window manager reports on the window.
outer_by_extents() {
  local left=0 right=0 top=0 bottom=0 extents x y w h
  extents=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p')
  [ -n "$extents" ] && IFS=', ' read -r left right top bottom <<< "$extents"
  read -r x y w h <<< "$(xgeometry "$1")"
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# expect_placed <window> <stored width> <stored height> <step>
expect_placed() {
  local window=$1 width=$2 height=$3 step=$4 want client
  want="$(((1024 - width) / 2)) $(((768 - height) / 2)) $width $height"
  if [ "$mode" = openbox ]; then
    client=""
  else
    client="$(((1024 - width) / 2)) $(((768 - height) / 2)) $((width - 6)) $((height - 26))"
    want=$client
  fi
  placed() {
    [ "$(outer_rect "$window")" = "$want" ] && [ "$(outer_by_extents "$window")" = "$want" ] \
      && { [ -z "$client" ] || [ "$(xgeometry "$window")" = "$client" ]; }
  }
  xsession_until placed \
    || xfail "$step: the outer rectangle is $(outer_rect "$window") (client area $(xgeometry "$window")," \
      "frame extents $(xprop -id "$window" -notype _NET_FRAME_EXTENTS)), not $want"
}

[ "$mode" = openbox ] && xsession_start openbox || xsession_start
cd "$xsession_dir"

# armoryswap: its start window, the converter menu.
xsession_spawn "$armoryswap"
menu=$(xwindow_wait "$XSESSION_PID")
expect_placed "$menu" 311 468 "armoryswap's menu"

# lobbyhost: welcome, lobby, armory, then the converter menu over the armory;
# Esc closes it, and the armory's gift icon opens the gift page, whose draw
# button opens the lucky draw over it.
xsession_spawn "$lobbyhost"
pid=$XSESSION_PID
lobbyhost_to_armory "$pid"
lobbyhost_converter_menu "$pid"
expect_placed "$converters" 608 543 "lobbyhost's converter menu"
xkey "$converters" Escape
xwindow_gone "$converters"
lobbyhost_lucky_draw "$pid"
expect_placed "$draw" 340 289 "lobbyhost's lucky draw"

# loginpad, in a folder of its own (no account folder: nothing is written):
# its register button opens the registration dialog.
mkdir "$xsession_dir/loginpad"
cp "$loginpad" "$xsession_dir/loginpad/loginpad.exe"
xsession_spawn "$xsession_dir/loginpad/loginpad.exe"
pid=$XSESSION_PID
login=$(xwindow_wait "$pid")
xclick "$login" 84 513  # "注册账号", 按钮1
dialog=$(xwindow_wait_new "$pid" "$login")
expect_placed "$dialog" 266 176 "loginpad's registration dialog"

xpass "framed windows' size and place ($mode)"
