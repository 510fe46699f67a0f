"""Reads a value from a Wine prefix's registry files, letters beyond the ANSI code page
kept (reg.exe prints through the console's code page and loses them).
Usage: wine_reg.py PREFIX KEY VALUE   KEY as HKCU\\... or HKLM\\...; VALUE "" for the default
Prints the string or, for a number, its decimal; nothing when the value is missing."""
import re
import sys


def unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            n = text[i + 1]
            if n == "x":
                m = re.match(r"[0-9a-fA-F]{1,4}", text[i + 2:])
                out.append(chr(int(m.group(0), 16)))
                i += 2 + len(m.group(0))
                continue
            out.append({"n": "\n", "r": "\r", "t": "\t", "0": "\0"}.get(n, n))
            i += 2
            continue
        out.append(c)
        i += 1
    # Wine writes UTF-16 units: a letter beyond the first plane comes as two escapes.
    return "".join(out).encode("utf-16-le", "surrogatepass").decode("utf-16-le")


def say(text):
    sys.stdout.buffer.write(text.encode("utf-8") + b"\n")


def main():
    prefix, key, value = sys.argv[1], sys.argv[2], sys.argv[3]
    root, _, path = key.partition("\\")
    files = {"HKCU": "user.reg", "HKLM": "system.reg"}
    if root == "HKCR":
        root, path = "HKLM", "Software\\Classes\\" + path
    with open(f"{prefix}/{files[root]}", encoding="ascii", errors="replace") as f:
        lines = f.read().splitlines()
    wanted = "[" + path.replace("\\", "\\\\").lower() + "]"
    name = '@=' if value == "" else '"' + value.replace("\\", "\\\\").replace('"', '\\"') + '"='
    inside = False
    for line in lines:
        if line.startswith("["):
            inside = line.split("]")[0].lower() + "]" == wanted
            continue
        if inside and line.lower().startswith(name.lower()):
            data = line[len(name):]
            if data.startswith('"'):
                say(unescape(data[1:-1]))
            elif data.startswith("dword:"):
                say(str(int(data[6:], 16)))
            return


main()
