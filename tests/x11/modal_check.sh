# The check that a modal window keeps the top and the focus over the window
# it disabled, shared by the scripts of this folder (sourced after
# xsession.sh).
#   xmodal_holds <modal> <beneath> <when>
xmodal_holds() {
  local modal=$1 beneath=$2 when=$3 top focus
  xsession_sync
  top=$(xtopmost "$modal" "$beneath")
  xsame_window "$top" "$modal" || xfail "$when: the disabled window $beneath is stacked over the modal window $modal"
  focus=$(xfocus)
  xsame_window "$focus" "$modal" || xfail "$when: the focus is on $focus, not on the modal window $modal"
}

# Waits until the window holds the focus (a window that was just shown or
# enabled again gets it from the program or the window manager).
xmodal_wait_focus() {
  xsession_until sh -c "[ \"\$(printf '%d' \"\$(xdotool getwindowfocus -f)\")\" = \"$(printf '%d' "$1")\" ]" \
    || xfail "$2: window $1 does not get the focus (it is on $(xfocus))"
}
