"""Checks what the compiler does not: a screen (src/view, src/components) reaches a model through `getInstance()`,
which is const, so that a write through a setter, a field or a reference does not build; its writers, the handlers,
the wiring, the models and the tests, reach it through `edit(ModelWriter())`, whose key only they include
(tools/rules/includes.py). What is left for this rule:

- a static field of a model, which no instance guards, is read by no handler (src/handler) and no wiring (src/app)
  once a screen assigns it: what a screen shows, whom it shows and whether it is on view stays with the screen;
- a model's `mutable` state is private, so that only the model's named const calls write it: the player's choices
  that outlive the screens (`ActivityModelLocator::chooseAutoBattle`), and what a screen takes from the model once
  (`TalkModelLocator::getBeforeFightTalk`);
- no screen casts a model's constness away (`const_cast`), or makes an instance of its own (`singleton<Model>()`)."""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from lookups import blanked  # noqa: E402
from playerdata import declarators, statements  # noqa: E402

# A model is a class that derives from `Model<Self>`.
MODEL = re.compile(r"\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*:[^{;]*\bModel<\s*\1\s*>[^{;]*\{")
# What changes a field in place, beside an assignment.
CHANGES = r"emplace|emplace_back|push_back|push_front|reset|clear|insert|erase|assign|swap|pop_front|pop_back"


def body_of(code, head):
    depth = 0
    for end in range(head.end() - 1, len(code)):
        depth += {"{": 1, "}": -1}.get(code[end], 0)
        if depth == 0:
            return code[head.end():end]
    return code[head.end():]


def model_fields(text):
    """The fields of each model that the header declares: its name, the field's name, and "static", "mutable" and
    "public" where they apply."""
    code = blanked(text)
    for head in MODEL.finditer(code):
        body = body_of(code, head)
        # Nested records are the model's types, not its fields.
        for nested in re.finditer(r"\b(?:struct|class|enum(?:\s+class)?)\s+\w+[^;{]*\{", body):
            inner = body_of(body, nested)
            body = body[:nested.end()] + re.sub(r"[^\n]", " ", inner) + body[nested.end() + len(inner):]
        access = "public" if head.group(0).lstrip().startswith("struct") else "private"
        for _, statement in statements(body):
            labels = re.findall(r"\b(public|protected|private)\s*:", statement)
            access = labels[-1] if labels else access
            statement = re.sub(r"\b(?:public|protected|private)\s*:", " ", statement).strip()
            if not statement or re.match(r"(?:using|friend|static_assert|struct|class|enum|template|typedef)\b",
                                         statement):
                continue
            bare = statement
            while re.search(r"<[^<>]*>", bare):
                bare = re.sub(r"<[^<>]*>", "", bare)
            if re.match(r"[^=({]*\w\s*\(", bare):
                continue  # a function
            guards = {word for word in ("static", "mutable") if re.search(rf"\b{word}\b", bare.split("=")[0])}
            guards |= {"public"} if access == "public" else set()
            for part in declarators(statement):
                name = re.search(r"(\w+)\s*(?:\[[^\]]*\])?\s*(?:=|\{|$)",
                                 part.split("=")[0].split("{")[0].strip() + " ")
                if name:
                    yield head.group(1), name.group(1), guards


def assignments(code, name):
    """Where the code assigns the field or changes it in place: `->name =`, `.name.reset()`, `std::exchange(X::name`."""
    member = rf"(?:->|\.|::)\s*{name}\b"
    pattern = rf"{member}\s*(?:[-+*/|&^]?=(?!=)|\.\s*(?:{CHANGES})\s*\()|\bstd::exchange\s*\(\s*[\w:.>\-\s]*?{member}"
    return [match.start() for match in re.finditer(pattern, code)]


def reads(code, name):
    """Where the code names the field other than to assign it."""
    written = set()
    for start in assignments(code, name):
        match = re.compile(rf"(?:->|\.|::)\s*{name}\b").search(code, start)
        if match:
            written.add(match.start())
    return [match.start() for match in re.finditer(rf"(?:->|\.|::)\s*{name}\b", code) if match.start() not in written]


def faults_of(models, screens, readers):
    """`models` maps a model's header ("model/X.h") to its text, `screens` and `readers` map the paths of the screens'
    files and of the handlers' and wirings' files to their texts."""
    def including(files, header):
        return {path: blanked(text) for path, text in files.items() if f'#include "{header}"' in text}

    for header, text in sorted(models.items()):
        fields = sorted(set((model, name, frozenset(guards)) for model, name, guards in model_fields(text)))
        code = blanked(text)
        for model, name, guards in fields:
            if {"mutable", "public"} <= guards:
                match = re.search(rf"\bmutable\b[^;]*\b{name}\b", code)
                yield (f"src/{header}", code.count("\n", 0, match.start() if match else 0) + 1,
                       f"`{model}::{name}` is mutable and public: keep it private, written by a named const call")
        written = including(screens, header)
        read = including(readers, header)
        for model, name, guards in fields:
            if "static" not in guards:
                continue  # the compiler keeps the screens from writing it
            writers = sorted(path for path, code in written.items() if assignments(code, name))
            if not writers:
                continue
            for path, code in sorted(read.items()):
                for at in reads(code, name):
                    yield (path, code.count("\n", 0, at) + 1,
                           f"reads `{model}::{name}`, which a screen assigns ({writers[0]}): let the screen keep its "
                           "state, and follow the model's event or signal with the record")
    names = "|".join(sorted({model for text in models.values() for model, _, _ in model_fields(text)})) or "(?!)"
    for path, text in sorted(screens.items()):
        code = blanked(text)
        for match in re.finditer(rf"\bconst_cast\b|\bsingleton\s*<\s*(?:{names})\s*>", code):
            yield (path, code.count("\n", 0, match.start()) + 1,
                   "reaches past getInstance(): a screen reads the models, and writes only their named const calls")


if __name__ == "__main__":
    source = pathlib.Path(__file__).parent.parent.parent / "src"

    def texts(folder):
        return {f"src/{file.relative_to(source)}": file.read_text(encoding="utf-8")
                for file in sorted((source / folder).rglob("*")) if file.suffix in (".h", ".cpp")}

    models = {f"model/{file.relative_to(source / 'model')}": file.read_text(encoding="utf-8")
              for file in sorted((source / "model").rglob("*.h"))}
    readers = {**texts("handler"), **texts("app")}
    faults = [f"{path}:{line}: {fault}" for path, line, fault in faults_of(models, {**texts("view"), **texts("components")}, readers)]
    print("\n".join(faults) or "The rule of the models and the screens holds.")
    sys.exit(bool(faults))
