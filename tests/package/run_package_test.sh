#!/usr/bin/env bash
# The whole road on the laid-out package, run as ./run runs it on a machine
# without a display (one virtual display for the whole chain), with real
# processes and real input: startpad's start button, loginpad's registration
# and log-in, a server entry and its log-in button, the launch in real time
# (about 25 s), and the package's own lobbyhost on the same display. The
# runner returns, taking the display with it, only once the last program of
# the chain has ended.
#   run_package_test.sh <build dir> <source dir>
set -euo pipefail
build=$1
source=$2
. "$source/tests/x11/xsession.sh"

xstep "lay out the package"
package=$xsession_dir/package
"$source/tools/layout-package.sh" "$build" "$package" || xfail "the package could not be laid out"
product=$(dirname "$(ls "$package"/*/lobbyhost.exe)")
account_file="$product/Orv_zandline/Orv_Data.dll"

dead() {
  ! kill -0 "$1" 2>/dev/null
}
visible_windows() {
  xwindows "$1" | grep -c . || true
}

xstep "start the runner without a display"
output=$xsession_dir/run.out
xsession_logs+=("$output")
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$source/tools/run-package.sh" "$package" > "$output" 2>&1 &
runner=$!
xsession_pids+=("$runner")

xsession_until grep -q '^run-package: display :[0-9]*:' "$output" \
  || xfail "the runner named no display: $(cat "$output")"
DISPLAY=$(sed -n 's/^run-package: display \(:[0-9]*\):.*/\1/p' "$output")
export DISPLAY

xstep "startpad's start button"
startpad_pid=$(xsession_program_pid "$package/startpad")
startpad=$(xwindow_sized "$startpad_pid" 581 632)
xclick "$startpad" 176 589  # 按钮1 "已阅读以上说明，开始游戏！"
xsession_until dead "$startpad_pid" || xfail "startpad did not end after its start button"

# The next program finds the display that startpad ran on.
xstep "loginpad's login window"
loginpad_pid=$(xsession_program_pid "$product/loginpad.exe")
login=$(xwindow_sized "$loginpad_pid" 780 659)

# Registration (the dialog's client area is its stored size less frame and caption bar).
xstep "registration"
xclick "$login" 84 513  # 按钮1 "注册账号"
dialog=$(xwindow_sized "$loginpad_pid" 260 150)
xclick "$dialog" 172 28 && xtype "2046"
xclick "$dialog" 172 60 && xtype "e2e-pass"
xclick "$dialog" 172 92 && xtype "e2e-pass"
xclick "$dialog" 95 124  # 按钮1 "注册"
box=$(xwindow_wait_new "$loginpad_pid" "$login" "$dialog")  # "注册成功！", which has the focus
xkey "$box" Return
xwindow_gone "$dialog"
grep -q "^zh=2046" "$account_file" || xfail "the account file holds no account 2046"
grep -q '^mm=\$pbkdf2-sha256\$600000\$' "$account_file" || xfail "the password is not stored hashed"
! grep -q "e2e-pass" "$account_file" || xfail "the password is stored in clear"

xstep "log-in"
xclick "$login" 437 511 && xtype "2046"
xclick "$login" 437 539 && xtype "e2e-pass"
xclick "$login" 639 552  # 图形按钮5
server=$(xwindow_sized "$loginpad_pid" 774 658)
xwindow_gone "$login"

# The Telecom entry, then the copy's log-in button: the launch.
xstep "server entry and the launch notice"
xclick "$server" 276 176  # 透明标签4
copy=$(xwindow_sized "$loginpad_pid" 776 656)
xclick "$copy" 633 512  # 图形按钮3
notice=$(xwindow_sized "$loginpad_pid" 247 88)
read -r x y _ _ <<< "$(xgeometry "$notice")"
[ "$x $y" = "$((1024 - 247 - 4)) $((768 - 88 - 38))" ] || xfail "the launch notice stands at $x,$y"
xwindow_sized "$loginpad_pid" 800 600 > /dev/null

xstep "lobbyhost after the launch (24 s on the clock)"
lobbyhost_pid=$(xsession_program_pid "$product/lobbyhost.exe" $((24 + XSESSION_WAIT_S)))
xwindow_wait "$lobbyhost_pid" > /dev/null
dead "$loginpad_pid" && xfail "loginpad ended after the launch"
no_loginpad_window() {
  [ "$(visible_windows "$loginpad_pid")" = 0 ]
}
xsession_until no_loginpad_window || xfail "loginpad still shows a window after the launch"
dead "$runner" && xfail "the runner returned while the chain runs"

xstep "the end of the chain"
# loginpad stays, hidden, until the system ends it; lobbyhost until the
# player leaves. With both gone the chain has ended.
kill "$lobbyhost_pid" "$loginpad_pid"
xsession_until dead "$runner" || xfail "the runner did not return once the chain had ended"
wait "$runner" || true
! xdpyinfo > /dev/null 2>&1 || xfail "the virtual display $DISPLAY outlived the runner"

for unwanted in "could not connect to display" "XDG_RUNTIME_DIR"; do
  ! grep -q "$unwanted" "$output" || xfail "the programs said: $(cat "$output")"
done
xpass "startpad -> loginpad (registered, logged in) -> server entry -> lobbyhost, on one virtual display"
