"""Checks what the compiler does not: a screen (src/view, src/components) reaches a model through `getInstance()`,
which is const, and whose records, held by `Held<>`, are const through it, so that a write through a setter, a field,
a reference or a copy of a record does not build, nor does a C-style cast that drops the const (`-Wcast-qual` is an
error in every build); its writers, the handlers, the wiring, the models and the tests, reach it through
`edit(ModelWriter())`, whose key only they include (tools/rules/includes.py). What a screen keeps in a model (the
player's choices, the HUD's steps, what it takes once) goes through a handle that the model only declares
(`class Choices;`) and that the feature keeping it defines beside its screens, whose private constructor only the
screens named there as its friends can call. What is left for this rule:

- a model declares no static field but constants: a static is written past the const instance;
- a model holds nothing `mutable`, so that a const call changes nothing;
- a model's field holds a record by `Held<>` (or `Ref<const>`), never by `Ref<>`, whose object a const model would
  hand out writable, nor by a name that stands for one (`using Rows = std::vector<Ref<Row>>;`, in any header);
- src/model names no class or namespace of src/view, and a model's handle is defined once, in src/view;
- no screen casts a model's constness away in a spelling that the compiler lets through (`const_cast`, a C-style cast
  to a writable `void*`, a functional cast through a name for a writable pointer or reference), or makes an instance
  of its own (`singleton<Model>()`);
- no screen reads a model or a record by its bytes or its address, which `-Wcast-qual` does not see: `std::bit_cast`,
  `reinterpret_cast`, a copy of its bytes (`memcpy`, `memmove`, in any spelling), a union, a pointer's number
  (`uintptr_t`), or a C-style cast to a pointer, as from that number. A screen has no use for any of them."""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from lookups import blanked  # noqa: E402
from playerdata import declarators, statements  # noqa: E402

# A model is a class that derives from `Model<Self>`.
MODEL = re.compile(r"\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*:[^{;]*\bModel<\s*\1\s*>[^{;]*\{")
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


# A class or namespace that a file defines at its top level.
DEFINED = re.compile(r"^(?:(?:class|struct)\s+(\w+)(?:\s+final)?\s*[:{]|namespace\s+(\w+)\s*\{)", re.MULTILINE)


# What a model defines inside it, which a screen's name may share: `struct Item { ... };`, `using Lines = ...;`.
NESTED = re.compile(r"\b(?:class|struct|union|enum(?:\s+class)?)\s+(\w+)(?:\s+final)?\s*[:{]|\busing\s+(\w+)\s*=")


def defined(texts, pattern=DEFINED):
    return {next(filter(None, match.groups())) for text in texts for match in pattern.finditer(blanked(text))}


def writable_pointers(texts):
    """The names that the texts declare for a pointer or a reference to what is not const: `using Item = Row*;`."""
    found = set()
    for text in texts:
        code = blanked(text)
        declared = [(match.group(1), match.group(2)) for match in re.finditer(r"\busing\s+(\w+)\s*=\s*([^;]+);", code)]
        declared += [(match.group(2), match.group(1))
                     for match in re.finditer(r"\btypedef\s+([^;]+?)\s*\b(\w+)\s*;", code)]
        for name, target in declared:
            target = re.sub(r"\s+", " ", target).strip()
            if re.search(r"[*&]$", target) and not re.search(r"\bconst\s*[*&]+$|^const\b", target):
                found.add(name)
    return found


# What takes an object for its bytes or its address, in any spelling: `std::bit_cast`, `__builtin_bit_cast`,
# `reinterpret_cast`, `memcpy` and its kin (`::memcpy`, `std::memmove`, `__builtin_memcpy`), a span of its bytes to
# write, a union, a pointer's number, or a C-style cast to a pointer (`(CommonItem*)address`), which is a reinterpret.
BYTES = re.compile(r"\b(?:__builtin_)?bit_cast\b|\breinterpret_cast\b|\b(?:__builtin_)?mem(?:cpy|move|pcpy|ccpy)\b|"
                   r"\bbcopy\b|\bas_writable_bytes\b|\bunion\b|\bu?intptr_t\b|"
                   r"\((?!\s*void\s*\*\s*\))\s*(?:const\s+|volatile\s+)*(?:\w+\s*::\s*)*\w+(?:\s*<[^()<>;]*(?:<[^()<>;]*>[^()<>;]*)*>)?"
                   r"(?:\s*\*+\s*(?:const\s*)?)+\)\s*"
                   r"(?!(?:const|override|final|noexcept|volatile|requires|try)\b)[\w(&*]")


def faults_of(models, screens, elsewhere=None):
    """`models` maps a model's file ("model/X.h") to its text, `screens` maps the paths of the screens' files
    ("src/view/...", "src/components/...") to their texts; `elsewhere` maps the paths of the other files of src to
    theirs: the models may use their headers' names for types, and the screens' names that they define too are no
    screen's."""
    elsewhere = elsewhere or {}
    aliases = writable_aliases([*models.values(), *(text for path, text in elsewhere.items() if path.endswith(".h"))])
    holds_ref = WRITABLE_REF + (r"|\b(?:" + "|".join(sorted(aliases)) + r")\b" if aliases else "")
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
        for model, name, guards, statement in model_fields(text, with_statement=True):
            line = text.count("\n", 0, text.find(statement.split("=")[0].strip())) + 1
            if re.search(holds_ref, statement.split("=")[0]):
                yield (f"src/{header}", line, f"`{model}::{name}` holds a record by `Ref<>`, which a const model hands "
                       "out writable: hold it by `Held<>`")
            if "static" in guards:
                yield (f"src/{header}", line, f"`{model}::{name}` is static, which any screen writes beside the const "
                       "instance: make it the model's state, written by its handler and read by a const call")
    # The models name no screen: a screen's class or namespace that no other folder defines.
    views = defined(text for path, text in screens.items() if path.startswith("src/view/"))
    views -= defined([*(text for path, text in screens.items() if not path.startswith("src/view/")),
                      *elsewhere.values()]) | defined(models.values(), NESTED)
    # A screen's names are capitalised: `phone` and `tablet` are the looks' namespaces, and words.
    views = {name for name in views if name[0].isupper()}
    if views:
        named = re.compile(r"\b(" + "|".join(sorted(views)) + r")\b")
        for header, text in sorted(models.items()):
            for match in named.finditer(text):
                yield (f"src/{header}", text.count("\n", 0, match.start()) + 1,
                       f"names `{match.group(1)}` of src/view: a model names no screen, and the feature defines the "
                       "model's handle beside the screens that keep it")
    names = sorted({model for text in models.values() for model in MODEL.findall(blanked(text))})
    if names:
        handle = re.compile(r"^(?:class|struct)\s+(" + "|".join(names) + r")::(\w+)(?:\s+final)?\s*\{", re.MULTILINE)
        sites = {}
        for path, text in sorted({**{f"src/{path}": text for path, text in models.items()}, **screens,
                                  **elsewhere}.items()):
            for match in handle.finditer(blanked(text)):
                sites.setdefault(f"{match.group(1)}::{match.group(2)}", []).append(
                    (path, text.count("\n", 0, match.start()) + 1))
        for name, where in sorted(sites.items()):
            for path, line in where:
                if not path.startswith("src/view/"):
                    yield (path, line, f"defines `{name}`, a model's handle, which the feature that keeps it defines "
                           "beside its screens in src/view")
            for path, line in where[1:]:
                yield (path, line, f"defines `{name}` again: a handle is defined once, beside the screens that keep it "
                       f"(first in {where[0][0]})")
    pointers = writable_pointers([*screens.values(), *(text for path, text in elsewhere.items() if path.endswith(".h")),
                                  *models.values()])
    model_names = "|".join(names) or "(?!)"
    casts = [r"\bconst_cast\b", r"\(\s*void\s*\*\s*\)", rf"\bsingleton\s*<\s*(?:{model_names})\s*>"]
    casts += [r"\b(?:" + "|".join(sorted(pointers)) + r")\s*\("] if pointers else []
    for path, text in sorted(screens.items()):
        code = blanked(text)
        for match in re.finditer("|".join(casts), code):
            yield (path, code.count("\n", 0, match.start()) + 1,
                   "reaches past getInstance(): a screen reads the models, and writes only through their handles")
        lines = {}  # the first of each line
        for match in BYTES.finditer(code):
            lines.setdefault(code.count("\n", 0, match.start()) + 1, " ".join(match.group(0).split()))
        for line, spelt in lines.items():
            yield (path, line,
                   f"casts by the bytes or the address (`{spelt}`): a screen reads a model or a record as it is, "
                   "through getInstance(), and casts no pointer to it")


if __name__ == "__main__":
    source = pathlib.Path(__file__).parent.parent.parent / "src"

    def texts(wanted):
        return {f"src/{file.relative_to(source)}": file.read_text(encoding="utf-8")
                for file in sorted(source.rglob("*"))
                if file.suffix in (".h", ".cpp") and wanted(file.relative_to(source).parts[0])}

    models = {path.removeprefix("src/"): text for path, text in texts(lambda folder: folder == "model").items()}
    screens = texts(lambda folder: folder in ("view", "components"))
    elsewhere = texts(lambda folder: folder not in ("model", "view", "components"))
    faults = [f"{path}:{line}: {fault}" for path, line, fault in faults_of(models, screens, elsewhere)]
    print("\n".join(faults) or "The rule of the models and the screens holds.")
    sys.exit(bool(faults))
