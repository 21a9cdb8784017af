# Makes inputs for the fuzzer `target`, in `folder`, of the scripts in the given files: examples,
# each model before its layout, and pages with ```vesk and ```lumo blocks.

function seed(text,    file) {
  file = folder "/" ++count
  printf "%s", text >file
  close(file)
}

function finish() {
  if (language == "vesk") model = script
  if (language == "vesk" && target == "model") seed(script "%%\nset 0 2\nupdate\n")
  if (language == "lumo" && target == "layout") seed(script "%%\nrelayout 300 200\n")
  if (language == "lumo" && target == "view") seed(model "%%\n" script "%%\nclick 2 50 50\nkey Up\n")
  language = script = ""
}

FNR == 1 {
  finish()
  if (FILENAME ~ /\.vsk$/) language = "vesk"
  if (FILENAME ~ /\.lumo$/) language = "lumo"
}

/^```/ {
  finish()
  language = substr($0, 4)
  next
}

{ script = script $0 "\n" }

target == "expression" && language == "vesk" && match($0, /(<==|:) [^;]*;/) {
  expression = substr($0, RSTART, RLENGTH - 1)
  sub(/^(<==|:)/, "", expression)
  seed(expression)
}

END { finish() }
