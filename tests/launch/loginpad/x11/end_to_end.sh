# The whole road on the laid-out package, with real processes and real
# input: startpad's start button, loginpad's registration and log-in, a
# server entry and its log-in button, the launch in real time, and the
# package's own lobbyhost on screen.
#   end_to_end.sh <layout script> <build dir>
set -u
here=$(dirname "$0")
source "$here/../../../x11/xsession.sh"
source "$here/loginpad_x11.sh"
layout=$1
build=$2

package="$xsession_dir/package"
product="$package/OrvellZand单机版V1.7 新版《Ashfall》"
bash "$layout" "$build" "$package" || xfail "the package could not be laid out"
account_file="$product/Orv_zandline/Orv_Data.dll"

xsession_start

xsession_spawn "$package/startpad"
startpad=$(xwindow_sized "$XSESSION_PID" 581 632) || exit 1
xclick "$startpad" 176 589  # 按钮1 "已阅读以上说明，开始游戏！"
loginpad_pid=$(program_pid "$product/loginpad.exe") || exit 1
login=$(xwindow_sized "$loginpad_pid" 780 659) || exit 1

# Registration (the dialog's client area is its stored size less frame and caption bar).
xclick "$login" 84 513  # 按钮1 "注册账号"
dialog=$(xwindow_sized "$loginpad_pid" 260 150) || exit 1
xclick "$dialog" 172 28 && xtype "2046"
xclick "$dialog" 172 60 && xtype "e2e-pass"
xclick "$dialog" 172 92 && xtype "e2e-pass"
xclick "$dialog" 95 124  # 按钮1 "注册"
for _ in $(seq 200); do
  [ "$(xwindows_shown "$loginpad_pid")" -ge 3 ] && break
  sleep 0.05
done
sleep 0.3
xkey "$dialog" Return  # the "注册成功！" box has the focus
xwindow_gone "$dialog"
grep -q "^zh=2046" "$account_file" || xfail "the account file holds no account 2046"
grep -q '^mm=\$pbkdf2-sha256\$600000\$' "$account_file" || xfail "the password is not stored hashed"
grep -q "e2e-pass" "$account_file" && xfail "the password is stored in clear"

# Log-in.
xclick "$login" 437 511 && xtype "2046"
xclick "$login" 437 539 && xtype "e2e-pass"
xclick "$login" 639 552  # 图形按钮5
server=$(xwindow_sized "$loginpad_pid" 774 658) || exit 1
xwindow_gone "$login"

# The Telecom entry, then the copy's log-in button: the launch.
xclick "$server" 276 176  # 透明标签4
copy=$(xwindow_sized "$loginpad_pid" 776 656) || exit 1
xclick "$copy" 633 512  # 图形按钮3
notice=$(xwindow_sized "$loginpad_pid" 247 88) || exit 1
read -r x y _ _ <<< "$(xgeometry "$notice")"
[ "$x $y" = "$((1024 - 247 - 4)) $((768 - 88 - 38))" ] || xfail "the launch notice stands at $x,$y"
xwindow_sized "$loginpad_pid" 800 600 > /dev/null || exit 1

lobbyhost_pid=$(program_pid "$product/lobbyhost.exe" 40) || exit 1
xwindow_wait "$lobbyhost_pid" > /dev/null || exit 1
kill -0 "$loginpad_pid" 2>/dev/null || xfail "loginpad ended after the launch"
sleep 0.5
[ "$(xwindows_shown "$loginpad_pid")" = 0 ] || xfail "loginpad still shows a window after the launch"
xpass "startpad -> loginpad (registered, logged in) -> server entry -> lobbyhost"
