"""Checks that an event's change and a role's change each reach the features one way. The event handler writes the
model and raises `ACTIVITY_CHANGED`; each feature follows its own events, a screen from its build hook and the rest
from its wiring's `.prepare`, so no handler acts on an event of the list for a feature. A role is forgotten by the
`.forgetRole` row of each feature's wiring, which the start-up calls as the server announces the game scene: no
central list of models, no bus subscription and no call from the login forgets one."""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from lookups import blanked  # noqa: E402

# What forgets a model's records.
FORGETS = r"\b\w+::getInstance\(\)\s*->\s*(clear|forgetRole)\s*\(\s*\)"


def faults_of(path, text):
    line = lambda at: text.count("\n", 0, at) + 1  # noqa: E731
    if path.startswith("handler/"):
        for match in re.finditer(r"\bswitch\s*\([^)]*\bactivityId\b|\bactivityId\b\s*[=!<>]=?(?!=)\s*\w", text):
            yield line(match.start()), "acts on an event of the list for a feature: raise `ACTIVITY_CHANGED`, " \
                                       "which each feature follows"
    for match in re.finditer(r"\b(ModelManager|clearModelData)\b", text):
        yield line(match.start()), "a central list of models: each feature forgets a role by its wiring's " \
                                   "`.forgetRole`"
    wiring = re.fullmatch(r"app/\w+Wiring\.cpp", path)
    if not wiring:
        for match in re.finditer(FORGETS, text):
            yield line(match.start()), "forgets a role outside the row: fill the feature's `.forgetRole`"
    if path.startswith("app/"):
        for match in re.finditer(r"NResponder::add\s*\(\s*(ApplicationCMD::)?FUCK_GAME_CHANGE_ROLE\b", text):
            yield line(match.start()), "forgets a role on the bus: fill the feature's `.forgetRole`"


if __name__ == "__main__":
    source = pathlib.Path(__file__).parent.parent.parent / "src"
    faults = [f"src/{file.relative_to(source)}:{line}: {fault}"
              for file in sorted(source.rglob("*")) if file.suffix in (".h", ".cpp")
              for line, fault in faults_of(str(file.relative_to(source)), blanked(file.read_text(encoding="utf-8")))]
    faults = list(dict.fromkeys(faults))
    print("\n".join(faults) or "The rules of an event's change and a role's change hold.")
    sys.exit(bool(faults))
