#!/usr/bin/env bash
# The laid-out package moved into folders with odd names, as users unpack
# it: one whose name holds a byte that is not UTF-8 (\xff, as GBK names from
# an archive made on Windows come out), one whose name holds a backslash.
# Real programs, real input on a virtual display, recorder programs in place
# of loginpad and a converter: startpad's start button starts loginpad from
# the product folder, armoryswap's first converter button starts the
# converter from its own folder, and decoys where a backslash read as a
# separator would lead (pf/inner/...) are never run.
#   odd_folders_test.sh <build dir> <source dir> <recorder program>
set -euo pipefail
build=$1
source=$2
recorder=$3
. "$source/tests/x11/xsession.sh"
xsession_start

# Laid out once under a plain name; each odd folder gets a copy, as an
# unpacked archive would.
"$source/tools/layout-package.sh" "$build" "$xsession_dir/laid-out" || xfail "the package could not be laid out"
product_name=$(basename "$(dirname "$(ls "$xsession_dir"/laid-out/*/lobbyhost.exe)")")

log=$xsession_dir/recorder.log  # every recorder below writes here
: > "$log"

# The recorder's note of a start: its file relative to $xsession_dir, with
# backslashes doubled, a tab, its current directory (the same escaping).
escaped() {
  printf '%s' "$1" | sed 's/\\/\\\\/g'
}
started() {
  LC_ALL=C grep -qxF "$(escaped "$1")	$(escaped "$2")" "$log"
}
starts() {
  LC_ALL=C grep -c . "$log" || true
}
dead() {
  ! kill -0 "$1" 2>/dev/null
}

check_folder() {
  local name=$1 package product decoys pid startpad menu before label
  label=$(printf '%q' "$name")
  package=$xsession_dir/$name
  cp -a "$xsession_dir/laid-out" "$package"
  product=$package/$product_name
  cp "$recorder" "$product/loginpad.exe"
  cp "$recorder" "$product/粉色M4A1转换.exe"
  # Where the whole path, folder name included, read with '\' as a separator leads.
  decoys=$xsession_dir/$(printf '%s' "$name" | tr '\\' /)/$product_name
  if [ "$decoys" != "$product" ]; then
    mkdir -p "$decoys"
    for file in loginpad.exe 粉色M4A1转换.exe cstrike.exe; do
      cp "$recorder" "$decoys/$file"
    done
  fi

  before=$(starts)
  xsession_spawn "$package/startpad"
  pid=$XSESSION_PID
  startpad=$(xwindow_sized "$pid" 581 632)
  xclick "$startpad" 176 589  # 按钮1 "已阅读以上说明，开始游戏！"
  xsession_until dead "$pid" || xfail "$label: startpad did not end after its start button"
  started "$name/$product_name/loginpad.exe" "$package" \
    || xfail "$label: startpad did not start loginpad of the product folder: $(cat -v "$log")"
  [ "$(starts)" -eq $((before + 1)) ] || xfail "$label: startpad started more than loginpad: $(cat -v "$log")"

  xsession_spawn "$product/armoryswap"
  pid=$XSESSION_PID
  menu=$(xwindow_wait "$pid")
  xclick "$menu" 259 21  # 按钮1, the first converter
  xwindow_wait_new "$pid" "$menu" > /dev/null  # the done notice
  started "$name/$product_name/粉色M4A1转换.exe" "$product" \
    || xfail "$label: armoryswap did not start its converter from its own folder: $(cat -v "$log")"
  [ "$(starts)" -eq $((before + 2)) ] || xfail "$label: a decoy or a second program ran: $(cat -v "$log")"
  kill "$pid"
}

check_folder "$(printf 'gbk\xb2\xfa\xc6\xb7 \xff')"
check_folder 'pf\inner'
xpass "startpad and armoryswap start their programs inside folders named with \\xff and with a backslash"
