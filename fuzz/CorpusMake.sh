#!/bin/bash
# usage: fuzz/CorpusMake.sh BIN_DIR
# Remakes the seed corpus of every fuzz target from the project's data, with the project's tools
# (texconv, datpack, sndenc, mapmake) from BIN_DIR. The seeds are committed; run this only to
# renew them.
set -eu
cd "$(dirname "$0")/.."
bin=$1
corpus=fuzz/corpus
data=data/Graphics
rm -rf "$corpus"
for t in JSON PNG TexturePayload Archive WAV Snd Sprite Font ParticleEffect AnimatedBackground Constants; do
  mkdir -p "$corpus/${t}Fuzz"
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Documents.
cp "$data/Demo/Sparks.json" "$data/Demo/SpriteAnimations.json" "$data/Fonts/Demo.json" "$corpus/JSONFuzz/"
printf '{"a": [1, -2.5e3, true, false, null, "\\u00e9\\n"], "b": {}}' >"$corpus/JSONFuzz/types.json"
# The text edges the reader refuses or reads its own way, one document each.
edge() { printf "$2" >"$corpus/JSONFuzz/edge-$1.json"; }
edge trailing-string '{"a":1} "oops'
edge trailing-comment '{"a":1} /* open'
edge vertical-tab '{"a":\v1}'
edge form-feed '[1,\f2]'
edge overlong '["\xc0\x80", "\xe0\x80\x80"]'
edge utf8-surrogate '["\xed\xa0\x80"]'
edge above-max '["\xf4\x90\x80\x80"]'
edge lone-high '["\\ud800"]'
edge lone-low '["x\\udc00y"]'
edge nul '{"a\\u0000x":1,"a\\u0000y":2,"s":"before\\u0000after"}'
edge cr-comment '{"a":1, //note\r"b":2,\n"c":3}'
edge bom '\xef\xbb\xbf{"a":1}'
# Documents followed by a NUL and edits (four bytes each: call, value handed over, receiver,
# key): roots taken into another tree, fresh copies, and values refused (an owner, a cycle).
printf '{"a": [1, {"b": 2}], "k": {"x": [3, "s"]}}\000\000\022\005\001\002\201\001\000\003\026\005\000\000\005\000\003\001\000\001\000\003\000\005\000' \
  >"$corpus/JSONFuzz/edits-object.json"
printf '[{"a": 1}, [2, 3], "s"]\000\002\014\002\000\003\007\001\000\001\200\002\002\000\006\000\001\003\000\001\000' \
  >"$corpus/JSONFuzz/edits-array.json"
cp "$data/Demo/SpriteAnimations.json" "$corpus/SpriteFuzz/"
printf '{"Plain": "Demo/Spark", "Numbered": {"Filename": "Demo/Spark", "FrameCount": 2, "FrameRate": 12,
  "FrameDurations": [10, 20], "Offset": "1|2", "KeepBitmapData": true}}' >"$corpus/SpriteFuzz/forms.json"
cp "$data/Fonts/Demo.json" "$corpus/FontFuzz/"
cp "$data/Demo/Sparks.json" "$corpus/ParticleEffectFuzz/"
printf '{"Duration": 10000, "SpriteResourceFile": "Demo/SpriteAnimations", "Items": [
  {"Type": "Sprite", "Animation": "Cycle", "StartTime": 1000, "FadeDuration": 500, "OpaqueDuration": 2000,
   "Position": "10|20", "Velocity": "10|0", "Scale": "2|3"},
  {"Type": "SpriteAnimationSeries", "Series": ["Star", 5, "Spark"], "OpaqueDuration": 3000,
   "FadeDuration": 1000, "Position": "4|5"}]}' >"$corpus/AnimatedBackgroundFuzz/background.json"

# Every game's constants, and the faults once found in them.
for game in tavelin corvath dusmere pellivar quenlow rastiva selvane umbrith; do
  cp "data/$game/Scripts/Consts.json" "$corpus/ConstantsFuzz/$game.json"
done
sed 's/"BubblePoolSize": [0-9]*/"BubblePoolSize": -4/; s/"FadeOutDuration": [0-9]*/"FadeOutDuration": 99999/' \
  data/pellivar/Scripts/Consts.json >"$corpus/ConstantsFuzz/pellivar-faults.json"
sed 's/"FloorType": [0-9]*/"FloorType": 2147483647/; s/"PlayerMaxVelocity": [0-9]*/"PlayerMaxVelocity": -440/' \
  data/quenlow/Scripts/Consts.json >"$corpus/ConstantsFuzz/quenlow-faults.json"

# Pictures and their pre-processed payloads (the container's size word removed, inflated).
cp "$data/Demo/Spark.png" "$corpus/PNGFuzz/"
"$bin/texconv" tex "$data/Demo/Spark.png" "$tmp/spark.tex"
"$bin/texconv" img "$data/Demo/Spark.png" "$tmp/spark.img"
for f in spark.tex spark.img; do
  python3 -c 'import sys, zlib; d = open(sys.argv[1], "rb").read(); open(sys.argv[2], "wb").write(zlib.decompress(d[4:], -15))' \
    "$tmp/$f" "$corpus/TexturePayloadFuzz/$f"
done

# Sounds: a short tone as 8-bit mono and 16-bit stereo WAV, and the tone as a stream.
python3 - "$tmp" <<'PY'
import math, struct, sys
def wav(path, channels, bits, rate, frames):
    samples = bytearray()
    for i in range(frames):
        v = math.sin(2 * math.pi * 440 * i / rate)
        for _ in range(channels):
            samples += bytes([int(128 + 100 * v)]) if bits == 8 else struct.pack('<h', int(12000 * v))
    fmt = struct.pack('<HHIIHH', 1, channels, rate, rate * channels * bits // 8, channels * bits // 8, bits)
    body = b'WAVE' + b'fmt ' + struct.pack('<I', len(fmt)) + fmt + b'data' + struct.pack('<I', len(samples)) + samples
    open(path, 'wb').write(b'RIFF' + struct.pack('<I', len(body)) + body)
wav(sys.argv[1] + '/mono8.wav', 1, 8, 8000, 400)
wav(sys.argv[1] + '/stereo16.wav', 2, 16, 48000, 960)
PY
cp "$tmp/mono8.wav" "$tmp/stereo16.wav" "$corpus/WAVFuzz/"
"$bin/sndenc" "$tmp/stereo16.wav" "$corpus/SndFuzz/tone.snd" >/dev/null

# An archive of a few small files.
mkdir -p "$tmp/archive/Demo"
cp "$data/Demo/Spark.png" "$data/Demo/SpriteAnimations.json" "$tmp/archive/Demo/"
"$bin/datpack" "$tmp/archive" "$corpus/ArchiveFuzz/resource.dat"
# A level map of every kind of cell and sprite the target's definition has, made by mapmake.
mkdir -p "$corpus/LevelMapFuzz"
printf 'columns 4\nrows 3\ncube 8\nlegend A 1 top 8 bottom 0\nlegend B 2 top 8 8 16 16 bottom 0\n%s\n' \
  'legend M 3 top 8 bottom 0 -2 0 0' >"$tmp/level.map.txt"
printf 'grid\nAAAA\nB.AM\nAAAA\nsprite 1 12 8 12\nsprite 2 4 8 4 mirror-x mirror-y\n' >>"$tmp/level.map.txt"
"$bin/mapmake" "$tmp/level.map.txt" "$corpus/LevelMapFuzz/level.map"
du -sh "$corpus"
