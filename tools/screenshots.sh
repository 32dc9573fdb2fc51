#!/bin/bash
# Screenshots of the built game in a real X window (Xvfb), driven by xdotool:
# the main menu with its balls, the options, the credits, the score table, a
# level being prepared, play while the message log types, the pause screen and
# the game-over screen. For review by eye; not run by the tests or CI.
#
#   tools/screenshots.sh [OUT_DIR]      (default: $TMPDIR/orbalo-screenshots)
#
# The game runs from a copy of build/orbalo/ in a temporary folder (so no
# profile, score or setting of the build folder changes), with its own
# XDG_CONFIG_HOME and SDL's dummy audio driver; its score table holds a few
# made-up players. Needs the Debian packages xvfb, xdotool, x11-apps and
# imagemagick; as root they are installed when missing. ORBALO_DISPLAY picks
# the X display number (default 97).
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
game_dir="$top/build/orbalo"
out=$(realpath -m "${1:-${TMPDIR:-/tmp}/orbalo-screenshots}")
display=":${ORBALO_DISPLAY:-97}"

need() {
    local missing=()
    for tool in Xvfb xdotool import; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    [ ${#missing[@]} -eq 0 ] && return
    if [ "$(id -u)" -eq 0 ]; then
        apt-get install -y xvfb xdotool x11-apps imagemagick
    else
        echo "missing: ${missing[*]} (apt-get install xvfb xdotool x11-apps imagemagick)" >&2
        exit 1
    fi
}
need
[ -x "$game_dir/orbalo" ] || { echo "build the game first: $game_dir/orbalo" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

cp -r "$game_dir/." "$work/game"
rm -f "$work/game/players.ini" "$work/game/scores.ini" "$work/game/app.log"
mkdir -p "$out" "$work/xdg" "$work/ring"

# The score table: ten lists of ten rows of a 32-byte name and a little-endian
# score, as hexadecimal digits and a one-byte sum. The first three lists (the
# difficulties) hold the same players, whose names show the letters with dots.
python3 - "$work/game/scores.ini" <<'PY'
import struct, sys
names = ["Alice", "Dmitri", "Jiri", "Ingrid", "Mija", "Finja", "Kimi", "Lijin", "Vivian", "Ian"]
rows = b"".join(struct.pack("<32sI", n.encode(), 10000 - 900 * i) for i, n in enumerate(names))
block = rows * 3 + bytes(36 * 10 * 7)
data = block.hex().upper() + "%02X" % (sum(block) & 0xFF)
open(sys.argv[1], "w").write("[HIGH SCORES]\nData=%s\n" % data)
PY

Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

(cd "$work/game" && exec env XDG_CONFIG_HOME="$work/xdg" SDL_AUDIODRIVER=dummy ./orbalo) \
    >"$work/game.out" 2>&1 &
game_pid=$!

log="$work/game/app.log"
# Waits until the log has gained a line with the text (after the given count
# of lines), at most the given seconds.
wait_for() {
    local text=$1 after=$2 seconds=$3
    for _ in $(seq $((seconds * 10))); do
        if [ -f "$log" ] && tail -n +"$((after + 1))" "$log" | grep -qF "$text"; then return 0; fi
        kill -0 "$game_pid" 2>/dev/null || { echo "the game ended" >&2; return 1; }
        sleep 0.1
    done
    echo "no '$text' in the log after $seconds s" >&2
    return 1
}
lines() { [ -f "$log" ] && wc -l <"$log" || echo 0; }
shot() { import -display "$display" -window root "$1"; }
# Window-relative point of the 800 by 600 window at the screen's corner.
click_at() {
    xdotool mousemove "$1" "$2"
    sleep 0.15
    xdotool mousedown 1
    sleep 0.12
    xdotool mouseup 1
}
key() {
    xdotool keydown "$1"
    sleep 0.15
    xdotool keyup "$1"
}

# Clicks at a point and waits for the application mode the click leads to.
click_to() {
    local n
    n=$(lines)
    click_at "$1" "$2"
    wait_for "SetApplicationMode: '$3'" "$n" 10
    xdotool mousemove 790 590
    sleep 0.5
}

wait_for "SetApplicationMode: 'MENU'" 0 60
xdotool mousemove 790 590
sleep 6  # the balls behind the menu come one in a hundred frames
shot "$out/1-main-menu.png"

click_to 400 396 OPTIONS
shot "$out/2-options.png"
click_to 400 456 CREDITS
shot "$out/3-credits.png"
click_to 400 540 OPTIONS  # OK
click_to 400 540 MENU     # Close
click_to 400 453 SCORES
shot "$out/4-high-scores.png"
click_to 536 558 MENU     # Close

n=$(lines)
click_at 400 282  # Play
wait_for "SetApplicationMode: 'GAME_SELECTION'" "$n" 10
sleep 0.5
click_at 520 498  # Hard: three lives, for a short way to the end
sleep 0.3
n=$(lines)
click_at 320 168  # the first stage
wait_for "startLevel() End" "$n" 10
sleep 5.8  # the paddle flies in (about 5 s), then the bricks appear one by one
shot "$out/5-prepare-level.png"

sleep 5  # the rest of the bricks, then the serve
click_at 400 300  # the ball leaves the paddle
# The log types "Get ready!" under "Level 1"; its cursor blinks every half
# second, so two shots half a second apart show it once.
sleep 0.1
shot "$out/6-play-typing.png"
sleep 0.5
shot "$out/6-play-typing-b.png"

n=$(lines)
key Escape
wait_for "SetApplicationMode: 'GAME_PAUSE'" "$n" 5
sleep 0.5
shot "$out/7-pause.png"
n=$(lines)
click_at 312 276  # Resume
wait_for "SetApplicationMode: 'GAME'" "$n" 5

# The paddle is kept at the left wall and every served ball is launched, until
# the game is over; the game-over screen shows for three seconds before the
# high scores, so the frame from a second before that change is kept.
n=$(lines)
i=0
ended=0
for _ in $(seq 600); do
    xdotool mousemove 250 300
    if [ $((i % 4)) -eq 0 ]; then
        xdotool mousedown 1
        sleep 0.05
        xdotool mouseup 1
    fi
    shot "$work/ring/$((i % 10)).png"
    if tail -n +"$((n + 1))" "$log" | grep -qE "SetApplicationMode: '(SCORES|MENU)'"; then
        ended=1
        break
    fi
    i=$((i + 1))
done
if [ "$ended" -eq 1 ]; then
    cp "$work/ring/$(((i + 10 - 3) % 10)).png" "$out/8-game-over.png"
else
    echo "the game did not end within the time; no game-over screenshot" >&2
fi

ls -1 "$out"/*.png
