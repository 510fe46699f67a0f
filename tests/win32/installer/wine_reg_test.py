"""The installer suite's registry reader on registry files written the way Wine writes
them: escapes of letters beyond ASCII in both of Wine's forms, surrogate pairs, quotes,
the default value, numbers, and keys that only share a prefix."""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

USER_REG = r'''WINE REGISTRY Version 2
;; All keys relative to \\User\\S-1-5-21-0-0-0-1000

#arch=win32

[Software\\Pinvale] 1797853130
#time=1dd913fd94df330
"Last Open File"="C:\\users\\\x141ukasz\\AppData\\Roaming\\Pinvale\\golf.gdb"
"Last Open File 2"="not this one"
"Owner"="\x0141abc"
"Mark"="\xd83c\xdf0f"
"Window Rect Left"=dword:0000012c

[Software\\Pinvale\\Extensions] 1797853131
"Window Rect Top"=dword:00000001

[Software\\Classes\\Pinvale.CourseFile\\shell\\open\\command] 1797853132
@="\"C:\\users\\\x141ukasz\\AppData\\Local\\Programs\\Pinvale\\pinvale.exe\" \"%1\""
'''

SYSTEM_REG = r'''WINE REGISTRY Version 2

[Software\\Classes\\.gdx] 1797853133
@="Pinvale.CourseFile"
"Content Type"=str(2):"text/plain"
'''

CASES = [  # key, value, expected output
    ("HKCU\\Software\\Pinvale", "Last Open File",
     "C:\\users\\\u0141ukasz\\AppData\\Roaming\\Pinvale\\golf.gdb"),
    ("HKCU\\software\\PINVALE", "last open file",  # names compare without case
     "C:\\users\\\u0141ukasz\\AppData\\Roaming\\Pinvale\\golf.gdb"),
    ("HKCU\\Software\\Pinvale", "Owner", "\u0141abc"),  # four digits before a hex letter
    ("HKCU\\Software\\Pinvale", "Mark", "\U0001F30F"),   # a surrogate pair, one letter
    ("HKCU\\Software\\Pinvale", "Window Rect Left", "300"),
    ("HKCU\\Software\\Pinvale", "Window Rect Top", ""),   # only in a sub-key
    ("HKCU\\Software\\Pinvale", "Missing", ""),
    ("HKCU\\Software\\Classes\\Pinvale.CourseFile\\shell\\open\\command", "",
     "\"C:\\users\\\u0141ukasz\\AppData\\Local\\Programs\\Pinvale\\pinvale.exe\" \"%1\""),
    ("HKLM\\Software\\Classes\\.gdx", "", "Pinvale.CourseFile"),
    ("HKCR\\.gdx", "", "Pinvale.CourseFile"),  # the machine's classes
    ("HKLM\\Software\\Classes\\.gdx", "Content Type", ""),  # not a plain string
]


def main():
    faults = 0
    with tempfile.TemporaryDirectory() as prefix:
        for name, text in (("user.reg", USER_REG), ("system.reg", SYSTEM_REG)):
            with open(os.path.join(prefix, name), "w", encoding="ascii") as f:
                f.write(text)
        for key, value, expected in CASES:
            run = subprocess.run([sys.executable, os.path.join(HERE, "wine_reg.py"), prefix, key,
                                  value], capture_output=True, encoding="utf-8")
            got = run.stdout.rstrip("\n")
            if run.returncode != 0 or got != expected:
                faults += 1
                print(f"FAULT: {key} {value!r}: {got!r} (exit {run.returncode}), "
                      f"expected {expected!r}\n{run.stderr}")
            else:
                print(f"ok: {key} {value!r}")
    print(f"registry reader checks: {faults} faults")
    return 1 if faults else 0


sys.exit(main())
