#!/usr/bin/env bash
# vitkor-cli as a process on failing streams and under limits: a full disk and an unreadable input
# exit 74 with one message; under a memory limit a huge line and threads that cannot all be
# created change nothing, and a line no worker has the memory for ends the batch after the lines
# before it. Usage: cli_streams.sh native|emulated COMMAND... (the vitkor-cli to run,
# with its emulator); "native" adds a closed standard input and the checks under ulimit, which
# need the program to run without an emulator (or sanitizer).
set -uo pipefail
limits=false
if [ "$1" = native ]; then
  limits=true
fi
shift
cli=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
expect_status() {  # expected status, what was run; reads the status from $status
  if [ "$status" -ne "$1" ]; then
    fail "$2: exit status $status, expected $1"
  fi
}
design=$'round\t2250\t1\t29,98\t15'

# The message names the cause, whichever write found the disk full: the help's own, or the flush
# that reading a batch's next line makes.
for args in "round 2250 1 29,98 15" "--json round 2250 1 29,98 15" "--csv round-optimal 2250 1" \
            "--help" "--version" "--batch --csv" "--batch"; do
  # shellcheck disable=SC2086  # the arguments are split on purpose
  err=$(echo "$design" | "${cli[@]}" $args 2>&1 >/dev/full)
  status=$?
  expect_status 74 "$args > /dev/full"
  [[ "$err" == *"стандартный вывод не записывается: "?* ]] || fail "$args > /dev/full said: $err"
  # The system's cause in Russian too, as every message.
  [[ "${err#*записывается: }" != *[A-Za-z]* ]] || fail "$args > /dev/full gave the cause in English: $err"
done
err=$(for _ in $(seq 5000); do echo "$design"; done | "${cli[@]}" --batch --csv 2>&1 >/dev/full)
status=$?
expect_status 74 "--batch --csv > /dev/full"
[[ "$err" == *"стандартный вывод не записывается: "?* ]] || fail "a long batch > /dev/full said: $err"

err=$("${cli[@]}" --batch </ 2>&1)
status=$?
expect_status 74 "--batch < /"
[[ "$err" == *"стандартный ввод не читается"* ]] || fail "--batch < / said: $err"
out=$("${cli[@]}" --batch --csv </ 2>/dev/null)
status=$?
expect_status 74 "--batch --csv < /"
[ -z "$out" ] || fail "--batch --csv < / wrote: $out"
if $limits; then
  # A closed standard input (wine itself cannot start without one).
  err=$("${cli[@]}" --batch <&- 2>&1)
  status=$?
  expect_status 74 "--batch <&-"

  # A 100 MB line of separators after a design, under a 1 GB address-space limit.
  out=$({ printf '%s' "$design"; head -c 100000000 /dev/zero | tr '\0' ';'; echo; } |
        (ulimit -v 1000000 && "${cli[@]}" --batch))
  status=$?
  expect_status 0 "a 100 MB line"
  [[ "$out" == *'"turns":"255"'* ]] || fail "a 100 MB line gave: ${out:0:200}"
  # A 60 MB field under a 1 GB limit, pressed on 1 to 256 workers: a worker that cannot
  # allocate leaves its line to the others, and when none can, the batch stops after the lines
  # before it with status 74 and a message naming the line. Every line written is whole.
  huge=$work/huge.tsv
  { for i in $(seq 50); do printf 'round-optimal\t%d\t0,5\n' "$i"; done
    printf 'round-optimal\t1\t'; head -c 60000000 /dev/zero | tr '\0' '5'; echo
    for i in $(seq 50); do printf 'round-optimal\t%d\t0,5\n' "$i"; done; } >"$huge"
  for jobs in 1 4 32 256; do
    err=$( (ulimit -v 1000000 && "${cli[@]}" --batch --csv --jobs "$jobs" <"$huge" >"$work/out") 2>&1)
    status=$?
    rows=$(wc -l <"$work/out")
    if [ "$status" -eq 74 ]; then
      [ "$rows" -eq 51 ] || fail "--jobs $jobs out of memory: $rows rows, expected the header and 50"
      [[ "$err" == *"строка 51: не хватает памяти"* ]] || fail "--jobs $jobs out of memory said: $err"
    else
      expect_status 2 "--jobs $jobs with a 60 MB field under a memory limit"
      [ "$rows" -eq 102 ] || fail "--jobs $jobs with a 60 MB field: $rows rows, expected 102"
    fi
    [ "$(tail -c 2 "$work/out" | od -An -c | tr -d ' ')" = '\r\n' ] ||
      fail "--jobs $jobs with a 60 MB field: the last row is cut"
  done
  # 256 threads of 8 MB stacks do not fit 600 MB: those that could be created do the work.
  input=$(for i in $(seq 2000); do echo "round-optimal	$i	0,5"; done)
  expected=$(echo "$input" | "${cli[@]}" --batch --jobs 1)
  out=$(echo "$input" | (ulimit -v 600000 && "${cli[@]}" --batch --jobs 256))
  status=$?
  expect_status 0 "--jobs 256 under a memory limit"
  [ "$out" = "$expected" ] || fail "--jobs 256 under a memory limit changed the output"
fi
exit $failed
