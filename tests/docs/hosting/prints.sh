#!/usr/bin/env bash
# prints.sh TEXT PROGRAM [ARGUMENT...]: fails unless the program succeeds and prints that text.
set -euo pipefail
printed=$("${@:2}")
[[ $printed == "$1" ]] || { echo "expected '$1', got '$printed'" >&2 && exit 1; }
