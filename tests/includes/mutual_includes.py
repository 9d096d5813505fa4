#!/usr/bin/env python3
"""Fails when two files of the tree include each other.

Every quoted include of every C/C++ file under the source folder is resolved as the compiler
does: first beside the including file, then in the include folders that the build gives the
sources of that folder (read from the build's compile_commands.json; the layer views of the
navigator are symbolic links, followed back to the real folder), and for a folder with no
compiled source, in every include folder of the build. A header and the source of the same
name in the same folder are one unit: `a.cpp` including `b.h` while `b.cpp` includes `a.h` is
a pair as much as two headers including each other.

Usage: mutual_includes.py SOURCE_DIR COMPILE_COMMANDS_JSON
Prints every pair and exits 1 when there is one, 2 when no include could be resolved at all;
exits 0 otherwise.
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


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    root = os.path.realpath(sys.argv[1])
    with open(sys.argv[2], encoding='utf-8') as f:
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
        return 1
    print(f'no two files include each other ({resolved} includes of the tree read)')
    return 0


if __name__ == '__main__':
    sys.exit(main())
