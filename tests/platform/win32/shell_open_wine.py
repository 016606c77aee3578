#!/usr/bin/env python3
"""Opening the HTML report with the shell, under Wine, with a fake browser.

Wine's shell opens .html through winebrowser, which starts the program named under
HKCU\\Software\\Wine\\WineBrowser\\Browsers: here a script that writes down the address it
was given. The cases:
  --report --no-pause --path F   writes the dated report next to the exe and hands it over;
  --report --no-open ...         writes it and starts nothing;
  --html R --open ... without an .html association: "Feil: " and exit code 1, after the
                                 report line.
The keys are put back as they were found, so the other tests see the prefix unchanged.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import time
from pathlib import Path

WINE_TIMEOUT = ["timeout", "--kill-after=10", "120"]
BROWSER_KEY = r"HKCU\Software\Wine\WineBrowser"
HTML_KEY = r"HKCR\.html"
NOISE = ("wine: ", "rundll32.exe", ":fixme:", ":err:", ":warn:", "wineserver:")


class Failure(Exception):
    pass


class Wine:
    def __init__(self, wine):
        self.wine = wine
        # The environment of the build's Wine tests (cmake/Wine.cmake), taken as it is.
        self.env = dict(os.environ)
        if not self.env.get("WINEPREFIX"):
            raise Failure("WINEPREFIX is not set: run it through ctest")
        self.server = shutil.which("wineserver") or "/usr/lib/wine/wineserver64"
        self.server_process = None

    def start(self):
        self.server_process = subprocess.Popen(
            [self.server, "-p"], env=self.env, stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def stop(self):
        subprocess.run(["timeout", "30", self.server, "-k"], env=self.env, check=False)
        if self.server_process:
            try:
                self.server_process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.server_process.kill()

    def run(self, args, cwd, scratch):
        """Exit code, stdout and stderr (noise removed), through files: programs that Wine
        starts on the side may hold inherited pipes open."""
        out_path, err_path = scratch / "stdout", scratch / "stderr"
        with open(out_path, "wb") as out, open(err_path, "wb") as err:
            done = subprocess.run(WINE_TIMEOUT + [self.wine] + args, cwd=cwd, env=self.env,
                                  stdin=subprocess.DEVNULL, stdout=out, stderr=err, check=False)
        stdout = out_path.read_bytes().decode("utf-8", "replace").replace("\r\n", "\n")
        stderr = "".join(line for line in err_path.read_bytes().decode(
            "utf-8", "replace").replace("\r\n", "\n").splitlines(keepends=True)
            if not any(noise in line for noise in NOISE))
        return done.returncode, stdout, stderr

    def reg(self, scratch, *args):
        code, out, _ = self.run(["reg"] + list(args), scratch, scratch)
        return code, out


def windows_path(path):
    return "Z:" + str(Path(path).resolve()).replace("/", "\\")


# How Wine's reg shows a default value that is not set.
NOT_SET = "(value not set)"


def default_value(wine, scratch, key):
    """The key's default text, NOT_SET when it has none, or None when the key does not
    exist."""
    code, out = wine.reg(scratch, "query", key, "/ve")
    if code != 0:
        return None
    match = re.search(r"REG_SZ\s+(.*)", out)
    return match.group(1).strip() if match else ""


def browser_value(wine, scratch):
    code, out = wine.reg(scratch, "query", BROWSER_KEY, "/v", "Browsers")
    if code != 0:
        return None
    match = re.search(r"Browsers\s+REG_SZ\s+(.*)", out)
    return match.group(1).strip() if match else None


def wait_for_lines(path, count, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if path.exists() and len(path.read_text(encoding="utf-8").splitlines()) >= count:
            break
        time.sleep(0.1)
    return path.read_text(encoding="utf-8").splitlines() if path.exists() else []


def check(condition, message, problems):
    if not condition:
        problems.append(message)


def run_cases(wine, work, exe, fixture):
    problems = []
    opened = work / "opened.txt"
    cwd = fixture.parent

    # 1. The report next to the executable under the dated name, handed to the browser.
    code, out, err = wine.run([str(exe), "--report", "--no-pause", "--path", fixture.name], cwd,
                              work)
    check(code == 0, "report: exit code %d, stderr %r" % (code, err), problems)
    check(err == "", "report: stderr %r" % err, problems)
    line = re.search(r"^ HTML-rapport skrevet: (.*)$", out, re.MULTILINE)
    reports = sorted(exe.parent.glob("EDID-rapport-*.html"))
    check(len(reports) == 1, "report: %d dated reports next to the exe" % len(reports), problems)
    if line and reports:
        report = reports[0]
        check(re.fullmatch(r"EDID-rapport-\d{4}-\d{2}-\d{2}-\d{4}\.html", report.name),
              "report: name %s" % report.name, problems)
        check(line.group(1) == windows_path(report),
              "report: line names %r, not %r" % (line.group(1), windows_path(report)), problems)
        check(not (exe.parent / ".skrivetest").exists(), "report: the probe file stayed",
              problems)
        check(report.read_bytes().endswith(b"</div></body></html>\r\n"),
              "report: the file is not a whole page", problems)
        addresses = wait_for_lines(opened, 1, 30)
        check(len(addresses) == 1, "report: the browser got %r" % addresses, problems)
        if addresses:
            check(addresses[0].lower().startswith("file://") and
                  addresses[0].endswith("/" + report.name),
                  "report: the browser got %r for %s" % (addresses[0], report.name), problems)
    else:
        problems.append("report: no report line in %r" % out)

    # 2. --no-open: written, not opened.
    code, out, err = wine.run([str(exe), "--report", "--no-open", "--no-pause", "--path",
                               fixture.name], cwd, work)
    check(code == 0 and err == "", "no-open: exit code %d, stderr %r" % (code, err), problems)
    check(" HTML-rapport skrevet: " in out, "no-open: no report line", problems)
    time.sleep(3)
    addresses = opened.read_text(encoding="utf-8").splitlines() if opened.exists() else []
    check(len(addresses) <= 1, "no-open: the browser was started: %r" % addresses, problems)

    # 3. No program for .html: the opening fails the run after the report line.
    wine.reg(work, "delete", HTML_KEY, "/f")
    html = work / "uten-tilknytning.html"
    code, out, err = wine.run([str(exe), "--no-logo", "--no-pause", "--html", windows_path(html),
                               "--open", "--path", fixture.name], cwd, work)
    check(code == 1, "no association: exit code %d" % code, problems)
    check(err.startswith("Feil: ") and err.count("\n") == 1 and len(err) > 12,
          "no association: stderr %r" % err, problems)
    check(out.endswith(" 1 skjerm(er) lest.\n HTML-rapport skrevet: %s\n" % windows_path(html)),
          "no association: stdout ends %r" % out[-200:], problems)
    check(html.exists(), "no association: the report was not written", problems)
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--exe", required=True)
    parser.add_argument("--make-fixtures", required=True)
    parser.add_argument("--work", required=True, help="a scratch folder, emptied first")
    parser.add_argument("--wine", required=True)
    options = parser.parse_args()

    work = Path(options.work).resolve()
    if work.exists():
        shutil.rmtree(work)
    (work / "program").mkdir(parents=True)
    (work / "fixtures").mkdir()
    # A folder of its own for the executable, so the dated report lands where it is looked for.
    exe = work / "program" / "Torvelund-EDID.exe"
    shutil.copy(options.exe, exe)
    browser = work / "fake-browser.sh"
    browser.write_text("#!/bin/sh\nprintf '%%s\\n' \"$1\" >> '%s'\n" % (work / "opened.txt"))
    browser.chmod(0o755)

    wine = Wine(options.wine)
    wine.start()
    saved_html = default_value(wine, work, HTML_KEY)
    saved_browser = browser_value(wine, work)
    try:
        code, out, err = wine.run([str(Path(options.make_fixtures).resolve()),
                                   windows_path(work / "fixtures")],
                                  work / "fixtures", work)
        if code != 0:
            raise Failure("make_fixtures failed with %d: %s%s" % (code, out, err))
        wine.reg(work, "add", HTML_KEY, "/ve", "/d", "htmlfile", "/f")
        wine.reg(work, "add", BROWSER_KEY, "/v", "Browsers", "/t", "REG_SZ", "/d", str(browser),
                 "/f")
        problems = run_cases(wine, work, exe, work / "fixtures" / "named.bin")
    finally:
        if saved_html is None:
            wine.reg(work, "delete", HTML_KEY, "/f")
        elif saved_html == NOT_SET:
            wine.reg(work, "delete", HTML_KEY, "/ve", "/f")
        else:
            wine.reg(work, "add", HTML_KEY, "/ve", "/d", saved_html, "/f")
        if saved_browser is None:
            wine.reg(work, "delete", BROWSER_KEY, "/v", "Browsers", "/f")
        else:
            wine.reg(work, "add", BROWSER_KEY, "/v", "Browsers", "/t", "REG_SZ", "/d", saved_browser,
                     "/f")
        wine.stop()

    if problems:
        print("shell opening under Wine failed:\n  " + "\n  ".join(problems))
        return 1
    print("shell opening under Wine passed")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as failure:
        print("shell opening under Wine failed: %s" % failure)
        sys.exit(1)
