#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan + UBSan; preset "fuzz", folder
# build-fuzz; only the fuzz targets and what they link) and runs them side by
# side for a bounded time over a corpus seeded from tests/data and from the
# inputs kept in fuzz/corpus/<target>/ (earlier finds: each is run first, so a
# fault that comes back fails at once). A crash, hang, leak or sanitizer report
# stops that target, leaves the input in build-fuzz/artifacts/ and makes the
# script fail; the log of a failed target is printed.
# Usage: scripts/fuzz.sh [seconds per target (default 25)] [m3u|provider_json|guide|xmltv ...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-25}"; shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(m3u provider_json guide xmltv)

./scripts/build.sh fuzz "${targets[@]/#/fuzz_}"

out=build-fuzz
mkdir -p "$out/artifacts" "$out/logs"
seed() {  # seed <target> <files...>: copy seeds into the target's corpus
  local dir="$out/corpus/$1"; shift
  mkdir -p "$dir"
  for f in "$@"; do
    [ -f "$f" ] || continue
    local name; name=$(echo "$f" | tr '/' '_')
    # Large files are cut: the fuzzer mutates small inputs far faster.
    head -c 16384 "$f" > "$dir/seed_$name"
  done
}
seed m3u tests/data/m3u/cases/* tests/data/m3u/real-small.m3u tests/data/m3u/real-small-crlf.m3u fuzz/corpus/m3u/*
seed provider_json tests/data/provider/real/*/*.json tests/data/provider/shaped/*.json tests/data/tmdb/*.json \
  fuzz/corpus/provider_json/*
seed guide tests/data/provider/shaped/get_simple_data_table*.json tests/data/provider/shaped/get_short_epg.json \
  fuzz/corpus/guide/*
seed xmltv tests/data/xmltv/* fuzz/corpus/xmltv/*

pids=()
for t in "${targets[@]}"; do
  dict=()
  [ -f "fuzz/$t.dict" ] && dict=(-dict="fuzz/$t.dict")
  ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}" \
    "$out/bin/fuzz_$t" "$out/corpus/$t" "${dict[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$out/artifacts/${t}-" >"$out/logs/$t.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/logs/$t.log" | grep -o '[0-9]*$' || true)
    echo "== fuzz_$t: ${seconds}s, ${runs:-?} runs, no fault"
  else
    status=1
    echo "== fuzz_$t FAILED (input in $out/artifacts/, log $out/logs/$t.log):"
    tail -n 80 "$out/logs/$t.log"
  fi
done
exit $status
