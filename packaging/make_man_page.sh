#!/bin/sh
# Writes the man page sfumatrix-map(1) from the tool's own --help text, so
# that the page and the tool never disagree:
#   make_man_page.sh TOOL VERSION OUTPUT [it|en]
# Italian unless told (the page man shows every user whose language is not
# English); English from the tool's English help. The usage lines become the
# synopsis and the list of commands; the notes after them become the
# description's end and the exit status; the list of formats that closes the
# help, after a blank line, a section of its own.
set -eu
tool=$1 version=$2 output=$3 language=${4:-it}

# The page's own words, which the help does not hold. An apostrophe is \x27
# (the awk program below sits between single quotes).
if [ "$language" = en ]; then
    usage_heading="Usage:" status_heading="Exit status:"
    manual="User Commands" name_heading="NAME" synopsis_heading="SYNOPSIS"
    description_heading="DESCRIPTION" commands_heading="COMMANDS" status_title="EXIT STATUS"
    formats_title="FORMATS"
    examples_heading="EXAMPLES" see_also_heading="SEE ALSO"
    summary="256\\\\-colour maps for fractal programs, without a window"
    description1="\\\\fBsfumatrix\\\\-map\\\\fR does without a window, for scripts and collections of maps,"
    description2="what the program \\\\fBsfumatrix\\\\fR does: it generates a 256\\\\-colour map"
    description3="(a *.map file) from a list of key colours, finds the key colours of a map"
    description4="as loading finds them, lists it and draws a fractal with it."
    example1="A map from black to orange to white:"
    example2="Its key colours, with the trace as FILE.TXT holds it:"
    see_also="\\\\fBsfumatrix\\\\fR, the windowed program; its guide is /usr/lib/sfumatrix/help\\\\-en.txt."
else
    usage_heading="Uso:" status_heading="Stato di uscita:"
    manual="Comandi dell'utente" name_heading="NOME" synopsis_heading="SINTASSI"
    description_heading="DESCRIZIONE" commands_heading="COMANDI" status_title="STATO DI USCITA"
    formats_title="FORMATI"
    examples_heading="ESEMPI" see_also_heading="VEDERE ANCHE"
    summary="mappe di 256 colori per i programmi di frattali, senza finestra"
    description1="\\\\fBsfumatrix\\\\-map\\\\fR fa senza finestra, per gli script e le raccolte di mappe,"
    description2="quello che fa il programma \\\\fBsfumatrix\\\\fR: genera una mappa di 256 colori"
    description3="(file *.map) da un elenco di colori chiave, ritrova i colori chiave di una"
    description4="mappa come li trova il caricamento, la elenca e ne disegna un frattale."
    example1="Una mappa dal nero all'arancione al bianco:"
    example2="I suoi colori chiave, con il tracciato come lo scrive FILE.TXT:"
    see_also="\\\\fBsfumatrix\\\\fR, il programma a finestre; la sua guida è /usr/lib/sfumatrix/help.txt."
fi

"$tool" --lang "$language" --help | awk -v version="$version" -v usage_heading="$usage_heading" \
    -v status_heading="$status_heading" -v manual="$manual" -v name_heading="$name_heading" \
    -v synopsis_heading="$synopsis_heading" -v description_heading="$description_heading" \
    -v commands_heading="$commands_heading" -v status_title="$status_title" -v formats_title="$formats_title" \
    -v examples_heading="$examples_heading" -v see_also_heading="$see_also_heading" -v summary="$summary" \
    -v description1="$description1" -v description2="$description2" -v description3="$description3" \
    -v description4="$description4" -v example1="$example1" -v example2="$example2" -v see_also="$see_also" '
function roff(text) {
    gsub(/\\/, "\\e", text)
    gsub(/-/, "\\-", text)
    sub(/^[.\x27]/, "\\&&", text)
    return text
}
function flush_command() {
    if (synopsis == "")
        return
    synopses[++count] = synopsis
    descriptions[count] = description
    synopsis = description = ""
}
index($0, usage_heading) == 1 { part = "usage"; next }
part == "usage" && /^  [^ ]/ { flush_command(); synopsis = substr($0, 3); next }
part == "usage" && /^ +\[/ { sub(/^ +/, ""); synopsis = synopsis " " $0; next }
part == "usage" && /^      / { sub(/^ +/, ""); description = description (description == "" ? "" : " ") $0; next }
part == "usage" && /^$/ { flush_command(); part = "notes"; next }
part == "notes" && index($0, status_heading) == 1 { part = "status"; $0 = substr($0, length(status_heading) + 1); sub(/^ */, "") }
part == "notes" { notes = notes (notes == "" ? "" : " ") $0; next }
part == "status" && /^$/ { part = "formats"; next }
part == "status" { status = status (status == "" ? "" : " ") $0; next }
part == "formats" && /^  [^ ]/ {
    sub(/^ +/, "")
    format_names[++format_count] = $1
    sub(/^[^ ]+ +/, "")
    format_texts[format_count] = $0
    next
}
part == "formats" && !/^$/ { formats_intro = formats_intro (formats_intro == "" ? "" : " ") $0; next }
END {
    flush_command()
    print ".TH SFUMATRIX\\-MAP 1 \"\" \"Sfumatrix " version "\" \"" manual "\""
    print ".nh"
    print ".ad l"
    print ".SH " name_heading
    print "sfumatrix\\-map \\- " summary
    print ".SH " synopsis_heading
    for (i = 1; i <= count; i++) {
        print roff(synopses[i])
        print ".br"
    }
    print ".SH " description_heading
    print description1
    print description2
    print description3
    print description4
    if (notes != "") {
        print ".PP"
        print roff(notes)
    }
    print ".SH " commands_heading
    for (i = 1; i <= count; i++) {
        print ".TP"
        print "\\fB" roff(synopses[i]) "\\fR"
        if (descriptions[i] != "")
            print roff(descriptions[i])
    }
    if (format_count > 0) {
        print ".SH " formats_title
        print roff(formats_intro)
        for (i = 1; i <= format_count; i++) {
            print ".TP"
            print "\\fB" roff(format_names[i]) "\\fR"
            print roff(format_texts[i])
        }
    }
    if (status != "") {
        print ".SH " status_title
        print roff(status)
    }
    print ".SH " examples_heading
    print example1
    print ".PP"
    print ".nf"
    print ".RS"
    print "printf \x270 0 0\\en255 128 0\\en255 255 255\\en\x27 | sfumatrix\\-map generate \\-o tramonto.map"
    print ".RE"
    print ".fi"
    print ".PP"
    print example2
    print ".PP"
    print ".nf"
    print ".RS"
    print "sfumatrix\\-map keys \\-\\-trace FILE.TXT tramonto.map"
    print ".RE"
    print ".fi"
    print ".SH " see_also_heading
    print see_also
}' >"$output.tmp"
if [ "$(grep -c '^\.TP' "$output.tmp")" -lt 2 ]; then
    echo "make_man_page.sh: no commands found in the output of $tool --help" >&2
    exit 1
fi
mv "$output.tmp" "$output"
