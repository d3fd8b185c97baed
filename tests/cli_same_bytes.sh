#!/usr/bin/env bash
# Runs generated designs through the Linux vitkor-cli and the Windows one (under wine) and checks
# that both give the same bytes on standard output and standard error, and the same exit status.
#
# Usage: cli_same_bytes.sh LINUX_CLI WINDOWS_COMMAND...  (WINDOWS_COMMAND: the emulator and
# vitkor-cli.exe). Exit status 77 (skipped) when there is no Linux vitkor-cli to compare with.
set -euo pipefail

linux_cli=("$1")
shift
windows_cli=("$@")
if [ ! -x "${linux_cli[0]}" ]; then
  echo "no Linux vitkor-cli at ${linux_cli[0]} (build the release preset first): skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8  # so that wine reads the arguments as UTF-8

# Designs from a fixed seed: inductances from 0,1 µH to 1 H, wires from 0,05 to 3 mm, bores and
# lengths from 1 to 200 mm, written with the decimal comma; among them texts that are refused
# or read only in part.
LC_ALL=C awk -v count=400 'BEGIN {
  srand(20261218)
  split("round-optimal round square square-optimal", panels, " ")
  split("0|-1|1e400|abc|29.98|15 мм||0,0001", odd, "|")
  for (i = 1; i <= count; i++) {
    panel = panels[int(rand() * 4) + 1]
    required = sprintf("%.3f", exp(log(0.1) + rand() * log(1e7)))
    wire = sprintf("%.2f", 0.05 + rand() * 2.95)
    inner = sprintf("%.2f", 1 + rand() * 199)
    len = sprintf("%.1f", 1 + rand() * 199)
    if (i % 17 == 0) required = odd[int(rand() * 8) + 1]
    if (i % 23 == 0) wire = odd[int(rand() * 8) + 1]
    if (i % 29 == 0) len = odd[int(rand() * 8) + 1]
    line = panel "\t" required "\t" wire
    if (panel == "round" || panel == "square") line = line "\t" inner "\t" len
    gsub(/\./, ",", line)
    print line
  }
}' >"$work/designs.tsv"

cases=0
failures=0
# compare INPUT ARGS...: both programs on the same arguments and standard input.
compare() {
  local input=$1
  shift
  cases=$((cases + 1))
  local side status
  for side in linux windows; do
    local -n program="${side}_cli"
    status=0
    "${program[@]}" "$@" <"$input" >"$work/$side.out" 2>"$work/$side.err" || status=$?
    echo "$status" >"$work/$side.status"
  done
  local part
  for part in out err status; do
    if ! cmp -s "$work/linux.$part" "$work/windows.$part"; then
      echo "DIFFERS ($part): vitkor-cli $*"
      diff "$work/linux.$part" "$work/windows.$part" | head -n 6 || true
      failures=$((failures + 1))
      return
    fi
  done
}

# Every design in one batch, as JSON, as CSV and with the reference over the turns.
compare "$work/designs.tsv" --batch
compare "$work/designs.tsv" --batch --csv
compare "$work/designs.tsv" --batch --reference
# Designs on the command line, as arguments pass from a shell (UTF-8 included).
: >"$work/empty"
line_number=0
while IFS=$'\t' read -r -a fields; do
  line_number=$((line_number + 1))
  if ((line_number % 8 != 0)); then
    continue
  fi
  compare "$work/empty" "${fields[@]}"
  compare "$work/empty" --json --reference "${fields[@]}"
done <"$work/designs.tsv"
# Misread and refused texts, usage errors, help and version.
compare "$work/empty" round "2250 мкГн" 1 "29,98" 15
compare "$work/empty" square-optimal "" 1
compare "$work/empty" круглая 2250 1
compare "$work/empty" round 2250
compare "$work/empty" --jobs 2 round 2250 1 29,98 15
compare "$work/empty" --help
compare "$work/empty" --version

echo "$cases comparisons of vitkor-cli on Linux and Windows, $failures with different bytes"
((failures == 0))
