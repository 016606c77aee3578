#!/usr/bin/env python3
"""Monitor discovery under Wine: monitors seeded in a Wine registry, read by the real program.

Wine keeps one monitor on an active display path (Default_Monitor, GDI name \\\\.\\DISPLAY1)
but gives it no EDID; this script gives it one and adds monitors that are not connected, some
of them broken on purpose, then compares what the program prints and saves with texts written
by hand. Wine rewrites its display devices, dropping that EDID, at the first display call of a
new wineserver session: so one server stays up from the first run to the last.

    run_discovery.py --exe Torvelund-EDID.exe --make-fixtures make_fixtures.exe \\
        --work <scratch folder> --expected <folder> --runner wine
    run_discovery.py ... --double-click     the run without arguments on a real console (tmux)
"""

import argparse
import shutil
import subprocess
import sys
import time
from pathlib import Path

from run_e2e import CaseFailure, check_console_line_breaks, text_diff
from wine_runner import Runner, WineFailure, fake_browser

DISPLAY_KEY = "HKLM\\SYSTEM\\CurrentControlSet\\Enum\\DISPLAY"
ACTIVE_PARAMETERS = DISPLAY_KEY + "\\Default_Monitor\\0000&0000\\Device Parameters"
PNP_DESC = "@monitor.inf,%pnpmonitor.devicedesc%;Generic PnP Monitor"
PROMPT = " Trykk en tast for å lukke ..."

# The monitors that are not connected: (model, instance, EDID, DeviceDesc). An EDID is a
# fixture name (stored as REG_BINARY), ("", kind) for an empty value, or (text, "REG_SZ"); a
# DeviceDesc is (text, kind).
SEEDED = [
    ("ABC0000", "1&0", ("", "REG_BINARY"), (PNP_DESC, "REG_SZ")),           # empty: left out
    ("ABC0001", "1&0", ("00FFFFFFFFFFFF00", "REG_SZ"), (PNP_DESC, "REG_SZ")),  # text: left out
    ("TVK2417", "1&1a2b3c4d&0&UID256", "named.bin", (PNP_DESC, "REG_SZ")),
    ("TVK2417", "1&1a2b3c4d&0&UID257", "named.bin", (PNP_DESC, "REG_SZ")),
    ("XYZ0100", "4&1", "badsum.bin", ("Generic PnP Monitor\\0Annen", "REG_MULTI_SZ")),
    # Before Default_Monitor in the registry's order, after it in the report.
    ("ACR0150", "2&0", "badsum.bin", ("@monitor.inf,%x%;Skjerm på kontoret", "REG_SZ")),
    ("XYZ0200", "6&a:b*c?d", "short.bin", (PNP_DESC, "REG_SZ")),            # fails to decode
]
# The raw files --out-dir writes: the decoded monitors only, each under its file-safe name.
RAW_FILES = {
    "DISPLAY_Default_Monitor_0000_0000.bin": "badsum.bin",
    "DISPLAY_TVK2417_1_1a2b3c4d_0_UID256.bin": "named.bin",
    "DISPLAY_TVK2417_1_1a2b3c4d_0_UID257.bin": "named.bin",
    "DISPLAY_XYZ0100_4_1.bin": "badsum.bin",
    "DISPLAY_ACR0150_2_0.bin": "badsum.bin",
}
ACTIVE_EDID = "badsum.bin"


class Discovery:
    def __init__(self, options):
        self.exe = Path(options.exe).resolve()
        self.make_fixtures = Path(options.make_fixtures).resolve()
        self.work = Path(options.work).resolve()
        self.fixtures = self.work / "fixtures"
        self.expected = Path(options.expected).resolve()
        self.runner = Runner(options.runner, self.work)
        self.problems = []

    # --- the registry ------------------------------------------------------------------------

    def hex_of(self, fixture):
        return (self.fixtures / fixture).read_bytes().hex().upper()

    def remove_seeded(self):
        """Leaves the monitors as Wine keeps them: its own, without an EDID. Runs before the
        seeding and at the end, so the other tests of the prefix never see a seeded monitor,
        and a run stopped half-way leaves nothing for the next one."""
        _code, listing, _err = self.runner.run_quietly("reg", ["query", DISPLAY_KEY])
        for line in listing.decode("utf-8", "replace").splitlines():
            model = line.strip().rpartition("\\")[2]
            if line.strip().upper().startswith("HKEY_LOCAL_MACHINE\\") and \
                    model.lower() not in ("display", "default_monitor"):
                self.runner.reg("delete", DISPLAY_KEY + "\\" + model, "/f")
        # Absent unless seeded: the exit code says only whether it was there.
        self.runner.run_quietly("reg", ["delete", ACTIVE_PARAMETERS, "/v", "EDID", "/f"])

    def seed(self):
        self.remove_seeded()
        for model, instance, edid, (desc, desc_kind) in SEEDED:
            key = DISPLAY_KEY + "\\" + model + "\\" + instance
            self.runner.reg("add", key, "/v", "DeviceDesc", "/t", desc_kind, "/d", desc, "/f")
            if isinstance(edid, str):
                data, kind = self.hex_of(edid), "REG_BINARY"
            else:
                data, kind = edid
            self.runner.reg("add", key + "\\Device Parameters", "/v", "EDID", "/t", kind, "/d",
                            data, "/f")
        self.runner.reg("add", ACTIVE_PARAMETERS, "/v", "EDID", "/t", "REG_BINARY", "/d",
                        self.hex_of(ACTIVE_EDID), "/f")

    def prepare(self):
        if self.work.exists():
            shutil.rmtree(self.work)
        self.runner.start()
        self.runner.make_fixtures(self.make_fixtures, self.fixtures)
        # The first display call of a server's life makes Wine set up its display devices,
        # dropping any EDID given before it: the shared server's start made that call already,
        # a server of our own has not.
        self.runner.run_quietly(self.exe, ["--no-logo"])
        self.seed()

    # --- checks ------------------------------------------------------------------------------

    def expected_text(self, name, **fields):
        text = (self.expected / name).read_text(encoding="utf-8")
        for field, value in fields.items():
            text = text.replace("{%s}" % field, value)
        return text.encode("utf-8")

    def compare(self, what, want, got):
        if want != got:
            self.problems.append("%s differs:\n%s" % (what, text_diff(want, got, what)))

    def run_program(self, label, args, exit_code, stdout, stderr):
        code, out, err = self.runner.run_quietly(self.exe, args, self.fixtures)
        texts = {}
        for stream, raw in (("stdout", out), ("stderr", err)):
            try:
                texts[stream] = check_console_line_breaks(raw, label + " " + stream, False)
            except CaseFailure as failure:
                self.problems.append(str(failure))
                texts[stream] = raw.replace(b"\r\n", b"\n")
        if code != exit_code:
            self.problems.append("%s: exit code %d, expected %d" % (label, code, exit_code))
        self.compare(label + " stdout", stdout, texts["stdout"])
        self.compare(label + " stderr", stderr, texts["stderr"])

    def check_all_monitors(self):
        out_dir = self.work / "rå edid"
        host_out_dir = self.runner.host_path(out_dir)
        self.run_program("--all --out-dir", ["--no-logo", "--all", "--out-dir", host_out_dir], 0,
                         self.expected_text("discovery-all.stdout", **{"out-dir": host_out_dir}),
                         self.expected_text("discovery-all.stderr"))
        written = sorted(p.name for p in out_dir.iterdir()) if out_dir.is_dir() else []
        if written != sorted(RAW_FILES):
            self.problems.append("raw files: %s, expected %s" % (written, sorted(RAW_FILES)))
        for name, fixture in RAW_FILES.items():
            path = out_dir / name
            if path.exists() and path.read_bytes() != (self.fixtures / fixture).read_bytes():
                self.problems.append("raw file %s does not hold the bytes of %s" % (name,
                                                                                     fixture))

    def check_connected_only(self):
        self.run_program("connected only", ["--no-logo"], 0,
                         self.expected_text("discovery-active.stdout"), b"")

    def check_json(self):
        # The same monitors as one document: no banner, no status lines, the message as before.
        self.run_program("--json --all", ["--json", "--all"], 0,
                         self.expected_text("discovery-all.json"),
                         self.expected_text("discovery-all.stderr"))

    # --- the run without arguments on a console ------------------------------------------------

    def check_double_click(self):
        """Runs the copied program without arguments in a tmux pane, as from a file manager:
        the report is written next to it and handed to the browser, the prompt waits, a key
        ends the run."""
        app = self.work / "app"
        app.mkdir()
        exe = app / self.exe.name
        shutil.copy(self.exe, exe)
        with fake_browser(self.runner, self.work) as opened:
            self.run_in_console(app, exe, opened)

    def run_in_console(self, app, exe, opened):
        socket = self.work / "tmux.sock"
        exit_file = self.work / "exit-code"
        env = " ".join("%s='%s'" % (k, v) for k, v in self.runner.env.items()
                       if k.startswith("WINE") or k in ("LC_ALL", "PATH", "HOME"))
        command = "cd '%s' && env %s timeout --foreground --kill-after=10 120 '%s' '%s'; " \
                  "echo $? > '%s'; sleep 60" % (app, env, self.runner.wine, exe, exit_file)
        tmux = ["tmux", "-S", str(socket)]
        subprocess.run(tmux + ["new-session", "-d", "-s", "edid", "-x", "220", "-y", "80", command],
                       check=True, timeout=30)
        try:
            pane = self.wait_for_pane(tmux, lambda text: PROMPT in text or exit_file.exists(),
                                      90)
            reports = sorted(app.glob("EDID-rapport-*.html"))
            self.check_pane(pane, reports)
            if exit_file.exists():
                self.problems.append("the program ended without waiting for a key")
            subprocess.run(tmux + ["send-keys", "-t", "edid", "x"], check=True, timeout=30)
            deadline = time.time() + 30
            while not exit_file.exists() and time.time() < deadline:
                time.sleep(0.2)
            code = exit_file.read_text().strip() if exit_file.exists() else "none"
            if code != "0":
                self.problems.append("exit code after the key: %s" % code)
            self.check_opened(opened, reports)
        finally:
            subprocess.run(tmux + ["kill-server"], timeout=30, check=False)

    @staticmethod
    def wait_for_pane(tmux, done, seconds):
        deadline = time.time() + seconds
        text = ""
        while time.time() < deadline:
            text = subprocess.run(tmux + ["capture-pane", "-p", "-S", "-200"], check=True,
                                  capture_output=True, timeout=30).stdout.decode("utf-8",
                                                                                 "replace")
            if done(text):
                # Let the last writes reach the pane.
                time.sleep(0.5)
                return subprocess.run(tmux + ["capture-pane", "-p", "-S", "-200"], check=True,
                                      capture_output=True, timeout=30).stdout.decode(
                                          "utf-8", "replace")
            time.sleep(0.2)
        raise CaseFailure("the console never showed the prompt:\n" + text)

    def check_pane(self, pane, reports):
        lines = [line.rstrip() for line in pane.split("\n")]
        for want in ("T O R V E L U N D", "Fjelmira v1.0"):
            if not any(want in line for line in lines):
                self.problems.append("the banner lacks %r:\n%s" % (want, pane))
        block = self.expected_text("discovery-active.stdout").decode("utf-8").split("\n")
        joined = "\n".join(lines)
        if "\n".join(block).rstrip("\n") not in joined:
            self.problems.append("the console report differs from discovery-active.stdout:\n"
                                 + pane)
        if len(reports) != 1:
            self.problems.append("reports next to the program: %s" % [p.name for p in reports])
            return
        written = " HTML-rapport skrevet: " + self.runner.host_path(reports[0])
        if written not in lines:
            self.problems.append("no line %r:\n%s" % (written, pane))
        # The report of the connected monitor, not an empty page.
        page = reports[0].read_text(encoding="utf-8")
        if "DISPLAY\\Default_Monitor\\0000&amp;0000" not in page:
            self.problems.append("the report does not name the connected monitor")
        shown = [line for line in lines if line]
        if not shown or shown[-1] != PROMPT:
            self.problems.append("the last line is not the prompt:\n" + pane)

    def check_opened(self, opened, reports):
        if not reports:
            return
        # Wine hands the browser a file: address of the report.
        got = opened.read_text().split() if opened.exists() else []
        if len(got) != 1 or not got[0].startswith("file:") or not got[0].endswith(
                "/app/" + reports[0].name):
            self.problems.append("the browser was given %s, not the report %s" % (
                got, reports[0].name))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--exe", required=True)
    parser.add_argument("--make-fixtures", required=True)
    parser.add_argument("--work", required=True, help="a scratch folder, emptied first")
    parser.add_argument("--expected", required=True, help="folder of the expected texts")
    parser.add_argument("--runner", required=True, help="Wine")
    parser.add_argument("--double-click", action="store_true")
    options = parser.parse_args()
    try:
        test = Discovery(options)
    except WineFailure as failure:
        print("FAIL  %s" % failure)
        return 1
    try:
        test.prepare()
        if options.double_click:
            test.check_double_click()
        else:
            test.check_all_monitors()
            test.check_connected_only()
            test.check_json()
    except (CaseFailure, WineFailure) as failure:
        test.problems.append(str(failure))
    finally:
        try:
            test.remove_seeded()
        except WineFailure as failure:
            test.problems.append("cleaning up: " + str(failure))
        test.runner.stop()
    for problem in test.problems:
        print("FAIL  " + problem.replace("\n", "\n      "))
    print("%s: %d problem(s)" % ("double-click" if options.double_click else "discovery",
                                 len(test.problems)))
    return 1 if test.problems else 0


if __name__ == "__main__":
    sys.exit(main())
