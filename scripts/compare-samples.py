#!/usr/bin/env python3
"""Runs the program on every EDID file in a folder and records what it prints, so that the
output of two builds can be compared byte for byte.

    compare-samples.py record OUT SAMPLES [--native EXE] [--windows EXE] [--only native|windows]
    compare-samples.py compare A B

record: for each file in SAMPLES, runs `--no-logo --path FILE`, `--no-logo --raw --path FILE`
and `--json --path FILE`, natively (build/native/Torvelund-EDID unless --native names another
executable) and under Wine (build/windows/Torvelund-EDID.exe unless --windows names another).
Under Wine it starts Wine as that build's tests do: with the settings its configure step wrote
to wine-environment.txt (from cmake/Wine.cmake) and the build's prefix, made by
scripts/wine-prefix.sh when the tests have not made it yet. Each run leaves three files in OUT/<platform>:
NAME.<kind>.stdout, NAME.<kind>.stderr (Wine's own noise filtered out) and NAME.<kind>.exit.
A JSON run that fails because the build has no JSON document yet is left out, and said so.

compare: compares two such folders file by file; prints every difference and exits with 1 when
there is any, 0 when they are identical.
"""

import argparse
import difflib
import shutil
import subprocess
import sys
from pathlib import Path

from wine_runner import Runner, WineFailure, filter_wine_noise, wine_environment

REPO = Path(__file__).resolve().parent.parent

KINDS = {
    "report": ["--no-logo", "--path"],
    "raw": ["--no-logo", "--raw", "--path"],
    "json": ["--json", "--path"],
}
# What a build without the JSON document says when asked for it.
JSON_PLACEHOLDER = "JSON-utdata finnes ikke".encode("utf-8")


def make_runner(exe, wine, scratch):
    """A runner of the end-to-end tests: natively, or through Wine as the build's tests run."""
    if not wine:
        return Runner(None, scratch)
    wine_exe = shutil.which("wine")
    if wine_exe is None:
        sys.exit("compare-samples: no wine on the PATH (scripts/setup-debian.sh installs it)")
    env = wine_environment(Path(exe).resolve().parent)
    subprocess.run([str(REPO / "scripts" / "wine-prefix.sh")], env=env, check=True)
    return Runner(wine_exe, scratch, env)


def record(out, samples, platform, exe):
    samples = Path(samples)
    files = sorted(p for p in samples.iterdir() if p.is_file() and p.suffix.lower() == ".bin")
    if not files:
        sys.exit(f"compare-samples: no .bin files in {samples}")
    if not Path(exe).is_file():
        sys.exit(f"compare-samples: {exe} does not exist; build it first")
    target = Path(out) / platform
    if target.exists():
        shutil.rmtree(target)
    scratch = Path(out) / f".scratch-{platform}"
    scratch.mkdir(parents=True, exist_ok=True)
    target.mkdir(parents=True)

    skipped_json = 0
    try:
        with make_runner(exe, platform == "windows", scratch) as runner:
            for sample in files:
                for kind, options in KINDS.items():
                    args = options + [runner.host_path(sample)]
                    code, stdout, stderr = runner.run(Path(exe).resolve(), args, scratch)
                    if runner.wine:
                        stderr = filter_wine_noise(stderr)
                    if kind == "json" and code != 0 and JSON_PLACEHOLDER in stderr:
                        skipped_json += 1
                        continue
                    stem = target / f"{sample.stem}.{kind}"
                    Path(f"{stem}.stdout").write_bytes(stdout)
                    Path(f"{stem}.stderr").write_bytes(stderr)
                    Path(f"{stem}.exit").write_text(f"{code}\n")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    print(f"{platform}: {len(files)} samples recorded in {target} with {exe}")
    if skipped_json:
        print(f"{platform}: --json left out ({skipped_json} runs): this build has no JSON document")


def compare(a, b):
    a, b = Path(a), Path(b)
    names_a = {p.relative_to(a) for p in a.rglob("*") if p.is_file()}
    names_b = {p.relative_to(b) for p in b.rglob("*") if p.is_file()}
    if not names_a and not names_b:
        sys.exit(f"compare-samples: {a} and {b} hold no recorded output")
    differences = 0
    for name in sorted(names_a ^ names_b):
        print(f"only in {a if name in names_a else b}: {name}")
        differences += 1
    for name in sorted(names_a & names_b):
        left, right = (a / name).read_bytes(), (b / name).read_bytes()
        if left == right:
            continue
        differences += 1
        print(f"differs: {name}")
        lines = difflib.unified_diff(
            left.decode("utf-8", "replace").splitlines(keepends=True),
            right.decode("utf-8", "replace").splitlines(keepends=True),
            fromfile=str(a / name), tofile=str(b / name), n=1)
        sys.stdout.writelines(list(lines)[:40])
    same = len(names_a & names_b) - (differences - len(names_a ^ names_b))
    print(f"{same} files identical, {differences} differences")
    return 1 if differences else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    modes = parser.add_subparsers(dest="mode", required=True)
    rec = modes.add_parser("record", help="run every sample and record the output")
    rec.add_argument("out", help="folder for the recorded output")
    rec.add_argument("samples", help="folder of EDID files (*.bin)")
    rec.add_argument("--native", default=str(REPO / "build" / "native" / "Torvelund-EDID"))
    rec.add_argument("--windows", default=str(REPO / "build" / "windows" / "Torvelund-EDID.exe"))
    rec.add_argument("--only", choices=["native", "windows"])
    cmp = modes.add_parser("compare", help="compare two recorded folders")
    cmp.add_argument("a")
    cmp.add_argument("b")
    options = parser.parse_args()

    if options.mode == "compare":
        return compare(options.a, options.b)
    try:
        for platform in ("native", "windows"):
            if options.only in (None, platform):
                record(options.out, options.samples, platform, getattr(options, platform))
    except WineFailure as failure:
        sys.exit(f"compare-samples: {failure}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
