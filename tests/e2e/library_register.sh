#!/usr/bin/env bash
# Registering a symbol in the user's library from its popup menu with the real mouse and
# keyboard: x typed and entered, "ユーザーズ記号ライブラリへ登録" chosen; the library's four files
# appear with one entry (an index of 20 bytes) and the menu bar's library item shows its
# filled face.
# Arguments: the notavista executable, the close-window helper, the popup watch.
set -u
program=$1
close_window=$2
popup_watch=$3
. "$(dirname "$0")/xvfb_session.sh"
. "$(dirname "$0")/work_area.sh"
. "$(dirname "$0")/popup_menus.sh"

start_program "$program"
title0='Sigilcraft  メインウィンドウ  記号ウィンドウ数＝0'
window=$(wait_for_title "$title0" 15) || { echo "FAIL - no main window"; cat "$home/.output"; exit 1; }
eval "$(retry xdotool getwindowgeometry --shell "$window")"  # X, Y: the client's top-left
work=$(mktemp -d)
popup_watch_pid=
trap '[ -n "$popup_watch_pid" ] && kill "$popup_watch_pid" 2>/dev/null; stop_program; rm -rf "$work"' EXIT
start_popup_watch "$popup_watch"

NOTAVISTA_HOME="$work" "$program" text x -o "$work/x.png" >/dev/null
eval "$(identify -format 'wx=%w hx=%h' "$work/x.png")"
new_symbol x 1
rest
client_crop 424 34 55 44 "$work/face_empty.png"

open_menu $((224 + wx / 2)) $((88 + hx / 2)) || check "menu shown on a right click" "shown" "none"
# Enabled items of a text symbol with an empty clipboard, from the top: ファイル, 最初の状態に戻す,
# クリップボードにコピー, ウィンドウを削除, 太字, 装飾/カラー/フォント, 位置の指定, then the library.
retry xdotool key Down Down Down Down Down Down Down Down Return

index="$home/ユーザーズ記号インデックス"
index_written() { [ -f "$index" ] && [ "$(stat -c %s "$index")" = 20 ]; }
wait_until 10 index_written
check "the index holds one entry" "20" "$(stat -c %s "$index" 2>/dev/null)"
for name in ユーザーズ記号ライブラリ ユーザーズ記号全体イメージ.bmp ユーザーズ記号個別イメージ; do
    if [ -s "$home/$name" ]; then seen=written; else seen=missing; fi
    check "$name written" "written" "$seen"
done
check "the library file holds the text symbol's 336 bytes" "336" \
    "$(stat -c %s "$home/ユーザーズ記号ライブラリ" 2>/dev/null)"
face_changed() {
    client_crop 424 34 55 44 "$work/face_now.png"
    [ "$(compare -metric AE "$work/face_empty.png" "$work/face_now.png" null: 2>&1)" != 0 ]
}
if wait_until 10 face_changed; then seen=changed; else seen=unchanged; fi
check "the user's library item shows its filled face" "changed" "$seen"

close_and_expect_exit "$close_window" "$window"
[ "$failures" -eq 0 ] || { echo "--- program output"; cat "$home/.output"; exit 1; }
