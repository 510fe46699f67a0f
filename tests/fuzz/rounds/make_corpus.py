#!/usr/bin/env python3
"""Writes the seed files of fuzz_rounds into corpus/: each a round of a demo database
followed by its course and its first player, as the target reads its input.

usage: make_corpus.py PINVALE_DEMO
"""
import os
import sqlite3
import struct
import subprocess
import sys
import tempfile


def main():
    tool = sys.argv[1]
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "demo.gdb")
        subprocess.run([tool, "--out", path, "--courses", "3", "--players", "5", "--rounds", "8",
                        "--seed", "3", "--owner", "Owner"], check=True, stdout=subprocess.DEVNULL)
        db = sqlite3.connect(path)
        courses = dict(db.execute("SELECT id, data FROM courses"))
        players = dict(db.execute("SELECT id, data FROM players"))
        for round_id, data in db.execute("SELECT id, data FROM rounds ORDER BY id"):
            course_id = struct.unpack_from("<i", data, 12)[0]
            player_id = struct.unpack_from("<i", data, 40)[0]
            seed = data + courses[course_id] + players[player_id]
            with open(os.path.join(out, f"demo-round-{round_id}.bin"), "wb") as f:
                f.write(seed)
            print(f"demo-round-{round_id}.bin: {len(seed)} bytes, games",
                  struct.unpack_from("<i", data, 32)[0])


if __name__ == "__main__":
    main()
