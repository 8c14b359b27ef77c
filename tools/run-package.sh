#!/usr/bin/env bash
# Starts a laid-out package's entry program and returns when the chain of
# programs it starts has ended:
#   tools/run-package.sh <package dir>
# With a display (X11 or Wayland) the entry program simply runs on it. With
# none, one virtual X display (Xvfb) is started and kept for as long as any
# program of the package runs on it: startpad ends when it has started
# loginpad, so the display must outlive it; loginpad stays, without a window,
# after it has started lobbyhost, until it is ended. Ctrl+C (or ending this
# script) ends the programs and the display.
#
# The line saying where the windows are starts with "run-package: display :N"
# (the tests read it).
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 <package dir>" >&2
  exit 2
fi
package=$(cd "$1" && pwd -P)
if [ ! -f "$package/.entry" ]; then
  echo "$0: $package is no laid-out package (see tools/layout-package.sh)" >&2
  exit 1
fi
entry=$package/$(cat "$package/.entry")

# This run's own files (the display's log, a private runtime folder).
work=$(mktemp -d "${TMPDIR:-/tmp}/run-package-XXXXXX")
# Qt warns and picks a folder of its own without one.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  trap 'rm -rf "$work"' EXIT
  status=0
  "$entry" || status=$?
  exit "$status"
fi

xvfb_pid=""
entry_pid=""
cleanup() {
  trap - EXIT INT TERM
  local pid
  for pid in $(package_pids) $entry_pid; do
    kill "$pid" 2>/dev/null || true
  done
  [ -z "$xvfb_pid" ] || { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; } || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The processes of this package on this display: their program lies in the
# package folder and their environment names the display. (A second copy of
# the package running elsewhere is not ours to wait for.)
package_pids() {
  [ -n "${DISPLAY:-}" ] || return 0
  local dir exe var
  # One find for all processes: a fork per process costs seconds on a busy machine.
  while IFS=$'\t' read -r dir exe; do
    [[ $exe == "$package"/* ]] || continue
    while IFS= read -r -d '' var; do
      if [ "$var" = "DISPLAY=$DISPLAY" ]; then
        echo "${dir#/proc/}"
        break
      fi
    done 2>/dev/null < "$dir/environ" || true
  done < <(find /proc -mindepth 2 -maxdepth 2 -name exe -printf '%h\t%l\n' 2>/dev/null)
}

# Xvfb picks a free display itself and writes its number once it accepts
# clients (-displayfd): no guessing at free numbers, no polling. -noreset:
# without it the server resets whenever its last client goes, and a program
# connecting in that moment is refused; that happens on the way through the
# chain, when startpad ends just as loginpad connects.
coproc XVFB { exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset 2> "$work/xvfb.log"; }
xvfb_pid=$XVFB_PID
if ! read -r display <&"${XVFB[0]}" || [ -z "$display" ]; then
  echo "$0: the virtual display did not start: $(cat "$work/xvfb.log")" >&2
  exit 1
fi
export DISPLAY=":$display"
unset QT_QPA_PLATFORM

echo "run-package: display $DISPLAY: no display was set, so the windows are on this virtual one (Xvfb);" \
  "Ctrl+C or 'kill $$' ends the programs and the display."
"$entry" &
entry_pid=$!
status=0
wait "$entry_pid" || status=$?
entry_pid=""
# The programs it started, and those they start in turn.
while [ -n "$(package_pids)" ]; do
  sleep 1
done
exit "$status"
