"""Checks that a screen makes its labels one way: `addLabel(parent, text, box, look)` of view/common/Labels.h, whose
box gives the place, and the width and height when there are any. A text field made by `TextUtils::createTextField` and
added in the same statement is a label made by hand. A field that is made first and placed by someone else (a
scroller's content, a line that a queue shows later) is no label in a parent, and may be made by `createTextField`."""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from lookups import blanked  # noqa: E402

HAND_MADE = re.compile(r"\badd\s*\(\s*TextUtils::createTextField\b")
# The helper itself, and the head-up display, whose own `add` puts a part of its design canvas at the device's scale.
OWN = {"view/common/Labels.cpp", "view/hud/GameSceneBase.cpp"}


def faults_of(text):
    code = blanked(text)
    for match in HAND_MADE.finditer(code):
        yield code.count("\n", 0, match.start()) + 1, "adds a label made by hand: make it with addLabel(parent, text, box, look)"


if __name__ == "__main__":
    source = pathlib.Path(__file__).parent.parent.parent / "src"
    faults = [f"src/{path}:{line}: {fault}"
              for file in sorted((source / "view").rglob("*")) if file.suffix in (".h", ".cpp")
              for path in [file.relative_to(source).as_posix()] if path not in OWN
              for line, fault in faults_of(file.read_text(encoding="utf-8"))]
    print("\n".join(faults) or "The label rule holds.")
    sys.exit(bool(faults))
