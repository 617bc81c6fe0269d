#!/usr/bin/env bash
# The main window on a real screen with a window manager, as a person sees it:
#   window_check.sh DESKTOP_SESSION WIDTHxHEIGHT ARTIFACTS
# Starts Xvfb at that size with openbox, runs a short session (three key
# colours, generate, "&Aggiorna") and checks from outside the program:
# - on a 640-pixel-wide screen the window is maximised and, frame included,
#   fills the screen's work area; on any other it keeps its own size, centred
#   (the window manager's frame being the only difference allowed);
# - a screenshot shows the picked colours in cells 1 to 3 and the map's
#   colours at the top, the middle and the bottom of the colour bar.
# Screenshots and logs stay in ARTIFACTS/window-WIDTHxHEIGHT.
set -euo pipefail
source "$(dirname "$0")/../../scripts/desktop-env.sh"

session=$1 size=$2 artifacts=$(realpath -m "$3")/window-$size
screen_w=${size%x*} screen_h=${size#*x}
mkdir -p "$artifacts"
desktop_require xwininfo xprop /usr/bin/import /usr/bin/convert

desktop_fresh_user "$artifacts/user"
desktop_start_xvfb "$size" "$artifacts"
desktop_start_openbox "$artifacts"

log="$artifacts/session.log"
coproc SESSION { QT_QPA_PLATFORM=xcb exec "$session" window 2>"$log"; }
session_pid=$SESSION_PID
desktop_on_exit "desktop_stop $session_pid"
session_out=${SESSION[0]} session_in=${SESSION[1]}

# What the session reports: the window, its own size, the sample points.
samples=()
ready=0
while IFS= read -r -t 60 line <&"$session_out"; do
    echo "session: $line"
    read -r -a word <<<"$line"
    case ${word[0]} in
        window) window=${word[1]} ;;
        client) qt_client="${word[*]:1}" ;;
        size) own_w=${word[1]} own_h=${word[2]} ;;
        sample) samples+=("${word[*]:1}") ;;
        ready) ready=1; break ;;
    esac
done
[ "$ready" = 1 ] || desktop_fail "the session did not get ready; its log ($log):$(echo; cat "$log")"
[ ${#samples[@]} -eq 6 ] || desktop_fail "expected 6 sample points, the session reported ${#samples[@]}"
# The bar is 337 rows tall outside, 333 inside its 2-pixel border, bands
# 337/256 rows each: the top row shows entry 1, the bottom row (y 332 to 333)
# entry 253; entries 254 to 256 fall on the border and beyond.
for sample in "${samples[@]}"; do
    read -r name _ _ _ _ _ _ entry <<<"$sample"
    case $name in
        bar-top) [ "$entry" = 1 ] || desktop_fail "the bar's top row shows entry $entry" ;;
        bar-bottom) [ "$entry" = 253 ] || desktop_fail "the bar's bottom row shows entry $entry, not 253" ;;
    esac
done

# The window as the X server and the window manager have it.
read_geometry() {
    local info
    info=$(xwininfo -id "$window")
    x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
    w=$(awk '/^ *Width:/ {print $2}' <<<"$info")
    h=$(awk '/^ *Height:/ {print $2}' <<<"$info")
    local extents
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ,)
    read -r left right top bottom <<<"${extents:-0 0 0 0}"
    state=$(xprop -id "$window" _NET_WM_STATE)
    read -r area_x area_y area_w area_h < <(xprop -root _NET_WORKAREA | sed -n 's/.* = //p' | tr -d , | cut -d' ' -f1-4)
}

maximised() { [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]; }

placed_as_expected() {
    read_geometry
    if [ "$screen_w" -eq 640 ]; then
        maximised && [ $((x - left)) -eq "$area_x" ] && [ $((y - top)) -eq "$area_y" ] \
            && [ $((w + left + right)) -eq "$area_w" ] && [ $((h + top + bottom)) -eq "$area_h" ]
    else
        # Centred from the window's own size: where the frame is put on that
        # spot, or the frame itself centred, the client lies within the
        # frame's widths of it.
        local cx=$(((screen_w - own_w) / 2)) cy=$(((screen_h - own_h) / 2))
        ! maximised && [ "$w" -eq "$own_w" ] && [ "$h" -eq "$own_h" ] \
            && [ "$x" -ge $((cx - right)) ] && [ "$x" -le $((cx + left)) ] \
            && [ "$y" -ge $((cy - bottom)) ] && [ "$y" -le $((cy + top)) ]
    fi
}

desktop_poll 10 placed_as_expected || desktop_fail "window placement on $size: client ${w}x${h}+${x}+${y}," \
    "frame extents left $left right $right top $top bottom $bottom, work area ${area_w}x${area_h}+${area_x}+${area_y}," \
    "own size ${own_w}x${own_h}, state: $state"
echo "placement: client ${w}x${h}+${x}+${y}, frame $left $right $top $bottom$(maximised && echo ', maximised')"
[ "$qt_client" = "$x $y $w $h" ] || desktop_fail "Qt places the client at $qt_client, the X server at $x $y $w $h"

# The screenshot, and the pixels at the sample points.
shot="$artifacts/screen.png"
check_pixels() {
    import -window root "$shot" || return 1
    local format="" sample name dx dy rest
    for sample in "${samples[@]}"; do
        read -r name dx dy rest <<<"$sample"
        format+="%[hex:p{$((x + dx)),$((y + dy))}]\n"
    done
    mapfile -t seen < <(/usr/bin/convert "$shot" -depth 8 -format "$format" info:)
    mismatches=()
    local i r g b expected
    for i in "${!samples[@]}"; do
        read -r name dx dy r g b rest <<<"${samples[i]}"
        expected=$(printf '%02X%02X%02X' "$r" "$g" "$b")
        [ "${seen[i]:-}" = "$expected" ] \
            || mismatches+=("$name at +$dx+$dy: expected #$expected, the screen shows #${seen[i]:-nothing}")
    done
    [ ${#mismatches[@]} -eq 0 ]
}
desktop_poll 5 check_pixels || desktop_fail "the screenshot $shot does not show the expected colours:" \
    "$(printf '\n  %s' "${mismatches[@]}")"

# The window alone, frame included, for looking at.
/usr/bin/convert "$shot" -crop "$((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top))" +repage \
    "$artifacts/window.png"

echo quit >&"$session_in" || true
wait "$session_pid" && status=0 || status=$?
[ "$status" -eq 0 ] || desktop_fail "the session reported problems (status $status):$(echo; cat "$log")"
echo "PASS: window on $size; screenshots in $artifacts"
