#!/bin/bash
# A create-room dialog over the lobby, reached by real clicks from the
# welcome window: a click on the disabled lobby leaves the dialog on top with
# the focus and opens nothing; Esc then closes the dialog, and another Esc
# the lobby, after which the welcome window that switched to it closes too
# and the program ends with 0.
# Arguments: bare | openbox, the lobbyhost program.
set -eu
here=$(dirname "$0")
source "$here/xsession.sh"
source "$here/modal_check.sh"
mode=$1 program=$2

xstep "start the display ($mode)"
[ "$mode" = openbox ] && xsession_start openbox || xsession_start
xstep "the welcome window, then the lobby"
cd "$xsession_dir"
xsession_spawn "$program"
pid=$XSESSION_PID
welcome=$(xwindow_wait "$pid")

xclick "$welcome" 392 137  # the server row, 图形按钮4: on to the lobby
lobby=$(xwindow_wait_new "$pid" "$welcome")
xmodal_wait_focus "$lobby" "the lobby opens"

xstep "the create-room dialog"
xclick "$lobby" 502 439  # create room, 图形按钮19
dialog=$(xwindow_wait_new "$pid" "$welcome" "$lobby")
xmodal_wait_focus "$dialog" "the dialog opens"
xmodal_holds "$dialog" "$lobby" "the dialog opens"

xstep "a click on the disabled lobby"
xclick "$lobby" 347 32  # the gift icon of the lobby's top bar, outside the dialog
xmodal_holds "$dialog" "$lobby" "after a click on the disabled lobby"

xstep "Esc closes the dialog, then the lobby"
xkey "$dialog" Escape
xwindow_gone "$dialog"
[ "$(xwindows "$pid" | wc -l)" -eq 2 ] || xfail "the click on the disabled lobby opened a window: $(xwindows_described "$pid")"

xmodal_wait_focus "$lobby" "the dialog closed"
xkey "$lobby" Escape
xsession_wait_exit "$pid"
[ "$XSESSION_EXIT_CODE" -eq 0 ] || xfail "lobbyhost ended with $XSESSION_EXIT_CODE"
xpass "create-room dialog over the lobby ($mode)"
