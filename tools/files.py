#!/usr/bin/env python3
"""Lists the files of the tree that one of ./dev lint's tools reads, one a line.

    tools/files.py cpp [--all]        the C++ sources and headers, which clang-format formats and nothing else does
    tools/files.py markdown [--all]   the Markdown files, which the Markdown linter checks and no formatter touches

Without --all, only those changed since the branch left main and those not committed; with it, every one. Both count
the files that git tracks or would track, so a build's output is never listed.
"""

import os
import subprocess
import sys

KINDS = {"cpp": (".h", ".cpp"), "markdown": (".md",)}


def files(root, kind, every):
    def lines(*command):
        return subprocess.run(command, cwd=root, capture_output=True, text=True, check=True).stdout.splitlines()

    names = set(lines("git", "ls-files", "--others", "--exclude-standard"))
    if every:
        names |= set(lines("git", "ls-files"))
    else:
        base = subprocess.run(["git", "merge-base", "HEAD", "main"], cwd=root, capture_output=True, text=True)
        names |= set(lines("git", "diff", "--name-only", base.stdout.strip() or "HEAD"))
    # The extension alone decides, so a file of another language never reaches a tool of this one.
    return sorted(name for name in names
                  if os.path.splitext(name)[1] in KINDS[kind] and os.path.isfile(os.path.join(root, name)))


def main():
    arguments = sys.argv[1:]
    if not arguments or arguments[0] not in KINDS or set(arguments[1:]) - {"--all"}:
        sys.exit(__doc__)
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    for name in files(root, arguments[0], "--all" in arguments):
        print(name)


if __name__ == "__main__":
    main()
