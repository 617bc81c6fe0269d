# Sourced by the desktop checks (tests/desktop) and the start-up benchmark:
# starts the pieces of a person's desktop for the length of one script (an X
# server, a window manager, a print server with a PDF printer) and stops every
# one of them when the script ends, whether it passed, failed or was stopped.
# Whatever cannot start is a failure with its log, never a silent skip.

# The checks read the program's Italian texts: whatever language the machine
# speaks, the program speaks Italian here (LANGUAGE comes first for it).
export LANGUAGE=it

_desktop_cleanup=()

desktop_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs a command when the script ends, the last registered first.
desktop_on_exit() { _desktop_cleanup+=("$1"); }

_desktop_run_cleanup() {
    local status=$? i
    for ((i = ${#_desktop_cleanup[@]} - 1; i >= 0; i--)); do
        eval "${_desktop_cleanup[i]}" || true
    done
    exit "$status"
}
trap _desktop_run_cleanup EXIT
trap 'exit 130' INT TERM HUP
# A command that stops the script outside a check of its own names itself.
trap 'echo "FAIL: ${BASH_SOURCE[0]##*/}, line $LINENO: \"$BASH_COMMAND\" exited with $?" >&2' ERR

# Stops a process this script started, and waits for it.
desktop_stop() {
    local pid=$1 i
    kill "$pid" 2>/dev/null || return 0
    for i in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# desktop_poll SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds;
# fails after SECONDS, or at once when COMMAND returns 2 (no use waiting).
desktop_poll() {
    local tries=$(($1 * 10)) i status
    shift
    for ((i = 0; i < tries; i++)); do
        status=0
        "$@" || status=$?
        [ "$status" -eq 0 ] && return 0
        [ "$status" -eq 2 ] && return 1
        sleep 0.1
    done
    return 1
}

# desktop_alive PID COMMAND...: COMMAND's status, or 2 once PID has ended.
desktop_alive() {
    local pid=$1
    shift
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || return 2
    return 1
}

desktop_require() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || desktop_fail "$tool is not installed (scripts/desktop-tests.sh installs it)"
    done
}

# desktop_start_xvfb WIDTHxHEIGHT LOGDIR: a fresh X server on a free display,
# 24-bit colour, no TCP; exports DISPLAY. It does not reset when its last
# client leaves: a client connecting during a reset would be refused.
desktop_start_xvfb() {
    local size=$1 logdir=$2
    desktop_require Xvfb xdpyinfo
    mkdir -p "$logdir"
    local log="$logdir/xvfb.log" numberfile="$logdir/xvfb.display"
    : >"$numberfile"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$numberfile" >"$log" 2>&1 &
    local pid=$!
    desktop_on_exit "desktop_stop $pid"
    desktop_poll 10 desktop_alive "$pid" test -s "$numberfile" \
        || desktop_fail "Xvfb ($size) did not start; its log ($log):$(echo; cat "$log")"
    export DISPLAY=":$(head -n1 "$numberfile")"
    desktop_poll 10 xdpyinfo >/dev/null 2>&1 \
        || desktop_fail "Xvfb ($size) on $DISPLAY does not answer; its log ($log):$(echo; cat "$log")"
    local actual
    actual=$(xdpyinfo | awk '/dimensions:/ {print $2}')
    [ "$actual" = "$size" ] || desktop_fail "Xvfb on $DISPLAY has a $actual screen, not $size"
}

# desktop_fresh_user DIR: the programs started from here on keep their
# settings, caches and runtime files (Qt's file dialog history, openbox's
# session) in DIR, as for a new user, and leave the home folder alone.
desktop_fresh_user() {
    local dir
    dir=$(realpath -m "$1")
    mkdir -p "$dir/config" "$dir/cache" "$dir/data" "$dir/runtime"
    chmod 700 "$dir/runtime"
    export XDG_CONFIG_HOME="$dir/config" XDG_CACHE_HOME="$dir/cache" XDG_DATA_HOME="$dir/data" \
        XDG_RUNTIME_DIR="$dir/runtime"
}

_desktop_wm_running() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]]; }

# desktop_start_openbox LOGDIR: openbox in $DISPLAY.
desktop_start_openbox() {
    local logdir=$1
    desktop_require openbox xprop
    local log="$logdir/openbox.log"
    openbox --sm-disable >"$log" 2>&1 &
    local pid=$!
    desktop_on_exit "desktop_stop $pid"
    desktop_poll 10 desktop_alive "$pid" _desktop_wm_running \
        || desktop_fail "openbox did not take over $DISPLAY; its log ($log):$(echo; cat "$log")"
}

_desktop_cups_running() { [ "$(lpstat -r 2>/dev/null)" = 'scheduler is running' ]; }

# desktop_start_cupsd DIR: a CUPS server of our own (root only, no systemd)
# with its configuration, spool, logs and socket in DIR, nothing shared with
# a system CUPS; a cups-pdf queue "PDF" as its default printer. Exports
# CUPS_SERVER so that lpstat, lpadmin and Qt's print support talk to it.
# Job files are kept after printing (DIR/spool/d*-001).
desktop_start_cupsd() {
    local dir
    dir=$(realpath -m "$1")
    desktop_require cupsd lpstat lpadmin
    [ "$(id -u)" -eq 0 ] || desktop_fail "a CUPS server of our own needs root (cupsd hands jobs to its backends as root)"
    local ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
    [ -f "$ppd" ] && [ -x /usr/lib/cups/backend/cups-pdf ] \
        || desktop_fail "the cups-pdf printer driver is not installed (package printer-driver-cups-pdf)"
    rm -rf "$dir"
    mkdir -p "$dir/etc" "$dir/spool/tmp" "$dir/cache" "$dir/run" "$dir/log"
    chmod 755 "$dir"
    cat >"$dir/etc/cups-files.conf" <<EOF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/run
Printcap $dir/run/printcap
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
User lp
Group lp
SystemGroup root
EOF
    # Reached only through the socket in DIR, so it lets any local request in.
    cat >"$dir/etc/cupsd.conf" <<EOF
LogLevel info
Listen $dir/run/cups.sock
Browsing No
WebInterface No
PreserveJobFiles Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
    /usr/sbin/cupsd -t -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" >"$dir/log/config-test" 2>&1 \
        || desktop_fail "cupsd rejects its configuration:$(echo; cat "$dir/log/config-test")"
    /usr/sbin/cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
    local pid=$!
    desktop_on_exit "desktop_stop $pid"
    export CUPS_SERVER="$dir/run/cups.sock"
    desktop_poll 10 desktop_alive "$pid" _desktop_cups_running \
        || desktop_fail "cupsd did not start:$(echo; cat "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null)"
    lpadmin -p PDF -E -v cups-pdf:/ -P "$ppd" >"$dir/log/lpadmin.out" 2>&1 \
        && lpadmin -d PDF >>"$dir/log/lpadmin.out" 2>&1 \
        || desktop_fail "could not add the PDF queue:$(echo; cat "$dir/log/lpadmin.out" "$dir/log/error_log")"
    [ "$(lpstat -d)" = "system default destination: PDF" ] \
        || desktop_fail "the PDF queue is not the default: $(lpstat -d 2>&1)"
}
