#!/usr/bin/env python3
"""tune.py TUNE.abc WORK SNDENC: renders an ABC tune into WORK/tune.snd, a stream that loops.

A tune whose melody clashes with its bass, or whose drums never change, is refused.

abc2midi makes the MIDI file, fluidsynth plays it with the FluidR3 General MIDI sound font at
48 kHz, and the loop is cut at the tune's length (whole bars) with what still rings after the end
mixed back into the start, so the repeat has no seam. The loop is normalised to about -16 dBFS RMS
with peaks at -1 dBFS or below (a gentle limiter first when the peaks stand out too far for that)
and encoded with sndenc --loop.
"""
import os
import re
import struct
import subprocess
import sys

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 48000
TARGET_RMS = -16.0
PEAK_LIMIT = -1.5


def run(arguments):
    result = subprocess.run(arguments, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        sys.stderr.write(" ".join(arguments[:1]) + ": " + result.stderr[-1500:] + result.stdout[-500:])
        sys.exit(1)
    return result


def variable_length(data, at):
    value = 0
    while True:
        byte = data[at]
        at += 1
        value = (value << 7) | (byte & 0x7F)
        if not byte & 0x80:
            return value, at


def midi_length(data):
    """The tune's length in seconds and ticks (the last note, rounded up to a whole bar), the
    ticks per quarter note and the last tempo."""
    if data[:4] != b"MThd":
        raise ValueError("not a MIDI file")
    division = struct.unpack(">H", data[12:14])[0]
    at = 8 + struct.unpack(">I", data[4:8])[0]
    tempos = [(0, 500000)]
    bar_ticks = division * 4
    end = 0
    while at + 8 <= len(data):
        size = struct.unpack(">I", data[at + 4:at + 8])[0]
        track, at = data[at + 8:at + 8 + size], at + 8 + size
        tick, i, status = 0, 0, 0
        while i < len(track):
            delta, i = variable_length(track, i)
            tick += delta
            if track[i] & 0x80:
                status = track[i]
                i += 1
            if status == 0xFF:
                kind = track[i]
                length, i = variable_length(track, i + 1)
                body = track[i:i + length]
                i += length
                if kind == 0x51:
                    tempos.append((tick, int.from_bytes(body, "big")))
                elif kind == 0x58:
                    bar_ticks = division * 4 * body[0] // (2 ** body[1])
            elif status in (0xF0, 0xF7):
                length, i = variable_length(track, i)
                i += length
            else:
                if status & 0xF0 in (0x80, 0x90):
                    end = max(end, tick)
                i += 1 if (status & 0xF0) in (0xC0, 0xD0) else 2
    end = -(-end // bar_ticks) * bar_ticks
    # A tempo of the file replaces the default at the same tick.
    tempos.sort(key=lambda change: change[0])
    seconds, last_tick, tempo = 0.0, 0, 500000
    for tick, value in tempos:
        if tick >= end:
            break
        seconds += (tick - last_tick) * tempo / division / 1e6
        last_tick, tempo = tick, value
    return seconds + (end - last_tick) * tempo / division / 1e6, end, division, tempo, bar_ticks


NAMES = ["C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"]


def track_notes(data):
    """The notes of each track of the MIDI file: (start tick, end tick, key, channel)."""
    at = 8 + struct.unpack(">I", data[4:8])[0]
    tracks = []
    while at + 8 <= len(data):
        size = struct.unpack(">I", data[at + 4:at + 8])[0]
        track, at = data[at + 8:at + 8 + size], at + 8 + size
        tick, i, status, sounding, notes = 0, 0, 0, {}, []
        while i < len(track):
            delta, i = variable_length(track, i)
            tick += delta
            if track[i] & 0x80:
                status = track[i]
                i += 1
            if status == 0xFF:
                length, i = variable_length(track, i + 1)
                i += length
            elif status in (0xF0, 0xF7):
                length, i = variable_length(track, i)
                i += length
            else:
                kind, channel = status & 0xF0, status & 0x0F
                if kind in (0x80, 0x90):
                    key, velocity = track[i], track[i + 1]
                    if kind == 0x90 and velocity > 0:
                        sounding[(channel, key)] = tick
                    elif (channel, key) in sounding:
                        notes.append((sounding.pop((channel, key)), tick, key, channel))
                i += 1 if kind in (0xC0, 0xD0) else 2
        if notes:
            tracks.append(notes)
    return tracks


def craft_faults(data, bar_ticks):
    """What a player would hear as wrong: a melody note (the first voice) a semitone, major
    seventh or minor ninth from the bass (the second voice) for a sixteenth or more, and drums
    that play the same bar or two all through."""
    division = struct.unpack(">H", data[12:14])[0]
    tracks = track_notes(data)
    pitched = [t for t in tracks if t[0][3] != 9]
    faults = []
    if len(pitched) >= 2:
        for start, end, key, _ in pitched[0]:
            for bass_start, bass_end, bass_key, _ in pitched[1]:
                if min(end, bass_end) - max(start, bass_start) >= division // 4 and (key - bass_key) % 12 in (1, 11):
                    faults.append("bar %d: melody %s against bass %s" %
                                  (max(start, bass_start) // bar_ticks + 1, NAMES[key % 12], NAMES[bass_key % 12]))
    bars = {}
    for track in tracks:
        for start, _, key, channel in track:
            if channel == 9:
                bars.setdefault(start // bar_ticks, set()).add((start % bar_ticks, key))
    if len({frozenset(hits) for hits in bars.values()}) < 4:
        faults.append("the drums play the same bars all through: vary them by section, with fills")
    return faults


def variable_length_bytes(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, 0x80 | (value & 0x7F))
        value >>= 7
    return bytes(out)


def tail_added(data, end, division, tempo, seconds):
    """The MIDI file with one more track that only ends the given time after the tune, so that
    the player renders the notes and the reverb still ringing after the last bar."""
    ticks = end + int(seconds * 1e6 / tempo * division)
    track = variable_length_bytes(ticks) + bytes([0xFF, 0x2F, 0x00])
    tracks = struct.unpack(">H", data[10:12])[0]
    header = data[:8] + struct.pack(">HHH", 1, tracks + 1, division)
    return header + data[14:] + b"MTrk" + struct.pack(">I", len(track)) + track


def levels(path):
    stats = run(["sox", path, "-n", "stats"]).stderr
    peak = float(re.search(r"Pk lev dB\s+(-?[\d.]+|-inf)", stats).group(1))
    rms = float(re.search(r"RMS lev dB\s+(-?[\d.]+|-inf)", stats).group(1))
    return peak, rms


def main():
    source, work, sndenc = sys.argv[1:4]
    midi = os.path.join(work, "tune.mid")
    run(["abc2midi", source, "-o", midi])
    if not os.path.exists(midi):
        sys.stderr.write("abc2midi made no MIDI file\n")
        sys.exit(1)
    data = open(midi, "rb").read()
    length, end, division, tempo, bar_ticks = midi_length(data)
    if not 45.0 <= length <= 90.0:
        sys.stderr.write("the tune lasts %.1f s; make it 45 to 90 s\n" % length)
        sys.exit(1)
    faults = craft_faults(data, bar_ticks)
    if faults:
        sys.stderr.write("\n".join(faults[:10]) + "\n")
        sys.exit(1)
    frames = int(round(length * RATE))
    padded = os.path.join(work, "padded.mid")
    open(padded, "wb").write(tail_added(data, end, division, tempo, 4.0))

    rendered = os.path.join(work, "rendered.wav")
    run(["fluidsynth", "-ni", "-g", "0.5", "-F", rendered, "-r", str(RATE), SOUND_FONT, padded])
    # The loop: the tune's bars, with the tail that rings past the end mixed into the start.
    body = os.path.join(work, "body.wav")
    tail = os.path.join(work, "tail.wav")
    loop = os.path.join(work, "loop.wav")
    floating = ["-e", "floating-point", "-b", "32"]
    run(["sox", rendered] + floating + [body, "trim", "0", "%ds" % frames])
    run(["sox", rendered] + floating + [tail, "trim", "%ds" % frames])
    run(["sox", "-m", "-v", "1", body, "-v", "1", tail] + floating + [loop, "trim", "0", "%ds" % frames])

    peak, rms = levels(loop)
    if TARGET_RMS - rms + peak > PEAK_LIMIT:
        # Plucks and drum hits stand out too far for the level: a gentle, fast limiter on the
        # loudest few decibels brings them in before the level is set.
        limited = os.path.join(work, "limited.wav")
        run(["sox", loop] + floating + [limited, "gain", "-n", "-0.1", "compand", "0.0005,0.1",
                                        "6:-14,-14,0,-7"])
        loop = limited
        peak, rms = levels(loop)
    gain = TARGET_RMS - rms
    if peak + gain > PEAK_LIMIT:
        gain = PEAK_LIMIT - peak
    final = os.path.join(work, "final.wav")
    run(["sox", loop, "-b", "16", "-e", "signed-integer", final, "gain", "%.2f" % gain])
    run([sndenc, final, os.path.join(work, "tune.snd"), "--loop"])


if __name__ == "__main__":
    main()
