#!/usr/bin/env bash
# The installed copy:
#   install_check.sh BUILD_DIR ARTIFACTS
# Installs the build into a fresh prefix and checks:
# - the program folder holds exactly the program, help.txt beside it, the
#   batch tool, the desktop entry, the icons at their sizes and the MIME type;
#   the installed maps in share/sfumatrix/maps are the build's, 24 or more;
#   the compiled translations in share/sfumatrix/translations are the build's;
# - desktop-file-validate accepts the entry, which starts the installed
#   program by its path and names the icon by its theme name;
# - a colour map called *.map gets the colour map type, a kind of text/plain,
#   and any other type that claims *.map at the usual weight comes first;
# - under Xvfb the program started from its entry (gio launch, as a menu
#   would) comes up with its window, running from its own folder;
# - a .map file opened as a file manager opens it (gio open) starts the
#   program, which loads it.
# The prefix and the logs stay in ARTIFACTS/install.
set -euo pipefail
source "$(dirname "$0")/../../scripts/desktop-env.sh"

build=$1 artifacts=$(realpath -m "$2")/install
desktop_require cmake desktop-file-validate update-mime-database update-desktop-database gio xdotool \
    /usr/bin/identify
rm -rf "$artifacts"
mkdir -p "$artifacts"
prefix="$artifacts/prefix"
cmake --install "$build" --prefix "$prefix" >"$artifacts/install.log" 2>&1 \
    || desktop_fail "cmake --install failed:$(echo; cat "$artifacts/install.log")"

icons=share/icons/hicolor
expected="help.txt
sfumatrix
sfumatrix-map
sfumatrix-map-english.so
share/applications/sfumatrix.desktop
$icons/16x16/apps/sfumatrix.png
$icons/256x256/apps/sfumatrix.png
$icons/32x32/apps/sfumatrix.png
$icons/48x48/apps/sfumatrix.png
$icons/scalable/apps/sfumatrix.svg
share/mime/packages/sfumatrix.xml"
[ -f "$(dirname "$0")/../../help-en.txt" ] && expected+=$'\nhelp-en.txt'
maps=share/sfumatrix/maps
translations=share/sfumatrix/translations
installed=$(cd "$prefix" && find . ! -type d ! -path "./$maps/*" ! -path "./$translations/*" | sed 's|^\./||' \
    | LC_ALL=C sort)
[ "$installed" = "$(LC_ALL=C sort <<<"$expected")" ] \
    || desktop_fail "installed files differ (< expected, > installed):$(echo;
        diff <(LC_ALL=C sort <<<"$expected") <(echo "$installed"))"
# The installed maps are the ones the build wrote, every one.
diff -r "$build/$maps" "$prefix/$maps" >"$artifacts/maps.diff" 2>&1 \
    || desktop_fail "the installed maps differ from the build's:$(echo; head -10 "$artifacts/maps.diff")"
[ "$(find "$prefix/$maps" -name '*.map' | wc -l)" -ge 24 ] || desktop_fail "fewer than 24 maps installed in $maps"
diff -r "$build/$translations" "$prefix/$translations" >"$artifacts/translations.diff" 2>&1 \
    || desktop_fail "the installed translations differ from the build's:$(echo; head -10 "$artifacts/translations.diff")"
[ -f "$prefix/$translations/sfumatrix_en.qm" ] || desktop_fail "the windows' English is not installed"
[ -x "$prefix/sfumatrix" ] && [ -x "$prefix/sfumatrix-map" ] || desktop_fail "the programs are not executable"
cmp -s "$prefix/help.txt" "$(dirname "$0")/../../help.txt" || desktop_fail "the installed help.txt is not the project's"
for size in 16 32 48 256; do
    actual=$(/usr/bin/identify -format '%wx%h' "$prefix/$icons/${size}x$size/apps/sfumatrix.png")
    [ "$actual" = "${size}x$size" ] || desktop_fail "the ${size}x$size icon is $actual"
done

entry="$prefix/share/applications/sfumatrix.desktop"
report=$(desktop-file-validate "$entry" 2>&1) && [ -z "$report" ] \
    || desktop_fail "desktop-file-validate: ${report:-failed}"
for line in "Exec=\"$prefix/sfumatrix\" %f" "Icon=sfumatrix" "Categories=Graphics;" \
    "MimeType=text/x-sfumatrix-map;"; do
    grep -qxF "$line" "$entry" || desktop_fail "the entry lacks the line $line:$(echo; cat "$entry")"
done

# The MIME type, seen through GLib as a file manager sees it.
desktop_fresh_user "$artifacts/user"
export XDG_DATA_DIRS="$prefix/share:/usr/share"
update-mime-database "$prefix/share/mime" >"$artifacts/mime.log" 2>&1 \
    || desktop_fail "update-mime-database rejects the MIME type:$(echo; cat "$artifacts/mime.log")"
grep -qxF "text/x-sfumatrix-map text/plain" "$prefix/share/mime/subclasses" \
    || desktop_fail "the colour map type is not a kind of text/plain"
content_type() { gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
sample="$artifacts/arcobaleno.map"
printf ' 0 0 0\r\n 255 128 0\r\n 255 255 255\r\n' >"$sample"
[ "$(content_type "$sample")" = text/x-sfumatrix-map ] \
    || desktop_fail "a colour map is typed $(content_type "$sample")"
other="$artifacts/other-package"
mkdir -p "$other/mime/packages"
cat >"$other/mime/packages/other.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="text/x-other-map">
    <comment>Some other map</comment>
    <sub-class-of type="text/plain"/>
    <glob pattern="*.map"/>
  </mime-type>
</mime-info>
EOF
update-mime-database "$other/mime" >>"$artifacts/mime.log" 2>&1
XDG_DATA_DIRS="$prefix/share:$other:/usr/share"
[ "$(content_type "$sample")" = text/x-other-map ] \
    || desktop_fail "with another *.map type installed, a .map file is typed $(content_type "$sample")"
XDG_DATA_DIRS="$prefix/share:/usr/share"

# Started from the entry, from some other folder, on a display of its own.
desktop_start_xvfb 800x600 "$artifacts"
cd "$artifacts"
env -u QT_QPA_PLATFORM gio launch "$entry" >"$artifacts/launch.log" 2>&1 \
    || desktop_fail "gio launch failed:$(echo; cat "$artifacts/launch.log")"
find_window() {
    window=$(xdotool search --onlyvisible --name '^Sfumatrix$' 2>/dev/null) || return 1
    window=${window%%$'\n'*}
    [ -n "$window" ]
}
desktop_poll 20 find_window || desktop_fail "the program started from its entry shows no window within 20 s"
pid=$(xdotool getwindowpid "$window")
desktop_on_exit "kill $pid 2>/dev/null || true"
[ "$(readlink "/proc/$pid/exe")" = "$prefix/sfumatrix" ] \
    || desktop_fail "the window belongs to $(readlink "/proc/$pid/exe"), not the installed program"
[ "$(readlink "/proc/$pid/cwd")" = "$prefix" ] \
    || desktop_fail "the program runs in $(readlink "/proc/$pid/cwd"), not its own folder $prefix"
kill "$pid"
desktop_poll 10 bash -c "! kill -0 $pid 2>/dev/null" || desktop_fail "the installed program did not end on SIGTERM"

# Opened from the file manager: GLib picks the program for the colour map
# type from the entry's MimeType and passes the file through %f, here one
# whose folder and name need quoting.
update-desktop-database "$prefix/share/applications" >"$artifacts/desktop-database.log" 2>&1 \
    || desktop_fail "update-desktop-database failed:$(echo; cat "$artifacts/desktop-database.log")"
handler=$(gio mime text/x-sfumatrix-map 2>&1)
grep -q "sfumatrix.desktop" <<<"$handler" || desktop_fail "no handler for the colour map type:$(echo; echo "$handler")"
mkdir -p "$artifacts/mappe di prova"
opened="$artifacts/mappe di prova/l'arcobaleno.map"
cp "$sample" "$opened"
rm -f "$prefix/FILE.TXT"
env -u QT_QPA_PLATFORM gio open "$opened" >"$artifacts/open.log" 2>&1 \
    || desktop_fail "gio open failed:$(echo; cat "$artifacts/open.log")"
find_loaded_window() {
    window=$(xdotool search --onlyvisible --name '^Sfumatrix - ' 2>/dev/null) || return 1
    window=${window%%$'\n'*}
    [ -n "$window" ]
}
desktop_poll 20 find_loaded_window \
    || desktop_fail "the file opened from the file manager shows no loaded window within 20 s"
pid=$(xdotool getwindowpid "$window")
desktop_on_exit "kill $pid 2>/dev/null || true"
[ "$(xdotool getwindowname "$window")" = "Sfumatrix - $opened" ] \
    || desktop_fail "the window is titled '$(xdotool getwindowname "$window")', not the file opened"
[ "$(grep -c $'\r$' "$prefix/FILE.TXT")" = 256 ] || desktop_fail "the load from the file manager wrote no FILE.TXT"
kill "$pid"
desktop_poll 10 bash -c "! kill -0 $pid 2>/dev/null" || desktop_fail "the installed program did not end on SIGTERM"
echo "PASS: installed into $prefix; started from its desktop entry; a .map opened from the file manager"
