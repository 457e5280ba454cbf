"""Checks that colours come one way: a screen colours its mark-up with `colored(markup, 0xRRGGBB)` or a quality's
helper (`inQualityColor`, `qualityColored`) of view/common/Labels.h, and writes no `<font color=` of its own. Only the
helpers that make the tag may."""
import pathlib
import re
import sys

FONT_COLOR = re.compile(r"<font\s+color\s*=")
# The colour helpers: the screens' own, the tips', the names' of a quality, and the arena's texts, which live in the
# model and cannot reach the screens' helpers.
HELPERS = {"view/common/Labels.cpp", "view/common/tips/TipsMarkup.h", "utils/GameNames.cpp", "model/CEOBattleTexts.cpp"}

source = pathlib.Path(__file__).parent.parent.parent / "src"
faults = [f"src/{path}:{number}: writes <font color= itself; colour it with colored() or a quality's helper"
          for file in sorted(source.rglob("*")) if file.suffix in (".h", ".cpp")
          for path in [file.relative_to(source).as_posix()] if path not in HELPERS
          for number, line in enumerate(file.read_text(encoding="utf-8").split("\n"), 1) if FONT_COLOR.search(line)]
print("\n".join(faults) or "The colour rule holds.")
sys.exit(bool(faults))
