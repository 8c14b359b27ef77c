#!/bin/bash
# A framed window under a window manager: its outer size, the frame that the
# window manager draws included, is its stored size (the converter menu,
# 311x468).
# Arguments: the armoryswap program.
set -eu
source "$(dirname "$0")/xsession.sh"
program=$1

xstep "start the display with openbox"
xsession_start openbox
xstep "the converter menu in its frame"
cd "$xsession_dir"
xsession_spawn "$program"
menu=$(xwindow_wait "$XSESSION_PID")
# The program fits its client area to the frame once the window manager
# has reported it: wait for that (on a loaded machine it may come late).
stored_size() { [ "$(xframe_size "$menu")" = "311 468" ]; }
xsession_until stored_size \
  || xfail "the menu is $(xframe_size "$menu") outside, not 311 468"
xpass "framed window size"
