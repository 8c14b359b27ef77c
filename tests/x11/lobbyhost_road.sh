# The road through lobbyhost's windows by real clicks, for tests that need
# its later windows. Source after xsession.sh. Each step waits for the
# window it opens and leaves the ids of the windows on the road in
# variables of the caller (no $(...): only this shell sets them).
#   lobbyhost_to_armory <pid>      welcome, lobby, armory
#   lobbyhost_converter_menu <pid> the converter menu over the armory: converters
#   lobbyhost_lucky_draw <pid>     the gift page, then the lucky draw over it: gifts, draw

lobbyhost_to_armory() {
  welcome=$(xwindow_wait "$1")
  xclick "$welcome" 392 137  # the server row: on to the lobby
  lobby=$(xwindow_wait_new "$1" "$welcome")
  xclick "$lobby" 462 32  # the armory icon, 图形按钮14
  armory=$(xwindow_wait_new "$1" "$welcome" "$lobby")
}

lobbyhost_converter_menu() {
  xclick "$armory" 664 119  # "更多武器请点此处", 按钮1
  converters=$(xwindow_wait_new "$1" "$welcome" "$lobby" "$armory")
}

lobbyhost_lucky_draw() {
  xclick "$armory" 346 29  # the gift icon, 图形按钮10
  gifts=$(xwindow_wait_new "$1" "$welcome" "$lobby" "$armory")
  xclick "$gifts" 144 557  # "开始抽奖", 按钮1
  draw=$(xwindow_wait_new "$1" "$welcome" "$lobby" "$armory" "$gifts")
}
