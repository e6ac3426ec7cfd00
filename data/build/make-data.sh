#!/bin/bash
# make-data.sh KIND SOURCE OUTPUT [TOOL]: makes one built data file from its source.
#   svg    SVG -> PNG (rsvg-convert, at the SVG's size)
#   svgimg, svgtex  SVG -> ".img" / ".tex" (rsvg-convert, then TOOL = texconv)
#   sox    sound recipe -> 16-bit PCM WAV (sox)
#   abc    tune -> looping ".snd" stream (abc2midi, fluidsynth, sox, TOOL = sndenc)
#   font   font recipe -> OUTPUT.json and OUTPUT.png (TOOL = fontbake)
#   map    level map text -> binary ".map" (TOOL = mapmake)
# The result appears only when it is complete; a failure names the source and exits with 1.
set -uo pipefail
kind=$1
source=$2
output=$3
tool=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "data: cannot make $(basename "$output") from $source" >&2
  [ -s "$work/error" ] && head -c 2000 "$work/error" | sed 's/^/  /' >&2
  exit 1
}

[ -f "$source" ] || { echo "missing" >"$work/error"; fail; }
mkdir -p "$(dirname "$output")" || fail

svg_render() {
  rsvg-convert "$source" -o "$work/picture.png" 2>"$work/error" || fail
  # rsvg-convert writes an empty picture for some broken documents.
  [ -s "$work/picture.png" ] || fail
}

# Runs each line of the recipe as the arguments of one sox command; $OUT and $T1..$T9 name
# files of the work folder. The words are passed as they are, never through a shell.
sox_recipe() {
  local number=0 line word
  while IFS= read -r line || [ -n "$line" ]; do
    number=$((number + 1))
    line=${line%%#*}
    read -ra words <<<"$line"
    [ ${#words[@]} -eq 0 ] && continue
    local arguments=()
    for word in "${words[@]}"; do
      case $word in
        '$OUT') arguments+=("$work/out.wav") ;;
        '$T'[1-9]) arguments+=("$work/t${word:2}.wav") ;;
        *) arguments+=("$word") ;;
      esac
    done
    if ! sox "${arguments[@]}" 2>"$work/error"; then
      sed -i "1i line $number:" "$work/error"
      fail
    fi
  done <"$source"
  [ -s "$work/out.wav" ] || { echo "the recipe makes no \$OUT" >"$work/error"; fail; }
  local rate
  rate=$(soxi -r "$work/out.wav" 2>"$work/error") || fail
  if [ "$rate" != 22050 ] && [ "$rate" != 44100 ]; then
    echo "the rate is $rate Hz; make it 22050 or 44100" >"$work/error"
    fail
  fi
  # 16-bit PCM, no click at either end, the peak at -1.5 dBFS or below: a louder recipe is
  # turned down, a softer one keeps its level.
  local peak gain=0
  peak=$(sox "$work/out.wav" -n stats 2>&1 | sed -n 's/^Pk lev dB *//p')
  if [ -z "$peak" ] || [ "$peak" = -inf ] || awk -v p="$peak" 'BEGIN { exit !(p < -60) }'; then
    echo "the recipe makes silence" >"$work/error"
    fail
  fi
  gain=$(awk -v p="$peak" 'BEGIN { print (p > -1.5) ? -1.5 - p : 0 }')
  sox "$work/out.wav" -b 16 -e signed-integer "$work/final.wav" fade q 0.002 -0 0.010 gain "$gain" \
    2>"$work/error" || fail
  mv "$work/final.wav" "$output" || fail
}

case $kind in
  svg)
    svg_render
    mv "$work/picture.png" "$output" || fail
    ;;
  svgimg | svgtex)
    svg_render
    "$tool" "${kind#svg}" "$work/picture.png" "$work/picture.out" 2>"$work/error" || fail
    mv "$work/picture.out" "$output" || fail
    ;;
  sox)
    sox_recipe
    ;;
  abc)
    python3 "$here/tune.py" "$source" "$work" "$tool" 2>"$work/error" >/dev/null || fail
    mv "$work/tune.snd" "$output" || fail
    ;;
  map)
    "$tool" "$source" "$work/level.map" >/dev/null 2>"$work/error" || fail
    mv "$work/level.map" "$output" || fail
    ;;
  font)
    read -ra recipe <"$source" || true
    if [ ${#recipe[@]} -lt 2 ]; then
      echo "a font recipe is: FONT.ttf PIXEL_SIZE [fontbake options]" >"$work/error"
      fail
    fi
    font=${recipe[0]}
    case $font in /*) ;; *) font=/usr/share/fonts/truetype/$font ;; esac
    name=$(basename "$output" .json)
    "$tool" "$font" "${recipe[1]}" "$work" "$name" "${recipe[@]:2}" >/dev/null 2>"$work/error" || fail
    mv "$work/$name.png" "$(dirname "$output")/$name.png" || fail
    mv "$work/$name.json" "$output" || fail
    ;;
  *)
    echo "unknown kind $kind" >"$work/error"
    fail
    ;;
esac
