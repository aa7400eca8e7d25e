#!/usr/bin/env python3
"""Makes every sound of the game into an asset tree.

    make_sound.py --out BUILD/assets [--lame /usr/bin/lame] [--only NAME]

writes common/sound/<effect>.wav for the thirteen effects and
common/sound/{town,battle,pub,victory}.mp3 (synthesised, then encoded
with lame).
"""

import argparse
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True     # builds must not litter the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import effects  # noqa: E402
import music  # noqa: E402
import synth  # noqa: E402

SOUND_DIR = os.path.join("common", "sound")


def make_effect(name, out_dir):
    samples = synth.finish(effects.EFFECTS[name](), peak=effects.LEVELS.get(name, effects.DEFAULT_LEVEL))
    synth.write_wav(os.path.join(out_dir, SOUND_DIR, name + ".wav"), samples)
    return name


def make_theme(name, out_dir, lame):
    synth.set_rate(synth.MUSIC_RATE)
    samples = music.THEMES[name]()
    target = os.path.join(out_dir, SOUND_DIR, name + ".mp3")
    with tempfile.TemporaryDirectory(prefix="brenvale-sound-") as tmp:
        raw = os.path.join(tmp, name + ".wav")
        synth.write_wav(raw, samples)
        done = subprocess.run([lame, "--quiet", "-m", "m", "-b", "112", "-q", "2", raw, target],
                              capture_output=True, text=True)
    if done.returncode != 0:
        raise RuntimeError(f"lame failed for {name}: {done.stderr.strip()}")
    return name


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", required=True)
    parser.add_argument("--lame", default=shutil.which("lame"))
    parser.add_argument("--only", help="make only this effect or theme")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = parser.parse_args()
    if not args.lame:
        print("error: lame not found (Debian package lame)", file=sys.stderr)
        return 1
    os.makedirs(os.path.join(args.out, SOUND_DIR), exist_ok=True)

    effect_names = [n for n in effects.EFFECTS if not args.only or n == args.only]
    theme_names = [n for n in music.THEMES if not args.only or n == args.only]
    # Synthesis is plain Python, so separate processes use every core.
    with concurrent.futures.ProcessPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        jobs = [pool.submit(make_theme, n, args.out, args.lame) for n in theme_names]
        jobs += [pool.submit(make_effect, n, args.out) for n in effect_names]
        failed = False
        for job in jobs:
            try:
                job.result()
            except Exception as error:  # report every failure, not just the first
                print(f"error: {error}", file=sys.stderr)
                failed = True
    print(f"sound: {len(effect_names)} effects, {len(theme_names)} themes")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
