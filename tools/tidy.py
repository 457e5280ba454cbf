#!/usr/bin/env python3
"""Runs clang-tidy with the checks of .clang-tidy over the sources of a build.

    tools/tidy.py BUILD_FOLDER            the sources changed since the branch left main, and those not committed
    tools/tidy.py BUILD_FOLDER --all      every source

A changed header brings in the source file of the same name. clang-tidy reads the build's precompiled headers, so they
must have been built by the same version of clang. JOBS sets how many run at once (all cores by default).
"""

import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

TIDY = "clang-tidy-16"


def changed_sources(root):
    def lines(*command):
        return subprocess.run(command, cwd=root, capture_output=True, text=True).stdout.split()

    base = lines("git", "merge-base", "HEAD", "main")
    files = set(lines("git", "diff", "--name-only", *(base or ["HEAD"])))
    files |= set(lines("git", "ls-files", "--others", "--exclude-standard"))
    sources = set()
    for name in files:
        stem, extension = os.path.splitext(name)
        if extension == ".cpp":
            sources.add(os.path.join(root, name))
        elif extension == ".h" and os.path.exists(os.path.join(root, stem + ".cpp")):
            sources.add(os.path.join(root, stem + ".cpp"))
    return sources


def refused(source):
    """Whether the source is a case of the suite that the compiler is to refuse (`tests/building`), which clang-tidy
    cannot read."""
    if os.path.basename(os.path.dirname(source)) != "building":
        return False
    with open(source, encoding="utf-8") as case:
        return [case.readline() for _ in range(2)][1].startswith("// does not build:")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build, every = sys.argv[1], "--all" in sys.argv[2:]
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    entries = json.load(open(os.path.join(build, "compile_commands.json")))
    wanted = None if every else changed_sources(root)
    files = sorted({
        entry["file"] for entry in entries
        if "/CMakeFiles/" not in entry["file"] and entry["file"].startswith(root + "/")
        and (wanted is None or entry["file"] in wanted) and not refused(entry["file"])
    })
    if not files:
        return 0

    def check(source):
        run = subprocess.run([TIDY, "-p", build, "--quiet", source], capture_output=True, text=True)
        return run.returncode, run.stdout + "".join(
            line + "\n" for line in run.stderr.splitlines() if "warnings generated" not in line)

    failed = 0
    with ThreadPoolExecutor(max_workers=int(os.environ.get("JOBS", os.cpu_count()))) as pool:
        for code, output in pool.map(check, files):
            failed += code != 0
            sys.stdout.write(output)
    print(f"clang-tidy: {len(files)} files, {failed} with findings", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
