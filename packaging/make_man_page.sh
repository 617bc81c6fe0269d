#!/bin/sh
# Writes the man page sfumatrix-map(1), in Italian, from the tool's own
# --help text, so that the page and the tool never disagree:
#   make_man_page.sh TOOL VERSION OUTPUT
# The usage lines become the synopsis and the list of commands; the notes
# after them become the description's end and the exit status.
set -eu
tool=$1 version=$2 output=$3

"$tool" --help | awk -v version="$version" '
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
/^Uso:/ { part = "usage"; next }
part == "usage" && /^  [^ ]/ { flush_command(); synopsis = substr($0, 3); next }
part == "usage" && /^ +\[/ { sub(/^ +/, ""); synopsis = synopsis " " $0; next }
part == "usage" && /^      / { sub(/^ +/, ""); description = description (description == "" ? "" : " ") $0; next }
part == "usage" && /^$/ { flush_command(); part = "notes"; next }
part == "notes" && /^Stato di uscita:/ { part = "status"; sub(/^Stato di uscita: */, "") }
part == "notes" { notes = notes (notes == "" ? "" : " ") $0; next }
part == "status" { status = status (status == "" ? "" : " ") $0; next }
END {
    flush_command()
    print ".TH SFUMATRIX\\-MAP 1 \"\" \"Sfumatrix " version "\" \"Comandi dell\x27utente\""
    print ".nh"
    print ".ad l"
    print ".SH NOME"
    print "sfumatrix\\-map \\- mappe di 256 colori per i programmi di frattali, senza finestra"
    print ".SH SINTASSI"
    for (i = 1; i <= count; i++) {
        print roff(synopses[i])
        print ".br"
    }
    print ".SH DESCRIZIONE"
    print "\\fBsfumatrix\\-map\\fR fa senza finestra, per gli script e le raccolte di mappe,"
    print "quello che fa il programma \\fBsfumatrix\\fR: genera una mappa di 256 colori"
    print "(file *.map) da un elenco di colori chiave, ritrova i colori chiave di una"
    print "mappa come li trova il caricamento, la elenca e ne disegna un frattale."
    if (notes != "") {
        print ".PP"
        print roff(notes)
    }
    print ".SH COMANDI"
    for (i = 1; i <= count; i++) {
        print ".TP"
        print "\\fB" roff(synopses[i]) "\\fR"
        if (descriptions[i] != "")
            print roff(descriptions[i])
    }
    if (status != "") {
        print ".SH STATO DI USCITA"
        print roff(status)
    }
    print ".SH ESEMPI"
    print "Una mappa dal nero all\x27arancione al bianco:"
    print ".PP"
    print ".nf"
    print ".RS"
    print "printf \x270 0 0\\en255 128 0\\en255 255 255\\en\x27 | sfumatrix\\-map generate \\-o tramonto.map"
    print ".RE"
    print ".fi"
    print ".PP"
    print "I suoi colori chiave, con il tracciato come lo scrive FILE.TXT:"
    print ".PP"
    print ".nf"
    print ".RS"
    print "sfumatrix\\-map keys \\-\\-trace FILE.TXT tramonto.map"
    print ".RE"
    print ".fi"
    print ".SH VEDERE ANCHE"
    print "\\fBsfumatrix\\fR, il programma a finestre; la sua guida è /usr/lib/sfumatrix/help.txt."
}' >"$output.tmp"
if [ "$(grep -c '^\.TP' "$output.tmp")" -lt 2 ]; then
    echo "make_man_page.sh: no commands found in the output of $tool --help" >&2
    exit 1
fi
mv "$output.tmp" "$output"
