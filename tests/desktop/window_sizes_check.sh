#!/usr/bin/env bash
# Every window and dialog of the program's own on a small screen with a
# window manager, as a person meets it:
#   window_sizes_check.sh DESKTOP_SESSION WIDTHxHEIGHT ARTIFACTS [FONT_DPI]
# Starts Xvfb at that size with openbox and opens each window in turn where
# its first opening puts it (desktop_session sizes). Each must lie, frame
# included, within the screen's work area, and be no smaller than its
# content's own minimum: whatever does not fit scrolls or wraps, nothing is
# cut off. FONT_DPI, when given, makes every font that much larger
# (QT_FONT_DPI, 96 being the usual size), as a larger desktop font would. A screenshot of each window
# stays in ARTIFACTS/sizes-WIDTHxHEIGHT[-dpiN].
set -euo pipefail
source "$(dirname "$0")/../../scripts/desktop-env.sh"

session=$1 size=$2 dpi=${4:-}
artifacts=$(realpath -m "$3")/sizes-$size${dpi:+-dpi$dpi}
rm -rf "$artifacts" # a new user: no window remembers a place
mkdir -p "$artifacts"
desktop_require xwininfo xprop /usr/bin/import

desktop_fresh_user "$artifacts/user"
desktop_start_xvfb "$size" "$artifacts"
desktop_start_openbox "$artifacts"

log="$artifacts/session.log"
coproc SESSION {
    export QT_QPA_PLATFORM=xcb
    # Larger fonts alone: the windows' pixels stay the screen's.
    [ -z "$dpi" ] || export QT_FONT_DPI=$dpi QT_ENABLE_HIGHDPI_SCALING=0
    exec "$session" sizes 2>"$log"
}
session_pid=$SESSION_PID
desktop_on_exit "desktop_stop $session_pid"
session_out=${SESSION[0]} session_in=${SESSION[1]}

fits() {
    local info extents
    info=$(xwininfo -id "$id") || return 1
    x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
    w=$(awk '/^ *Width:/ {print $2}' <<<"$info")
    h=$(awk '/^ *Height:/ {print $2}' <<<"$info")
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ,)
    [ -n "$extents" ] || return 1 # not yet framed
    read -r left right top bottom <<<"$extents"
    read -r area_x area_y area_w area_h < <(xprop -root _NET_WORKAREA | sed -n 's/.* = //p' | tr -d , | cut -d' ' -f1-4)
    [ $((x - left)) -ge "$area_x" ] && [ $((y - top)) -ge "$area_y" ] \
        && [ $((x + w + right)) -le $((area_x + area_w)) ] && [ $((y + h + bottom)) -le $((area_y + area_h)) ] \
        && [ "$w" -ge "$min_w" ] && [ "$h" -ge "$min_h" ]
}

checked=0
problems=()
while IFS= read -r -t 60 line <&"$session_out"; do
    echo "session: $line"
    read -r -a word <<<"$line"
    case ${word[0]} in
        window)
            name=${word[1]} id=${word[2]} min_w=${word[3]} min_h=${word[4]}
            if desktop_poll 5 fits; then
                echo "$name: ${w}x${h}+${x}+${y}, frame $left $right $top $bottom, at least ${min_w}x${min_h}"
            else
                problems+=("$name: client ${w:-?}x${h:-?}+${x:-?}+${y:-?}, frame ${left:-?} ${right:-?} ${top:-?} ${bottom:-?},"`
                          `" its content at least ${min_w}x${min_h}, work area ${area_w:-?}x${area_h:-?}+${area_x:-?}+${area_y:-?}")
            fi
            import -window root "$artifacts/$name.png" || true
            checked=$((checked + 1))
            echo next >&"$session_in"
            ;;
        done) break ;;
    esac
done
[ "$checked" -ge 10 ] || desktop_fail "the session showed $checked windows, not 10; its log ($log):$(echo; cat "$log")"
[ ${#problems[@]} -eq 0 ] || desktop_fail "windows that do not fit $size${dpi:+ at $dpi dpi}:$(printf '\n  %s' "${problems[@]}")"
exec {session_in}>&-
wait "$session_pid" && status=0 || status=$?
[ "$status" -eq 0 ] || desktop_fail "the session reported problems (status $status):$(echo; cat "$log")"
echo "PASS: $checked windows fit $size${dpi:+ at $dpi dpi}; screenshots in $artifacts"
