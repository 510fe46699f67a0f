#!/usr/bin/env python3
"""Checks the help pages and the compiled help file.

Every link and image of every page resolves to a file of the help folder; every page is
in the project's file list and is reachable from the contents or the index; the
contents and the index name only pages that exist; the compiled file holds every page
and the stylesheet. Prints one line per fault and exits 1 when there is any.
"""
import os
import re
import subprocess
import sys


def targets(text, attribute):
    return re.findall(attribute + r'\s*=\s*"([^"]*)"', text, flags=re.IGNORECASE)


def main(folder, chm):
    faults = []
    pages = sorted(f for f in os.listdir(folder) if f.endswith(".htm"))
    present = set(os.listdir(folder))
    for page in pages:
        with open(os.path.join(folder, page), encoding="cp1252") as f:
            text = f.read()
        if "<title>" not in text:
            faults.append(f"{page}: no title")
        for link in targets(text, "href") + targets(text, "src"):
            if re.match(r"[a-z]+:", link) or link.startswith("#"):
                faults.append(f"{page}: leaves the help file: {link}")
                continue
            name = link.split("#")[0]
            if name and name not in present:
                faults.append(f"{page}: broken link {link}")

    with open(os.path.join(folder, "pinvale.hhp"), encoding="cp1252") as f:
        project = f.read()
    listed = set(project.split("[FILES]", 1)[1].split())
    for name in pages + ["style.css"]:
        if name not in listed:
            faults.append(f"pinvale.hhp: {name} is not in [FILES]")

    reachable = set()
    for nav in ("toc.hhc", "index.hhk"):
        with open(os.path.join(folder, nav), encoding="cp1252") as f:
            for local in re.findall(r'name="Local" value="([^"]+)"', f.read()):
                if local not in present:
                    faults.append(f"{nav}: names a missing page {local}")
                reachable.add(local)
    for page in pages:
        if page not in reachable:
            faults.append(f"{page}: neither in the contents nor in the index")

    listing = subprocess.run(["chmls", chm], capture_output=True, text=True)
    if listing.returncode != 0:
        faults.append(f"chmls failed on {chm}: {listing.stderr.strip()}")
    else:
        inside = {line.split()[-1].lstrip("/") for line in listing.stdout.splitlines()
                  if line.strip() and line.split()[-1].startswith("/")}
        for name in pages + ["style.css", "toc.hhc", "index.hhk"]:
            if name not in inside:
                faults.append(f"{os.path.basename(chm)}: {name} is missing")

    for fault in faults:
        print(fault)
    print(f"{len(pages)} pages checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
