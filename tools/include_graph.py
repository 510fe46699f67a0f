#!/usr/bin/env python3
"""The program's include graph, by module.

A module is a header with the .cpp of the same name beside it; a .cpp without a header
(winmain.cpp, main_window_split.cpp) is a module of its own. A module depends on every
module whose header one of its files includes.

  include_graph.py graph [DESKTOP]
      prints the floors (the longest chain of modules, each including the next) and the
      circles (modules that reach each other through their includes).
  include_graph.py check-core SOURCES
      SOURCES: the core library's sources, ';'-separated (CMake's list). Fails when one of
      them, followed through its quoted includes, reaches <windows.h> or another Windows
      header, or the header of a module whose sources are not in the core library.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
WINDOWS_HEADERS = {"windows.h", "commctrl.h", "commdlg.h", "prsht.h", "dlgs.h", "shellapi.h",
                   "shlobj.h", "shlwapi.h", "winuser.h", "wingdi.h", "winbase.h", "winreg.h",
                   "htmlhelp.h", "objbase.h", "richedit.h", "uxtheme.h", "winspool.h"}
HERE = os.path.dirname(os.path.abspath(__file__))
DESKTOP = os.path.join(os.path.dirname(HERE), "desktop")


def search_dirs(desktop):
    # The include paths the targets use: pvgui/ for "folder/file.h", common/, pvdata/.
    return [os.path.join(desktop, d) for d in ("pvgui", "common", "pvdata")]


def includes(path):
    """(quoted includes, system includes) of a file."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    quoted, system = [], []
    for kind, name in INCLUDE.findall(text):
        (quoted if kind == '"' else system).append(name)
    return quoted, system


def resolve(name, from_file, dirs):
    for base in [os.path.dirname(from_file)] + dirs:
        candidate = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(candidate):
            return candidate
    return None


def source_files(desktop):
    found = []
    for root, _, files in os.walk(desktop):
        for name in files:
            if name.endswith((".h", ".cpp")):
                found.append(os.path.join(root, name))
    return sorted(found)


def module_of(path, dirs):
    """The header that names the file's module; a .cpp without a header is its own."""
    stem, ext = os.path.splitext(path)
    if ext == ".h" or os.path.isfile(stem + ".h"):
        return stem + ".h"
    return path


def label(path, desktop):
    rel = os.path.relpath(path, desktop)
    for prefix in ("pvgui" + os.sep, ):
        if rel.startswith(prefix):
            rel = rel[len(prefix):]
    return os.path.splitext(rel)[0]


def build_graph(desktop):
    dirs = search_dirs(desktop)
    edges = {}
    for path in source_files(desktop):
        module = module_of(path, dirs)
        targets = edges.setdefault(module, set())
        quoted, _ = includes(path)
        for name in quoted:
            target = resolve(name, path, dirs)
            if target and target.startswith(desktop) and target != module:
                targets.add(module_of(target, dirs))
    for targets in list(edges.values()):
        for t in targets:
            edges.setdefault(t, set())
    return edges


def strongly_connected(edges):
    """Tarjan's components, each a sorted list."""
    index, low, stack, on_stack, components = {}, {}, [], set(), []
    counter = [0]
    sys.setrecursionlimit(10000)

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(edges[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.append(w)
                if w == v:
                    break
            components.append(sorted(component))

    for v in sorted(edges):
        if v not in index:
            visit(v)
    return components


def longest_chain(edges, components):
    """The longest chain of components (a circle counts as one floor)."""
    owner = {v: i for i, c in enumerate(components) for v in c}
    down = {i: set() for i in range(len(components))}
    for v, targets in edges.items():
        for t in targets:
            if owner[t] != owner[v]:
                down[owner[v]].add(owner[t])
    memo = {}

    def chain(i):
        if i not in memo:
            best = []
            for j in sorted(down[i]):
                c = chain(j)
                if len(c) > len(best):
                    best = c
            memo[i] = [i] + best
        return memo[i]

    # Tarjan emits components bottom-up: the memo fills without deep recursion.
    for i in range(len(components)):
        chain(i)
    top = max(memo.values(), key=len)
    return [components[i] for i in top]


def graph(desktop):
    desktop = os.path.abspath(desktop)
    edges = build_graph(desktop)
    components = strongly_connected(edges)
    circles = [c for c in components if len(c) > 1]
    chain = longest_chain(edges, components)
    print(f"modules: {len(edges)}")
    print(f"floors: {len(chain)}")
    for floor, component in enumerate(chain, 1):
        print(f"  {floor:2d} " + " = ".join(label(m, desktop) for m in component))
    print(f"circles: {len(circles)}")
    for c in circles:
        print("  " + " <-> ".join(label(m, desktop) for m in c))
    return 0


def check_core(sources):
    desktop = DESKTOP
    dirs = search_dirs(desktop)
    core = {os.path.normpath(s) for s in sources if s.endswith(".cpp")}
    core_modules = {module_of(s, dirs) for s in core}
    faults = []
    seen = set()
    todo = [(s, [s]) for s in sorted(core)]
    while todo:
        path, chain = todo.pop()
        if path in seen:
            continue
        seen.add(path)
        quoted, system = includes(path)
        trail = " -> ".join(os.path.relpath(p, desktop) for p in chain)
        for name in system:
            if name.lower() in WINDOWS_HEADERS:
                faults.append(f"{trail} includes <{name}>")
        for name in quoted:
            target = resolve(name, path, dirs)
            if not target:
                faults.append(f"{trail} includes \"{name}\", found nowhere")
                continue
            stem = os.path.splitext(target)[0]
            implemented = os.path.isfile(stem + ".cpp")
            if implemented and target not in core_modules and target.startswith(desktop):
                faults.append(f"{trail} includes {os.path.relpath(target, desktop)}, "
                              "a module of the Windows half")
            todo.append((target, chain + [target]))
    for fault in faults:
        print(fault)
    print(f"core include check: {len(seen)} files read, {len(faults)} faults")
    return 1 if faults else 0


def main(argv):
    if len(argv) >= 2 and argv[1] == "graph":
        return graph(argv[2] if len(argv) > 2 else DESKTOP)
    if len(argv) == 3 and argv[1] == "check-core":
        return check_core([s for s in argv[2].split(";") if s])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
