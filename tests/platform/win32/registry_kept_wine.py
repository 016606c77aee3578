#!/usr/bin/env python3
"""The harnesses' registry values come back as they were found, under Wine.

The shell and double-click tests change the .html association and Wine's browser setting for
the length of a run (wine_runner.registry_kept). Each case here makes a scratch key in one of
the states those values can be found in, changes the value inside registry_kept, and compares
Wine's listing of the key afterwards with the one before: a key that was not there is gone
again, a default that was not set is not set (not the text Wine shows for it), a value is
back with its kind and text.
"""

import argparse
import random
import shutil
import sys
from pathlib import Path

from wine_runner import Runner, WineFailure

# (about, the key exists, name (None: the default), the value before or None, the value inside)
CASES = [
    ("a key that was not there goes again", False, None, None, ("REG_SZ", "htmlfile")),
    ("a default that was not set stays not set", True, None, None, ("REG_SZ", "htmlfile")),
    ("a default comes back", True, None, ("REG_SZ", "htmlfile"), ("REG_SZ", "annen")),
    ("a named value that was not there goes, its key stays", True, "Browsers", None,
     ("REG_SZ", "/tmp/nettleser.sh")),
    ("a named value comes back with its kind", True, "Browsers",
     ("REG_EXPAND_SZ", "%SystemRoot%\\firefox"), ("REG_SZ", "/tmp/nettleser.sh")),
]


def listing(runner, key):
    """What Wine's reg shows of the key and everything below it, or None when it is absent."""
    code, out, _err = runner.run_quietly("reg", ["query", key, "/s"])
    return out.decode("utf-8", "replace") if code == 0 else None


def which(name):
    return ["/v", name] if name else ["/ve"]


def run_case(runner, key, case):
    about, key_exists, name, before, inside = case
    if key_exists:
        # A value of its own, which stays (`reg add KEY` alone would set an empty default).
        runner.reg("add", key, "/v", "Annen", "/t", "REG_SZ", "/d", "uendret", "/f")
    if before:
        runner.reg("add", key, *which(name), "/t", before[0], "/d", before[1], "/f")
    found = listing(runner, key)
    with runner.registry_kept([(key, name)]):
        runner.reg("add", key, *which(name), "/t", inside[0], "/d", inside[1], "/f")
        if listing(runner, key) == found:
            return "%s: the value did not change inside" % about
    after = listing(runner, key)
    if after != found:
        return "%s:\n  before %r\n  after  %r" % (about, found, after)
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--work", required=True, help="a scratch folder, emptied first")
    parser.add_argument("--wine", required=True)
    options = parser.parse_args()
    work = Path(options.work).resolve()
    if work.exists():
        shutil.rmtree(work)
    work.mkdir(parents=True)

    problems = []
    parent = "HKCU\\Software\\Fjelmira-test-%d" % random.getrandbits(32)
    try:
        with Runner(options.wine, work) as runner:
            try:
                for index, case in enumerate(CASES):
                    problem = run_case(runner, "%s\\%d" % (parent, index), case)
                    if problem:
                        problems.append(problem)
            finally:
                runner.run_quietly("reg", ["delete", parent, "/f"])
    except WineFailure as failure:
        problems.append(str(failure))

    for problem in problems:
        print("FAIL  " + problem)
    print("registry kept: %d of %d cases passed" % (len(CASES) - len(problems), len(CASES)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
