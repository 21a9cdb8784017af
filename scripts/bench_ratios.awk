# Reads the bounds of benchmarks/bounds.txt, then Google Benchmark's JSON, which has a field on each
# line, and prints the time of `Ours` over that of each `Ours_Peer`, with its bound and aim. Of
# several repetitions the fastest counts. Fails if a benchmark did, or if a ratio is above its bound.

BEGIN {
  nanoseconds["ns"] = 1; nanoseconds["us"] = 1e3; nanoseconds["ms"] = 1e6; nanoseconds["s"] = 1e9
}

FNR == NR {
  if (NF >= 3 && $1 !~ /^#/) {
    bound[$1 " " $2] = $3
    if (NF >= 4) aim[$1 " " $2] = $4
  }
  next
}

FNR == 1 { FS = "\""; $0 = $0 }

$2 == "run_name" { name = $4 }
$2 == "run_type" { is_measured = $4 == "iteration" }
$2 == "cpu_time" { time = substr($3, 2) + 0 }

$2 == "error_message" {
  print name " failed: " $4
  is_measured = 0
  failed = 1
}

$2 == "time_unit" && is_measured {
  time *= nanoseconds[$4]
  if (!(name in best)) names[++count] = name
  if (!(name in best) || time < best[name]) best[name] = time
}

END {
  for (i = 1; i <= count; ++i) {
    ours = peer = names[i]
    if (!sub(/_[^\/]*/, "", ours) || !(ours in best)) continue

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
