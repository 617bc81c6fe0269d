#!/bin/sh
# The man page in both languages as groff renders it, from the tool's own
# help: no warnings; the exit status holds the help's status and nothing
# after it; every format of the help's list has a line of its own under its
# own heading.
#   man_page_check.sh TOOL MAKE_MAN_PAGE
set -eu
tool=$1 make_page=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "man_page_check: $*" >&2; exit 1; }

for language in it en; do
    if [ "$language" = en ]; then
        status_heading="Exit status:" status_title="EXIT STATUS" formats_title="FORMATS"
    else
        status_heading="Stato di uscita:" status_title="STATO DI USCITA" formats_title="FORMATI"
    fi
    page="$work/sfumatrix-map.$language.1"
    sh "$make_page" "$tool" 1.2 "$page" "$language"
    warnings=$(LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z "$page" 2>&1) || fail "groff failed on the $language page"
    [ -z "$warnings" ] || fail "the $language page renders with warnings: $warnings"
    # Plain text, 80 columns, no bold or underline.
    LC_ALL=C.UTF-8 groff -k -man -Tutf8 -rLL=80n -P-cbou "$page" >"$work/page.txt"

    # The section under a heading, its lines joined with single spaces.
    section() {
        awk -v title="$1" '/^[^ ]/ { inside = ($0 == title); next }
                           inside { sub(/^ +/, ""); if ($0 != "") text = text (text == "" ? "" : " ") $0 }
                           END { print text }' "$work/page.txt"
    }
    "$tool" --lang "$language" --help >"$work/help.txt"
    expected=$(awk -v heading="$status_heading" 'index($0, heading) == 1 { on = 1; $0 = substr($0, length(heading) + 1) }
                                                  on && /^$/ { exit }
                                                  on { sub(/^ +/, ""); text = text (text == "" ? "" : " ") $0 }
                                                  END { print text }' "$work/help.txt")
    [ -n "$expected" ] || fail "no exit status in the $language help"
    shown=$(section "$status_title")
    [ "$shown" = "$expected" ] || fail "the $language exit status reads \"$shown\", not \"$expected\""

    formats=$(section "$formats_title")
    [ -n "$formats" ] || fail "the $language page has no $formats_title section"
    count=0
    for name in $(awk '/^$/ { blank = 1; next } blank && /^  [^ ]/ { print $1 }' "$work/help.txt"); do
        count=$((count + 1))
        awk -v title="$formats_title" -v name="$name" '/^[^ ]/ { inside = ($0 == title); next }
            inside && $1 == name && /^       [^ ]/ { found = 1 }
            END { exit !found }' "$work/page.txt" || fail "the $language page has no line for the format $name"
    done
    [ "$count" -ge 5 ] || fail "only $count formats in the $language help"
done
echo "PASS: both man pages"
