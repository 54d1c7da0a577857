#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan + UBSan; preset "fuzz", folder
# build-fuzz) and runs each one for a short while over a corpus seeded from
# tests/data. A crash, hang, leak or sanitizer report stops that target, leaves
# the input in build-fuzz/artifacts/ and makes the script fail.
# Usage: scripts/fuzz.sh [seconds per target (default 25)] [m3u|provider_json|guide|xmltv ...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-25}"; shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(m3u provider_json guide xmltv)

./scripts/build.sh fuzz "${targets[@]/#/fuzz_}"

out=build-fuzz
mkdir -p "$out/artifacts"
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
seed m3u tests/data/m3u/cases/* tests/data/m3u/real-small.m3u tests/data/m3u/real-small-crlf.m3u
seed provider_json tests/data/provider/real/*/*.json tests/data/provider/shaped/*.json tests/data/tmdb/*.json
seed guide tests/data/provider/shaped/get_simple_data_table*.json tests/data/provider/shaped/get_short_epg.json
seed xmltv tests/data/xmltv/*

status=0
for t in "${targets[@]}"; do
  echo "== fuzz_$t for ${seconds}s"
  dict=()
  [ -f "fuzz/$t.dict" ] && dict=(-dict="fuzz/$t.dict")
  ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}" \
    "$out/bin/fuzz_$t" "$out/corpus/$t" "${dict[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$out/artifacts/${t}-" || status=$?
done
exit $status
