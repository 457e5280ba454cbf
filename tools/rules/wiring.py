"""Checks that a feature registers itself: the rows that name a feature's screens, anchors and message families lie in
its own app/<Feature>Wiring.cpp, and no other file of app/ names a feature's screens or a handler."""
import pathlib
import re
import sys

SHARED = {"common", "contracts"}
ROWS = re.compile(r"\badd\.(?:face|panel|prompt|family)<|\banchor<|\bAddressable<")
FEATURE = re.compile(r'^const Feature \w+\s*\{\s*"(\w+)"', re.MULTILINE)


def faults_of(path, text):
    includes = re.findall(r'^#include "(.+)"', text, re.MULTILINE)
    views = sorted({step.split("/")[1] for step in includes
                    if step.startswith("view/") and step.split("/")[1] not in SHARED})
    handlers = [step for step in includes if re.match(r"handler/\w+Handler\.h$", step)]
    names = FEATURE.findall(text)
    wiring = re.fullmatch(r"(\w+)Wiring\.cpp", path.name)
    own = wiring.group(1).lower() if wiring else None

    if len(names) > 1:
        yield 1, f"registers {len(names)} features; a feature has a file of its own"
    for name in names:
        if name != own:
            yield 1, f'registers the feature "{name}", which belongs in app/{name.capitalize()}Wiring.cpp'
    for view in views:
        if view != own or not names:
            yield 1, f"names the screens of view/{view}, which only that feature's own wiring may"
    if handlers and not names:
        yield 1, f"binds {handlers[0]}, which only the wiring of a feature may"
    if not names and path.name != "Feature.h":  # which defines the rows
        for number, line in enumerate(text.splitlines(), 1):
            if ROWS.search(line):
                yield number, "lists a feature's row outside a feature's wiring"


source = pathlib.Path(__file__).parent.parent.parent / "src" / "app"
faults = [f"src/app/{file.name}:{line}: {fault}"
          for file in sorted(source.glob("*")) if file.suffix in (".h", ".cpp")
          for line, fault in faults_of(file, file.read_text(encoding="utf-8"))]
print("\n".join(faults) or "The wiring rule holds.")
sys.exit(bool(faults))
