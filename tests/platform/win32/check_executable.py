#!/usr/bin/env python3
"""Checks the built Windows executable from the outside: a 64-bit console program that imports
system DLLs only (so it runs from any folder, with no MinGW runtime beside it), stays small, and
carries its version information, icon and manifest, with the version the build was made from
(CMake's project version, such as 1.0.0).

Usage: check_executable.py --exe Torvelund-EDID.exe --objdump OBJDUMP --windres WINDRES
                           --version VERSION
"""
import argparse
import os
import re
import subprocess
import sys

# DLLs that every Windows 10 and 11 installation has in System32.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "advapi32.dll", "shell32.dll", "ole32.dll",
               "oleaut32.dll", "msvcrt.dll", "ucrtbase.dll", "version.dll", "shlwapi.dll"}

FIXED_VERSION_STRINGS = {
    "CompanyName": "Torvelund Kretsverk",
    "ProductName": "Fjelmira",
    "OriginalFilename": "Torvelund-EDID.exe",
}
MINIMUM_ICON_SIZES = 4
# The whole program is about 570 KiB. iostreams or std::filesystem in it would add about 1 MiB:
# a bound well below that catches them coming back (scripts/measure.sh shows the size).
MAXIMUM_KIB = 640


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def check_headers(exe, objdump, faults):
    headers = run(objdump, "-p", exe)
    if "file format pei-x86-64" not in headers:
        faults.append("not a 64-bit x86 executable")
    if not re.search(r"^Subsystem\s+00000003", headers, re.MULTILINE):
        faults.append("not a console program (subsystem 3)")
    imports = re.findall(r"DLL Name: (\S+)", headers)
    if not imports:
        faults.append("no imported DLLs found in the headers")
    for dll in imports:
        if dll.lower() not in SYSTEM_DLLS and not dll.lower().startswith("api-ms-win-"):
            faults.append(f"imports {dll}, which Windows does not ship")


def check_size(exe, faults):
    kib = os.path.getsize(exe) / 1024
    if kib > MAXIMUM_KIB:
        faults.append(f"{kib:.0f} KiB, more than {MAXIMUM_KIB} KiB: what heavy library came in?")


def four_parts(version):
    """Windows' form of a version: always four numbers, the missing ones 0."""
    parts = version.split(".")
    return parts + ["0"] * (4 - len(parts))


def check_resources(exe, windres, version, faults):
    parts = four_parts(version)
    strings = dict(FIXED_VERSION_STRINGS, FileVersion=".".join(parts), ProductVersion=version)
    try:
        resources = run(windres, "-i", exe, "-O", "rc")
    except subprocess.CalledProcessError:
        faults.append("no resources")
        return
    for key, value in strings.items():
        if not re.search(rf'VALUE "{key}", L?"{re.escape(value)}"', resources):
            faults.append(f'version information lacks {key} "{value}"')
    for field in ("FILEVERSION", "PRODUCTVERSION"):
        if not re.search(rf"^\s*{field} {', '.join(parts)}\s*$", resources, re.MULTILINE):
            faults.append(f"binary {field} is not {'.'.join(parts)}")
    icons = re.search(r"RT_GROUP_ICON \*/\s*BEGIN\s*0, 1, (\d+)", resources)
    if not icons:
        faults.append("no application icon")
    elif int(icons.group(1)) < MINIMUM_ICON_SIZES:
        faults.append(f"the icon has {icons.group(1)} sizes, fewer than {MINIMUM_ICON_SIZES}")
    manifest = re.search(r"1 24 /\* RT_MANIFEST \*/(.*?)\nEND", resources, re.DOTALL)
    if not manifest:
        faults.append("no manifest")
    else:
        if 'requestedExecutionLevel level=""asInvoker""' not in manifest.group(1):
            faults.append("the manifest does not run the program asInvoker")
        if f'version=""{".".join(parts)}""' not in manifest.group(1):
            faults.append(f"the manifest's assembly version is not {'.'.join(parts)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--exe", required=True)
    parser.add_argument("--objdump", required=True)
    parser.add_argument("--windres", required=True)
    parser.add_argument("--version", required=True, help="the project version, such as 1.0.0")
    options = parser.parse_args()

    faults = []
    check_headers(options.exe, options.objdump, faults)
    check_size(options.exe, faults)
    check_resources(options.exe, options.windres, options.version, faults)
    for fault in faults:
        print(f"{options.exe}: {fault}", file=sys.stderr)
    if not faults:
        print(f"{options.exe}: 64-bit console program, system DLLs only, "
              f"{os.path.getsize(options.exe) // 1024} KiB, resources complete")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
