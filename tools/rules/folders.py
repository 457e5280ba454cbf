"""Checks that each folder of src/ includes only the folders above it, and that only the platform sees Qt. A model holds
data: it reaches neither the text tables nor mark-up, so that the texts made from it stay with the screens that show
them (`ContestTexts` of view/contest)."""
import pathlib
import re
import sys

ORDER = ["platform", "shell", "lang", "utils", "resource", "net", "model", "bridge", "components",
         "view/contracts", "view/common", "view/*", "handler", "app"]
# What a folder may not include although it lies above: a model's texts are its screens'.
WORDING = ("lang/", "platform/text/")
KEPT_FROM = {"model": WORDING}


def folder_of(path):
    steps = path.split("/")
    return "/".join(steps[:2]) if steps[0] == "view" else steps[0]


def rank(folder):
    if folder in ORDER:
        return ORDER.index(folder)
    return ORDER.index("view/*") if folder.startswith("view/") else len(ORDER)


def faults_of(path, text):
    own = folder_of(path)
    for bracket, included in re.findall(r'^#include ([<"])(.+)[>"]', text, re.MULTILINE):
        if bracket == '"' and folder_of(included) != own and rank(folder_of(included)) >= rank(own):
            yield f"may not include {included}"
        elif bracket == '"' and included.startswith(KEPT_FROM.get(own, ())):
            yield f"may not include {included}: a model holds data, and its screens make the texts"
        if re.match(r"Q[A-Za-z]|qt", included) and own != "platform":
            yield f"includes {included}, but only the platform may use Qt"
        if included.startswith("nlohmann/json.") and path.endswith(".h"):
            yield "includes the JSON library, which belongs in .cpp files"


if __name__ == "__main__":
    source = pathlib.Path(__file__).parent.parent.parent / "src"
    faults = [f"src/{file.relative_to(source)}: {fault}"
              for file in sorted(source.rglob("*")) if file.suffix in (".h", ".cpp")
              for fault in faults_of(file.relative_to(source).as_posix(), file.read_text(encoding="utf-8"))]
    print("\n".join(faults) or "The folder rule holds.")
    sys.exit(bool(faults))
