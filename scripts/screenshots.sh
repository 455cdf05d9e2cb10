#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots from the real program on a virtual display.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests imagemagick  # the tests' display and window manager, and captures
scripts/build.sh build

out=$PWD/docs/screenshots
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
cp build/src/app/quilmo build/src/app/quilmo.HLP "$work/"
printf '%s\r\n' "    3573,000   FT8 80 m" "    3650,000   Club net" "    3699,500   Beacon" \
    "    7040,000   WSPR 40 m" "    7074,000   FT8 40 m" "   14074,000   FT8 20 m" > "$work/quilmo.DB"

export DISPLAY=:57
Xvfb "$DISPLAY" -screen 0 1024x768x24 >/dev/null 2>&1 &
sleep 1
openbox >/dev/null 2>&1 &
sleep 1
LC_ALL=de_DE.UTF-8 LANGUAGE=en "$work/quilmo" >/dev/null 2>&1 &  # English texts, decimal comma
sleep 2

main=$(xdotool search --sync --name "DDS chip controller" | head -1)
shot() { sleep 0.7; import -window "$1" -frame "$out/$2.png"; }
eval "$(xdotool getwindowgeometry --shell "$main")"
tab() { xdotool mousemove --window "$main" "$1" $((HEIGHT - 8)) click 1; }

xdotool windowactivate --sync "$main"
shot "$main" dds-control
tab 130 && shot "$main" configure
tab 210 && shot "$main" preferences
tab 45
xdotool windowactivate --sync "$main"
xdotool key --window "$main" F2
database=$(xdotool search --sync --name "^Data base$" | head -1)
shot "$database" database
xdotool windowactivate --sync "$main"
xdotool mousemove --window "$main" 150 110 click 3
sleep 0.5
xdotool key Down Down Return
editor=$(xdotool search --sync --name "^Edit bands$" | head -1)
shot "$editor" band-editor
xdotool key Tab Tab space  # Cancel: Escape does not close the editor
xdotool windowactivate --sync "$main"
xdotool key alt+h a
about=$(xdotool search --sync --name "^About$" | head -1)
shot "$about" about
xdotool key Return
echo "Screenshots written to $out"
