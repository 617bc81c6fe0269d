#!/usr/bin/env bash
# Printing FILE.TXT on a real print queue:
#   print_check.sh DESKTOP_SESSION ARTIFACTS
# Starts a CUPS server of its own with a cups-pdf printer as the default queue,
# and an X server; the session loads a map through the program's open dialog
# (the load writes FILE.TXT) and prints FILE.TXT answering Yes. Once the PDF
# has come out, the document Qt handed to the queue (kept in the spool) must
# hold the 256 trace lines in order, character for character, in Liberation
# Mono (the face "Courier New" resolves to) at 8 points, over several pages.
# Logs, the job and the trace stay in ARTIFACTS/print.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/desktop-env.sh"

session=$1 artifacts=$(realpath -m "$2")/print
desktop_require pdfinfo pdffonts pdftotext
rm -rf "$artifacts"
mkdir -p "$artifacts"

# cups-pdf writes into ~/PDF of the job's owner: leave that folder as found.
pdf_dir="$(getent passwd "$(id -un)" | cut -d: -f6)/PDF"
pdf_dir_existed=0
: >"$artifacts/pdf-dir-before"
if [ -d "$pdf_dir" ]; then
    pdf_dir_existed=1
    ls -A "$pdf_dir" >"$artifacts/pdf-dir-before"
fi
new_in_pdf_dir() { comm -13 "$artifacts/pdf-dir-before" <(ls -A "$pdf_dir" 2>/dev/null); }
restore_pdf_dir() {
    if [ "$pdf_dir_existed" = 1 ]; then
        new_in_pdf_dir | while IFS= read -r name; do rm -f "$pdf_dir/$name"; done
    else
        rm -rf "$pdf_dir"
    fi
}
desktop_on_exit restore_pdf_dir

desktop_fresh_user "$artifacts/user"
# The server's folders sit where the filters, which run as the user lp, can
# reach them whatever the build folder's parents allow (/root is private);
# they are kept in the artifacts once the server has stopped.
cups=$(mktemp -d /tmp/sfumatrix-cups.XXXXXX)
chmod 755 "$cups"
desktop_on_exit "rm -rf '$artifacts/cups' && cp -a '$cups' '$artifacts/cups' && rm -rf '$cups'"
desktop_start_cupsd "$cups"
desktop_start_xvfb 800x600 "$artifacts"

# A map whose channels rise, fall and turn: the trace marks some keys.
map="$artifacts/onde.map"
for ((i = 0; i < 256; i++)); do
    printf ' %d %d %d\r\n' "$i" $((255 - i)) $((i < 128 ? 2 * i : 2 * (255 - i)))
done >"$map"

QT_QPA_PLATFORM=xcb timeout 60 "$session" print "$map" >"$artifacts/session.out" 2>"$artifacts/session.log" \
    || desktop_fail "the print session failed:$(echo; cat "$artifacts/session.out" "$artifacts/session.log")"
trace=$(sed -n 's/^trace //p' "$artifacts/session.out")
[ -f "$trace" ] || desktop_fail "the session reports no FILE.TXT:$(echo; cat "$artifacts/session.out")"
cp "$trace" "$artifacts/FILE.TXT"
[ "$(wc -l <"$artifacts/FILE.TXT")" -eq 256 ] || desktop_fail "FILE.TXT has $(wc -l <"$artifacts/FILE.TXT") lines"

printed() { [ -n "$(lpstat -W completed -o PDF)" ] && [[ $(new_in_pdf_dir) == *.pdf* ]]; }
desktop_poll 30 printed || desktop_fail "the queue did not complete the job and put out its PDF within 30 s; jobs:$(echo;
    lpstat -W all -o; cat "$cups/log/error_log")"

jobs=("$cups"/spool/d*-001)
[ ${#jobs[@]} -eq 1 ] && [ -f "${jobs[0]}" ] || desktop_fail "expected one job file in $cups/spool, found: ${jobs[*]}"
job="$artifacts/job.pdf"
cp "${jobs[0]}" "$job"

pages=$(pdfinfo "$job" | awk '/^Pages:/ {print $2}')
[ "${pages:-0}" -gt 1 ] || desktop_fail "the printout has ${pages:-no} page(s), not several"

fonts=$(pdffonts "$job" | tail -n +3)
[ -n "$fonts" ] || desktop_fail "the printout uses no font"
awk '$1 !~ /^([A-Z]+\+)?LiberationMono$/ || $(NF-4) != "yes" {bad = 1} END {exit bad}' <<<"$fonts" \
    || desktop_fail "the printout is not all in embedded Liberation Mono:$(echo; pdffonts "$job")"

pdftotext -bbox "$job" "$artifacts/job.html"
awk -v stats="$artifacts/job.stats" -f "$here/pdf_lines.awk" <"$artifacts/job.html" >"$artifacts/job.txt"
read -r _ advance_min advance_max < <(grep '^advance' "$artifacts/job.stats")
read -r _ pitch_min pitch_max < <(grep '^pitch' "$artifacts/job.stats")
read -r _ misplaced < <(grep '^misplaced' "$artifacts/job.stats")

# Each line of the trace, in order and character for character (a printed
# line shows no trailing spaces).
tr -d '\r' <"$artifacts/FILE.TXT" | sed 's/ *$//' >"$artifacts/FILE.expected"
diff "$artifacts/FILE.expected" "$artifacts/job.txt" >"$artifacts/job.diff" \
    || desktop_fail "the printed lines differ from FILE.TXT (< FILE.TXT, > printout):$(echo; head -20 "$artifacts/job.diff")"
[ "$misplaced" -eq 0 ] || desktop_fail "$misplaced words of the printout are off the fixed-pitch grid"

# Liberation Mono advances 1229/2048 em per character and spaces lines
# 2320/2048 em apart. Qt sets text at whole device pixels of the printer's
# resolution, which may take a few hundredths of a point off the size.
awk -v a0="$advance_min" -v a1="$advance_max" -v p0="$pitch_min" -v p1="$pitch_max" 'BEGIN {
    em = 1229 / 2048; size_min = a0 / em; size_max = a1 / em
    printf "font size %.3f to %.3f pt, line pitch %.3f to %.3f pt\n", size_min, size_max, p0, p1
    exit !(size_min >= 7.95 && size_max <= 8.05 && p1 - p0 < 0.01 \
           && p0 / size_min > 2320 / 2048 * 0.99 && p1 / size_max < 2320 / 2048 * 1.01)
}' || desktop_fail "the printout is not set in 8-point type (stats: $(tr '\n' ' ' <"$artifacts/job.stats"))"

echo "PASS: FILE.TXT printed through the queue: $pages pages, 256 lines, Liberation Mono 8 pt; files in $artifacts"
