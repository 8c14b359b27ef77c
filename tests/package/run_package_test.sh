#!/usr/bin/env bash
# The package run as ./run runs it on a machine without a display: one
# virtual display for the whole chain. A real click on startpad's start
# button ends startpad; the next program of the chain must still find the
# display and show its window on it, and the runner returns (taking the
# display with it) only once the last program has ended.
#   run_package_test.sh <build dir> <source dir>
set -euo pipefail
build=$1
source=$2
. "$source/tests/x11/xsession.sh"

package=$xsession_dir/package
"$source/tools/layout-package.sh" "$build" "$package" || xfail "the package could not be laid out"
product=$(dirname "$(ls "$package"/*/lobbyhost.exe)")

# The pid of the running program <path>, if any.
pid_of() {
  # find complains of processes that end while it reads /proc.
  { find /proc -mindepth 2 -maxdepth 2 -name exe -printf '%h\t%l\n' 2>/dev/null || true; } \
    | awk -F '\t' -v exe="$1" '$2 == exe && !found { sub("/proc/", "", $1); print $1; found = 1 }'
}
running() {
  [ -n "$(pid_of "$1")" ]
}
alive() {
  kill -0 "$1" 2>/dev/null
}
dead() {
  ! kill -0 "$1" 2>/dev/null
}

output=$xsession_dir/run.out
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$source/tools/run-package.sh" "$package" > "$output" 2>&1 &
runner=$!
xsession_pids+=("$runner")

xsession_until grep -q '^run-package: display :[0-9]*:' "$output" \
  || xfail "the runner named no display: $(cat "$output")"
DISPLAY=$(sed -n 's/^run-package: display \(:[0-9]*\):.*/\1/p' "$output")
export DISPLAY

xsession_until running "$package/startpad" || xfail "startpad did not start: $(cat "$output")"
startpad=$(pid_of "$package/startpad")
window=$(xwindow_wait "$startpad")
xclick "$window" 176 589  # the start button ("已阅读以上说明，开始游戏！")
xsession_until dead "$startpad" || xfail "startpad did not end after its start button"

# loginpad (the stand-in) starts lobbyhost and ends.
xsession_until running "$product/lobbyhost.exe" || xfail "lobbyhost did not start: $(cat "$output")"
lobbyhost=$(pid_of "$product/lobbyhost.exe")
xwindow_wait "$lobbyhost" > /dev/null
alive "$runner" || xfail "the runner returned while lobbyhost runs"

kill "$lobbyhost"
xsession_until dead "$runner" || xfail "the runner did not return once the chain had ended"
wait "$runner" || true
! xdpyinfo > /dev/null 2>&1 || xfail "the virtual display $DISPLAY outlived the runner"

for unwanted in "could not connect to display" "XDG_RUNTIME_DIR"; do
  ! grep -q "$unwanted" "$output" || xfail "the programs said: $(cat "$output")"
done
xpass
