# Reads the allow-list, then lines of `grep -n` that hold an include, and reports each include
# whose file lies in a lower layer than the header that it names, and each include of Qt outside
# the toolkit's sources and the programs around the library.

# The layers from the top down, each a list of folders or beginnings of paths. A file belongs to
# the first that holds it; includes within one layer go either way. At the top are the hosts'
# entry points; the host interface, `UI_Lumo.h` and its kind, lies between the controls and the
# views that it declares.
BEGIN {
  split("qelvesklumo/widgetset/ qelvesklumo/dialogs/ qelvesklumo/ModuleInfo. | " \
        "qelvesklumo/adaptors/ | qelvesklumo/presets/ | qelvesklumo/controls/ | qelvesklumo/UI_ | " \
        "qelvesklumo/view/ | qelvesklumo/utility/ | qelvesklumo/library/binding/ | " \
        "qelvesklumo/library/layout/ | qelvesklumo/library/property_model/ | " \
        "qelvesklumo/library/expression/ | qelvesklumo/library/values/ | platform/", words, " ")
  depth = 0
  for (i = 1; i in words; ++i) {
    if (words[i] == "|") ++depth
    else { folder[++folders] = words[i]; level[folders] = depth }
  }
}

function layer(path,    i) {
  for (i = 1; i <= folders; ++i) {
    if (index(path, folder[i]) == 1) return i
  }
  return 0
}

# Qt's own headers, such as QWidget and QtWidgets/QWidget, and the toolkit's headers in qelui/qt/,
# which hold Qt's types. The sources of the toolkit include them, and so do the examples, tests,
# benchmarks and fuzzers; the toolkit's other headers forward-declare what they name of Qt, so that
# nothing above the toolkit sees Qt.
function is_qt(header) { return header ~ /^Q[^\/]*$/ || header ~ /^Qt[A-Za-z0-9_]*\// }

function may_include_qt(path, header) {
  if (path ~ /^(examples|tests|benchmarks|fuzz)\//) return 1
  if (path !~ /^platform\/qelui\//) return 0
  return path !~ /\.(h|hpp)$/ || path ~ /^platform\/qelui\/qt\// || header ~ /^qelui\/qt\//
}

# A pattern of the allow-list is a path, or a path's beginning followed by `*`.
function matches(pattern, path) {
  if (pattern ~ /\*$/) return index(path, substr(pattern, 1, length(pattern) - 1)) == 1
  return pattern == path
}

# The allow-list, `allowed`: INCLUDER INCLUDED REASON, one to a line; # begins a comment.
BEGIN {
  while ((getline entry < allowed) > 0) {
    ++number
    if (entry ~ /^[ \t]*(#|$)/) continue
    fields = split(entry, field, /[ \t]+/)
    if (fields < 3) { printf "%s:%d: give the includer, the included and a reason\n", allowed, number; bad = 1; continue }
    allowed_from[++allowances] = field[1]
    allowed_to[allowances] = field[2]
    allowed_line[allowances] = number
  }
  close(allowed)
}

{
  split($0, parts, ":")
  file = parts[1]
  line = parts[2]
  included = $0
  sub(/^[^<]*</, "", included)
  sub(/>.*$/, "", included)
  if (is_qt(included) || included ~ /^qelui\/qt\//) {
    if (!may_include_qt(file, included)) {
      printf "%s:%s: includes %s, which brings in Qt; only the toolkit's sources and the " \
             "examples, tests, benchmarks and fuzzers may\n", file, line, included
      bad = 1
      next
    }
    if (is_qt(included)) next
  }
  if (included !~ /^qelvesklumo\//) included = "platform/" included

  from = layer(file)
  to = layer(included)
  if (!from || !to) {
    printf "%s:%s: %s lies in no layer of check-includes.awk\n", file, line, from ? included : file
    bad = 1
    next
  }
  if (level[from] <= level[to]) next
  for (i = 1; i <= allowances; ++i) {
    if (matches(allowed_from[i], file) && matches(allowed_to[i], included)) { used[i] = 1; next }
  }
  printf "%s:%s: includes %s, which lies above it (%s over %s)\n", file, line, included,
         folder[to], folder[from]
  bad = 1
}

END {
  for (i = 1; i <= allowances; ++i) {
    if (!used[i]) {
      printf "%s:%d: allows an include that no longer runs upward\n", allowed, allowed_line[i]
      bad = 1
    }
  }
  exit bad
}
