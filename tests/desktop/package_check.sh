#!/usr/bin/env bash
# The Debian package as a user meets it on a bare Debian 12:
#   package_check.sh PACKAGE ARTIFACTS CACHE
# - its files: the programs, the batch tool's English module and help.txt in
#   /usr/lib/sfumatrix, both programs
#   on the PATH, the desktop entry, icons, MIME type and man page under
#   /usr/share, the licence notice in /usr/share/doc/sfumatrix, with 24
#   installed maps or more in /usr/share/sfumatrix/maps;
#   the man page renders without a warning;
# - its dependencies (dpkg-shlibdeps) are enough: apt-get installs it, with
#   them and nothing recommended, into a minimal Debian 12 root (debootstrap
#   minbase, kept in CACHE with the packages downloaded, so reruns are quick);
# - in that root user nobody runs sfumatrix-map from the PATH, and starts the
#   window on a map under Xvfb: it loads the map, and FILE.TXT goes to
#   nobody's data folder, the program's folder being root's; then nobody
#   prints FILE.TXT from the menu, as a user would, to a print queue of our
#   own (a CUPS server with a PDF printer, reached through a socket inside
#   the root), and the job arrives as nobody's, several pages long.
# Needs root (debootstrap, chroot, cupsd). Logs stay in ARTIFACTS/package.
set -euo pipefail
source "$(dirname "$0")/../../scripts/desktop-env.sh"

package=$(realpath "$1") artifacts=$(realpath -m "$2")/package cache=$(realpath -m "$3")
[ "$(id -u)" -eq 0 ] || desktop_fail "installing into a minimal root needs root (debootstrap, chroot)"
desktop_require debootstrap dpkg-deb chroot man xdotool pdfinfo pdftotext import

# Nothing may stay mounted inside the folder that is about to be removed.
unmount_under() { findmnt -rn -o TARGET | grep "^$1/" | sort -r | xargs -r umount -l || true; }
unmount_under "$artifacts"
rm -rf --one-file-system "$artifacts"
mkdir -p "$artifacts" "$cache/archives"

# The files, as the package holds them; the installed maps are counted apart.
contents="$artifacts/contents"
dpkg-deb -x "$package" "$contents"
icons=usr/share/icons/hicolor
expected="usr/bin/sfumatrix -> ../lib/sfumatrix/sfumatrix
usr/bin/sfumatrix-map -> ../lib/sfumatrix/sfumatrix-map
usr/lib/sfumatrix/help.txt
usr/lib/sfumatrix/sfumatrix
usr/lib/sfumatrix/sfumatrix-map
usr/lib/sfumatrix/sfumatrix-map-english.so
usr/share/applications/sfumatrix.desktop
usr/share/doc/sfumatrix/copyright
$icons/16x16/apps/sfumatrix.png
$icons/256x256/apps/sfumatrix.png
$icons/32x32/apps/sfumatrix.png
$icons/48x48/apps/sfumatrix.png
$icons/scalable/apps/sfumatrix.svg
usr/share/man/en/man1/sfumatrix-map.1.gz
usr/share/man/man1/sfumatrix-map.1.gz
usr/share/mime/packages/sfumatrix.xml"
[ -f "$(dirname "$0")/../../help-en.txt" ] && expected+=$'\nusr/lib/sfumatrix/help-en.txt'
maps=usr/share/sfumatrix/maps
translations=usr/share/sfumatrix/translations
packed=$(cd "$contents" && find . ! -type d ! -path "./$maps/*" ! -path "./$translations/*" | sed 's|^\./||' | LC_ALL=C sort | while read -r f; do
    if [ -L "$f" ]; then echo "$f -> $(readlink "$f")"; else echo "$f"; fi
done)
[ "$packed" = "$(LC_ALL=C sort <<<"$expected")" ] \
    || desktop_fail "the package's files differ (< expected, > packed):$(echo;
        diff <(LC_ALL=C sort <<<"$expected") <(echo "$packed"))"
cmp -s "$contents/usr/lib/sfumatrix/help.txt" "$(dirname "$0")/../../help.txt" \
    || desktop_fail "the packed help.txt is not the project's"
[ -f "$contents/$translations/sfumatrix_en.qm" ] || desktop_fail "the package lacks the windows' English"
map_files=$(find "$contents/$maps" -maxdepth 1 -type f -name '*.map' | wc -l)
[ "$map_files" -ge 24 ] && [ "$(find "$contents/$maps" ! -type d | wc -l)" = "$map_files" ] \
    || desktop_fail "the package holds $map_files installed maps in /$maps, not 24 .map files or more"
grep -qxF "Exec=sfumatrix %f" "$contents/usr/share/applications/sfumatrix.desktop" \
    || desktop_fail "the packed desktop entry does not start sfumatrix from the PATH with the file"
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$contents/usr/share/man/man1/sfumatrix-map.1.gz" 2>&1 >"$artifacts/man.txt")
[ -z "$man_warnings" ] || desktop_fail "the man page renders with warnings:$(echo; echo "$man_warnings")"
grep -q "STATO DI USCITA" "$artifacts/man.txt" || desktop_fail "the man page has no exit status"
# The English page, where man finds it for an English user.
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$contents/usr/share/man/en/man1/sfumatrix-map.1.gz" 2>&1 >"$artifacts/man-en.txt")
[ -z "$man_warnings" ] || desktop_fail "the English man page renders with warnings:$(echo; echo "$man_warnings")"
grep -q "EXIT STATUS" "$artifacts/man-en.txt" || desktop_fail "the English man page has no exit status"
[ -f "$contents/$translations/sfumatrix-map_en.qm" ] && [ -f "$contents/$translations/sfumatrix-core_en.qm" ] \
    || desktop_fail "the package lacks the batch tool's English"
depends=$(dpkg-deb -f "$package" Depends)
for needed in libc6 libqt6widgets6 libqt6printsupport6 libpng16-16 qt6-translations-l10n; do
    grep -q "\b$needed\b" <<<"$depends" || desktop_fail "the package does not depend on $needed: $depends"
done

# The machine's own Debian mirror, from either style of apt sources; either
# file may be missing, and a missing one is no error.
apt_mirror() {
    local file
    for file in /etc/apt/sources.list.d/*.sources /etc/apt/sources.list; do
        [ ! -r "$file" ] || cat "$file"
    done | awk '$1 == "URIs:" { print $2 }
                $1 == "deb" { for (i = 2; i <= NF; i++) if ($i !~ /^\[|\]$/) { print $i; break } }' \
         | grep -v security | head -n1 || true
}

# A minimal Debian 12, made once and kept.
base="$cache/bookworm-minbase.tar"
if [ ! -s "$base" ]; then
    mirror=$(apt_mirror)
    [ -n "$mirror" ] || desktop_fail "no Debian mirror in the apt sources"
    staging="$cache/staging"
    rm -rf --one-file-system "$staging"
    debootstrap --variant=minbase bookworm "$staging" "$mirror" >"$artifacts/debootstrap.log" 2>&1 \
        || desktop_fail "debootstrap failed:$(echo; tail -20 "$artifacts/debootstrap.log")"
    tar -C "$staging" -cf "$base.partial" . && mv "$base.partial" "$base"
    rm -rf --one-file-system "$staging"
fi
root="$artifacts/root"
mkdir -p "$root"
tar -C "$root" -xf "$base"
mount -t proc proc "$root/proc"
desktop_on_exit "unmount_under '$artifacts'"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$cache/archives/"*.deb "$root/var/cache/apt/archives/" 2>/dev/null || true
cp "$package" "$root/tmp/"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }
in_root apt-get update >"$artifacts/apt.log" 2>&1 \
    || desktop_fail "apt-get update in the minimal root failed:$(echo; tail -20 "$artifacts/apt.log")"
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "/tmp/$(basename "$package")" \
    >>"$artifacts/apt.log" 2>&1 \
    || desktop_fail "apt-get install of the package failed:$(echo; tail -30 "$artifacts/apt.log")"
cp "$root/var/cache/apt/archives/"*.deb "$cache/archives/" 2>/dev/null || true
[ "$(in_root dpkg-query -W -f='${Status}' sfumatrix)" = "install ok installed" ] \
    || desktop_fail "the package is not installed in the minimal root"

# User nobody, with a home of its own in the root's /tmp.
home=/tmp/casa
mkdir -p "$root$home"
chown 65534:65534 "$root$home"
as_nobody() { chroot "$root" runuser -u nobody -- env -i PATH=/usr/bin:/bin HOME=$home LANG=C.UTF-8 "$@"; }
[ "$(as_nobody sfumatrix-map --version)" = "sfumatrix-map $(dpkg-deb -f "$package" Version)" ] \
    || desktop_fail "sfumatrix-map --version, run by nobody from the PATH, says '$(as_nobody sfumatrix-map --version 2>&1)'"
as_nobody sh -c "printf '0 0 0\n255 128 0\n255 255 255\n' | sfumatrix-map generate -o $home/tramonto.map" \
    || desktop_fail "sfumatrix-map generate failed for nobody"
keys=$(as_nobody sfumatrix-map keys "$home/tramonto.map")
[ "$keys" = $'0 0 0\n255 128 0\n255 255 255' ] || desktop_fail "sfumatrix-map keys gives:$(echo; echo "$keys")"
indexed=$(as_nobody sfumatrix-map index /$maps | wc -l) \
    || desktop_fail "sfumatrix-map index refuses the installed maps"
[ "$indexed" = "$map_files" ] || desktop_fail "sfumatrix-map index lists $indexed of the $map_files installed maps"

# The window, started by nobody on the map, on an X server of our own, with
# a print queue of our own whose socket sits inside the root.
cups_in_root=/tmp/cups
desktop_start_cupsd "$root$cups_in_root"
desktop_start_xvfb 800x600 "$artifacts"
as_nobody env DISPLAY="$DISPLAY" XDG_RUNTIME_DIR=$home CUPS_SERVER=$cups_in_root/run/cups.sock \
    sfumatrix "$home/tramonto.map" >"$artifacts/window.log" 2>&1 &
desktop_on_exit "kill $! 2>/dev/null || true"
find_loaded_window() {
    window=$(xdotool search --onlyvisible --name '^Sfumatrix - ' 2>/dev/null) || return 1
    window=${window%%$'\n'*}
    [ -n "$window" ]
}
desktop_poll 30 find_loaded_window \
    || desktop_fail "the window started by nobody shows no loaded map within 30 s:$(echo; cat "$artifacts/window.log")"
[ "$(xdotool getwindowname "$window")" = "Sfumatrix - $home/tramonto.map" ] \
    || desktop_fail "the window is titled '$(xdotool getwindowname "$window")'"
trace="$root$home/.local/share/Sfumatrix/FILE.TXT"
desktop_poll 10 test -s "$trace" || desktop_fail "no FILE.TXT in nobody's data folder"
[ "$(grep -c $'\r$' "$trace")" = 256 ] || desktop_fail "nobody's FILE.TXT does not hold 256 lines"
[ ! -e "$root/usr/lib/sfumatrix/FILE.TXT" ] || desktop_fail "a FILE.TXT appeared in the program's folder"

# Funzioni, up past its first item to the last but one (Stampa file carica
# mappa), and Yes ("Sì") to the question; with no window manager, the
# window is given the focus.
xdotool windowfocus --sync "$window"
xdotool key --delay 200 alt+f Up Up Return
find_print_question() { xdotool search --onlyvisible --name '^Stampa FILE.TXT$' >/dev/null 2>&1; }
desktop_poll 10 find_print_question || { import -window root "$artifacts/no-question.png" || true
    desktop_fail "Funzioni > Stampa file carica mappa asked nothing (screen in no-question.png):$(echo; cat "$artifacts/window.log")"; }
xdotool key --delay 200 s
printed() { compgen -G "$root$cups_in_root/spool/d*-001" >/dev/null; }
desktop_poll 30 printed || desktop_fail "no print job reached the queue within 30 s:$(echo; cat "$artifacts/window.log";
    lpstat -W all -o; tail -20 "$root$cups_in_root/log/error_log")"
owner=$(lpstat -W all -o PDF | awk 'NR == 1 { print $2 }')
[ "$owner" = nobody ] || desktop_fail "the print job belongs to '$owner', not nobody: $(lpstat -W all -o)"
job=("$root$cups_in_root"/spool/d*-001)
cp "${job[0]}" "$artifacts/job.pdf"
pages=$(pdfinfo "$artifacts/job.pdf" | awk '/^Pages:/ { print $2 }')
[ "${pages:-0}" -gt 1 ] || desktop_fail "nobody's printout of FILE.TXT has ${pages:-no} page(s), not several"
# Its lines, word for word (the text layout's spacing is the extractor's).
words() { tr -d '\r\f' | tr -s ' ' | sed 's/^ //; s/ $//' | grep -v '^$'; }
pdftotext -layout "$artifacts/job.pdf" - | words >"$artifacts/job.txt"
diff <(words <"$trace") "$artifacts/job.txt" >"$artifacts/job.diff" \
    || desktop_fail "nobody's printout differs from FILE.TXT (< FILE.TXT, > printout):$(echo; head -10 "$artifacts/job.diff")"
pid=$(xdotool getwindowpid "$window")
kill "$pid"
desktop_poll 10 bash -c "! kill -0 $pid 2>/dev/null" || desktop_fail "the window did not end on SIGTERM"
echo "PASS: $(basename "$package") installs into a minimal Debian 12 with its dependencies; nobody runs both programs and prints FILE.TXT ($pages pages)"
