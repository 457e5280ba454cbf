"""Checks that a model holds what the server has told us, and no screen's state that a handler or a wiring reads: a
field of a model that a screen (src/view) assigns is read by no handler (src/handler) and no wiring (src/app). What a
screen shows, whom it shows and whether it is on view stays with the screen; the handler writes the model and raises
its event with the message's record, and each screen that follows it decides for itself whether the record is its
own (the secretary's details and her cultivation), takes the line on view (the friends window answers the model's
`lineRead`), or holds what came during its own work (the dice board's task). A field that only the server's messages
write may be read anywhere, and so may the player's own choice of automatic battles, which a screen's box sets, the
server also sends (the camp war's auto-join) and the battle playback follows after every screen has gone."""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from lookups import blanked  # noqa: E402
from playerdata import declarators, statements  # noqa: E402

# A model is a class that derives from `Model<Self>`.
MODEL = re.compile(r"\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*:[^{;]*\bModel<\s*\1\s*>[^{;]*\{")
# What changes a field in place, beside an assignment.
# The player's choices that outlive the screens on which they are made.
CHOICES = {"isAutoBattle", "isAutoBossBattle"}
CHANGES = r"emplace|emplace_back|push_back|push_front|reset|clear|insert|erase|assign|swap|pop_front|pop_back"


def body_of(code, head):
    depth = 0
    for end in range(head.end() - 1, len(code)):
        depth += {"{": 1, "}": -1}.get(code[end], 0)
        if depth == 0:
            return code[head.end():end]
    return code[head.end():]


def model_fields(text):
    """The names of the fields of each model that the header declares, with their model."""
    code = blanked(text)
    for head in MODEL.finditer(code):
        body = body_of(code, head)
        # Nested records are the model's types, not its fields.
        for nested in re.finditer(r"\b(?:struct|class|enum(?:\s+class)?)\s+\w+[^;{]*\{", body):
            inner = body_of(body, nested)
            body = body[:nested.end()] + re.sub(r"[^\n]", " ", inner) + body[nested.end() + len(inner):]
        for _, statement in statements(body):
            statement = re.sub(r"\b(?:public|protected|private)\s*:", " ", statement).strip()
            if not statement or re.match(r"(?:using|friend|static_assert|struct|class|enum|template|typedef)\b",
                                         statement):
                continue
            bare = statement
            while re.search(r"<[^<>]*>", bare):
                bare = re.sub(r"<[^<>]*>", "", bare)
            if re.match(r"[^=({]*\w\s*\(", bare):
                continue  # a function
            for part in declarators(statement):
                name = re.search(r"(\w+)\s*(?:\[[^\]]*\])?\s*(?:=|\{|$)",
                                 part.split("=")[0].split("{")[0].strip() + " ")
                if name:
                    yield head.group(1), name.group(1)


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
        fields = sorted(set(model_fields(text)))
        if not fields:
            continue
        written = including(screens, header)
        read = including(readers, header)
        for model, name in fields:
            if name in CHOICES:
                continue
            writers = sorted(path for path, code in written.items() if assignments(code, name))
            if not writers:
                continue
            for path, code in sorted(read.items()):
                for at in reads(code, name):
                    yield (path, code.count("\n", 0, at) + 1,
                           f"reads `{model}::{name}`, which a screen assigns ({writers[0]}): let the screen keep its "
                           "state, and follow the model's event or signal with the record")


if __name__ == "__main__":
    source = pathlib.Path(__file__).parent.parent.parent / "src"

    def texts(folder):
        return {f"src/{file.relative_to(source)}": file.read_text(encoding="utf-8")
                for file in sorted((source / folder).rglob("*")) if file.suffix in (".h", ".cpp")}

    models = {f"model/{file.relative_to(source / 'model')}": file.read_text(encoding="utf-8")
              for file in sorted((source / "model").rglob("*.h"))}
    readers = {**texts("handler"), **texts("app")}
    faults = [f"{path}:{line}: {fault}" for path, line, fault in faults_of(models, texts("view"), readers)]
    print("\n".join(faults) or "The rule of the models and the screens holds.")
    sys.exit(bool(faults))
