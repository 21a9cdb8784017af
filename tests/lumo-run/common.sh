# Sourced by the tests of lumo-run, whose first argument is the program.

set -euo pipefail
program=$1
examples=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../examples" && pwd)
backup=("$examples/backup.vsk" "$examples/backup.lumo")
trip=("$examples/trip.vsk" "$examples/trip.lumo")

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# run ARGUMENT...: leaves the exit status and then all the output, on one line, in a file. A run
# that hangs ends in a minute, with status 124.
run() {
  local output status=0
  output=$(timeout 60 "$program" "$@" 2>&1) || status=$?
  echo "$status $output" | tr -s '\n\t ' ' ' >"$scratch/outcome"
}

# expect PATTERN: of the latest run.
expect() {
  # shellcheck disable=SC2053
  [[ $(<"$scratch/outcome") == $1 ]] && return
  echo "line ${BASH_LINENO[0]}: expected '$1', got '$(<"$scratch/outcome")'" >&2
  exit 1
}
