#!/usr/bin/env python3
"""Runs the program and its helpers as the tests and the scripts need them: natively, or under
Wine with the build's settings, one wineserver for many runs, Wine's own noise taken out of
standard error, registry values put back as they were found, and paths as the program sees
them.

The test harnesses import it (CTest puts this folder on their PYTHONPATH; by hand:
`PYTHONPATH=scripts tests/e2e/run_e2e.py ...`), and so do the scripts beside it.

Under CTest, the Windows build's Wine tests share one wineserver, which a fixture starts
before them and stops after them:

    wine_runner.py start [PROGRAM ARG...]   start the server, then run the program once
    wine_runner.py stop                     stop the server and every Wine program in the prefix

both with the environment of the build's Wine tests (cmake/Wine.cmake). The server stops by
itself a minute after the last Wine program ended, so an interrupted run leaves nothing behind.
A harness run alone finds no server, starts its own and stops it when it ends.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import time
from contextlib import contextmanager
from pathlib import Path

NATIVE_TIMEOUT = ["timeout", "--kill-after=5", "30"]
WINE_TIMEOUT = ["timeout", "--kill-after=10", "120"]
TIMED_OUT = 124

# How long the server waits, after the last Wine program ended, before it stops with
# everything Wine started. Under CTest a Wine test starts every few milliseconds.
SERVER_IDLE_SECONDS = 60
# What `wineserver -p` answers when a server already serves the prefix.
SERVER_ALREADY_RUNNING = 2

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
)
WINE_DEBUG_CHANNELS = (b":fixme:", b":err:", b":warn:", b":trace:")

# How Wine's reg shows a default value that is not set.
NOT_SET = "(value not set)"


class WineFailure(Exception):
    pass


def filter_wine_noise(stderr):
    kept = []
    for line in stderr.splitlines(keepends=True):
        if any(noise in line for noise in WINE_NOISE):
            continue
        if any(channel in line for channel in WINE_DEBUG_CHANNELS):
            continue
        kept.append(line)
    return b"".join(kept)


def windows_path(path):
    """A host path as a Windows program under Wine sees it: on drive Z:."""
    return "Z:" + str(Path(path).resolve()).replace("/", "\\")


def wine_environment(build):
    """The environment of a build's Wine tests: this one's, changed as the build's
    wine-environment.txt says (NAME=set:VALUE or NAME=unset:, one a line, the form of CTest's
    ENVIRONMENT_MODIFICATION)."""
    settings = Path(build) / "wine-environment.txt"
    if not settings.is_file():
        raise WineFailure(f"no {settings}; configure the windows build with Wine installed first")
    env = dict(os.environ)
    for line in settings.read_text(encoding="utf-8").splitlines():
        name, _, change = line.partition("=")
        action, _, value = change.partition(":")
        if action == "set":
            env[name] = value
        elif action == "unset":
            env.pop(name, None)
        elif line.strip():
            raise WineFailure(f"cannot read {settings}: {line}")
    return env


class Runner:
    """Starts programs natively, or through Wine with one wineserver kept up.

    Under Wine the environment is the caller's (or the one given): the build's Wine tests get
    theirs from cmake/Wine.cmake, with the prefix the `wine_prefix` test made. Without
    WINEPREFIX nothing runs, so that no prefix is ever made here or a developer's ~/.wine used.
    Output goes through files in the scratch folder, not pipes: programs that Wine starts on
    the side may keep inherited pipes open long after the program itself has ended."""

    def __init__(self, wine, scratch, env=None):
        self.wine = wine
        self.scratch = Path(scratch)
        self.env = dict(os.environ if env is None else env)
        if wine and not self.env.get("WINEPREFIX"):
            raise WineFailure("WINEPREFIX is not set: run the Wine tests through ctest, whose "
                              "environment cmake/Wine.cmake sets")
        self.wineserver = None
        self.owns_server = False

    def host_path(self, path):
        """The path as the program sees it: unchanged natively, a Z: path under Wine."""
        return windows_path(path) if self.wine else str(Path(path).resolve())

    # --- the wineserver -------------------------------------------------------------------

    def find_wineserver(self):
        return shutil.which("wineserver", path=str(Path(self.wine).parent)) or shutil.which(
            "wineserver", path=self.env.get("PATH")) or "/usr/lib/wine/wineserver64"

    def server(self, *args, seconds=30):
        """Runs wineserver with the arguments; returns its exit code."""
        return subprocess.run(["timeout", "--kill-after=5", str(seconds), self.wineserver] +
                              list(args), env=self.env, stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              check=False).returncode

    def start(self):
        """Makes sure a wineserver serves the prefix: the one already up (the CTest fixture's),
        or one of our own, which stop() ends."""
        if not self.wine:
            return
        self.wineserver = self.find_wineserver()
        # The server puts itself in the background once it serves; only one can hold a prefix.
        code = self.server("-p%d" % SERVER_IDLE_SECONDS)
        if code not in (0, SERVER_ALREADY_RUNNING):
            raise WineFailure("wineserver did not start (exit code %d)" % code)
        self.owns_server = code == 0

    def stop(self):
        """Stops the server if this runner started it, with every program Wine runs in it."""
        if self.owns_server:
            self.kill_server()
            self.owns_server = False

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *_exception):
        self.stop()

    def kill_server(self):
        self.server("-k")
        self.server("-w")

    # --- running ------------------------------------------------------------------------------

    def run(self, exe, args, cwd, stdin="devnull", stdout=None, preexec=None):
        """Runs once; returns the exit code and the bytes of stdout and stderr, as written.

        stdin is "devnull", or "closed" for a program started without a standard input.
        stdout names another file for standard output (such as /dev/full), whose bytes are
        then not returned; preexec runs in the child before the program starts."""
        if self.wine:
            command = WINE_TIMEOUT + [self.wine, str(exe)] + list(args)
        else:
            command = NATIVE_TIMEOUT + [str(exe)] + list(args)
        close_stdin = stdin == "closed"

        def prepare_child():
            if close_stdin:
                os.close(0)
            if preexec:
                preexec()

        self.scratch.mkdir(parents=True, exist_ok=True)
        out_path, err_path = Path(stdout or self.scratch / "stdout"), self.scratch / "stderr"
        with open(out_path, "wb") as out, open(err_path, "wb") as err:
            completed = subprocess.run(
                command, cwd=cwd, env=self.env,
                stdin=None if close_stdin else subprocess.DEVNULL, stdout=out, stderr=err,
                preexec_fn=prepare_child if close_stdin or preexec else None, check=False)
        output = b"" if stdout else out_path.read_bytes()
        return completed.returncode, output, err_path.read_bytes()

    def run_quietly(self, exe, args, cwd=None):
        """Runs once under Wine; returns the exit code, stdout and stderr with Wine's noise
        taken out."""
        code, out, err = self.run(exe, args, cwd or self.scratch)
        return code, out, filter_wine_noise(err)

    def make_fixtures(self, tool, folder):
        """Writes the fixture EDID files of the build's fixture writer into folder, which is
        made afresh; raises WineFailure when the writer fails."""
        folder = Path(folder)
        if folder.exists():
            shutil.rmtree(folder)
        folder.mkdir(parents=True)
        code, out, err = self.run_quietly(tool, [self.host_path(folder)], folder)
        if code != 0:
            raise WineFailure("make_fixtures failed with exit code %d: %s" % (
                code, (out + err).decode("utf-8", "replace")))

    # --- the registry, through Wine's reg -----------------------------------------------------

    def reg(self, *args):
        code, out, err = self.run_quietly("reg", args)
        if code != 0:
            raise WineFailure("reg %s failed (%d): %s" % (" ".join(args), code,
                                                          (out + err).decode("utf-8", "replace")))

    def reg_query(self, key, name=None):
        """(key exists, (kind, data) of the value or None when it is absent). name None is the
        key's default value."""
        if self.run_quietly("reg", ["query", key])[0] != 0:
            return False, None
        code, out, _err = self.run_quietly("reg", ["query", key] +
                                           (["/v", name] if name else ["/ve"]))
        if code != 0:
            return True, None
        for line in out.decode("utf-8", "replace").splitlines():
            match = re.search(r"\s(REG_\w+)(?:\s+(.*))?$", line)
            if match and match.group(2) != NOT_SET:
                return True, (match.group(1), match.group(2) or "")
        return True, None

    def reg_restore(self, key, name, saved):
        """Puts a value back as reg_query found it: a key that was not there goes again."""
        key_existed, value = saved
        which = ["/v", name] if name else ["/ve"]
        if value is not None:
            self.reg("add", key, *which, "/t", value[0], "/d", value[1], "/f")
        elif key_existed:
            # Absent already, unless a test set it: the exit code says only whether it was.
            self.run_quietly("reg", ["delete", key] + which + ["/f"])
        else:
            self.run_quietly("reg", ["delete", key, "/f"])

    @contextmanager
    def registry_kept(self, values):
        """Lets the block change the values, [(key, name)], and puts them back after it."""
        saved = [(key, name, self.reg_query(key, name)) for key, name in values]
        try:
            yield
        finally:
            problems = []
            for key, name, found in saved:
                try:
                    self.reg_restore(key, name, found)
                except WineFailure as failure:
                    problems.append(str(failure))
            if problems:
                raise WineFailure("putting the registry back: " + "; ".join(problems))


HTML_KEY = r"HKCR\.html"
BROWSER_KEY = r"HKCU\Software\Wine\WineBrowser"


@contextmanager
def fake_browser(runner, folder):
    """Lets the shell open .html files with a script that writes down each address it is
    given, one a line, in the file it yields; the association and Wine's browser setting are
    put back afterwards.

    Wine's shell opens .html through winebrowser, which starts the program named under
    HKCU\\Software\\Wine\\WineBrowser\\Browsers."""
    opened = Path(folder) / "opened.txt"
    browser = Path(folder) / "fake-browser.sh"
    browser.write_text("#!/bin/sh\nprintf '%%s\\n' \"$@\" >> '%s'\n" % opened)
    browser.chmod(0o755)
    with runner.registry_kept([(HTML_KEY, None), (BROWSER_KEY, "Browsers")]):
        runner.reg("add", HTML_KEY, "/ve", "/d", "htmlfile", "/f")
        runner.reg("add", BROWSER_KEY, "/v", "Browsers", "/t", "REG_SZ", "/d", str(browser),
                   "/f")
        yield opened


# --- the CTest fixture ----------------------------------------------------------------------


def start_shared_server(runner, warm_up):
    """Starts the server for the whole test run, ending one left by an interrupted run first,
    and runs the warm-up program once: Wine starts its services with the first program and
    sets up its display devices at the first display call of a server's life."""
    runner.start()
    if not runner.owns_server:
        print("Stopping the wineserver an earlier run left")
        runner.kill_server()
        runner.start()
        if not runner.owns_server:
            raise WineFailure("another wineserver keeps serving the prefix")
    if warm_up:
        began = time.monotonic()
        code, out, err = runner.run_quietly(warm_up[0], warm_up[1:])
        if code == TIMED_OUT:
            runner.kill_server()
            raise WineFailure("the warm-up run timed out: %s" % (out + err).decode(
                "utf-8", "replace"))
        print("Services and display devices ready in %.1f s" % (time.monotonic() - began))
    print("wineserver up for %s; it stops %d s after the last Wine program, or at the end" % (
        runner.env["WINEPREFIX"], SERVER_IDLE_SECONDS))


def main():
    parser = argparse.ArgumentParser(description="The wineserver a test run shares")
    actions = parser.add_subparsers(dest="action", required=True)
    start = actions.add_parser("start", help="start it and run the program once")
    start.add_argument("warm_up", nargs=argparse.REMAINDER,
                       help="a Windows program and its arguments")
    actions.add_parser("stop", help="stop it with every Wine program in the prefix")
    parser.add_argument("--wine", default=shutil.which("wine") or "wine")
    parser.add_argument("--scratch", required=True, help="a folder for the warm-up's output")
    options = parser.parse_args()
    runner = Runner(options.wine, options.scratch)
    try:
        if options.action == "start":
            start_shared_server(runner, options.warm_up)
        else:
            runner.wineserver = runner.find_wineserver()
            runner.kill_server()
            print("wineserver stopped")
    except WineFailure as failure:
        print("wine_runner: %s" % failure)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
