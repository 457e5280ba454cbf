"""Checks what the compiler does not: a screen (src/view, src/components) reaches a model through `getInstance()`,
which is const, and whose records, held by `Held<>`, are const through it, so that a write through a setter, a field,
a reference or a copy of a record does not build; its writers, the handlers, the wiring, the models and the tests,
reach it through `edit(ModelWriter())`, whose key only they include (tools/rules/includes.py). What a screen keeps in a
model (the player's choices, the HUD's steps, what it takes once) goes through the model's own handle, whose private
constructor only the screens named as its friends can call. What is left for this rule:

- no screen assigns a static field of a model, which no instance guards;
- a model holds nothing `mutable`, so that a const call changes nothing;
- a model's field holds a record by `Held<>` (or `Ref<const>`), never by `Ref<>`, whose object a const model would
  hand out writable, nor by a name that stands for one (`using Rows = std::vector<Ref<Row>>;`, in any header);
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


WRITABLE_REF = r"\bRef\s*<\s*(?!const\b)"


def writable_aliases(texts):
    """The names that the sources declare for a type that holds a record by `Ref<>`, through other such names too:
    `using Rows = std::vector<Ref<Row>>;`, `template <class T> using Shared = Ref<T>;`, `typedef Ref<Row> RowRef;`.
    A function's type that returns one holds nothing (`using Maker = Ref<Row> (*)();`)."""
    declared = {}
    for text in texts:
        code = blanked(text)
        for match in re.finditer(r"\busing\s+(\w+)\s*=\s*([^;]+);", code):
            declared[match.group(1)] = match.group(2)
        for match in re.finditer(r"\btypedef\s+([^;]+?)\s*\b(\w+)\s*;", code):
            declared[match.group(2)] = match.group(1)
    found, pattern = set(), WRITABLE_REF
    while True:
        more = {name for name, target in declared.items()
                if name not in found and "(*)" not in re.sub(r"\s", "", target) and re.search(pattern, target)}
        if not more:
            return found
        found |= more
        pattern = WRITABLE_REF + r"|\b(?:" + "|".join(sorted(found)) + r")\b"


def body_of(code, head):
    depth = 0
    for end in range(head.end() - 1, len(code)):
        depth += {"{": 1, "}": -1}.get(code[end], 0)
        if depth == 0:
            return code[head.end():end]
    return code[head.end():]


def model_fields(text, with_statement=False):
    """The fields of each model that the header declares: its name, the field's name, and "static", "mutable" and
    "public" where they apply; with `with_statement`, also the declaration."""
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
            if re.search(r"\b(?:constexpr|const)\b", bare.split("=")[0]):
                guards.discard("static")  # a constant, which nobody assigns
            guards |= {"public"} if access == "public" else set()
            for part in declarators(statement):
                name = re.search(r"(\w+)\s*(?:\[[^\]]*\])?\s*(?:=|\{|$)",
                                 part.split("=")[0].split("{")[0].strip() + " ")
                if name:
                    yield (head.group(1), name.group(1), guards) + ((statement,) if with_statement else ())


def assignments(code, name):
    """Where the code assigns the field or changes it in place: `->name =`, `.name.reset()`, `std::exchange(X::name`."""
    member = rf"(?:->|\.|::)\s*{name}\b"
    pattern = rf"{member}\s*(?:[-+*/|&^]?=(?!=)|\.\s*(?:{CHANGES})\s*\()|\bstd::exchange\s*\(\s*[\w:.>\-\s]*?{member}"
    return [match.start() for match in re.finditer(pattern, code)]


def faults_of(models, screens, elsewhere=()):
    """`models` maps a model's header ("model/X.h") to its text, `screens` maps the paths of the screens' files to
    their texts; `elsewhere` holds the texts of the other headers, whose names for types the models may use."""
    aliases = writable_aliases([*models.values(), *elsewhere])
    holds_ref = WRITABLE_REF + (r"|\b(?:" + "|".join(sorted(aliases)) + r")\b" if aliases else "")
    fields = {header: sorted(set((model, name, frozenset(guards)) for model, name, guards in model_fields(text)))
              for header, text in sorted(models.items())}
    for header, text in sorted(models.items()):
        code = blanked(text)
        for match in re.finditer(r"\bmutable\b", code):
            yield (f"src/{header}", code.count("\n", 0, match.start()) + 1,
                   "a model holds nothing mutable: a call that changes it is no const call, and screens make it through "
                   "the model's handle")
    for header, text in sorted(models.items()):
        code = blanked(text)
        # The records that a model declares inside itself are held by it, and are as const as it is.
        for head in MODEL.finditer(code):
            body = body_of(code, head)
            for nested in re.finditer(r"\b(?:struct|class)\s+(\w+)[^;{]*\{", body):
                for statement in body_of(body, nested).split(";"):
                    if "(" not in statement and re.search(holds_ref, statement.split("=")[0]):
                        at = code.find(statement.strip(), head.end())
                        yield (f"src/{header}", code.count("\n", 0, at) + 1,
                               f"`{head.group(1)}::{nested.group(1)}` holds a record by `Ref<>`, which a const model "
                               "hands out writable: hold it by `Held<>`")
        for model, name, _, statement in model_fields(text, with_statement=True):
            if re.search(holds_ref, statement.split("=")[0]):
                yield (f"src/{header}", text.count("\n", 0, text.find(statement.split("=")[0].strip())) + 1,
                       f"`{model}::{name}` holds a record by `Ref<>`, which a const model hands out writable: hold it by "
                       "`Held<>`")
    names = "|".join(sorted({model for declared in fields.values() for model, _, _ in declared})) or "(?!)"
    for path, text in sorted(screens.items()):
        code = blanked(text)
        for header, declared in fields.items():
            if f'#include "{header}"' not in text:
                continue
            for model, name, guards in declared:
                if "static" in guards:
                    for at in assignments(code, name):
                        yield (path, code.count("\n", 0, at) + 1,
                               f"assigns `{model}::{name}`: the handler that receives the answer writes the model")
        for match in re.finditer(rf"\bconst_cast\b|\bsingleton\s*<\s*(?:{names})\s*>", code):
            yield (path, code.count("\n", 0, match.start()) + 1,
                   "reaches past getInstance(): a screen reads the models, and writes only through their handles")


if __name__ == "__main__":
    source = pathlib.Path(__file__).parent.parent.parent / "src"

    def texts(folder):
        return {f"src/{file.relative_to(source)}": file.read_text(encoding="utf-8")
                for file in sorted((source / folder).rglob("*")) if file.suffix in (".h", ".cpp")}

    models = {f"model/{file.relative_to(source / 'model')}": file.read_text(encoding="utf-8")
              for file in sorted((source / "model").rglob("*")) if file.suffix in (".h", ".cpp")}
    headers = [file.read_text(encoding="utf-8") for file in sorted(source.rglob("*.h"))
               if not file.is_relative_to(source / "model")]
    faults = [f"{path}:{line}: {fault}"
              for path, line, fault in faults_of(models, {**texts("view"), **texts("components")}, headers)]
    print("\n".join(faults) or "The rule of the models and the screens holds.")
    sys.exit(bool(faults))
