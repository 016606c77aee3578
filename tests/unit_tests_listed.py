#!/usr/bin/env python3
"""Every test in the unit test program has its CTest test.

Those CTest tests come from reading the sources; a test the reading cannot see (declared over
two lines, or made by a macro) would run nowhere. This asks the program itself for its tests
and fails, naming them, when one is matched by none of the listed CTest filters.
"""

import argparse
import fnmatch
import json
import subprocess
import sys
from pathlib import Path


def program_tests(command, listing):
    """The full names of the program's tests, from the listing it writes as JSON (the text
    listing breaks lines inside the printed test parameters)."""
    if listing.exists():
        listing.unlink()
    subprocess.run(command + ["--gtest_list_tests", "--gtest_output=json:" + listing.name],
                   cwd=listing.parent, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                   timeout=120, check=True)
    suites = json.loads(listing.read_text(encoding="utf-8"))["testsuites"]
    return [suite["name"] + "." + test["name"] for suite in suites for test in suite["testsuite"]]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--tests", required=True, help="the unit test program")
    parser.add_argument("--listed", required=True, help="the CTest filters, one a line")
    parser.add_argument("--runner", help="Wine, to run a Windows program")
    options = parser.parse_args()
    with open(options.listed, encoding="utf-8") as listed:
        filters = [line.strip() for line in listed if line.strip()]
    command = ([options.runner] if options.runner else []) + [options.tests]
    tests = program_tests(command, Path(options.listed).resolve().with_suffix(".json"))
    unlisted = [t for t in tests if not any(fnmatch.fnmatchcase(t, f) for f in filters)]
    for test in unlisted:
        print("not in CTest: " + test)
    print("%d tests in the program, %d CTest filters, %d tests without a CTest test" % (
        len(tests), len(filters), len(unlisted)))
    return 1 if unlisted or not tests else 0


if __name__ == "__main__":
    sys.exit(main())
