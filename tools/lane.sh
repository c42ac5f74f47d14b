# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test lanes: a scratch folder ($scratch) and the processes the lane starts
# in the background, removed and stopped by their process ids when the lane ends, whether
# it passed or not.
#   started PID...        stop these with the lane (the last started first)
#   stop_started PID...   stop these now
#   start_xvfb            a virtual display on a free display number; sets DISPLAY
#   start_openbox         a window manager on it, once it manages the screen; sets
#                         openbox_pid
#   start_icewm           another window manager, once it manages the screen

scratch="$(mktemp -d)"
lane_pids=()

started() {
    lane_pids+=("$@")
}

stop_started() {
    local pid kept=() i
    for pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    # Forgotten once stopped: the number may soon belong to another process.
    for i in "${lane_pids[@]}"; do
        [[ " $* " == *" $i "* ]] || kept+=("$i")
    done
    lane_pids=("${kept[@]}")
}

lane_stop() {
    local i
    for ((i = ${#lane_pids[@]} - 1; i >= 0; i--)); do
        kill "${lane_pids[i]}" 2>/dev/null || true
        wait "${lane_pids[i]}" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap lane_stop EXIT
trap "exit 130" INT TERM

# Waits up to 30 s for a file to have something in it; shows the log when it never does.
wait_for_file() {
    local i
    for ((i = 0; i < 300; i++)); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    echo "$2 did not start" >&2
    cat "$scratch/$2.log" >&2
    return 1
}

start_xvfb() {
    # -displayfd: the server takes a free display number and writes it once it accepts
    # clients.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" \
        >"$scratch/Xvfb.log" 2>&1 &
    started $!
    wait_for_file "$scratch/display" Xvfb
    export DISPLAY=":$(head -n 1 "$scratch/display")"
}

start_openbox() {
    # Openbox runs its start-up command once it manages the screen.
    openbox --sm-disable --startup "cp $scratch/display $scratch/managed" \
        >"$scratch/Openbox.log" 2>&1 &
    openbox_pid=$!
    started "$openbox_pid"
    wait_for_file "$scratch/managed" Openbox
}

# True once IceWM has put its name on the screen's window-manager check window.
managed_by_icewm() {
    local check
    check="$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $NF}')"
    [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q IceWM
}

start_icewm() {
    local i
    # Its own settings folder in the scratch one, not the user's.
    ICEWM_PRIVCFG="$scratch/icewm" icewm >"$scratch/IceWM.log" 2>&1 &
    started $!
    for ((i = 0; i < 300; i++)); do
        managed_by_icewm && return 0
        sleep 0.1
    done
    echo "IceWM did not start" >&2
    cat "$scratch/IceWM.log" >&2
    return 1
}
