#!/usr/bin/env bash
# What lumo-run does without a display.
source "$(dirname "$0")/common.sh"
unset DISPLAY

run --show never --input '{ pictures: true }' "${backup[@]}"
expect '0 { action: empty, command: { documents: true, key: @none, pictures: true }, contributing: { } } '
run --show if-invalid "${backup[@]}"
expect '0 { action: empty,*'
run --show never --input '{ documents: false }' "${backup[@]}"
expect '2 *Invalid command parameters*'
run "${backup[@]}"
expect '2 *Cannot open a display*'
QT_QPA_PLATFORM=offscreen run "${backup[@]}"
expect '2 *no display to show the dialog on, as QT_QPA_PLATFORM is offscreen*--screenshot*'
QT_QPA_PLATFORM=offscreen run --show if-invalid "${backup[@]}"
expect '0 { action: empty,*'

run --screenshot "$scratch/dialog.png" "${backup[@]}"
expect '0 '
grep -qa PNG "$scratch/dialog.png"
run --screenshot "$scratch/missing/dialog.png" "${backup[@]}"
expect '2 *Cannot write*'

# Pictures come from the layout's folder unless --resources names another.
png_width() { od -An -tu4 --endian=big -j16 -N4 "$1"; }
mkdir "$scratch/art" "$scratch/layouts"
cp "$scratch/dialog.png" "$scratch/art/picture.png"
echo 'sheet none { }' >"$scratch/layouts/picture.vsk"
echo 'layout l { view dialog() { button(image: "art/picture.png"); } }' >"$scratch/layouts/picture.lumo"
run --screenshot "$scratch/bare.png" "$scratch/layouts/picture."{vsk,lumo}
expect '0 '
run --resources "$scratch" --screenshot "$scratch/pictured.png" "$scratch/layouts/picture."{vsk,lumo}
expect '0 '
(($(png_width "$scratch/pictured.png") > $(png_width "$scratch/dialog.png") &&
  $(png_width "$scratch/bare.png") < $(png_width "$scratch/dialog.png")))

# A layout without a model has an empty sheet.
echo 'layout l { view dialog(name: "Alone") { button(name: "OK", action: @ok, default: true); } }' >"$scratch/alone.lumo"
run --show never "$scratch/alone.lumo"
expect '0 { action: empty, command: { }, contributing: { } } '
run --screenshot "$scratch/alone.png" "$scratch/alone.lumo"
expect '0 '
grep -qa PNG "$scratch/alone.png"
run "${backup[@]}" "$scratch/alone.lumo"
expect '2 *A layout is needed*usage:*'

printf 'sheet s {\noutput:\n  result <== 1 + true;\n}\n' >"$scratch/bad.vsk"
run --show never "$scratch/bad.vsk" "${backup[1]}"
expect "2 *File: $scratch/bad.vsk Line 00003: result <== 1 + true; *^^^*"
printf 'layout l {\n  view dialog() { slidder(); }\n}\n' >"$scratch/bad.lumo"
run --screenshot "$scratch/dialog.png" "${backup[0]}" "$scratch/bad.lumo"
expect "2 *slidder is not a control name*File: $scratch/bad.lumo Line 00002: *^^^*"

# A warning's position names the layout's file too.
printf 'layout l {\n  view dialog() { flyout_menu(items: 3); }\n}\n' >"$scratch/warn.lumo"
run --screenshot "$scratch/dialog.png" "${backup[0]}" "$scratch/warn.lumo"
expect "0 *warning:*File: $scratch/warn.lumo Line 00002: *^^^*"

run --input '{ pictures: yes }' "${backup[@]}"
expect '2 *has no variables*'
run --input '[1]' "${backup[@]}"
expect '2 *takes a dictionary*usage:*'
run "$scratch/absent.vsk" "${backup[1]}"
expect '2 *Cannot read*'

run --help
expect '0 usage: lumo-run *--help*Exit status:*'
run --input '{}' --help --show sometimes
expect '0 usage: *'
