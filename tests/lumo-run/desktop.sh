#!/usr/bin/env bash
# Uses the example dialogs under a real X server and window manager, as a person would.
source "$(dirname "$0")/common.sh"

# The X client libraries keep memory until the process ends.
export ASAN_OPTIONS=detect_leaks=0

# eventually COMMAND...: retries for half a minute.
eventually() {
  local deadline=$((SECONDS + 30))
  until "$@"; do
    ((SECONDS < deadline)) || { echo "line ${BASH_LINENO[0]}: gave up on $*" >&2 && exit 1; }
    sleep 0.1
  done
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
eventually test -s "$scratch/display"
export DISPLAY=:$(<"$scratch/display")
openbox --sm-disable --startup "touch $scratch/managed" &>/dev/null &
eventually test -e "$scratch/managed"

is_active() { window=$(xdotool getactivewindow 2>/dev/null) && [[ $(xdotool getwindowname "$window" 2>/dev/null) == "$1" ]]; }
has_ended() { ! kill -0 "$dialog" 2>/dev/null; }
has_size() { eval "$(xdotool getwindowgeometry --shell "$window")" && [[ ${WIDTH}x$HEIGHT == "$1" ]]; }

# open TITLE ARGUMENT...
open() {
  run "${@:2}" &
  dialog=$!
  eventually is_active "$1"
  eval "$(xdotool getwindowgeometry --shell "$window")"
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
press() { xdotool key --delay 40 "$@"; }
outcome() { eventually has_ended && expect "$1"; }

# The boxes of the example, by their distance from the top.
documents=59 encrypt=107 remember=131

# A box takes no click until another has enabled it. Return does nothing while the invariant fails.
open "Back Up" "${backup[@]}"
click 70 $remember
click 70 $encrypt
click 70 $remember
click 70 $documents
press Return alt+p Return
outcome '0 { action: @ok, command: { documents: false, key: @stored, pictures: true }, *'

# Tab goes down the dialog, and passes over the box that is disabled.
open "Back Up" "${backup[@]}"
press alt+d Tab space Tab Tab space
outcome '1 { action: @cancel, command: { documents: false, key: @none, pictures: true }, *'

open "Back Up" "${backup[@]}"
press Escape
outcome '1 *'

# The buttons keep to the right edge of a window that grows, and it shrinks no further than it fits.
open "Back Up" "${backup[@]}"
natural_width=$WIDTH natural_height=$HEIGHT
xdotool windowsize "$window" 600 300
eventually has_size 600x300
xdotool windowsize "$window" 50 50
eventually has_size "${natural_width}x$natural_height"
xdotool windowsize "$window" 600 "$natural_height"
eventually has_size "600x$natural_height"
sleep 0.5
click 560 $((natural_height - 32))
outcome '0 { action: @ok, *'

# enter MNEMONIC TEXT: types over a field, without a pause.
enter() { press "alt+$1" ctrl+a && xdotool type --delay 0 "$2"; }

# Whichever two numbers were edited last decide the third, and Return takes what was just typed.
open "Plan a Trip" "${trip[@]}"
enter g Porto
enter d 400
enter t $'5\r'
outcome '0 { action: @ok, command: {*destination: "Porto", distance: 400, speed: 80, time: 5 }, *'

open "Plan a Trip" "${trip[@]}"
enter d 400
enter t 2
enter s $'100\r'
outcome '0 { action: @ok, command: {*distance: 200, speed: 100, time: 2 }, *'

# An error while the dialog is open is reported, and the dialog stays usable: OK still accepts it.
printf 'sheet area {\ninterface:\n  width: 4;\noutput:\n  result <== { area: width > 3 ? width * width : width + @none };\n}\n' >"$scratch/area.vsk"
echo 'layout area { view dialog(name: "Area") { qel_edit_number(name: "&Width:", bind: @width, width: 70); ok_cancel_row(bind_ok: @result); } }' >"$scratch/area.lumo"
open "Area" "$scratch/area."{vsk,lumo}
enter w 2
press Tab
enter w $'5\r'
outcome '0 *bad_cast*File: */area.vsk*{ action: @ok, command: { area: 25 }, *'
