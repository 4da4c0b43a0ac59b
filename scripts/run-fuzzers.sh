#!/bin/bash
# Runs libFuzzer harnesses side by side: each starts from the seeds its program writes with
# the project's writers plus the stored inputs of tests/fuzz/regression, uses the dictionary
# of its format, and runs FUZZ_SECONDS. New inputs collect in $VELIN_FUZZ_WORK/<name>/corpus,
# crashes, hangs (-timeout) and memory blow-ups (-rss_limit_mb) in .../<name>/findings.
# Called by the "fuzz" target of a VELIN_FUZZ build with the harness names as arguments.
set -u
: "${VELIN_FUZZ_BIN:?}" "${VELIN_FUZZ_WORK:?}" "${VELIN_FUZZ_REGRESSION:?}"
FUZZ_SECONDS=${FUZZ_SECONDS:-60}
FUZZ_JOBS=${FUZZ_JOBS:-$(nproc)}
FUZZ_TIMEOUT=${FUZZ_TIMEOUT:-1}
FUZZ_RSS_MB=${FUZZ_RSS_MB:-1024}
# Inputs are cut to this length: the stored inputs of thousands of elements, made for the
# replay, would otherwise slow every run down.
FUZZ_MAX_LEN=${FUZZ_MAX_LEN:-8192}
export LSAN_OPTIONS=suppressions=$(cd "$(dirname "$0")/.." && pwd)/tests/fuzz/lsan.supp:print_suppressions=0

run_one() {
  local name=$1 work=$VELIN_FUZZ_WORK/$1
  mkdir -p "$work/corpus" "$work/findings"
  VELIN_FUZZ_SEEDS=$work/corpus VELIN_FUZZ_DICT=$work/$name.dict "$VELIN_FUZZ_BIN/fuzz_$name" || return 1
  local stored=()
  [ -d "$VELIN_FUZZ_REGRESSION/$name" ] && stored=("$VELIN_FUZZ_REGRESSION/$name")
  QT_QPA_PLATFORM=offscreen "$VELIN_FUZZ_BIN/fuzz_$name" -max_total_time="$FUZZ_SECONDS" \
    -timeout="$FUZZ_TIMEOUT" -rss_limit_mb="$FUZZ_RSS_MB" -max_len="$FUZZ_MAX_LEN" -dict="$work/$name.dict" \
    -artifact_prefix="$work/findings/" -print_final_stats=1 "$work/corpus" "${stored[@]}" \
    > "$work/fuzz.log" 2>&1
}

running=0
for name in "$@"; do
  run_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$FUZZ_JOBS" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

status=0
printf '%-14s %12s %8s %9s %s\n' harness executions seconds corpus findings
for name in "$@"; do
  work=$VELIN_FUZZ_WORK/$name
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/fuzz.log" | tail -1)
  secs=$(sed -n 's/.*Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$work/fuzz.log" | tail -1)
  found=$(find "$work/findings" -type f | wc -l)
  printf '%-14s %12s %8s %9s %s\n' "$name" "${runs:--}" "${secs:--}" "$(ls "$work/corpus" | wc -l)" "$found"
  [ "$found" -eq 0 ] || status=1
done
exit $status
