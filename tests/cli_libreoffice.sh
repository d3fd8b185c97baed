#!/usr/bin/env bash
# vitkor-cli and LibreOffice Calc: a sheet of designs that LibreOffice saves as CSV in a Russian
# locale, with ';' or ',' between fields, is read by --batch as the same designs typed; our --csv, opened by LibreOffice with the
# Russian import options and with comma, semicolon and tab all ticked, gives its cells back as
# numbers and its texts (TABs and formula-like ones among them) as the same texts, one cell each.
# Shows what was saved and read back. Usage: cli_libreoffice.sh VITKOR-CLI
# Exit status 77 (skipped) without soffice (Debian's libreoffice-calc-nogui).
set -euo pipefail
cli=$1
if ! command -v soffice >/dev/null; then
  echo "soffice not found: install libreoffice-calc-nogui"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A profile and home of its own, so that no other LibreOffice (or earlier run) is in the way.
export HOME=$work/home
mkdir -p "$HOME"
soffice_run() {
  LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 \
    soffice -env:UserInstallation="file://$work/profile" --headless "$@" >/dev/null 2>&1
}

# The sheet: a header row, designs of both kinds (rows of different widths), numbers as numbers in
# cells whose language is Russian.
cell_text() { echo "<table:table-cell office:value-type=\"string\"><text:p>$1</text:p></table:table-cell>"; }
cell_number() { echo "<table:table-cell office:value-type=\"float\" office:value=\"$1\"/>"; }
row() {
  echo "<table:table-row>"
  cell_text "$1"
  shift
  for value in "$@"; do
    if [[ $value =~ ^[0-9.e+-]+$ ]]; then cell_number "$value"; else cell_text "$value"; fi
  done
  echo "</table:table-row>"
}
{
  cat <<'HEAD'
<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:styles><style:default-style style:family="table-cell">
<style:text-properties fo:language="ru" fo:country="RU"/></style:default-style></office:styles>
<office:body><office:spreadsheet><table:table table:name="designs">
HEAD
  row panel required wire inner length
  row round-optimal 2250 1
  row round 2250 1 29.98 15
  row square 100 0.5 10 0.5
  row square-optimal 33 0.25
  row round-optimal 1000000 1.5
  cat <<'TAIL'
</table:table></office:spreadsheet></office:body></office:document>
TAIL
} >"$work/designs.fods"
typed=$'round-optimal\t2250\t1\nround\t2250\t1\t29,98\t15\nsquare\t100\t0,5\t10\t0,5\n'
typed+=$'square-optimal\t33\t0,25\nround-optimal\t1000000\t1,5\n'

# Saved as LibreOffice's Russian CSV: ';' between fields, '"' around texts, UTF-8.
soffice_run --convert-to 'csv:Text - txt - csv (StarCalc):59,34,76,1' --outdir "$work" \
  "$work/designs.fods"
echo "--- the sheet as LibreOffice saved it (designs.csv):"
cat "$work/designs.csv"
status=0
from_sheet=$("$cli" --batch <"$work/designs.csv") || status=$?
echo "--- vitkor-cli --batch < designs.csv (status $status):"
echo "$from_sheet"
[ "$status" -eq 0 ] || { echo "FAIL: the sheet's CSV was refused"; exit 1; }
[ "$from_sheet" = "$(printf '%s' "$typed" | "$cli" --batch)" ] ||
  { echo "FAIL: the sheet's CSV gave other results than the designs typed"; exit 1; }
# Saved with ',' between fields instead: LibreOffice quotes the numbers with a decimal comma.
mkdir "$work/commas"
soffice_run --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1' --outdir "$work/commas" \
  "$work/designs.fods"
echo "--- the sheet saved with commas:"
cat "$work/commas/designs.csv"
status=0
from_commas=$("$cli" --batch <"$work/commas/designs.csv") || status=$?
[ "$status" -eq 0 ] && [ "$from_commas" = "$from_sheet" ] ||
  { echo "FAIL: the sheet saved with commas gave (status $status): $from_commas"; exit 1; }

# Our --csv opened with the Russian options, then with comma, semicolon and tab all ticked (as
# LibreOffice's import dialog does by default), each saved as a flat ODF sheet to read back. A
# line whose panel looks like a formula is refused, and its text must come back as text.
# So must texts holding a TAB, or a formula after blanks or TABs: each in one cell, unevaluated,
# with the rest of its row in place.
{
  printf '%s=2+3;1;1\n' "$typed"
  printf '"x\t=1+2";1;1\n"\t=SUM(1;2)";1;1\n"  +3*2";1;1\n" \t@A1";1;1\n'
} | "$cli" --batch --csv --reference >"$work/results.csv" || true
echo "--- vitkor-cli --batch --csv --reference (results.csv):"
cat "$work/results.csv"
failed=0
for options in "59,34,76,1,,1049" "9/44/59,34,76,1,,1049"; do
  rm -f "$work/results.fods"
  soffice_run --infilter="Text - txt - csv (StarCalc):$options" --convert-to fods \
    --outdir "$work" "$work/results.csv"
  echo "--- opened with separators ${options%%,*} (ASCII codes), read back:"
  /usr/bin/python3 - "$work/results.csv" "$work/results.fods" <<'PY' || failed=1
# Compares every cell LibreOffice read with the field we wrote: a field that reads as a number
# with the decimal comma must come back as that number, every other as the same text, and no
# cell is a formula.
import csv, sys, xml.etree.ElementTree as ET
T = "{urn:oasis:names:tc:opendocument:xmlns:table:1.0}"
O = "{urn:oasis:names:tc:opendocument:xmlns:office:1.0}"
X = "{urn:oasis:names:tc:opendocument:xmlns:text:1.0}"
def inline(element):  # a paragraph's text, its TABs and runs of spaces included
    text = element.text or ""
    for child in element:
        if child.tag == X + "tab":
            text += "\t"
        elif child.tag == X + "s":
            text += " " * int(child.get(X + "c", "1"))
        elif child.tag == X + "line-break":
            text += "\n"
        else:
            text += inline(child)
        text += child.tail or ""
    return text
written = list(csv.reader(open(sys.argv[1], encoding="utf-8-sig", newline=""), delimiter=";"))
read = []
formulas = 0
for row in ET.parse(sys.argv[2]).iter(T + "table-row"):
    cells = []
    for cell in row.findall(T + "table-cell"):
        count = min(int(cell.get(T + "number-columns-repeated", "1")), 64)
        if cell.get(T + "formula") is not None:
            print(f"  a formula: {cell.get(T + 'formula')}")
            formulas += 1
        if cell.get(O + "value-type") == "float":
            value = float(cell.get(O + "value"))
        else:
            value = "\n".join(inline(p) for p in cell.findall(X + "p"))
        cells += [value] * count
    if any(c != "" for c in cells):
        read.append(cells)
bad = 0
for r, fields in enumerate(written):
    got = read[r] + [""] * (len(fields) - len(read[r]))
    for c, field in enumerate(fields):
        try:
            expected = float(field.replace(",", ".")) if "," in field or field.isdigit() else field
        except ValueError:
            expected = field
        # LibreOffice writes a number's value rounded to 15 significant digits: ours to 1e-14.
        same = got[c] == expected or (isinstance(expected, float) and isinstance(got[c], float)
                                      and abs(got[c] - expected) <= 1e-14 * abs(expected))
        if not same:
            print(f"  row {r + 1} {written[0][c]}: wrote {field!r}, read {got[c]!r}")
            bad += 1
    if r > 0:
        shown = {k: got[i] for i, k in enumerate(written[0]) if k in
                 ("panel", "inductance", "unit", "turns", "resistance", "inductance_uh")}
        print("  ", shown)
print(f"  {len(written)} rows, {sum(map(len, written))} cells, {bad} read otherwise")
sys.exit(1 if bad or formulas else 0)
PY
done
[ "$failed" -eq 0 ] || { echo "FAIL: LibreOffice read cells of our --csv otherwise"; exit 1; }

# For the README's warning: a point-decimal locale (en-US) takes the comma for a thousands
# separator.
rm -f "$work/results.fods"
soffice_run --infilter="Text - txt - csv (StarCalc):59,34,76,1,,1033" --convert-to fods \
  --outdir "$work" "$work/results.csv"
echo "--- opened as en-US, the inductance of row 2 reads as:"
/usr/bin/python3 -c '
import sys, xml.etree.ElementTree as ET
T = "{urn:oasis:names:tc:opendocument:xmlns:table:1.0}"
O = "{urn:oasis:names:tc:opendocument:xmlns:office:1.0}"
rows = list(ET.parse(sys.argv[1]).iter(T + "table-row"))
cells = [c for c in rows[1].findall(T + "table-cell")]
print("  ", cells[5].get(O + "value"), cells[5].get(O + "value-type"))' "$work/results.fods"
