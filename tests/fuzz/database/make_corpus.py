#!/usr/bin/env python3
"""Writes the seed files of fuzz_database into corpus/.

usage: make_corpus.py PINVALE_DEMO FIXTURES_DIR

Each seed is a database file, optionally followed by JOURNAL_MARK and the bytes of a
rollback journal that the fuzz target puts beside it. Seeds: small demo databases, one
copied to 512-byte pages, one of the first format, one caught with a live journal in the
middle of a transaction, and the damaged fixtures of the library's tests.
"""
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile

JOURNAL_MARK = b"\0PVJOURNAL\0"


def demo(tool, path, courses, players, rounds, seed):
    subprocess.run([tool, "--out", path, "--courses", str(courses), "--players", str(players),
                    "--rounds", str(rounds), "--seed", str(seed), "--owner", "Owner",
                    "--force"], check=True, stdout=subprocess.DEVNULL)


def expand(form, size=2456):
    """A round's whole bytes from its compact form (desktop/pvdata/compact_record.h)."""
    record = bytearray(size)
    pos = at = 0
    while at < len(form):
        skip = form[at] | form[at + 1] << 8
        count = form[at + 2] | form[at + 3] << 8
        at += 4
        pos += skip
        record[pos:pos + count] = form[at:at + count]
        pos += count
        at += count
    return bytes(record)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def main():
    tool, fixtures = sys.argv[1], sys.argv[2]
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
    os.makedirs(out, exist_ok=True)
    seeds = {}
    with tempfile.TemporaryDirectory() as work:
        small = os.path.join(work, "small.gdb")
        demo(tool, small, 2, 3, 4, 1)
        seeds["demo-small.gdb"] = read(small)
        tiny = os.path.join(work, "tiny.gdb")
        demo(tool, tiny, 1, 1, 1, 7)
        seeds["demo-tiny.gdb"] = read(tiny)

        pages512 = os.path.join(work, "p512.gdb")
        shutil.copy(small, pages512)
        db = sqlite3.connect(pages512)
        db.execute("PRAGMA page_size=512")
        db.execute("VACUUM")
        db.close()
        seeds["demo-512-byte-pages.gdb"] = read(pages512)

        first = os.path.join(work, "v1.gdb")
        shutil.copy(tiny, first)
        db = sqlite3.connect(first)
        for rid, form in db.execute("SELECT id, data FROM rounds").fetchall():
            db.execute("UPDATE rounds SET data=? WHERE id=?", (expand(form), rid))
        db.execute("PRAGMA user_version=1")
        db.commit()
        db.close()
        seeds["first-format.gdb"] = read(first)

        # A transaction caught after its journal is synced and pages reached the file.
        live = os.path.join(work, "live.gdb")
        shutil.copy(pages512, live)
        db = sqlite3.connect(live, isolation_level=None)
        db.execute("PRAGMA cache_size=1")
        db.execute("BEGIN IMMEDIATE")
        db.execute("UPDATE rounds SET data=zeroblob(length(data)) WHERE id=1")
        db.execute("UPDATE players SET deleted=1 WHERE id=2")
        seeds["live-journal.gdb"] = read(live) + JOURNAL_MARK + read(live + "-journal")
        db.execute("ROLLBACK")
        db.close()

    for name in ("one-byte-damage.gdb", "rowid-order.gdb", "bigid-rounds.gdb"):
        seeds[name] = read(os.path.join(fixtures, name))
    extends = os.path.join(fixtures, "journal-extends", "golf.gdb")
    seeds["journal-extends.gdb"] = read(extends) + JOURNAL_MARK + read(extends + "-journal")

    for name, data in seeds.items():
        assert len(data) <= 65536, name
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)
        print(f"{name}: {len(data)} bytes")


if __name__ == "__main__":
    main()
