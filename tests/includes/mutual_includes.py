#!/usr/bin/env python3
"""Fails when files of the tree include each other: two files, or a circle of any length.

Every quoted include of every C/C++ file under the source folder is resolved as the compiler
does: first beside the including file, then in the include folders that the build gives the
sources of that folder (read from the build's compile_commands.json; the layer views of the
navigator are symbolic links, followed back to the real folder), and for a folder with no
compiled source, in every include folder of the build. A header and the source of the same
name in the same folder are one unit: `a.cpp` including `b.h` while `b.cpp` includes `a.h` is
a pair as much as two headers including each other.

With --graph it also prints the navigator's folders (orvant/<folder>, the page families counted
with pages) with how many includes run from each to each, and names any include that runs
against the layer order (LAYERS below: a folder includes only folders listed before it; runtime
and pages, side by side, include neither the other).

Usage: mutual_includes.py [--graph] SOURCE_DIR COMPILE_COMMANDS_JSON
Prints every pair and every longer circle and exits 1 when there is one (or, with --graph, an
include against the layer order), 2 when no include could be resolved at all; exits 0 otherwise.
"""
import json
import os
import re
import shlex
import sys

EXTENSIONS = ('.h', '.hpp', '.cpp', '.cc', '.c')
SKIPPED_FOLDERS = {'.git', 'build', 'out'}
QUOTED_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def include_folders(command):
    """The -I/-isystem folders of one compile command, in the order the compiler searches."""
    if 'arguments' in command:
        args = command['arguments']
    else:
        args = shlex.split(command['command'])
    folders = []
    i = 0
    while i < len(args):
        arg = args[i]
        for flag in ('-I', '-isystem', '-iquote'):
            if arg == flag and i + 1 < len(args):
                folders.append(args[i + 1])
                i += 1
                break
            if arg.startswith(flag) and len(arg) > len(flag):
                folders.append(arg[len(flag):])
                break
        i += 1
    base = command.get('directory', '')
    return [os.path.normpath(os.path.join(base, f)) for f in folders]


def source_files(root):
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs
                         if d not in SKIPPED_FOLDERS and not d.startswith('build'))
        for name in sorted(files):
            if name.endswith(EXTENSIONS):
                yield os.path.join(folder, name)


def unit_of(path):
    return os.path.splitext(path)[0]


# The navigator's folders from the bottom up; each may include only the folders before it, and
# the two of one rank not each other.
LAYERS = [('core',), ('navdb',), ('display',), ('guidance',), ('builder',), ('runtime', 'pages'),
          ('module',)]
RANK = {folder: rank for rank, group in enumerate(LAYERS) for folder in group}


def navigator_folder(relative):
    parts = relative.split(os.sep)
    if len(parts) >= 3 and parts[0] == 'orvant' and parts[1] in RANK:
        return parts[1]
    return None


def circles(graph):
    """The strongly connected components of more than one unit (Tarjan, without recursion)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph.get(start, {}))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, targets = work[-1]
            advanced = False
            for target in targets:
                if target not in index:
                    index[target] = low[target] = counter
                    counter += 1
                    stack.append(target)
                    on_stack.add(target)
                    work.append((target, iter(sorted(graph.get(target, {})))))
                    advanced = True
                    break
                if target in on_stack:
                    low[node] = min(low[node], index[target])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    unit = stack.pop()
                    on_stack.discard(unit)
                    component.append(unit)
                    if unit == node:
                        break
                if len(component) > 1:
                    found.append(sorted(component))
    return sorted(found)


def main():
    args = sys.argv[1:]
    graph_wanted = '--graph' in args
    args = [a for a in args if a != '--graph']
    if len(args) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    root = os.path.realpath(args[0])
    with open(args[1], encoding='utf-8') as f:
        commands = json.load(f)

    folders_of_dir = {}  # source folder -> its sources' include folders, in order
    every_folder = []
    for command in commands:
        source = os.path.realpath(os.path.join(command.get('directory', ''), command['file']))
        listed = folders_of_dir.setdefault(os.path.dirname(source), [])
        for folder in include_folders(command):
            if folder not in listed:
                listed.append(folder)
            if folder not in every_folder:
                every_folder.append(folder)

    def resolve(including, written):
        here = os.path.dirname(including)
        for folder in [here] + folders_of_dir.get(here, every_folder):
            candidate = os.path.join(folder, written)
            if os.path.isfile(candidate):
                return os.path.realpath(candidate)
        return None

    includes = {}  # unit -> {unit: (file, line of the include)}
    resolved = 0
    for path in source_files(root):
        with open(path, encoding='utf-8', errors='replace') as f:
            text = f.read()
        for match in QUOTED_INCLUDE.finditer(text):
            target = resolve(path, match.group(1))
            if target is None or not target.startswith(root + os.sep):
                continue
            resolved += 1
            source_unit, target_unit = unit_of(path), unit_of(target)
            if source_unit == target_unit:
                continue
            line = text.count('\n', 0, match.start()) + 1
            includes.setdefault(source_unit, {}).setdefault(
                target_unit, (os.path.relpath(path, root), line, match.group(1)))

    if resolved == 0:
        print('no include of the tree was found: wrong source folder or build?')
        return 2

    failed = False
    pairs = []
    for unit, targets in includes.items():
        for target in targets:
            if unit < target and unit in includes.get(target, {}):
                pairs.append((includes[unit][target], includes[target][unit]))
    for (file_a, line_a, written_a), (file_b, line_b, written_b) in sorted(pairs):
        print(f'{file_a}:{line_a} includes "{written_a}" and '
              f'{file_b}:{line_b} includes "{written_b}" back')
    if pairs:
        print(f'{len(pairs)} pair(s) of files including each other')
        failed = True
    longer = [c for c in circles(includes) if len(c) > 2]
    for component in longer:
        print(f'a circle of {len(component)} files:')
        for unit in component:
            for target, (file, line, written) in sorted(includes.get(unit, {}).items()):
                if target in component:
                    print(f'  {file}:{line} includes "{written}"')
    if longer:
        print(f'{len(longer)} circle(s) of files including each other')
        failed = True

    if graph_wanted:
        counts = {}
        against = []
        for unit, targets in includes.items():
            source_folder = navigator_folder(os.path.relpath(unit, root))
            if source_folder is None:
                continue
            for target, (file, line, written) in targets.items():
                target_folder = navigator_folder(os.path.relpath(target, root))
                if target_folder is None or target_folder == source_folder:
                    continue
                counts[(source_folder, target_folder)] = counts.get(
                    (source_folder, target_folder), 0) + 1
                if RANK[target_folder] >= RANK[source_folder]:
                    against.append(f'{file}:{line} includes "{written}"')
        print('includes between the navigator\'s folders (from -> to: files that include):')
        for (source_folder, target_folder), count in sorted(
                counts.items(), key=lambda e: (-RANK[e[0][0]], e[0][0], -RANK[e[0][1]], e[0][1])):
            print(f'  {source_folder:9s} -> {target_folder:9s} {count}')
        for line in sorted(against):
            print(f'against the layer order: {line}')
        if against:
            failed = True
        else:
            print('no include runs against the layer order')

    if failed:
        return 1
    print(f'no two files include each other and no circle of files does '
          f'({resolved} includes of the tree read)')
    return 0


if __name__ == '__main__':
    sys.exit(main())
