"""Checks that no screen, widget, model or handler tells the tree or the device by the stage's shape. The tree's
questions do not compile there (`shell/Tree.h`, `tools/rules/includes.py`) and the device's are private
(`shell/DeviceQuestions.h`), but the stage's size stays readable for the layout, and a width set against a height
(`StageManager::stageWidth() > StageManager::stageHeight()`) would ask the tree again in another spelling. So this
rule fails a comparison whose two sides hold, between them, the stage's width and its height, however each is spelt:

- by the stage's own calls, `StageManager::stageWidth()` and `stageHeight()`, or the stage's size and the screen's
  (`Stage::instance()->size().width`, `stage()->screenSize().height`);
- by a name that holds one of them, or that is worked out from one (`const double wide = stageWidth() / 640;`,
  given as it is declared, in braces, later or bound with the other), or a size or a point made of both
  (`const Size stage = Stage::instance()->size();`, `Point corner{w, h}`), read by its fields; a name worked out
  from such a name is a figure of the layout, and no longer counts;
- set against each other by an operator or a comparison's function (`std::isgreater`, `std::ranges::less{}`), or a
  ratio, a difference or the larger of the two set against anything (`stageWidth() / stageHeight() > 1`,
  `std::max(w, h) == w`, a name that holds the ratio).

A side handed to a function of the screen's own, which compares its parameters, is beyond a rule of spellings.

What differs by the tree or the device is a field of a look (`components/DeviceLook.h`, `components/Pick.h`); the
layout may set either side of the stage against anything else (`point.x + width > StageManager::stageWidth()`)."""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from looks import blanked  # noqa: E402

# The folders that never ask the tree nor the device.
CHECKED = ("view/", "components/", "model/", "handler/")
# The stage's sides, as its calls give them.
STAGE_SIZE = (r"(?:(?:(?:StageManager::)?stage\(\)|Stage::instance\(\))\s*->\s*size\(\)|"
              r"(?:->|\.)\s*screenSize\(\))")
SIDE_CALLS = {
    "width": [r"(?<![\w.>])(?:StageManager::)?stageWidth\s*\(\s*\)", rf"{STAGE_SIZE}\s*\.\s*width\b"],
    "height": [r"(?<![\w.>])(?:StageManager::)?stageHeight\s*\(\s*\)", rf"{STAGE_SIZE}\s*\.\s*height\b"],
}
# A declaration of a name and its initialiser, up to the end of its declarator.
DECLARATION = re.compile(r"\b(?:const\s+|constexpr\s+|static\s+)*(?:double|float|int|long|auto|s32|Size|Point|"
                         r"std::pair<[^;{}]*>)\s+(\w+)\s*(=|\{)")
NEXT_DECLARATOR = re.compile(r",\s*(\w+)\s*(=|\{)")
SIZE_DECLARATION = re.compile(r"\b(?:const\s+|static\s+)*(?:Size|Point|auto)\s+(\w+)\s*(?:=\s*(?:Size|Point)?\s*)?\{"
                              r"([^{};]*)\}")
COMPARISON = re.compile(r"<=>?|>=|==|!=|(?<![<\-])<(?![<=])|(?<![>\-=])>(?![>=])|"
                        r"\b(?:std::)?(?:ranges::)?(?:isgreater|isgreaterequal|isless|islessequal|islessgreater|"
                        r"greater|greater_equal|less|less_equal|equal_to|not_equal_to|cmp_\w+)\b\s*(?:<[^<>]*>)?\s*"
                        r"(?:\(\s*\)|\{\s*\})?\s*\(")
# A name given later, `w = StageManager::stageWidth();`, or two at once, `const auto [w, h] = std::pair{...}`.
ASSIGNMENT = re.compile(r"(?<![\w.>:])(\w+)\s*=(?!=)")
BINDING = re.compile(r"\bauto\s*&{0,2}\s*\[\s*(\w+)\s*,\s*(\w+)\s*\]\s*=\s*[\w:<>]*\s*[({]([^;]*?)[)}]\s*;")
# Argument lists of templates, which read as comparisons: `static_cast<double>(`, `Ref<Button> make()`.
TEMPLATE_ARGUMENTS = re.compile(r"(?<=\w)<[\w:\s,*]*>")
PREPROCESSOR = re.compile(r"^[ \t]*#[^\n]*", re.MULTILINE)
OPENING, CLOSING = "([{", ")]}"


def spaces(match):
    return re.sub(r"[^\n]", " ", match.group(0))


def without_templates(text):
    """The text with the argument lists of its templates blanked, the inner ones first."""
    while True:
        blank = TEMPLATE_ARGUMENTS.sub(spaces, text)
        if blank == text:
            return text
        text = blank


def stage_sides(text):
    """The patterns of the file's spellings of the stage's width and of its height, names that hold them included."""
    sides = {side: list(calls) for side, calls in SIDE_CALLS.items()}
    # A name counts when it is worked out from the stage's calls or a size's fields, not from another such name, which
    # would spread to every figure of a layout.
    direct, derived = sides, {side: [] for side in sides}

    def holds(expression, side):
        return any(re.search(pattern, expression) for pattern in direct[side])

    # Twice, so that the sizes' fields are known before the names worked out from them.
    for _ in range(2):
        for match in SIZE_DECLARATION.finditer(text):
            name, parts = match.group(1), match.group(2).split(",")
            if len(parts) == 2 and holds(parts[0], "width") and holds(parts[1], "height"):
                sides["width"].append(rf"(?<![\w.>]){name}\s*\.\s*(?:width|x)\b")
                sides["height"].append(rf"(?<![\w.>]){name}\s*\.\s*(?:height|y)\b")
        for match in BINDING.finditer(text):
            parts = match.group(3).split(",")
            if len(parts) == 2 and holds(parts[0], "width") and holds(parts[1], "height"):
                sides["width"].append(rf"(?<![\w.>]){match.group(1)}\b(?!\s*[.(])")
                sides["height"].append(rf"(?<![\w.>]){match.group(2)}\b(?!\s*[.(])")
        assigned = [(match.group(1), text[match.end():declarator_end(text, match.end())])
                    for match in ASSIGNMENT.finditer(text)]
        for name, value in list(declarators(text)) + assigned:
            if re.fullmatch(rf"\s*[\w:()*]*{STAGE_SIZE}\s*", value):
                for side in sides:
                    if (pattern := rf"(?<![\w.>]){name}\s*\.\s*{side}\b") not in sides[side]:
                        sides[side].append(pattern)
                continue
            width, height = holds(value, "width"), holds(value, "height")
            # A list of values (a point, a rectangle) holds both sides apart, as the layout does.
            if not (width or height) or COMPARISON.search(value) or listed(value):
                continue
            # A name worked out from both, as a ratio or a difference, is the shape itself: it stands for each side.
            pattern = rf"(?<![\w.>]){name}\b(?!\s*[.(])"
            for side, holds_it in (("width", width), ("height", height)):
                if holds_it and pattern not in derived[side]:
                    derived[side].append(pattern)
    return {side: sides[side] + derived[side] for side in sides}


def listed(value):
    """Whether an initialiser is a list of values: a comma outside its brackets, or inside its outer braces."""
    value = value.strip()
    if value.startswith("{") and value.endswith("}"):
        value = value[1:-1]
    depth = 0
    for char in value:
        depth += (char in OPENING) - (char in CLOSING)
        if char == "," and depth == 0:
            return True
    return False


def declarators(text):
    """Each name that a declaration of the text names, with its initialiser: `double w = a, h = b;` gives two."""
    for match in DECLARATION.finditer(text):
        while match:
            start = match.end() - 1 if match.group(2) == "{" else match.end()
            end = declarator_end(text, start)
            yield match.group(1), text[start:end]
            match = NEXT_DECLARATOR.match(text, end) if text[end:end + 1] == "," else None


def declarator_end(text, at):
    """The end of an initialiser that begins at `at`: the `,` or `;` outside brackets, or the bracket that closes."""
    depth = 0
    for position in range(at, len(text)):
        char = text[position]
        if char in OPENING:
            depth += 1
        elif char in CLOSING:
            depth -= 1
            if depth < 0 or (depth == 0 and text[at] == "{"):
                return position + (depth == 0)
        elif char in ",;" and depth == 0:
            return position
    return len(text)


def delimits(text, position):
    """Whether the character at `position`, outside brackets, ends an operand: a comma, a statement's end, a logical
    operator, a `?` or a `:` of a choice, or an assignment."""
    char, before, after = text[position], text[position - 1:position], text[position + 1:position + 2]
    if char in ",;?{}" or (char in "&|" and (before == char or after == char)):
        return True
    if char == ":":
        return ":" not in (before, after)
    return char == "=" and before not in ("=", "!", "<", ">") and after != "="


def arguments_end(text, at):
    """The position of the bracket that closes a call's arguments, which begin at `at`."""
    depth = 0
    for position in range(at, len(text)):
        depth += (text[position] in OPENING) - (text[position] in CLOSING)
        if depth < 0:
            return position
    return len(text)


def operand(text, at, step):
    """The operand of a comparison that ends (step -1) or begins (step 1) at `at`, up to the nearest delimiter outside
    its brackets, or the bracket that holds it."""
    depth, position = 0, at
    inwards, outwards = (OPENING, CLOSING) if step > 0 else (CLOSING, OPENING)
    while 0 <= position < len(text):
        char = text[position]
        if char in inwards:
            depth += 1
        elif char in outwards:
            if depth == 0:
                break
            depth -= 1
        elif depth == 0 and delimits(text, position):
            break
        position += step
    return text[position + 1:at + 1] if step < 0 else text[at:position]


def faults_of(files):
    """`files` maps a path below src to its text."""
    for path, source in files.items():
        if not str(path).startswith(CHECKED):
            continue
        text = without_templates(PREPROCESSOR.sub(spaces, blanked(source)))
        sides = stage_sides(text)
        lines = set()
        for match in COMPARISON.finditer(text):
            if match.group(0).endswith("("):  # a comparison's function: its arguments are its two sides
                both = text[match.end():arguments_end(text, match.end())]
            else:
                both = operand(text, match.start() - 1, -1) + " " + operand(text, match.end(), 1)
            if all(any(re.search(pattern, both) for pattern in sides[side]) for side in sides):
                lines.add(text.count("\n", 0, match.start()) + 1)
        for line in sorted(lines):
            yield (path, line, "tells the tree or the device by the stage's shape: read what differs from "
                   "deviceLook() or a look()")


if __name__ == "__main__":
    source = pathlib.Path(__file__).parent.parent.parent / "src"
    files = {str(file.relative_to(source)): file.read_text(encoding="utf-8")
             for file in sorted(source.rglob("*")) if file.suffix in (".h", ".cpp")}
    faults = sorted({f"src/{path}:{line}: {what}" for path, line, what in faults_of(files)})
    print("\n".join(faults) or "No screen tells the tree or the device by the stage's shape.")
    sys.exit(bool(faults))
