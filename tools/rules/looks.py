"""Checks the layout tables that twins hand their base: a class that keeps a `const Look&` refuses a temporary
(`Base(Look&&) = delete`), and the base of twins, a class that is given its `Look` or that a `Web` or `Ipad` class
derives from, never asks the tree (`isPhone()`, `isIpad()`, `isWeb()`). A `look()` function may. So may a public
static function through which the rest of the program reaches the running tree's screen, as the stamina prompt's
`instance()` does: another file calls it, and no table names it. A static function that only the class itself uses,
or that a table names (`.openRules = &Base::open`), is a part of the class like any other, and asks nothing.

Nor does a class of the screens that both trees build, and in the screens every class is built by both that is not
known to be built by one tree alone: a phone's or a tablet's screen of the wiring, a `Web` or `Ipad` class, or one
that only such classes make or derive from. So the rule needs to see no builder to judge a class: the busy mask that
a singleton makes, or a step of the login that a scene holds, is judged as a row of both trees is. The difference is
a field of its table; only the function that picks the table asks. "Android" alone scales (`isAndroid()`), which is
no question of the tree, and so does the iPhone alone ask of its own stage (`isIphone()`).

The rule judges the question, not its spelling: `isIpad()`, `GameConfig::platform == GameType::IPAD`, `platform !=
"web"`, any other reading of the platform's name, and the iPhone asked beside Android in one function
(`!isAndroid() && !isIphone()`, `isAndroid() ? a : isIphone() ? b : c`), which leaves the tablet's platforms to a branch
of their own, all ask the tree. A free function of the file that such a class calls, itself or through another, asks
for the class. A free function of the screens that asks the tree, of a namespace or of none, is judged for itself as
well, unless only the classes of one tree reach it in its file: one that the tablet's classes alone call may tell the
iPad from the web, as they may, and one that no class of the file calls (a tap of a table's row, a step of a
namespace) is reached by both trees."""
import pathlib
import re
import sys

LOOK = r"(?:\w+::)*\w*Look"
KEPT = re.compile(rf"\bconst ({LOOK})&\s*\w+;")
TWIN = re.compile(r"\b(?:class|struct)\s+(?:Web|Ipad)\w*(?:\s+final)?\s*:\s*public\s+(\w+)")
CLASS = re.compile(r"\b(?:class|struct)\s+(?:\w+::)*(\w+)(?:\s+final)?\s*(?::[^{;()]*)?\{")
TREE = re.compile(r"(?<![\w.>])(?:GameConfig::)?(?:isPhone|isIpad|isWeb|isTablet)\s*\(\s*\)")
PHONE = re.compile(r"(?<![\w.>])(?:GameConfig::)?isPhone\s*\(\s*\)")
ANDROID = re.compile(r"(?<![\w.>])(?:GameConfig::)?isAndroid\s*\(\s*\)")
IPHONE = re.compile(r"(?<![\w.>])(?:GameConfig::)?isIphone\s*\(\s*\)")
# The platform's name, and what it is compared with on either side.
PLATFORM = re.compile(r"(?<![\w.>:])(?:GameConfig::)?platform\b")
NAMED = r'(?:GameType::(\w+)|"(\w+)")'
COMPARED_AFTER = re.compile(rf"\s*[!=]=\s*{NAMED}")
COMPARED_BEFORE = re.compile(rf"{NAMED}\s*[!=]=\s*$")
DERIVES = re.compile(r"\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*:([^{;()]*)\{")
MAKES = re.compile(r"\b(?:make|create)<(\w+)>|\b(\w+)::create\b(?!\s*<)")
# A screen of each tree under one key, or a face of one tree paired with a window of the other.
SCREEN_ROW = re.compile(r"\badd\.(?:panel|face|prompt|pair)<\s*(\w+)\s*,\s*(\w+)\s*>")
# A twin made for the running tree, `makeTwin<Base, Phone, Tablet>()`, as the login scene makes its pages, or a
# scene registered for each tree, `registerTwins<Phone, Tablet>(...)`.
TWIN_MADE = re.compile(r"\b(?:makeTwin<\s*\w+\s*,|registerTwins<)\s*(\w+)\s*,\s*(\w+)\s*>")
# A function that picks a table by the tree: `look()`, or one named after the table it gives (`propLook()`).
PICKS = re.compile(r"^(?:look|\w+Look)$")


def blanked(text):
    """The text with its comments and literals replaced by spaces, so that positions and lines stay."""
    spaces = lambda match: re.sub(r"[^\n]", " ", match.group(0))
    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', spaces, text, flags=re.DOTALL)


def uncommented(text):
    """The text with only its comments replaced by spaces: the literals that name a platform stay."""
    spaces = lambda match: re.sub(r"[^\n]", " ", match.group(0)) if match.group(0)[0] == "/" else match.group(0)
    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', spaces, text, flags=re.DOTALL)


def questions(code, start, end, phone_only=False, blank=None):
    """The offsets of the questions of the tree between `start` and `end` of a text whose comments are blanked: the
    tree's own checks, the platform's name read in any way but as Android or the iPhone, and Android and the iPhone
    asked both, which leave the tablet's platforms to a branch of their own. `phone_only` keeps to `isPhone()` and the
    pair, for a class of the tablet's tree alone, which may tell the iPad from the web. `blank` is the same text with
    its literals blanked too, where a word "platform" in a literal (a path) is none of the platform's name."""
    span = code[start:end]
    found = [start + match.start() for match in (PHONE if phone_only else TREE).finditer(span)]
    devices = {"android": [start + match.start() for match in ANDROID.finditer(span)],
               "iphone": [start + match.start() for match in IPHONE.finditer(span)]}
    for match in PLATFORM.finditer(span):
        if blank is not None and not blank[start + match.start()].strip():
            continue
        after = COMPARED_AFTER.match(span, match.end())
        before = COMPARED_BEFORE.search(span[max(0, match.start() - 40):match.start()])
        compared = after or before
        name = (compared.group(1) or compared.group(2)).lower() if compared else None
        if name in devices:
            devices[name].append(start + match.start())
        elif not phone_only:
            found.append(start + match.start())
    if devices["android"] and devices["iphone"]:
        found += devices["android"] + devices["iphone"]
    return sorted(found)


def closing(text, start):
    """The position after the bracket that closes the one at `start`."""
    pairs, depth = {"{": "}", "(": ")"}, 0
    opening = text[start]
    for at in range(start, len(text)):
        if text[at] == opening:
            depth += 1
        elif text[at] == pairs[opening]:
            depth -= 1
            if depth == 0:
                return at + 1
    return len(text)


def classes(text):
    """Each class or struct with its own body, in which the bodies of nested classes are blanked."""
    found = [(match.group(1), match.end() - 1, closing(text, match.end() - 1)) for match in CLASS.finditer(text)]
    for name, start, end in found:
        body = list(text[start:end])
        for _, inner_start, inner_end in found:
            if start < inner_start and inner_end <= end:
                body[inner_start - start:inner_end - start] = " " * (inner_end - inner_start)
        yield name, start, "".join(body)


def constructors(name, body):
    """The parameter lists of the constructors that a class body declares, each with whether it is deleted."""
    for match in re.finditer(rf"(?<![~\w:]){name}\s*\(", body):
        end = closing(body, match.end() - 1)
        yield body[match.end():end - 1], bool(re.match(r"\s*=\s*delete\b", body[end:]))


def body_after(text, paren):
    """The body of the function whose parameter list opens at `paren`, past its qualifiers and initialisers."""
    at = closing(text, paren)
    qualifiers = re.compile(r"\s*(?:const|override|final|noexcept|->\s*[\w:<>*& ]+)")
    while match := qualifiers.match(text, at):
        if match.end() == at:
            break
        at = match.end()
    rest = text[at:].lstrip()
    at = len(text) - len(rest)
    if rest.startswith(":"):
        at += 1
        while True:
            match = re.compile(r"\s*[\w:<>]+\s*").match(text, at)
            if not match or match.end() >= len(text) or text[match.end()] not in "({":
                return None
            at = closing(text, match.end())
            rest = text[at:].lstrip()
            at = len(text) - len(rest)
            if not rest.startswith(","):
                break
            at += 1
    return (at, closing(text, at)) if text[at:at + 1] == "{" else None


def line_of(text, position):
    return text.count("\n", 0, position) + 1


def in_view(path):
    """Whether the file is a screen's, where the whole rule holds; elsewhere only the bases of twins keep from
    `isPhone()`."""
    return "view" in path.parts


def functions(text, heads=False):
    """Each function defined at the top of the text or in a class body: its class (or None), its name and its body,
    or with `heads` its parameters, its initialisers and its body."""
    for match in re.finditer(r"\b(?:(\w+)::)?(~?\w+)\s*\(", text):
        if match.group(2) in ("if", "for", "while", "switch", "return", "catch", "sizeof", "decltype"):
            continue
        # A member's initialiser, `: pageLook(look) {}`, is no function of its own.
        before = text[:match.start()].rstrip()
        if before.endswith(",") or (before.endswith(":") and not before.endswith("::")):
            continue
        span = body_after(text, match.end() - 1)
        if span:
            yield match.group(1), match.group(2), (match.end() - 1, span[1]) if heads else span


def trees_of(texts, wiring):
    """The trees ("phone", "tablet") that build each class: from the wiring's rows, the `Web` and `Ipad` names, the
    classes that make it and those that derive from it."""
    trees, makers, bases = {}, {}, {}
    for text in wiring:
        for phone, tablet in SCREEN_ROW.findall(text):
            trees.setdefault(phone, set()).add("phone")
            trees.setdefault(tablet, set()).add("tablet")
    for text in texts.values():
        for phone, tablet in TWIN_MADE.findall(text):
            trees.setdefault(phone, set()).add("phone")
            trees.setdefault(tablet, set()).add("tablet")
        for name, parents in DERIVES.findall(text):
            if re.match(r"(?:Web|Ipad)[A-Z]", name):
                trees.setdefault(name, set()).add("tablet")
            for base in re.findall(r"\b(?:public|protected|private)\s+(\w+)", parents):
                bases.setdefault(name, set()).add(base)
            # A host of its content, `RideFace<RideChangePropView>`, makes it.
            makers.setdefault(name, set()).update(re.findall(r"<\s*(\w+)\s*>", parents))
        for name, start, body in classes(text):
            for made in MAKES.finditer(body):
                makers.setdefault(name, set()).add(next(group for group in made.groups() if group))
        for owner, _, (start, end) in functions(text):
            if owner:
                for made in MAKES.finditer(text[start:end]):
                    makers.setdefault(owner, set()).add(next(group for group in made.groups() if group))
    trees.pop("void", None)
    # What the known classes make and derive from first; then a class whose trees are still not known is built by
    # both, and so is what it makes or derives from.
    for unknown in ((), ("phone", "tablet")):
        changed = True
        while changed:
            changed = False
            for owner, made in list(makers.items()) + list(bases.items()):
                for name in made:
                    before = len(trees.get(name, ()))
                    trees.setdefault(name, set()).update(trees.get(owner) or unknown)
                    changed |= len(trees[name]) != before
    return trees


def statics(body, struct):
    """The static functions that a class body declares, each with whether it is public."""
    found, public = [], struct
    for match in re.finditer(r"\b(public|protected|private)\s*:(?!:)|\bstatic\s[^;{}()=]*?\b(\w+)\s*\(", body):
        if match.group(1):
            public = match.group(1) == "public"
        else:
            found.append((match.group(2), public))
    return found


def entry_points(texts, homes):
    """The static functions that serve the rest of the program: called as `Class::function(` from a file other than
    the class's own, and named by no table as `&Class::function`."""
    called, named = set(), set()
    for path, text in texts.items():
        for owner, function in re.findall(r"&\s*(\w+)::(\w+)\b", text):
            named.add((owner, function))
        for owner, function in re.findall(r"(?<![&\w:])(\w+)::(\w+)\s*\(", text):
            if path.stem not in homes.get(owner, ()):
                called.add((owner, function))
    return called - named


CALL = re.compile(r"(?<![\w.>:&~])(\w+)\s*\(")
# A name that the code uses, called or not: a function handed on (`&fliesOnTheWeb`), or a table of the file.
USED = re.compile(r"(?<![\w.>:~])(\w+)\b")
# A constant of the file, a table or a list of rows, with the brace that opens its initialiser.
CONSTANT = re.compile(r"\b(?:constexpr|const)\s+[\w:]+(?:<[^;{}()]*>)?\s+(\w+)\s*(?:\[\s*\d*\s*\])?\s*=?\s*(\{)")
# The function that makes the twin of the running tree, as a `look()` function picks its table.
MAKES_TWIN = re.compile(r"^makeTwin$")


def free_functions(text, found, homes=None):
    """The functions of the file outside its classes, by name, each with its spans: those of no namespace and, given
    the classes of the program (`homes`), those that a namespace's name qualifies (`void MaskLoading::hide(...)`)."""
    inside = [(start, start + len(body)) for _, start, body in classes(text)]
    free = {}
    for owner, function, span in found:
        if (owner is None or (homes is not None and owner not in homes)) and \
                not any(start <= span[0] < end for start, end in inside):
            free.setdefault(function, []).append(span)
    return free


def reached(text, span, free):
    """The free functions of the file that the code in `span` calls, itself or through another of them."""
    seen, spans = set(), [span]
    while spans:
        start, end = spans.pop()
        for match in CALL.finditer(text, start, end):
            name = match.group(1)
            if name in free and name not in seen and not PICKS.match(name):
                seen.add(name)
                spans += free[name]
    return seen


def used(text, span, free, tables, code=None):
    """The free functions of the file that the code in `span` calls or hands on, itself, through another of them or
    through a constant of the file that names them (`.fragmentFlies = &fliesOnTheWeb`)."""
    seen, spans = set(), [(text if code is None else code, span)]
    while spans:
        source, (start, end) = spans.pop()
        for match in USED.finditer(source, start, end):
            name = match.group(1)
            if name in seen or (name in free and PICKS.match(name)):
                continue
            if name in free or name in tables:
                seen.add(name)
                spans += [(text, inner) for inner in free.get(name, []) + tables.get(name, [])]
    return seen & set(free)


def callers(text, free, homes):
    """The classes of the file whose code reaches each free function of the file: their bodies, and their members
    defined outside them with their initialisers."""
    tables = {}
    for match in CONSTANT.finditer(text):
        tables.setdefault(match.group(1), []).append((match.start(2), closing(text, match.start(2))))
    reaching = {}
    for name, start, body in classes(text):
        for function in used(text, (0, len(body)), free, tables, body):
            reaching.setdefault(function, set()).add(name)
    for owner, _, span in functions(text, heads=True):
        if owner in homes:
            for function in used(text, span, free, tables):
                reaching.setdefault(function, set()).add(owner)
    return reaching


def kept_literals(raw, blank, body, start):
    """The class body of `classes` with the literals of the text put back, for the questions that name a platform."""
    return "".join(r if b == c else b for r, b, c in zip(raw[start:start + len(body)], body, blank[start:start + len(body)]))


def faults_of(files, wiring=()):
    """`files` are paths, or a map of paths to their texts."""
    sources = files if isinstance(files, dict) else {path: path.read_text(encoding="utf-8") for path in files}
    texts = {path: blanked(text) for path, text in sources.items()}
    raws = {path: uncommented(text) for path, text in sources.items()}
    given, shared = set(), set()  # the bases of twins, and their static functions that serve the rest
    homes = {}  # the stems of the files that declare each class
    for path, text in texts.items():
        for name, _, _ in classes(text):
            homes.setdefault(name, set()).add(path.stem)
    served = entry_points(texts, homes)
    for text in texts.values():
        given.update(TWIN.findall(text))
    trees = trees_of(texts, [blanked(text) for text in wiring])
    # What is not known to be built by one tree alone is built by both.
    alone = {name: built for name, built in trees.items() if len(built) == 1}
    both = set(homes) - set(alone)
    # Between "ipad" and "web", a class of the tablet's tree alone chooses freely.
    tablet = {name for name, built in alone.items() if built == {"tablet"}}
    judged = {}  # path: (span, what, phone_only) of each part that must not ask, for the functions that it calls
    for path, text in texts.items():
        raw = raws[path]
        for name, start, body in classes(text):
            lists = list(constructors(name, body))
            taken = {look for params, _ in lists for look in re.findall(rf"\bconst ({LOOK})&", params)}
            own = kept_literals(raw, text, body, start)
            if taken or name in given:
                given.add(name)
                struct = re.findall(r"\b(class|struct)\b", text[:start])[-1] == "struct"
                shared.update((name, function) for function, public in statics(body, struct)
                              if public and (name, function) in served)
                what = f"{name} is the base of twins, but asks the tree"
                phone_only = not in_view(path) or name in tablet
                judged.setdefault(path, []).append(((start, start + len(body)), what, phone_only))
                for at in questions(own, 0, len(own), phone_only, body):
                    yield path, line_of(text, start + at), what
            elif in_view(path) and name in both and not re.search(r"\blook\s*\(", body):
                struct = re.findall(r"\b(class|struct)\b", text[:start])[-1] == "struct"
                shared.update((name, function) for function, public in statics(body, struct)
                              if public and (name, function) in served)
                what = f"both trees build {name}, but it asks the tree"
                judged.setdefault(path, []).append(((start, start + len(body)), what, False))
                for at in questions(own, 0, len(own), blank=body):
                    yield path, line_of(text, start + at), what
            for look in {match.group(1) for match in KEPT.finditer(body)} & taken:
                short = look.split("::")[-1]
                if not any(deleted and re.search(rf"\b{short}&&", params) for params, deleted in lists):
                    yield path, line_of(text, start), f"{name} keeps a const {short}&, but takes a temporary one"
    for path, text in texts.items():
        raw = raws[path]
        found = list(functions(text))
        whole = in_view(path)
        # The classes of the file that pick their table with a `look()` function; None for one of the file's own.
        picking = {owner for owner, function, _ in found if PICKS.match(function)}
        for owner, function, (start, end) in found:
            if PICKS.match(function) or (owner, function) in shared:
                continue
            if owner in given:
                what = f"{owner} is the base of twins, but asks the tree"
                phone_only = not whole or owner in tablet
            elif whole and (owner in picking or (None in picking and owner not in given)):
                what = f"{owner or 'the file'} picks its table with look(), but asks the tree elsewhere"
                phone_only = owner in tablet
            elif whole and owner in both:
                what, phone_only = f"both trees build {owner}, but it asks the tree", False
            else:
                continue
            judged.setdefault(path, []).append(((start, end), what, phone_only))
            for at in questions(raw, start, end, phone_only, text):
                yield path, line_of(text, at), what
        free = free_functions(text, found, homes)
        told = set()  # the free functions judged for a class that reaches them, and how
        for span, what, phone_only in judged.get(path, []):
            for function in sorted(reached(text, span, free)):
                told.add((function, phone_only))
                for start, end in free[function]:
                    for at in questions(raw, start, end, phone_only, text):
                        yield path, line_of(text, at), f"{what}, through {function}() of its file"
        if not whole:
            continue
        # A free function is judged for itself too, by the trees of the classes that reach it: both, where none does.
        reaching = callers(text, free, homes)
        for function, spans in sorted(free.items()):
            built = set().union(*(alone.get(name, {"phone", "tablet"}) for name in reaching.get(function, ())))
            if PICKS.match(function) or MAKES_TWIN.match(function) or built == {"phone"}:
                continue
            phone_only = built == {"tablet"}
            if (function, False) in told or (function, phone_only) in told or (None in picking and not phone_only):
                continue
            what = (f"only the tablet's classes reach {function}(), but it asks for the phone" if phone_only else
                    f"both trees reach {function}(), a free function of the screens, but it asks the tree")
            for start, end in spans:
                for at in questions(raw, start, end, phone_only, text):
                    yield path, line_of(text, at), what


if __name__ == "__main__":
    source = pathlib.Path(__file__).parent.parent.parent / "src"
    files = sorted(file for file in source.rglob("*") if file.suffix in (".h", ".cpp"))
    wiring = [file.read_text(encoding="utf-8") for file in sorted((source / "app").glob("*Wiring.cpp"))]
    faults = sorted({f"src/{path.relative_to(source)}:{line}: {what}" for path, line, what in faults_of(files, wiring)})
    print("\n".join(faults) or "The rule of the layout tables holds.")
    sys.exit(bool(faults))
