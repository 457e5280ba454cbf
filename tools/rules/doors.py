"""Checks what the compiler does not of the named doors: only the doors that `NamedDoor` befriends reach its `enter`,
so each of them, and every struct derived from it, is declared in a contract's header of src/view/contracts, with its
key, its ways and its opener and nothing else; its one body is defined in the feature's wiring that its comment
names (`app/BagWiring.cpp`), and nowhere else, in src or in the tests: a second body in a file that nothing else
names links in silence."""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from lookups import blanked  # noqa: E402

CONTRACTS = "src/view/contracts/"
BASE = "src/view/contracts/NamedDoor.h"
# A class that derives from `NamedDoor`, by any access.
DERIVED = re.compile(r"\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*:[^;{]*?\bNamedDoor\b[^;{]*\{")
# What a door's struct declares: its key, its ways and its opener.
MEMBERS = [r"static\s+constexpr\s+ScreenKey\s+key\s*=[^;]*;", r"enum\s+class\s+Way\s*\{[^}]*\}\s*;",
           r"static\s+void\s+open\s*\(\s*Way\s+\w+\s*,\s*const\s+Opening\s*&\s*\w+\s*=\s*\{\s*\}\s*\)\s*;"]


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def body_end(code, start):
    depth = 0
    for at in range(start, len(code)):
        depth += {"{": 1, "}": -1}.get(code[at], 0)
        if depth == 0:
            return at
    return len(code)


def friends(text):
    return re.findall(r"\bfriend\s+(?:struct|class)\s+(\w+)\s*;", blanked(text))


def definitions(code, door):
    """Where the text defines the door's opener: `void BagDoor::open(Way way, const Opening& opening) {`, not where it
    calls it."""
    for match in re.finditer(rf"(?<![\w]){door}\s*::\s*open\s*\(", code):
        depth, at = 0, match.end() - 1
        while at < len(code):
            depth += {"(": 1, ")": -1}.get(code[at], 0)
            at += 1
            if depth == 0:
                break
        rest = re.match(r"\s*(?:const\s*|noexcept\s*|->\s*void\s*)*(\{|try\b)", code[at:])
        if rest:
            yield match.start()


def faults_of(files):
    """`files` maps the paths of src and tests ("src/app/BagWiring.cpp") to their texts."""
    named = friends(files.get(BASE, ""))
    doors = {}  # a door's name: where its contract declares it, and the wiring that it names
    for path, text in sorted(files.items()):
        code = blanked(text)
        for match in DERIVED.finditer(code):
            if not path.startswith(CONTRACTS):
                yield (path, line_of(code, match.start()),
                       f"`{match.group(1)}` derives from NamedDoor: a named door is declared in its contract's header "
                       "in src/view/contracts, and a screen opens through it")
                continue
            name = match.group(1)
            if name not in named:
                yield (path, line_of(code, match.start()),
                       f"`{name}` is not among the doors that NamedDoor names as its friends: add it there")
            before = text[:match.start()].rstrip().rsplit("\n\n", 1)[-1]
            wiring = re.search(r"\bapp/(\w+Wiring\.cpp)\b", before)
            if not wiring:
                yield (path, line_of(code, match.start()),
                       f"`{name}`'s comment names the wiring that defines its body, as (`app/BagWiring.cpp`)")
            doors[name] = (path, f"src/app/{wiring.group(1)}" if wiring else None)
            body = code[match.end():body_end(code, match.end() - 1)]
            rest = body
            for member in MEMBERS:
                rest = re.sub(member, " ", rest)
            if rest.strip():
                yield (path, line_of(code, match.end()),
                       f"`{name}` declares more than its key, its `Way`s and its `open`: its friendship with "
                       "NamedDoor is for its one body")
    for name in named:
        if name not in doors:
            yield (BASE, 1, f"names `{name}` as a door, which no contract's header declares derived from NamedDoor")
        for path, text in sorted(files.items()):
            code = blanked(text)
            derived = {match.start() for match in DERIVED.finditer(code)}
            for match in re.finditer(rf"\b(?:class|struct)\s+{name}\b[^;{{]*\{{", code):
                if not path.startswith(CONTRACTS) and match.start() not in derived:
                    yield (path, line_of(code, match.start()),
                           f"defines `{name}`, whom NamedDoor names as a door: a named door is declared in its "
                           "contract's header in src/view/contracts, derived from NamedDoor")
    for name, (header, wiring) in sorted(doors.items()):
        sites = [(path, line_of(code, at)) for path, code in ((path, blanked(text)) for path, text in sorted(files.items()))
                 for at in definitions(code, name)]
        for path, line in sites:
            if wiring and path != wiring:
                yield (path, line, f"defines `{name}::open` outside {wiring}, the feature's wiring that its contract "
                       f"names ({header}): a named door has its one body there")
        own = [site for site in sites if site[0] == wiring]
        for path, line in own[1:]:
            yield (path, line, f"defines `{name}::open` a second time: a named door has one body")
        if wiring and not own:
            yield (header, 1, f"`{name}` has no body in {wiring}")


if __name__ == "__main__":
    root = pathlib.Path(__file__).parent.parent.parent
    # The tests too, but for the cases of tests/building, which try what does not build.
    files = {file.relative_to(root).as_posix(): file.read_text(encoding="utf-8")
             for folder in ("src", "tests") for file in sorted((root / folder).rglob("*"))
             if file.suffix in (".h", ".cpp") and "building" not in file.relative_to(root).parts}
    faults = [f"{path}:{line}: {fault}" for path, line, fault in faults_of(files)]
    print("\n".join(faults) or "The rule of the named doors holds.")
    sys.exit(bool(faults))
