#!/bin/bash
# The converter menu under its done notice, driven by real input: a click on
# the disabled menu leaves the notice on top with the focus and starts no
# converter; Esc then closes the notice, and another Esc the menu, which ends
# the program with 0.
# Arguments: bare | openbox, the armoryswap program, the fixture program
# that stands in for the converter.
set -eu
here=$(dirname "$0")
source "$here/xsession.sh"
source "$here/modal_check.sh"
mode=$1 program=$2 converter=$3

xstep "start the display ($mode)"
[ "$mode" = openbox ] && xsession_start openbox || xsession_start
app="$xsession_dir/app"
mkdir "$app"
cp "$program" "$app/armoryswap"
cp "$converter" "$app/粉色M4A1转换.exe"
: > "$app/recorder.log"
starts() { wc -l < "$app/recorder.log"; }

xstep "the converter menu"
cd "$app"
xsession_spawn ./armoryswap
pid=$XSESSION_PID
menu=$(xwindow_wait "$pid")

xstep "a converter button opens the notice"
pink=(259 21)  # the first converter button, 按钮1, outside the notice
xclick "$menu" "${pink[@]}"
notice=$(xwindow_wait_new "$pid" "$menu")
[ "$(starts)" -eq 1 ] || xfail "the converter started $(starts) times"
xmodal_wait_focus "$notice" "the notice opens"
xmodal_holds "$notice" "$menu" "the notice opens"

xstep "a click on the disabled menu"
xclick "$menu" "${pink[@]}"
xmodal_holds "$notice" "$menu" "after a click on the disabled menu"

xstep "Esc closes the notice, then the menu"
xkey "$notice" Escape
xwindow_gone "$notice"
[ "$(starts)" -eq 1 ] || xfail "the click on the disabled menu started the converter again"
[ "$(xwindows "$pid" | wc -l)" -eq 1 ] || xfail "the menu is not alone after the notice closed: $(xwindows_described "$pid")"

xmodal_wait_focus "$menu" "the notice closed"
xkey "$menu" Escape
xsession_wait_exit "$pid"
[ "$XSESSION_EXIT_CODE" -eq 0 ] || xfail "armoryswap ended with $XSESSION_EXIT_CODE"
xpass "notice over the menu ($mode)"
