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
import re
import shutil
import sys
import time
from pathlib import Path

from wine_runner import HTML_KEY, Runner, WineFailure, fake_browser, windows_path


def run(runner, args, cwd):
    """Exit code, stdout and stderr (Wine's noise taken out) as text with LF line breaks."""
    code, out, err = runner.run_quietly(args[0], args[1:], cwd)
    return (code, out.decode("utf-8", "replace").replace("\r\n", "\n"),
            err.decode("utf-8", "replace").replace("\r\n", "\n"))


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


def run_cases(runner, opened, exe, fixture):
    problems = []
    work = runner.scratch
    cwd = fixture.parent

    # 1. The report next to the executable under the dated name, handed to the browser.
    code, out, err = run(runner, [exe, "--report", "--no-pause", "--path", fixture.name], cwd)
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
    code, out, err = run(runner, [exe, "--report", "--no-open", "--no-pause", "--path",
                                  fixture.name], cwd)
    check(code == 0 and err == "", "no-open: exit code %d, stderr %r" % (code, err), problems)
    check(" HTML-rapport skrevet: " in out, "no-open: no report line", problems)
    time.sleep(3)
    addresses = opened.read_text(encoding="utf-8").splitlines() if opened.exists() else []
    check(len(addresses) <= 1, "no-open: the browser was started: %r" % addresses, problems)

    # 3. No program for .html: the opening fails the run after the report line.
    runner.reg("delete", HTML_KEY, "/f")
    html = work / "uten-tilknytning.html"
    code, out, err = run(runner, [exe, "--no-logo", "--no-pause", "--html", windows_path(html),
                                  "--open", "--path", fixture.name], cwd)
    check(code == 1, "no association: exit code %d" % code, problems)
    check(err.startswith("Feil: ") and err.count("\n") == 1 and len(err) > 12,
          "no association: stderr %r" % err, problems)
    check(out.endswith(" 1 skjerm(er) lest.\n HTML-rapport skrevet: %s\n" % windows_path(html)),
          "no association: stdout ends %r" % out[-200:], problems)
    check(html.exists(), "no association: the report was not written", problems)
    return problems


def run_test(runner, exe, make_fixtures):
    fixtures = runner.scratch / "fixtures"
    runner.make_fixtures(make_fixtures, fixtures)
    with fake_browser(runner, runner.scratch) as opened:
        return run_cases(runner, opened, exe, fixtures / "named.bin")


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
    # A folder of its own for the executable, so the dated report lands where it is looked for.
    exe = work / "program" / "Torvelund-EDID.exe"
    shutil.copy(options.exe, exe)

    try:
        with Runner(options.wine, work) as runner:
            problems = run_test(runner, exe, Path(options.make_fixtures).resolve())
    except WineFailure as failure:
        problems = [str(failure)]

    if problems:
        print("shell opening under Wine failed:\n  " + "\n  ".join(problems))
        return 1
    print("shell opening under Wine passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
