# What the scripts that read benchmark results share: reads the pairs of benchmarks/bounds.txt
# (`Ours Peer bound aim`), then Google Benchmark's JSON, which has a field on each line. Of several
# repetitions the fastest counts. A benchmark named `Ours_Peer` is the peer of `Ours`; `pair_count`
# and `pair_ours[i]`, `pair_peer[i]` list the pairs in the order of the results.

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
$2 == "label" { label[name] = $4 }
$2 == "cpu_time" { time = substr($3, 2) + 0 }

$2 == "error_message" {
  error[name] = $4
  is_measured = 0
  failed = 1
}

$2 == "time_unit" && is_measured {
  time *= nanoseconds[$4]
  if (!(name in best)) names[++count] = name
  if (!(name in best) || time < best[name]) best[name] = time
}

function find_pairs(i, ours) {
  for (i = 1; i <= count; ++i) {
    ours = names[i]
    if (!sub(/_[^\/]*/, "", ours) || !(ours in best)) continue
    pair_ours[++pair_count] = ours
    pair_peer[pair_count] = names[i]
  }
}
