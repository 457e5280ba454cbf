"""Checks that a feature registers itself: the rows that name a feature's screens, anchors and message families lie in
its own app/<Feature>Wiring.cpp, and no other file of app/ names a feature's screens or a handler. A busy mask's key is
declared once, under its own name, in a feature's header of shell/events (the frame's in MaskLoading.h). No switch outside
app/ leads a battle type or a link code to a feature: those are rows of the feature's wiring too."""
import pathlib
import re
import sys

SHARED = {"common", "contracts"}
# The rows that every feature lists, though a feature's folder declares them: its buttons on the HUD's bars.
ROW_TYPES = {"view/hud/functions/FunctionTable.h"}
ROWS = re.compile(r"\badd\.(?:face|panel|prompt|family)<|\banchor<|\bAddressable<")
FEATURE = re.compile(r'^const Feature \w+\s*\{\s*"(\w+)"', re.MULTILINE)


def faults_of(path, text):
    includes = re.findall(r'^#include "(.+)"', text, re.MULTILINE)
    views = sorted({step.split("/")[1] for step in includes
                    if step.startswith("view/") and step.split("/")[1] not in SHARED and step not in ROW_TYPES})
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


MASK_KEY = re.compile(r'\bMaskKey (\w+)\{"(\w+)"\}')
MASK_HOMES = re.compile(r"shell/events/\w+Events\.h|view/common/frame/MaskLoading\.h")


def mask_faults(root):
    seen = {}
    for file in sorted(root.rglob("*.h")):
        path = file.relative_to(root).as_posix()
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            for key, name in MASK_KEY.findall(line):
                if not MASK_HOMES.fullmatch(path):
                    yield f"src/{path}:{number}: declares the mask key {key} outside a feature's events header"
                if key != name:
                    yield f'src/{path}:{number}: names the mask key {key} "{name}"'
                if name in seen:
                    yield f"src/{path}:{number}: declares the mask key {key} again, after {seen[name]}"
                seen.setdefault(name, f"src/{path}:{number}")


CENTRAL_CASE = re.compile(r"\bcase BattleType::|\bswitch \((?:\w+(?:\.|->))?_?battleType\)")


def switch_faults(root):
    for file in sorted(root.rglob("*.cpp")):
        path = file.relative_to(root).as_posix()
        if path.startswith("app/"):
            continue
        text = file.read_text(encoding="utf-8")
        for number, line in enumerate(text.splitlines(), 1):
            if CENTRAL_CASE.search(line):
                yield f"src/{path}:{number}: switches on a battle type, whose way back is a row of its feature's wiring"
        if path == "view/common/links/LinkManager.cpp" and re.search(r"\bswitch\s*\(", text):
            yield f"src/{path}:1: switches on a link code, which is a row of its feature's wiring"


source = pathlib.Path(__file__).parent.parent.parent / "src"
faults = [f"src/app/{file.name}:{line}: {fault}"
          for file in sorted((source / "app").glob("*")) if file.suffix in (".h", ".cpp")
          for line, fault in faults_of(file, file.read_text(encoding="utf-8"))] + list(mask_faults(source)) + list(switch_faults(source))
print("\n".join(faults) or "The wiring rule holds.")
sys.exit(bool(faults))
