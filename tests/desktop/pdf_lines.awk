# Rebuilds the text lines of a document printed in one fixed-pitch font from
# Poppler's word boxes (pdftotext -bbox): a word's column is its distance from
# the left margin in character advances, so the spaces come back exactly.
#   awk -v stats=FILE -f pdf_lines.awk < BBOX_HTML > LINES
# Writes the lines, top to bottom and page by page, and into FILE:
#   pages N / advance MIN MAX / pitch MIN MAX / misplaced N
# (character advance and line pitch in points; misplaced counts words that
# sit off the character grid or run backwards on their line).

function unescape(s) {
    gsub(/&lt;/, "<", s)
    gsub(/&gt;/, ">", s)
    gsub(/&quot;/, "\"", s)
    gsub(/&apos;/, "'", s)
    gsub(/&amp;/, "\\&", s)
    return s
}

function attribute(line, name,    rest) {
    rest = line
    sub(".*" name "=\"", "", rest)
    sub(/".*/, "", rest)
    return rest + 0
}

/<page / { pages++; last_y = "" }

/<word / {
    text = $0
    sub(/.*">/, "", text)
    sub(/<\/word>.*/, "", text)
    text = unescape(text)
    n++
    word[n] = text
    x[n] = attribute($0, "xMin")
    y[n] = attribute($0, "yMin")
    page[n] = pages
    advance = (attribute($0, "xMax") - x[n]) / length(text)
    if (n == 1 || advance < advance_min) advance_min = advance
    if (n == 1 || advance > advance_max) advance_max = advance
    if (n == 1 || x[n] < left) left = x[n]
}

END {
    line = ""; misplaced = 0
    for (i = 1; i <= n; i++) {
        if (i > 1 && (page[i] != page[i - 1] || y[i] != y[i - 1])) {
            print line
            if (page[i] == page[i - 1]) {
                pitch = y[i] - y[i - 1]
                if (!have_pitch || pitch < pitch_min) pitch_min = pitch
                if (!have_pitch || pitch > pitch_max) pitch_max = pitch
                have_pitch = 1
            }
            line = ""
        }
        exact = (x[i] - left) / advance_min
        column = int(exact + 0.5)
        if (exact - column > 0.05 || column - exact > 0.05 || column < length(line)) misplaced++
        while (length(line) < column) line = line " "
        line = line word[i]
    }
    if (n > 0) print line
    printf "pages %d\nadvance %.5f %.5f\npitch %.5f %.5f\nmisplaced %d\n", \
        pages, advance_min, advance_max, pitch_min, pitch_max, misplaced > stats
}
