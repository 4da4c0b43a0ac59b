#!/bin/bash
# Runs libFuzzer harnesses side by side: each starts from the seeds its program writes with
# the project's writers plus the stored inputs of tests/fuzz/regression, uses the dictionary
# of its format, and runs FUZZ_SECONDS. New inputs collect in $VELIN_FUZZ_WORK/<name>/corpus,
# crashes, hangs (-timeout) and memory blow-ups (-rss_limit_mb) in .../<name>/findings.
#
# Each harness fuzzes in fork mode and goes on after a finding, so that one input does not
# end its campaign. On a loaded machine a time limit of a second also catches inputs that are
# merely slow for the moment: every timeout is run once more with a generous limit, and only
# one that still does not finish counts; the others are kept in findings/unconfirmed.
# Called by the "fuzz" target of a VELIN_FUZZ build with the harness names as arguments.
set -u
: "${VELIN_FUZZ_BIN:?}" "${VELIN_FUZZ_WORK:?}" "${VELIN_FUZZ_REGRESSION:?}"
FUZZ_SECONDS=${FUZZ_SECONDS:-60}
FUZZ_JOBS=${FUZZ_JOBS:-$(nproc)}
FUZZ_TIMEOUT=${FUZZ_TIMEOUT:-1}
FUZZ_REPLAY_TIMEOUT=${FUZZ_REPLAY_TIMEOUT:-20}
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
  (cd "$work" && QT_QPA_PLATFORM=offscreen "$VELIN_FUZZ_BIN/fuzz_$name" -fork=1 -ignore_timeouts=1 \
    -ignore_crashes=1 -ignore_ooms=1 -max_total_time="$FUZZ_SECONDS" \
    -timeout="$FUZZ_TIMEOUT" -rss_limit_mb="$FUZZ_RSS_MB" -max_len="$FUZZ_MAX_LEN" -dict="$work/$name.dict" \
    -artifact_prefix="$work/findings/" -print_final_stats=1 "$work/corpus" "${stored[@]}" \
    > "$work/fuzz.log" 2>&1)
  confirm_timeouts "$name"
}

# A timeout counts only when the input still does not finish within the generous limit.
confirm_timeouts() {
  local name=$1 work=$VELIN_FUZZ_WORK/$1 input
  mkdir -p "$work/findings/unconfirmed"
  for input in "$work/findings"/timeout-* "$work/findings"/slow-unit-*; do
    [ -f "$input" ] || continue
    if QT_QPA_PLATFORM=offscreen "$VELIN_FUZZ_BIN/fuzz_$name" -timeout="$FUZZ_REPLAY_TIMEOUT" \
         -rss_limit_mb="$FUZZ_RSS_MB" "$input" >> "$work/replay.log" 2>&1; then
      mv "$input" "$work/findings/unconfirmed/"
    fi
  done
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
printf '%-14s %12s %8s %9s %8s %s\n' harness executions seconds corpus findings unconfirmed
for name in "$@"; do
  work=$VELIN_FUZZ_WORK/$name
  # Fork mode reports "#<runs>: cov: ... time: <s>s job: ..." lines; the last one counts.
  last=$(grep -E '^#[0-9]+: cov:' "$work/fuzz.log" | tail -1)
  runs=$(sed -n 's/^#\([0-9]*\):.*/\1/p' <<< "$last")
  secs=$(sed -n 's/.* time: \([0-9]*\)s.*/\1/p' <<< "$last")
  found=$(find "$work/findings" -maxdepth 1 -type f | wc -l)
  unconfirmed=$(find "$work/findings/unconfirmed" -type f 2>/dev/null | wc -l)
  printf '%-14s %12s %8s %9s %8s %s\n' "$name" "${runs:--}" "${secs:--}" "$(ls "$work/corpus" | wc -l)" \
    "$found" "$unconfirmed"
  [ "$found" -eq 0 ] || status=1
done
exit $status
