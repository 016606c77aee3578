#!/usr/bin/env python3
"""End-to-end tests: run the built program as a process and compare what it prints.

Each case is one JSON file in tests/e2e/cases:

    {
      "about":  "what the case shows",
      "args":   ["--no-logo", "--path", "{fixture:named.bin}"],
      "stdin":  "devnull",               optional: "devnull" (default) or "closed"
      "exit":   0,
      "stdout": "named.stdout",          a file in the expected folder, a list of files to be
                                         read one after the other, or null for nothing
      "stderr": null,                    the same for standard error
      "banner": false,                   optional: standard output begins with the banner
      "help":   false,                   optional: standard output is the help text
      "json":   false                    optional: standard output is the JSON document
    }

Every case runs in the folder of the fixtures, so a plain file name names a fixture;
"{fixture:NAME}" becomes its full path (a Windows path under Wine). Expected texts use LF line
breaks. Under Wine the raw output is first checked for the console's own rules (no colour
codes in redirected output, CR LF line breaks, the help text's inner LF) and then compared
with CR LF read as LF.

A JSON document is written with CR LF line breaks by the program itself, the same on every
platform: its standard output must parse as JSON, be pure ASCII, break every line with CR LF
and end without a line break, and is compared byte for byte with its expected text (LF there,
CR LF in the comparison), so the native and the Wine output are the same bytes.
"""

import argparse
import difflib
import json
import shutil
import sys
from pathlib import Path

from wine_runner import TIMED_OUT, Runner, WineFailure, filter_wine_noise

HERE = Path(__file__).resolve().parent

# The banner: an empty line, then thirteen lines of 30 columns of logo art, nine of them
# followed by a text line starting in column 31.
LOGO_LENGTHS = [9, 13, 14, 16, 26, 27, 27, 27, 27, 27, 27, 27, 27]
LOGO_COLUMNS = 30


REQUIRED_KEYS = {"about", "args", "exit", "stdout", "stderr"}
OPTIONAL_KEYS = {"stdin", "banner", "help", "json"}


class CaseFailure(Exception):
    pass


def load_case(path):
    case = json.loads(path.read_text(encoding="utf-8"))
    missing = REQUIRED_KEYS - case.keys()
    unknown = case.keys() - REQUIRED_KEYS - OPTIONAL_KEYS
    if missing or unknown or case.get("stdin", "devnull") not in ("devnull", "closed"):
        raise CaseFailure("malformed case file: missing %s, unknown %s" % (
            sorted(missing), sorted(unknown)))
    return case


def visible(line):
    """A line with its line break, trailing blanks and control characters made visible."""
    body = line.rstrip("\r\n")
    ending = line[len(body):].replace("\r", "\\r").replace("\n", "\\n")
    stripped = body.rstrip(" ")
    body = stripped + "·" * (len(body) - len(stripped))
    body = "".join(c if c >= " " or c == "\t" else "\\x%02x" % ord(c) for c in body)
    return body + ending + "\n"


def text_diff(expected, actual, label):
    exp = expected.decode("utf-8", "replace").splitlines(keepends=True)
    act = actual.decode("utf-8", "replace").splitlines(keepends=True)
    diff = difflib.unified_diff([visible(l) for l in exp], [visible(l) for l in act],
                                "expected " + label, "actual " + label, lineterm="\n")
    return "".join(diff)


def check_console_line_breaks(raw, stream, help_text):
    """Under Wine: no colour codes, CR LF for every console line break (the help text's inner
    line breaks excepted); returns the text with CR LF read as LF."""
    if b"\x1b" in raw:
        raise CaseFailure(stream + ": colour escape codes in redirected output")
    crlf = raw.count(b"\r\n")
    bare_lf = raw.count(b"\n") - crlf
    if raw.replace(b"\r\n", b"").count(b"\r"):
        raise CaseFailure(stream + ": a carriage return without a line feed")
    if help_text:
        if bare_lf != 18 or crlf != 1 or not raw.endswith(b"\r\n"):
            raise CaseFailure(
                "%s: the help text must have 18 inner LF and one final CR LF, has %d LF and "
                "%d CR LF%s" % (stream, bare_lf, crlf,
                                "" if raw.endswith(b"\r\n") else ", not at the end"))
    elif bare_lf:
        raise CaseFailure("%s: %d line break(s) without CR" % (stream, bare_lf))
    return raw.replace(b"\r\n", b"\n")


def check_json_document(raw):
    """The document's own rules; returns it with CR LF read as LF, like every expected text."""
    problems = []
    if any(byte > 0x7E or (byte < 0x20 and byte not in b"\r\n") for byte in raw):
        problems.append("not pure printable ASCII")
    if raw.count(b"\n") != raw.count(b"\r\n") or raw.count(b"\r") != raw.count(b"\r\n"):
        problems.append("a line break that is not CR LF")
    if raw.endswith(b"\n"):
        problems.append("a line break after the closing bracket")
    try:
        document = json.loads(raw.decode("ascii", "replace"))
        if not isinstance(document, list):
            problems.append("the top value is not an array")
    except ValueError as error:
        problems.append("does not parse as JSON: %s" % error)
    if problems:
        raise CaseFailure("stdout: JSON document " + "; ".join(problems))
    return raw.replace(b"\r\n", b"\n")


def check_native_output(raw, stream):
    if b"\x1b" in raw:
        raise CaseFailure(stream + ": colour escape codes in redirected output")
    if b"\r" in raw:
        raise CaseFailure(stream + ": carriage returns in native output")
    return raw


def split_banner(stdout, banner_texts):
    """Checks the banner at the start of stdout; returns what follows it and the problems."""
    lines = stdout.split(b"\n")
    if len(lines) < 14:
        return stdout, ["stdout: too short to hold the banner (%d lines)" % len(lines)]
    problems = []
    if lines[0] != b"":
        problems.append("line 1 is not empty: %r" % lines[0])
    for index in range(13):
        line = lines[1 + index].decode("utf-8", "replace")
        logo, text = line[:LOGO_COLUMNS], line[LOGO_COLUMNS:]
        art = logo.rstrip(" ")
        where = "banner line %d" % (index + 2)
        if len(logo) != LOGO_COLUMNS:
            problems.append("%s: logo part is %d columns, not %d" % (where, len(logo),
                                                                     LOGO_COLUMNS))
        if len(art) != LOGO_LENGTHS[index]:
            problems.append("%s: logo line has %d characters, expected %d" % (
                where, len(art), LOGO_LENGTHS[index]))
        lead = len(art) - len(art.lstrip(" "))
        if not 5 <= lead <= 10:
            problems.append("%s: logo line starts with %d spaces, expected 5 to 10" % (
                where, lead))
        if any(not " " <= c <= "~" for c in art):
            problems.append("%s: logo line is not printable ASCII: %r" % (where, art))
        want = banner_texts[index] if index < len(banner_texts) else ""
        if text != want:
            problems.append("%s: text from column 31 is %r, expected %r" % (where, text, want))
    return b"\n".join(lines[14:]), problems


class Suite:
    def __init__(self, options):
        self.exe = Path(options.exe).resolve()
        self.make_fixtures = Path(options.make_fixtures).resolve()
        self.work = Path(options.work).resolve()
        self.fixtures = self.work / "fixtures"
        self.expected = Path(options.expected).resolve()
        self.cases = Path(options.cases).resolve()
        self.runner = Runner(options.runner, self.work)
        self.only = options.only
        banner_file = self.expected / "banner.txt"
        self.banner_texts = banner_file.read_text(encoding="utf-8").split("\n")[:9]

    def prepare(self):
        if self.work.exists():
            shutil.rmtree(self.work)
        self.runner.make_fixtures(self.make_fixtures, self.fixtures)
        # The same EDID under a folder name with a Norwegian letter.
        (self.fixtures / "Bjørn").mkdir()
        shutil.copy(self.fixtures / "named.bin", self.fixtures / "Bjørn" / "named.bin")

    def expand(self, arg):
        if arg.startswith("{fixture:") and arg.endswith("}"):
            name = arg[len("{fixture:"):-1]
            if not (self.fixtures / name).exists():
                raise CaseFailure("no fixture named " + name)
            return self.runner.host_path(self.fixtures / name)
        return arg

    def expected_text(self, names):
        if names is None:
            return b""
        if isinstance(names, str):
            names = [names]
        return b"".join((self.expected / name).read_bytes() for name in names)

    def run_case(self, case):
        args = [self.expand(a) for a in case["args"]]
        code, stdout, stderr = self.runner.run(self.exe, args, self.fixtures,
                                               case.get("stdin", "devnull"))
        if code == TIMED_OUT:
            raise CaseFailure("timed out")
        problems = []
        if self.runner.wine:
            stderr = filter_wine_noise(stderr)
        checks = [("stdout", stdout, case.get("help", False)), ("stderr", stderr, False)]
        texts = {}
        for stream, raw, help_text in checks:
            try:
                if stream == "stdout" and case.get("json"):
                    texts[stream] = check_json_document(raw)
                elif self.runner.wine:
                    texts[stream] = check_console_line_breaks(raw, stream, help_text)
                else:
                    texts[stream] = check_native_output(raw, stream)
            except CaseFailure as failure:
                problems.append(str(failure))
                texts[stream] = raw.replace(b"\r\n", b"\n")
        if case.get("banner"):
            texts["stdout"], banner_problems = split_banner(texts["stdout"], self.banner_texts)
            if banner_problems:
                problems.append("banner:\n  " + "\n  ".join(banner_problems))
        if code != case["exit"]:
            problems.append("exit code %d, expected %d" % (code, case["exit"]))
        for stream in ("stdout", "stderr"):
            want = self.expected_text(case.get(stream))
            if texts[stream] != want:
                problems.append("%s differs:\n%s" % (stream, text_diff(want, texts[stream],
                                                                         stream)))
        if problems:
            raise CaseFailure("\n".join(problems))

    def run(self):
        self.prepare()
        failed = []
        files = sorted(self.cases.glob("*.json"))
        if self.only:
            files = [f for f in files if any(word in f.stem for word in self.only)]
        for path in files:
            case = {}
            try:
                case = load_case(path)
                self.run_case(case)
                sys.stdout.write("ok    %s\n" % path.stem)
            except CaseFailure as failure:
                failed.append(path.stem)
                sys.stdout.write("FAIL  %s: %s\n      %s\n" % (
                    path.stem, case.get("about", ""), str(failure).replace("\n", "\n      ")))
            sys.stdout.flush()
        sys.stdout.write("\n%d of %d e2e cases passed%s\n" % (
            len(files) - len(failed), len(files),
            "; failed: " + ", ".join(failed) if failed else ""))
        return 1 if failed or not files else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--exe", required=True, help="the program under test")
    parser.add_argument("--make-fixtures", required=True, help="the fixture writer")
    parser.add_argument("--work", required=True, help="a scratch folder, emptied first")
    parser.add_argument("--expected", required=True, help="folder of the expected texts")
    parser.add_argument("--cases", default=str(HERE / "cases"), help="folder of the cases")
    parser.add_argument("--runner", help="Wine, to run Windows executables")
    parser.add_argument("only", nargs="*", help="run only cases whose name holds one of these")
    options = parser.parse_args()
    try:
        suite = Suite(options)
        with suite.runner:
            return suite.run()
    except WineFailure as failure:
        sys.stdout.write("e2e: %s\n" % failure)
        return 1


if __name__ == "__main__":
    sys.exit(main())
