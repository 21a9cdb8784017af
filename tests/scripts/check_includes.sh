#!/usr/bin/env bash
# Holds the sources to the order of the layers, and the check of that order to a few cases.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)

"$root/scripts/check-includes"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
: >"$scratch/none.txt"

# check ALLOW-LIST INCLUDER INCLUDED: the check's output for one include.
check() {
  echo "$2:7:#include <$3>" | awk -v allowed="$1" -f "$root/scripts/check-includes.awk" || echo "status $?"
}

# expect PATTERN OUTPUT
expect() {
  # shellcheck disable=SC2053
  [[ $2 == $1 ]] && return
  echo "line ${BASH_LINENO[0]}: expected '$1', got '$2'" >&2
  exit 1
}

none=$scratch/none.txt
expect '' "$(check "$none" qelvesklumo/adaptors/buttons/A.cpp qelvesklumo/view/B.h)"
expect '' "$(check "$none" qelvesklumo/dialogs/A.cpp qelvesklumo/widgetset/B.h)"
expect '' "$(check "$none" qelvesklumo/controls/A.h qelvesklumo/UI_Lumo.h)"
expect '' "$(check "$none" qelvesklumo/view/A.cpp qelui/controls/UI_Swatch.h)"
expect 'qelvesklumo/view/A.h:7: includes qelvesklumo/UI_Lumo.h, which lies above it*status 1' \
  "$(check "$none" qelvesklumo/view/A.h qelvesklumo/UI_Lumo.h)"
expect '*includes qelvesklumo/library/expression/b.hpp*status 1' \
  "$(check "$none" qelvesklumo/library/values/a.hpp qelvesklumo/library/expression/b.hpp)"
expect '*includes qelvesklumo/utility/B.h*status 1' \
  "$(check "$none" platform/qelui/ui/A.h qelvesklumo/utility/B.h)"
expect '*qelvesklumo/Other.h lies in no layer*status 1' \
  "$(check "$none" qelvesklumo/Other.h qelvesklumo/view/B.h)"

# Qt stays inside the toolkit's sources and the programs around the library.
for includer in platform/qelui/controls/A.cpp platform/qelui/qt/A.h examples/a/main.cpp \
  tests/dialogs/a_test.cpp benchmarks/a.cpp fuzz/harness/A.cpp; do
  expect '' "$(check "$none" "$includer" QWidget)"
  expect '' "$(check "$none" "$includer" QtWidgets/QWidget)"
done
expect '' "$(check "$none" platform/qelui/controls/A.cpp qelui/qt/Peer.h)"
expect '' "$(check "$none" platform/qelui/controls/A.h qelui/qt/Peer.h)"
expect 'qelvesklumo/dialogs/hosts/A.cpp:7: includes QPainter, which brings in Qt*status 1' \
  "$(check "$none" qelvesklumo/dialogs/hosts/A.cpp QPainter)"
expect '*includes QtGui/QPainter, which brings in Qt*status 1' \
  "$(check "$none" qelvesklumo/view/A.h QtGui/QPainter)"
expect '*includes qelui/qt/Peer.h, which brings in Qt*status 1' \
  "$(check "$none" qelvesklumo/dialogs/A.cpp qelui/qt/Peer.h)"
expect '*includes QString, which brings in Qt*status 1' \
  "$(check "$none" platform/qelcore/string/A.cpp QString)"
expect '*includes QWidget, which brings in Qt*status 1' \
  "$(check "$none" platform/qelui/controls/A.h QWidget)"

echo 'qelvesklumo/view/* qelvesklumo/adaptors/B.h For a reason.' >"$scratch/allowed.txt"
expect '' "$(check "$scratch/allowed.txt" qelvesklumo/view/A.h qelvesklumo/adaptors/B.h)"
expect '*allowed.txt:1: allows an include that no longer runs upward*status 1' \
  "$(check "$scratch/allowed.txt" qelvesklumo/view/A.h qelvesklumo/adaptors/C.h)"
echo 'qelvesklumo/view/A.h qelvesklumo/adaptors/B.h' >"$scratch/unexplained.txt"
expect '*unexplained.txt:1: give the includer, the included and a reason*status 1' \
  "$(check "$scratch/unexplained.txt" qelvesklumo/view/A.h qelvesklumo/view/B.h)"
