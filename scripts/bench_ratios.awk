# Prints the time of `Ours` over that of each `Ours_Peer`, with its bound and aim if it has them. Fails if a
# benchmark did, or if a ratio is above its bound. Run after bench_results.awk.

END {
  for (name in error) print name " failed: " error[name]
  find_pairs()
  for (i = 1; i <= pair_count; ++i) {
    ours = pair_ours[i]
    peer = pair_peer[i]
    ratio = best[ours] / best[peer]
    verdict = ""
    if ((ours " " peer) in bound) {
      limit = bound[ours " " peer]
      verdict = ratio <= limit ? "  (at most " limit : "  MORE THAN " limit
      if ((ours " " peer) in aim) verdict = verdict ", aim " aim[ours " " peer]
      if (ratio <= limit) verdict = verdict ")"
      if (ratio > limit) failed = 1
    }
    printf "%-28s %6.2f x the time of %s%s\n", ours, ratio, peer, verdict
  }
  exit failed
}
