#!/bin/bash
# A framed window under a window manager: its outer size, the frame that the
# window manager draws included, is its stored size (the converter menu,
# 311x468).
# Arguments: the armoryswap program.
set -eu
source "$(dirname "$0")/xsession.sh"
program=$1

xsession_start openbox
cd "$xsession_dir"
xsession_spawn "$program"
menu=$(xwindow_wait "$XSESSION_PID")
size=$(xframe_size "$menu")
[ "$size" = "311 468" ] || xfail "the menu is $size outside, not 311 468"
xpass "framed window size"
