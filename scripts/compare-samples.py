#!/usr/bin/env python3
"""Runs the program on every EDID file in a folder and records what it prints, so that the
output of two builds can be compared byte for byte.

    compare-samples.py record OUT SAMPLES [--native EXE] [--windows EXE] [--only native|windows]
    compare-samples.py compare A B

record: for each file in SAMPLES, runs `--no-logo --path FILE`, `--no-logo --raw --path FILE`
and `--json --path FILE`, natively (build/native/Torvelund-EDID unless --native names another
executable) and under Wine (build/windows/Torvelund-EDID.exe unless --windows names another).
Under Wine it uses the environment of the windows test preset with the prefix `wineprefix`
beside the executable, created on first use. Each run leaves three files in OUT/<platform>:
NAME.<kind>.stdout, NAME.<kind>.stderr (Wine's own noise filtered out) and NAME.<kind>.exit.
A JSON run that fails because the build has no JSON document yet is left out, and said so.

compare: compares two such folders file by file; prints every difference and exits with 1 when
there is any, 0 when they are identical.
"""

import argparse
import difflib
import os
import shutil
import subprocess
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent

KINDS = {
    "report": ["--no-logo", "--path"],
    "raw": ["--no-logo", "--raw", "--path"],
    "json": ["--json", "--path"],
}
# What a build without the JSON document says when asked for it.
JSON_PLACEHOLDER = "JSON-utdata finnes ikke".encode("utf-8")

NATIVE_TIMEOUT = ["timeout", "--kill-after=5", "30"]
WINE_TIMEOUT = ["timeout", "--kill-after=10", "120"]

# Lines that Wine itself writes to standard error on a fresh or busy prefix.
WINE_NOISE = (
    b"wine: created the configuration directory",
    b"wine: configuration in ",
    b"rundll32.exe",
    b"wineserver: using server-side synchronization",
    b"wine32 is missing",
    b"multiarch needs to be enabled",
    b"dpkg --add-architecture i386",
    b"apt-get install wine32",
    b":fixme:",
    b":err:",
    b":warn:",
    b":trace:",
)


class Runner:
    """Runs one executable natively, or through Wine with one wineserver kept alive."""

    def __init__(self, exe, wine):
        self.exe = Path(exe).resolve()
        self.wine = wine
        self.env = dict(os.environ)
        self.server = None
        if wine:
            # The environment of the windows test preset, with the prefix beside the exe.
            self.env.update({
                "WINEPREFIX": str(self.exe.parent / "wineprefix"),
                "WINEARCH": "win64",
                "WINEDEBUG": "-all",
                "WINEDLLOVERRIDES": "mscoree,mshtml=;winemenubuilder.exe=d",
                # Wine reads the arguments in the locale's character set.
                "LC_ALL": "C.UTF-8",
            })
            self.env.pop("DISPLAY", None)
            self.env.pop("WAYLAND_DISPLAY", None)

    def start(self):
        if not self.wine:
            return
        subprocess.run([str(REPO / "scripts" / "wine-prefix.sh")], env=self.env, check=True)
        self.server = subprocess.Popen(["wineserver", "-p"], env=self.env,
                                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)

    def stop(self):
        if self.server is None:
            return
        # Ends the server of this prefix only: the one started above.
        subprocess.run(["timeout", "30", "wineserver", "-k"], env=self.env, check=False)
        try:
            self.server.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.server.kill()

    def host_path(self, path):
        """The path as the program sees it: unchanged natively, a Z: path under Wine."""
        path = Path(path).resolve()
        return "Z:" + str(path).replace("/", "\\") if self.wine else str(path)

    def run(self, args, scratch):
        """The exit code and the bytes of standard output and standard error. The output goes
        to files, not pipes: processes that Wine starts on the side may hold pipes open."""
        if self.wine:
            command = WINE_TIMEOUT + ["wine", str(self.exe)] + args
        else:
            command = NATIVE_TIMEOUT + [str(self.exe)] + args
        out_path, err_path = scratch / "stdout", scratch / "stderr"
        with open(out_path, "wb") as out, open(err_path, "wb") as err:
            completed = subprocess.run(command, cwd=scratch, env=self.env,
                                       stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                                       check=False)
        stderr = err_path.read_bytes()
        if self.wine:
            stderr = b"".join(line for line in stderr.splitlines(keepends=True)
                              if not any(noise in line for noise in WINE_NOISE))
        return completed.returncode, out_path.read_bytes(), stderr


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

    runner = Runner(exe, wine=platform == "windows")
    runner.start()
    skipped_json = 0
    try:
        for sample in files:
            for kind, options in KINDS.items():
                code, stdout, stderr = runner.run(options + [runner.host_path(sample)], scratch)
                if kind == "json" and code != 0 and JSON_PLACEHOLDER in stderr:
                    skipped_json += 1
                    continue
                stem = target / f"{sample.stem}.{kind}"
                Path(f"{stem}.stdout").write_bytes(stdout)
                Path(f"{stem}.stderr").write_bytes(stderr)
                Path(f"{stem}.exit").write_text(f"{code}\n")
    finally:
        runner.stop()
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
    for platform in ("native", "windows"):
        if options.only in (None, platform):
            record(options.out, options.samples, platform, getattr(options, platform))
    return 0


if __name__ == "__main__":
    sys.exit(main())
