# Prints the rows of the README's table of speed: for each pair, the work as the first benchmark's
# label gives it, the ratios by time and, where the file `instructions` (lines of a benchmark's name
# and its instructions per iteration) has both sides, by instructions, then the bound and the aim.
# Each row follows the names of its pair and a tab, for sorting. With `list` set, prints instead the names of both sides of each pair, a line each. Run after
# bench_results.awk.

BEGIN {
  while (instructions != "" && (getline line < instructions) > 0) {
    split(line, field, " ")
    executed[field[1]] = field[2]
  }
}

function times(ratio) { return ratio == "" ? "" : sprintf("%.2f×", ratio) }

END {
  find_pairs()
  for (i = 1; i <= pair_count; ++i) {
    ours = pair_ours[i]
    peer = pair_peer[i]
    if (list) {
      print ours
      print peer
      continue
    }
    by_instructions = ""
    if (executed[ours] > 0 && executed[peer] > 0) by_instructions = executed[ours] / executed[peer]
    key = ours " " peer
    printf "%s\t%s\t| %s | `%s` | `%s` | %s | %s | %s | %s |\n", ours, peer, label[ours], ours, peer,
           times(best[ours] / best[peer]), times(by_instructions),
           key in bound ? bound[key] "×" : "", key in aim ? aim[key] "×" : ""
  }
}
