#!/usr/bin/env bash
# Starts the real game in its data folder on the X display, waits until the
# screen shows something, holds Esc and expects a clean exit with status 0.
set -u
game=$1
data=$2
here=$(cd "$(dirname "$0")" && pwd)
[ -n "${DISPLAY:-}" ] || { echo "no display: skipped"; exit 77; }

cd "$data"
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$game" &
pid=$!

lit=no
for _ in $(seq 1 200); do
  if xwd -root -silent 2>/dev/null | python3 "$here/screen_not_blank.py"; then
    lit=yes
    break
  fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
[ "$lit" = yes ] || echo "the screen stayed blank"

window=$(xdotool search --sync --name "The Vorkanth remake" 2>/dev/null | head -n 1)
[ -n "$window" ] || echo "no window titled The Vorkanth remake"
# Esc must be held when the frame ends, so hold it across a few frames.
xdotool windowfocus --sync "$window" 2>/dev/null
for _ in 1 2 3 4 5; do
  xdotool keydown Escape
  sleep 0.3
  xdotool keyup Escape
  kill -0 "$pid" 2>/dev/null || break
done

status=124
for _ in $(seq 1 100); do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    status=$?
    break
  fi
  sleep 0.1
done
if [ "$status" = 124 ]; then
  echo "the game did not end on Esc"
  kill "$pid" 2>/dev/null
fi
echo "exit status $status, screen lit: $lit, window: ${window:-none}"
[ "$lit" = yes ] && [ -n "$window" ] && [ "$status" = 0 ]
