#!/usr/bin/env bash
# Start time of both programs against an empty Qt main window: each is started
# in turn, again and again, on one private virtual display, and timed from exec
# to its first window mapped. Prints the median of each and the two ratios with
# their goals; exits with 1 when a goal is missed. Run it on a quiet machine.
#   bench/arranque.sh [build folder] [runs of each, at least 10]
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath "${1:-$raiz/build}")"
vueltas="${2:-15}"
((vueltas >= 10)) || { echo "al menos 10 vueltas" >&2; exit 2; }

cmake --build "$build" --target ventana_vacia arranque_medidor brenvola mapelio >/dev/null

tmp="$(mktemp -d)"
xvfb=""
bus=""
limpia() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  [ -n "$bus" ] && kill "$bus" 2>/dev/null || true
  rm -rf "$tmp"
}
trap limpia EXIT

# A display of our own: Xvfb picks a free number itself and tells it, so two
# measurements started at once never share (and then lose) one; it does not
# reset between two programs, when no client is left and a connection fails.
Xvfb -displayfd 3 -noreset -screen 0 1600x1000x24 -nolisten tcp 3>"$tmp/pantalla" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/pantalla" ] && break; sleep 0.1; done
[ -s "$tmp/pantalla" ] || { echo "Xvfb no arrancó" >&2; exit 2; }
pantalla=":$(head -n1 "$tmp/pantalla")"
# Ready once it answers, not once its socket exists.
for _ in $(seq 100); do DISPLAY="$pantalla" xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY="$pantalla" xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "Xvfb no arrancó en $pantalla" >&2; exit 2; }

# The programs run as a user's first start: nothing inherited from the caller's
# session, a data folder of their own.
export DISPLAY="$pantalla" QT_QPA_PLATFORM=xcb
export HOME="$tmp/casa" XDG_DATA_HOME="$tmp/casa/.local/share" XDG_CONFIG_HOME="$tmp/casa/.config"
export XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# A session bus of our own, as every desktop session has: without one, Qt's
# accessibility layer tries to launch a bus (dbus-launch) at the first
# accessible change of a window, which no user's desktop start pays.
if command -v dbus-daemon >/dev/null; then
  dbus-daemon --session --fork --nopidfile --print-address=5 --print-pid=6 5>"$tmp/bus" 6>"$tmp/bus.pid"
  bus="$(cat "$tmp/bus.pid")"
  export DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$tmp/bus")"
fi

programas=(ventana_vacia brenvola mapelio)
declare -A rutas=([ventana_vacia]="$build/bench/ventana_vacia" [brenvola]="$build/brenvola" [mapelio]="$build/mapelio")
# One start of each first, not counted: the disk cache and the font cache warm.
for p in "${programas[@]}"; do "$build/bench/arranque_medidor" "${rutas[$p]}" >/dev/null; done
for ((i = 0; i < vueltas; i++)); do
  for p in "${programas[@]}"; do
    "$build/bench/arranque_medidor" "${rutas[$p]}" >>"$tmp/$p.txt"
  done
done

mediana() { sort -n "$1" | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
vacia="$(mediana "$tmp/ventana_vacia.txt")"
estado=0
printf '%-14s %8s ms (mediana de %d)\n' "ventana vacía" "$vacia" "$vueltas"
for par in brenvola:1.5 mapelio:1.3; do
  p="${par%%:*}" objetivo="${par#*:}"
  m="$(mediana "$tmp/$p.txt")"
  razon="$(awk -v a="$m" -v b="$vacia" 'BEGIN {printf "%.2f", a / b}')"
  if awk -v r="$razon" -v o="$objetivo" 'BEGIN {exit !(r <= o)}'; then marca="cumple"; else marca="NO cumple"; estado=1; fi
  printf '%-14s %8s ms  razón %s× (objetivo ≤ %s×: %s)\n' "$p" "$m" "$razon" "$objetivo" "$marca"
done
exit "$estado"
