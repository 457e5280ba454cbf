"""Checks what the compiler does not of the tests' own friends: a class that a header of src names as a friend and that
tests/support defines, as `ScreenProbe` (the frame's registry and layers) and `MeasuredDevice` (the device's measure),
is the tests' alone. No file of src defines it, in any spelling: a class of that name in src would reach all that the
friendship opens, and pass every other rule.

A file of tests/building that stands in for a file of src is checked as that file:
`friends.py --as src/view/bag/Probe.cpp tests/building/Probe.cpp`."""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from lookups import blanked  # noqa: E402

FRIEND = re.compile(r"\bfriend\s+(?:class|struct)\s+(?:::\s*)?(\w+)\s*;")


def definition(name):
    """Where a text defines the class, rather than declares it: `struct MeasuredDevice final : Base {`."""
    return re.compile(rf"\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(?:::\s*)?{name}\b(?:\s+final)?\s*(?::[^;{{]*)?\{{")


def tests_friends(files):
    """The names that src befriends and tests/support defines."""
    named = {name for path, text in files.items() if path.startswith("src/") for name in FRIEND.findall(blanked(text))}
    return sorted(name for name in named
                  if any(definition(name).search(blanked(text)) for path, text in files.items()
                         if path.startswith("tests/support/")))


def faults_of(files):
    """`files` maps the paths of src and tests/support ("src/view/bag/BagPanel.cpp") to their texts."""
    names = tests_friends(files)
    for path, text in sorted(files.items()):
        if not path.startswith("src/"):
            continue
        code = blanked(text)
        for name in names:
            for match in definition(name).finditer(code):
                yield (path, code.count("\n", 0, match.start()) + 1,
                       f"defines `{name}`, whom src befriends for the tests alone: only tests/support defines it, "
                       "and a class of that name in src would reach what the frame and the device keep private")


if __name__ == "__main__":
    root = pathlib.Path(__file__).parent.parent.parent
    files = {file.relative_to(root).as_posix(): file.read_text(encoding="utf-8")
             for folder in ("src", "tests/support") for file in sorted((root / folder).rglob("*"))
             if file.suffix in (".h", ".cpp")}
    arguments = sys.argv[1:]
    if arguments[:1] == ["--as"] and len(arguments) == 3:
        files[arguments[1]] = pathlib.Path(arguments[2]).read_text(encoding="utf-8")
    faults = [f"{path}:{line}: {fault}" for path, line, fault in faults_of(files)]
    print("\n".join(faults) or "No file of src defines a friend that only the tests define.")
    sys.exit(bool(faults))
