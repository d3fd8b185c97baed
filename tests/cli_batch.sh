#!/usr/bin/env bash
# vitkor-cli --batch as a process: the same bytes for every --jobs, lines written in order behind
# a slow one, memory that does not grow with the input, the default --jobs under a CPU mask,
# whole lines after SIGINT or SIGTERM and on a full disk.
# Usage: cli_batch.sh same-bytes|slow-line|memory|cpu-mask|signals|full-disk VITKOR-CLI
# full-disk needs to mount a tmpfs (root): exit status 77 (skipped), with the reason, otherwise.
set -uo pipefail
check=$1
cli=$2
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

# Whether every line of FILE is whole: it ends in a newline, each JSON line is an object and each
# CSV row has the header's count of fields.
whole_lines() {
  /usr/bin/python3 - "$1" <<'PY'
import csv, io, json, sys
data = open(sys.argv[1], "rb").read()
if data and not data.endswith(b"\n"):
    sys.exit("the last line is cut: ..." + repr(data[-60:]))
text = data.decode("utf-8", "replace")
if text.startswith("\ufeff"):
    rows = list(csv.reader(io.StringIO(text[1:], newline=""), delimiter=";"))
    bad = [r for r in rows if len(r) != len(rows[0])]
else:
    bad = []
    for line in text.splitlines():
        try:
            if not isinstance(json.loads(line), dict):
                bad.append(line)
        except ValueError:
            bad.append(line)
if bad:
    sys.exit(f"{len(bad)} lines are not whole, the first: {bad[0]!r}")
PY
}

# Waits (up to a minute, for a loaded machine) until FILE holds COUNT lines.
wait_for_lines() {
  for _ in $(seq 600); do
    [ -f "$1" ] && [ "$(wc -l <"$1")" -ge "$2" ] && return
    sleep 0.1
  done
  fail "$1 did not reach $2 lines"
}

# The random designs (notes and refusals among them) and lines a spreadsheet or a hostile input
# gives: quoted cells, padding, too many fields, bytes that are not text, a byte order mark, CR
# line ends, an unknown panel, a formula.
mixed_designs() {
  bash "$here/../tools/random-designs" "$1" "$2"
  printf '"round-optimal";"100";"0,5";;\r\n'
  printf 'round;2250;1;29,98;15;x\n'
  printf 'round-optimal\t\xff\xfe\t1\n'
  printf '\xEF\xBB\xBFsquare-optimal;33;0,25\rround;1e400;1;29;15\r'
  printf 'spiral\t1\t1\n=HYPERLINK("x")\t1\t1\n\n\t;\t\n'
}

case $check in
same-bytes)
  # Standard output, standard error and the status, for --jobs 1, 2, 4 and 64 and the default.
  mixed_designs 600 20270104 >"$work/designs.tsv"
  for options in "" "--csv --reference" "--insulation grade1" "--csv --exact --insulation grade2" \
                 "--exact --outer-diameter 1,2"; do
    for jobs in 1 2 4 64 default; do
      jobs_option=(--jobs "$jobs")
      [ "$jobs" = default ] && jobs_option=()
      status=0
      # shellcheck disable=SC2086  # the options are split on purpose
      "$cli" --batch $options "${jobs_option[@]}" <"$work/designs.tsv" >"$work/out.$jobs" \
        2>"$work/err.$jobs" || status=$?
      echo "$status" >"$work/status.$jobs"
      if [ "$jobs" != 1 ]; then
        for part in out err status; do
          cmp -s "$work/$part.1" "$work/$part.$jobs" ||
            fail "--batch $options --jobs $jobs: standard $part differs from --jobs 1"
        done
      fi
    done
    [ "$(cat "$work/status.1")" = 2 ] || fail "--batch $options: status $(cat "$work/status.1")"
    [ -s "$work/err.1" ] || fail "--batch $options: no notes on standard error"
  done
  ;;
slow-line)
  # Exact lines that take tens of times longer than the rest, first and among them: the others
  # are pressed meanwhile, and every line is written in its place.
  slow=$'square\t7e17\t0,01\t0\t463,4'
  {
    echo "$slow"
    bash "$here/../tools/random-designs" 1500 11 | head -n 700
    echo "$slow"
    bash "$here/../tools/random-designs" 1500 12
  } >"$work/designs.tsv"
  "$cli" --batch --exact --jobs 1 <"$work/designs.tsv" >"$work/one" 2>/dev/null
  for jobs in 3 16; do
    "$cli" --batch --exact --jobs "$jobs" <"$work/designs.tsv" >"$work/many" 2>/dev/null
    cmp -s "$work/one" "$work/many" || fail "--exact --jobs $jobs wrote other lines than --jobs 1"
  done
  for line in 1 702; do
    [[ "$(sed -n "${line}p" "$work/many")" == '{"panel":"square","inductance":'* ]] ||
      fail "line $line is not the slow square design: $(sed -n "${line}p" "$work/many" | head -c 80)"
  done
  ;;
memory)
  # The peak resident memory of a batch of 1 000 000 lines against one of 100 000 of the same
  # mix (long fields among them): the lines in flight are bounded, so the two are close.
  long_field=$(head -c 20000 /dev/zero | tr '\0' '7')
  {
    mixed_designs 2000 5
    printf 'round\t%s\t1\t29,98\t15\n' "$long_field"
    printf 'spiral;%s\n' "$long_field"
  } >"$work/mix.tsv"
  lines=$(wc -l <"$work/mix.tsv")
  peak() {  # peak RSS in kB of a batch of about $1 lines
    local repeats=$(($1 / lines))
    for _ in $(seq "$repeats"); do cat "$work/mix.tsv"; done |
      /usr/bin/time -f %M -o "$work/peak" "$cli" --batch --jobs 4 >/dev/null 2>&1
    tail -n 1 "$work/peak"
  }
  small=$(peak 100000)
  large=$(peak 1000000)
  echo "peak resident memory: $small kB for 100 000 lines, $large kB for 1 000 000"
  ((large <= small + small / 4 + 4096)) ||
    fail "1 000 000 lines took $large kB, 100 000 lines $small kB: memory grows with the input"
  ;;
cpu-mask)
  # The default --jobs is the CPU mask's count: one worker per processor of the mask beside the
  # thread that reads and writes, counted once the batch has written its first line and waits
  # for the next.
  # The masks are of the processors this test may run on (a container may allow only some).
  read -r -a allowed < <(/usr/bin/python3 -c 'import os; print(*sorted(os.sched_getaffinity(0)))')
  for count in 1 2 3; do
    ((count <= ${#allowed[@]})) || continue
    mask=$(IFS=,; echo "${allowed[*]:0:count}")
    rm -f "$work/input"
    mkfifo "$work/input"
    taskset -c "$mask" "$cli" --batch <"$work/input" >"$work/out" &
    pid=$!
    exec 3>"$work/input"
    printf 'round-optimal\t2250\t1\n' >&3
    wait_for_lines "$work/out" 1
    threads=$(ls "/proc/$pid/task" | wc -l)
    exec 3>&-
    wait "$pid"
    [ "$threads" -eq $((count + 1)) ] ||
      fail "taskset -c $mask: $threads threads, expected $count workers and the main one"
  done
  ;;
signals)
  # SIGINT and SIGTERM at random points of an endless batch into a file: status 130 or 143, and
  # the file holds whole lines only. Then a batch waiting for its input stops at once.
  mixed_designs 4000 9 >"$work/designs.tsv"
  RANDOM=20270104
  for run in $(seq 12); do
    signal=INT
    expected=130
    if ((run % 2 == 0)); then
      signal=TERM
      expected=143
    fi
    options=--csv
    ((run % 3 == 0)) && options=--exact
    # A shell's background job ignores SIGINT, which the batch leaves ignored: env restores it.
    # shellcheck disable=SC2086  # the option is split on purpose
    { while cat "$work/designs.tsv" 2>/dev/null; do :; done; } |
      env --default-signal=INT "$cli" --batch $options --jobs 3 >"$work/out" 2>/dev/null &
    pid=$!
    sleep "0.$((RANDOM % 40 + 10))"
    kill -s "$signal" "$pid"
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq "$expected" ] || fail "SIG$signal: exit status $status, expected $expected"
    reason=$(whole_lines "$work/out" 2>&1) || fail "SIG$signal ($options, run $run): $reason"
  done
  rm -f "$work/input"
  mkfifo "$work/input"
  env --default-signal=INT "$cli" --batch --csv <"$work/input" >"$work/out" 2>/dev/null &
  pid=$!
  exec 3>"$work/input"
  printf 'round-optimal\t2250\t1\n' >&3
  wait_for_lines "$work/out" 2  # the header and the line
  kill -s INT "$pid"
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    fail "a batch waiting for its input did not stop on SIGINT"
    kill -s KILL "$pid"
  fi
  status=0
  wait "$pid" || status=$?
  exec 3>&-
  [ "$status" -eq 130 ] || fail "SIGINT while waiting: exit status $status, expected 130"
  # A batch whose reader reads nothing waits in its write: a second SIGINT ends it.
  rm -f "$work/output"
  mkfifo "$work/output"
  exec 4<>"$work/output"
  env --default-signal=INT "$cli" --batch <"$work/designs.tsv" >"$work/output" 2>/dev/null &
  pid=$!
  sleep 0.5
  kill -s INT "$pid"
  sleep 0.2
  kill -s INT "$pid" 2>/dev/null
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    fail "a batch waiting in its write did not stop on a second SIGINT"
    kill -s KILL "$pid"
  fi
  wait "$pid"
  exec 4<&-
  ;;
full-disk)
  # A batch into a file on a small full filesystem: status 74, the cause named, and the file cut
  # back to its last whole line.
  disk=$work/disk
  mkdir "$disk"
  if ! mount -t tmpfs -o size=256k tmpfs "$disk" 2>"$work/mount.err"; then
    echo "skipped: cannot mount a 256 kB tmpfs ($(cat "$work/mount.err")); needs root"
    exit 77
  fi
  trap 'umount "$disk"; rm -rf "$work"' EXIT
  mixed_designs 4000 3 >"$work/designs.tsv"
  for options in "" "--csv" "--csv --reference --jobs 1" "--jobs 64"; do
    rm -f "$disk/out"
    # shellcheck disable=SC2086  # the options are split on purpose
    err=$("$cli" --batch $options <"$work/designs.tsv" 2>&1 >"$disk/out")
    status=$?
    [ "$status" -eq 74 ] || fail "--batch $options on a full disk: exit status $status"
    [[ "$err" == *"стандартный вывод не записывается: нет места на устройстве"* ]] ||
      fail "--batch $options on a full disk said: ${err: -200}"
    [ -s "$disk/out" ] || fail "--batch $options on a full disk: nothing written"
    reason=$(whole_lines "$disk/out" 2>&1) || fail "--batch $options on a full disk: $reason"
    # Appended to a file that holds something: that stays, and so do the whole lines after it.
    echo "before" >"$disk/out"
    "$cli" --batch $options <"$work/designs.tsv" >>"$disk/out" 2>/dev/null
    [ "$(head -n 1 "$disk/out")" = before ] || fail "--batch $options >> a full disk: lost its start"
    tail -n +2 "$disk/out" >"$work/appended"
    reason=$(whole_lines "$work/appended" 2>&1) || fail "--batch $options >> a full disk: $reason"
  done
  ;;
*)
  echo "unknown check $check"
  exit 2
  ;;
esac
exit $failed
