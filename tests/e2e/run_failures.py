#!/usr/bin/env python3
"""Failure tests: the built program run as a process where its output cannot be written, where
a report cannot be written whole, and where the file to decode is no EDID file at all.

Each case prepares the work folder, runs the program once (natively, or under Wine with
--runner) and then checks the exit code, standard error, and every file in the work folder byte
for byte: a report that could not be written leaves the earlier one as it was and nothing
beside it. A case that needs what this machine does not have (a serial port, a user that
permission bits apply to) says so and is skipped.

    run_failures.py --exe EXE --make-fixtures MAKE_FIXTURES --work DIR [--runner WINE] [NAME...]
"""

import argparse
import json
import os
import re
import resource
import shutil
import signal
import sys
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Optional

from wine_runner import TIMED_OUT, Runner, WineFailure, filter_wine_noise

MEBIBYTE = 1 << 20

# The system's own words for a failure, as each platform says them; None where the text is
# Wine's own choice and only its presence is checked.
SYSTEM_TEXTS = {
    "native": {
        "disk_full": "No space left on device",
        "too_large": "File too large",
        "denied": "Permission denied",
    },
    "wine": {"disk_full": "Disk full.", "too_large": None, "denied": "Access denied."},
}

NOT_A_DISK_FILE = "ikke en vanlig fil på disk"
TOO_LARGE_FOR_AN_EDID = "større enn 1 MiB, for stor til å være en EDID"


@dataclass
class Case:
    name: str
    about: str
    # "{fixture:NAME}" is a fixture's path, "{work:NAME}" a file in the work folder, both as
    # the program sees them.
    args: list
    exit: int
    # Standard error, with the same placeholders and "{system:KEY}" for SYSTEM_TEXTS.
    stderr: str
    platforms: tuple = ("native", "wine")
    stdout: str = "file"  # "file", "full" (/dev/full) or "null"
    file_size_limit: Optional[int] = None
    # Called with the suite and the case's work folder before the run.
    prepare: Callable = lambda suite, work: None
    # Every file the work folder holds afterwards, with its bytes; None for "not checked".
    files: Optional[Callable] = None
    check_stdout: Optional[Callable] = None
    skip: Callable = lambda runner: None


def sparse_file(path, start, size):
    """A file of size bytes that begins with start and is a hole after it."""
    with open(path, "wb") as out:
        out.write(start)
        out.truncate(size)


def padded_edid(suite, path, size):
    """The named fixture EDID with bytes after it up to size."""
    start = (suite.fixtures / "named.bin").read_bytes()
    path.write_bytes(start + b"\x5a" * (size - len(start)))


def read_only_file(path, content):
    path.write_bytes(content)
    path.chmod(0o444)


def needs_unprivileged_user(runner):
    if not runner.wine and os.geteuid() == 0:
        return "permission bits do not stop root from writing"
    return None


def needs_serial_port(runner):
    try:
        descriptor = os.open("/dev/ttyS0", os.O_RDONLY | os.O_NONBLOCK | os.O_NOCTTY)
    except OSError as error:
        return "no serial port for Wine's COM1 on this machine (/dev/ttyS0: %s)" % error.strerror
    os.close(descriptor)
    return None


def json_with_raw_length(length):
    def check(stdout):
        document = json.loads(stdout.decode("ascii"))
        found = document[0]["edid"]["rawLength"]
        if found != length:
            return "rawLength is %d, expected %d" % (found, length)
        return None

    return check


EARLIER_REPORT = b"<!DOCTYPE html>\n<p>the report of an earlier run</p>\n"

CASES = [
    Case(name="stdout-full-json",
         about="a JSON document that cannot be written is a failure",
         args=["--json", "--path", "{fixture:named.bin}"], stdout="full", exit=1,
         stderr="Feil: Kan ikke skrive til standard utdata: {system:disk_full}\n"),
    Case(name="stdout-full-report",
         about="a console report that cannot be written is a failure",
         args=["--no-logo", "--path", "{fixture:named.bin}"], stdout="full", exit=1,
         stderr="Feil: Kan ikke skrive til standard utdata: {system:disk_full}\n"),
    Case(name="stdout-full-help",
         about="a help text that cannot be written is a failure",
         args=["--help"], stdout="full", exit=1,
         stderr="Feil: Kan ikke skrive til standard utdata: {system:disk_full}\n"),
    Case(name="report-fails-part-way",
         about="a report that stops at a file-size limit leaves the earlier report whole",
         args=["--no-logo", "--html", "{work:rapport.html}", "--path", "{fixture:named.bin}"],
         stdout="null", file_size_limit=4096, exit=1,
         prepare=lambda suite, work: (work / "rapport.html").write_bytes(EARLIER_REPORT),
         files=lambda suite: {"rapport.html": EARLIER_REPORT},
         stderr="Feil: Kan ikke skrive filen {work:rapport.html}: {system:too_large}\n"),
    Case(name="report-read-only",
         about="a read-only report is not replaced, and nothing is left beside it",
         args=["--no-logo", "--html", "{work:rapport.html}", "--path", "{fixture:named.bin}"],
         stdout="null", exit=1,
         prepare=lambda suite, work: read_only_file(work / "rapport.html", EARLIER_REPORT),
         files=lambda suite: {"rapport.html": EARLIER_REPORT},
         skip=needs_unprivileged_user,
         stderr="Feil: Kan ikke skrive filen {work:rapport.html}: {system:denied}\n"),
    Case(name="input-200-mb",
         about="a 200 MB file is refused before it is decoded, even when it starts as an EDID",
         args=["--json", "--path", "{work:stor.bin}"], exit=1,
         prepare=lambda suite, work: sparse_file(work / "stor.bin", b"", 200 * MEBIBYTE),
         stderr="Feil: Kan ikke lese filen {work:stor.bin}: " + TOO_LARGE_FOR_AN_EDID + "\n"),
    Case(name="input-one-mebibyte",
         about="a file of exactly 1 MiB is read whole, trailing bytes included",
         args=["--json", "--path", "{work:akkurat.bin}"], exit=0, stderr="",
         prepare=lambda suite, work: padded_edid(suite, work / "akkurat.bin", MEBIBYTE),
         check_stdout=json_with_raw_length(MEBIBYTE)),
    Case(name="input-without-end",
         about="a file of /proc that never ends is refused at the bound",
         platforms=("native",), args=["--json", "--path", "/proc/self/pagemap"], exit=1,
         stderr="Feil: Kan ikke lese filen /proc/self/pagemap: " + TOO_LARGE_FOR_AN_EDID + "\n"),
    Case(name="input-fifo",
         about="a FIFO is no file to decode, and opening it does not wait for a writer",
         platforms=("native",), args=["--json", "--path", "{work:kanal}"], exit=2,
         prepare=lambda suite, work: os.mkfifo(work / "kanal"),
         stderr="Finner ikke filen: {work:kanal}\n"),
    Case(name="input-nul",
         about="the NUL device is no file to decode",
         platforms=("wine",), args=["--json", "--path", "NUL"], exit=1,
         stderr="Feil: Kan ikke lese filen NUL: " + NOT_A_DISK_FILE + "\n"),
    Case(name="input-com1",
         about="a serial port is refused at once instead of read for ever",
         platforms=("wine",), args=["--json", "--path", "COM1"], exit=1,
         skip=needs_serial_port,
         stderr="Feil: Kan ikke lese filen COM1: " + NOT_A_DISK_FILE + "\n"),
]


class CaseFailure(Exception):
    pass


def file_size_limit(limit):
    """Runs in the child before the program starts: a write past limit bytes fails with EFBIG
    instead of ending the process with SIGXFSZ."""
    def apply():
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, resource.RLIM_INFINITY))
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    return apply


class Suite:
    def __init__(self, options):
        self.exe = Path(options.exe).resolve()
        self.make_fixtures = Path(options.make_fixtures).resolve()
        self.root = Path(options.work).resolve()
        self.fixtures = self.root / "fixtures"
        self.runner = Runner(options.runner, self.root)
        self.platform = "wine" if options.runner else "native"
        self.only = options.only

    def prepare(self):
        if self.root.exists():
            shutil.rmtree(self.root)
        self.runner.make_fixtures(self.make_fixtures, self.fixtures)

    def expand(self, text, work):
        def replace(match):
            kind, name = match.group(1), match.group(2)
            if kind == "fixture":
                return self.runner.host_path(self.fixtures / name)
            if kind == "work":
                return self.runner.host_path(work / name)
            words = SYSTEM_TEXTS[self.platform][name]
            return "\0ANY\0" if words is None else words
        return re.sub(r"\{(fixture|work|system):([^}]+)\}", replace, text)

    def stderr_matches(self, expected, actual):
        pattern = "".join(".+" if piece == "ANY" else re.escape(piece)
                          for piece in re.split(r"\0(ANY)\0", expected))
        return re.fullmatch(pattern, actual, re.DOTALL) is not None

    def run_case(self, case, work):
        work.mkdir()
        case.prepare(self, work)
        args = [self.expand(arg, work) for arg in case.args]
        code, stdout, stderr = self.runner.run(
            self.exe, args, work,
            stdout={"file": None, "full": "/dev/full", "null": os.devnull}[case.stdout],
            preexec=file_size_limit(case.file_size_limit) if case.file_size_limit else None)
        if code == TIMED_OUT:
            raise CaseFailure("timed out: the program hangs")
        if self.runner.wine:
            stderr = filter_wine_noise(stderr)
        problems = []
        if code != case.exit:
            problems.append("exit code %d, expected %d" % (code, case.exit))
        text = stderr.replace(b"\r\n", b"\n").decode("utf-8", "replace")
        expected = self.expand(case.stderr, work)
        if not self.stderr_matches(expected, text):
            problems.append("stderr is %r, expected %r" % (text, expected.replace("\0", "")))
        if case.check_stdout:
            problem = case.check_stdout(stdout)
            if problem:
                problems.append("stdout: " + problem)
        if case.files:
            found = {path.name: path.read_bytes() for path in work.iterdir() if path.is_file()}
            found.update({path.name: "(folder)" for path in work.iterdir() if path.is_dir()})
            wanted = case.files(self)
            if found != wanted:
                problems.append("the work folder holds %s, expected %s" % (
                    describe(found), describe(wanted)))
        if problems:
            raise CaseFailure("\n".join(problems))

    def run(self):
        self.prepare()
        cases = [c for c in CASES if self.platform in c.platforms]
        if self.only:
            cases = [c for c in cases if any(word in c.name for word in self.only)]
        failed, skipped = [], 0
        for case in cases:
            reason = case.skip(self.runner)
            if reason:
                skipped += 1
                sys.stdout.write("skip  %s: %s\n" % (case.name, reason))
                continue
            try:
                self.run_case(case, self.root / case.name)
                sys.stdout.write("ok    %s\n" % case.name)
            except CaseFailure as failure:
                failed.append(case.name)
                sys.stdout.write("FAIL  %s: %s\n      %s\n" % (
                    case.name, case.about, str(failure).replace("\n", "\n      ")))
            sys.stdout.flush()
        sys.stdout.write("\n%d of %d failure cases passed, %d skipped%s\n" % (
            len(cases) - len(failed) - skipped, len(cases), skipped,
            "; failed: " + ", ".join(failed) if failed else ""))
        return 1 if failed or len(cases) == skipped else 0


def describe(files):
    return "{%s}" % ", ".join(
        "%s: %s" % (name, content if isinstance(content, str) else "%d bytes %r" % (
            len(content), content[:40]))
        for name, content in sorted(files.items()))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--exe", required=True, help="the program under test")
    parser.add_argument("--make-fixtures", required=True, help="the fixture writer")
    parser.add_argument("--work", required=True, help="a scratch folder, emptied first")
    parser.add_argument("--runner", help="Wine, to run Windows executables")
    parser.add_argument("only", nargs="*", help="run only cases whose name holds one of these")
    options = parser.parse_args()
    try:
        suite = Suite(options)
        with suite.runner:
            return suite.run()
    except WineFailure as failure:
        sys.stdout.write("failures: %s\n" % failure)
        return 1


if __name__ == "__main__":
    sys.exit(main())
