# The login window on a real X server: its magenta parts show the window
# behind it and pass clicks to it; its panel does neither; its title strip
# drags it.
#   colour_key.sh <loginpad> <screen probe>
set -u
here=$(dirname "$0")
source "$here/../../../x11/xsession.sh"
source "$here/loginpad_x11.sh"
loginpad=$1
LOGINPAD_PROBE=$2

xstep "start the display"
xsession_start

xstep "the backdrop and the login window"
# A window behind everything that logs the clicks it receives. (A helper
# that fails inside $(...) ends only that subshell: hence "|| exit 1".)
xsession_spawn stdbuf -oL xev -geometry 1024x768+0+0 -event button > "$xsession_dir/xev.log"
backdrop=$(xwindow_named "Event Tester") || exit 1
clicks() { grep -c ButtonPress "$xsession_dir/xev.log"; }

# loginpad in a folder of its own (no account folder: nothing is written).
folder="$xsession_dir/loginpad"
mkdir "$folder"
cp "$loginpad" "$folder/loginpad.exe"
xsession_spawn "$folder/loginpad.exe"
login=$(xwindow_sized "$XSESSION_PID" 780 659) || exit 1
[ "$(xtopmost "$login" "$backdrop")" = "$login" ] || xfail "the login window is not above the backdrop"
read -r left top _ _ <<< "$(xgeometry "$login")"
backdrop_colour=$(screen_pixel 1000 740)

xstep "magenta parts show and pass clicks to the window behind"
for point in "2 300" "390 640" "777 10"; do
  read -r x y <<< "$point"
  colour=$(screen_pixel $((left + x)) $((top + y)))
  [ "$colour" = "$backdrop_colour" ] || xfail "($x,$y) of the login window shows $colour, not the window behind"
  before=$(clicks)
  xclick_through "$login" "$x" "$y"
  reached() { [ "$(clicks)" -gt "$before" ]; }
  xsession_until reached || xfail "a click at ($x,$y) did not reach the window behind"
done
xstep "the panel keeps its clicks"
for point in "300 300" "20 20"; do
  read -r x y <<< "$point"
  colour=$(screen_pixel $((left + x)) $((top + y)))
  [ "$colour" != "$backdrop_colour" ] && [ "$colour" != "255 0 255" ] \
    || xfail "($x,$y) of the panel shows $colour"
  before=$(clicks)
  xclick "$login" "$x" "$y"  # returns once the login window has the press
  [ "$(clicks)" = "$before" ] || xfail "a click on the panel at ($x,$y) went through"
done

xstep "the title strip drags the window"
xdrag "$login" 300 50 -40 30
read -r moved_left moved_top _ _ <<< "$(xgeometry "$login")"
[ "$moved_left" = $((left - 40)) ] && [ "$moved_top" = $((top + 30)) ] \
  || xfail "dragging the title strip moved the window to $moved_left,$moved_top, not $((left - 40)),$((top + 30))"
colour=$(screen_pixel $((moved_left + 2)) $((moved_top + 300)))
[ "$colour" = "$backdrop_colour" ] || xfail "after the drag the magenta edge shows $colour"

xpass "see-through, click-through, draggable"
