#!/usr/bin/env python3
"""Loads an HTML report in headless Chromium and checks the document the browser built.

A broken tag, a bad escape or a logo that does not decode changes the DOM that Chromium
builds, while a text comparison of the file would only find what it was told to look for.
Also leaves a screenshot of the report in the work folder, for a person to look at.

Exit codes: 0 passed, 1 failed, 77 no Chromium on this machine (CTest counts it as skipped).
"""

import argparse
import base64
import html.parser
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

SKIPPED = 77
CHROMIUM_FLAGS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
]

# What make_report writes: three cards, their titles (the badge text follows the name inside
# the heading) and the rows of their modes tables.
EXPECTED_TITLES = [
    "Fjell 27EDID gyldig",
    "Fjell 27EDID gyldig",
    "<b>&\"x\"'y'EDID gyldig",
]
EXPECTED_MODE_ROWS = [16, 15, None]
EXPECTED_PREFERRED_ROWS = [2, 1, None]
EXPECTED_FIRST_ROW = ["3840x2160", "60 Hz", "progressiv", "CTA"]
EXPECTED_LOGO_SIZE = "292x64"


class Element:
    def __init__(self, tag, attrs, parent):
        self.tag, self.attrs, self.parent = tag, dict(attrs), parent
        self.children, self.text = [], ""

    def classes(self):
        return self.attrs.get("class", "").split()

    def find_all(self, tag=None, cls=None):
        for child in self.children:
            if (tag is None or child.tag == tag) and (cls is None or cls in child.classes()):
                yield child
            yield from child.find_all(tag, cls)

    def all_text(self):
        return self.text + "".join(child.all_text() + child.tail for child in self.children)


class Tree(html.parser.HTMLParser):
    """The serialised DOM of Chromium back as a tree (it is well-formed: the browser wrote it)."""
    VOID = {"meta", "img", "br", "link", "input", "hr"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.root = Element("#root", [], None)
        self.root.tail = ""
        self.current = self.root

    def handle_starttag(self, tag, attrs):
        element = Element(tag, attrs, self.current)
        element.tail = ""
        self.current.children.append(element)
        if tag not in self.VOID:
            self.current = element

    def handle_endtag(self, tag):
        node = self.current
        while node is not self.root and node.tag != tag:
            node = node.parent
        if node is not self.root:
            self.current = node.parent

    def handle_data(self, data):
        if self.current.children:
            self.current.children[-1].tail += data
        else:
            self.current.text += data


def chromium(binary, profile, *args):
    command = ["timeout", "--kill-after=10", "90", binary] + CHROMIUM_FLAGS + [
        "--user-data-dir=" + str(profile)] + list(args)
    done = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, check=False)
    if done.returncode != 0:
        raise RuntimeError("chromium failed with %d: %s" % (
            done.returncode, done.stderr.decode("utf-8", "replace")[-2000:]))
    return done.stdout.decode("utf-8")


def check_report(dom, logo_bytes):
    problems = []
    tree = Tree()
    tree.feed(dom)
    root = tree.root
    cards = list(root.find_all("div", "card"))
    if len(cards) != len(EXPECTED_TITLES):
        problems.append("%d cards, expected %d" % (len(cards), len(EXPECTED_TITLES)))
    for index, card in enumerate(cards[:len(EXPECTED_TITLES)]):
        # Each card must hold its own heading: a tag left open would pull the next card inside.
        headings = list(card.find_all("h2"))
        titles = [h.all_text() for h in headings]
        if titles != [EXPECTED_TITLES[index]]:
            problems.append("card %d: titles %r, expected [%r]" % (
                index + 1, titles, EXPECTED_TITLES[index]))
        bodies = list(card.find_all("tbody"))
        want_rows = EXPECTED_MODE_ROWS[index]
        if want_rows is None:
            if bodies:
                problems.append("card %d: a modes table without modes" % (index + 1))
            continue
        if len(bodies) != 1:
            problems.append("card %d: %d modes tables" % (index + 1, len(bodies)))
            continue
        rows = list(bodies[0].find_all("tr"))
        if len(rows) != want_rows:
            problems.append("card %d: %d mode rows, expected %d" % (index + 1, len(rows),
                                                                    want_rows))
        if rows:
            cells = [cell.all_text() for cell in rows[0].find_all("td")]
            if cells != EXPECTED_FIRST_ROW:
                problems.append("card %d: first row %r" % (index + 1, cells))
        preferred = [row for row in rows if "pref" in row.classes()]
        for row in preferred:
            if not list(row.find_all("span", "badge")):
                problems.append("card %d: a preferred row without its badge" % (index + 1))
        if len(preferred) != EXPECTED_PREFERRED_ROWS[index]:
            problems.append("card %d: %d preferred rows, expected %d" % (
                index + 1, len(preferred), EXPECTED_PREFERRED_ROWS[index]))
    if len(list(root.find_all("script"))) != 0:
        problems.append("the page holds a script element")
    logos = list(root.find_all("img", "logo"))
    if len(logos) != 1:
        problems.append("%d logo images, expected 1" % len(logos))
    else:
        source = logos[0].attrs.get("src", "")
        prefix = "data:image/svg+xml;base64,"
        if not source.startswith(prefix):
            problems.append("logo source is not an SVG data URI: %r" % source[:60])
        elif base64.b64decode(source[len(prefix):], validate=True) != logo_bytes:
            problems.append("the logo's data URI does not decode to the SVG asset")
        if logos[0].attrs.get("alt") != "Torvelund Kretsverk":
            problems.append("logo alt text %r" % logos[0].attrs.get("alt"))
    footers = [f.all_text() for f in root.find_all("footer")]
    if len(footers) != 1 or "Generert 05.03.2024 09:07:42" not in footers[0]:
        problems.append("footer %r" % footers)
    return problems


def logo_probe(report_text):
    """A page that shows the logo image of the report and writes the size it decoded to."""
    image = re.search(r'<img class="logo"[^>]*>', report_text)
    if not image:
        return None
    return ("<!DOCTYPE html><html><body><p id=\"size\">-</p>" + image.group(0) +
            "<script>window.addEventListener('load', () => {"
            " const i = document.querySelector('img.logo');"
            " document.getElementById('size').textContent ="
            " i.complete ? i.naturalWidth + 'x' + i.naturalHeight : 'incomplete'; });"
            "</script></body></html>")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--make-report", required=True)
    parser.add_argument("--logo", required=True, help="the SVG asset the program embeds")
    parser.add_argument("--work", required=True, help="a scratch folder, emptied first")
    parser.add_argument("--chromium", default="chromium")
    options = parser.parse_args()

    binary = shutil.which(options.chromium)
    if binary is None:
        print("browser check skipped: no %s on PATH (scripts/setup-debian.sh installs it)" %
              options.chromium)
        return SKIPPED

    work = Path(options.work)
    if work.exists():
        shutil.rmtree(work)
    work.mkdir(parents=True)
    report = work / "rapport.html"
    subprocess.run(["timeout", "60", options.make_report, str(report)], check=True)
    text = report.read_text(encoding="utf-8")

    problems = []
    with tempfile.TemporaryDirectory(prefix="fjelmira-chromium-") as profile:
        dom = chromium(binary, Path(profile) / "dom", "--dump-dom", report.as_uri())
        problems += check_report(dom, Path(options.logo).read_bytes())

        probe_page = logo_probe(text)
        if probe_page is None:
            problems.append("no logo image in the report")
        else:
            probe = work / "logo-probe.html"
            probe.write_text(probe_page, encoding="utf-8")
            probe_dom = chromium(binary, Path(profile) / "probe", "--virtual-time-budget=5000",
                                 "--dump-dom", probe.as_uri())
            size = re.search(r'<p id="size">([^<]*)</p>', probe_dom)
            if not size or size.group(1) != EXPECTED_LOGO_SIZE:
                problems.append("the logo decoded to %r, expected %s" % (
                    size.group(1) if size else None, EXPECTED_LOGO_SIZE))

        screenshot = work / "rapport.png"
        chromium(binary, Path(profile) / "shot", "--hide-scrollbars", "--window-size=1100,3400",
                 "--screenshot=" + str(screenshot), report.as_uri())
        if not screenshot.exists() or screenshot.stat().st_size < 10000:
            problems.append("no screenshot of the report")

    if problems:
        print("browser check failed:\n  " + "\n  ".join(problems))
        return 1
    print("browser check passed; screenshot: %s" % screenshot)
    return 0


if __name__ == "__main__":
    sys.exit(main())
