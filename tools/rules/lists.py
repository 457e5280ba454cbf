"""Checks that screens leave their lists to the list components: no pool of rows written by hand, and no clip around a
list, a pager or a scroller, which clip their own windows. A pool by hand has several spellings: a container that grows
when an index reaches its size (`if (i == rows_.size()) rows_.push_back(...)`, `if (j >= std::ssize(items_)) {
items_.push_back(...)`, `while (int(cells_.size()) < n) cells_.push_back(...)`), a page of cells kept in an array
(`std::array<Ref<Cell>, PAGE_SIZE> cells`), and a member filled with a page's worth of cells in a loop (`for (int i =
0; i < look_.perPage; ++i) cells_.emplace_back(look_.makeCell(i))`). A `RowList` makes rows by index and reuses them,
and a `ViewScrollHolder`'s pages make their own cells."""
import pathlib
import re
import sys

# What the components are built of may do both.
OWN = "view/common/lists/"
LISTS = re.compile(r"\b(?:RowList|ViewScrollHolder|ArrowViewScrollHolder|Scroller)\b")
# A container that grows on a test of its own size, whatever it is handed.
GROWN = re.compile(r"\b(?:if|while)\s*\(([^;{}]*)\)\s*\{?\s*(\w+)\s*(?:\.|->)\s*(?:push_back|emplace_back)\s*\("
                   r"\s*(?:add\s*\(\s*)?(?:make<|[\w.>-]*\bmake\w*\s*\()")
# The pools by hand that are older than the rule, by file and container: each moves onto a `RowList` and leaves the list.
OLDER = {
    ("view/campaign/MissionMap.cpp", "mapPoints"),
    ("view/groupbattle/GroupBattleContiner.cpp", "slots"),
    ("view/groupbattle/GroupBattleResult.cpp", "rows"),
    ("view/groupbattle/GroupBattleSecShow.cpp", "secShowArray"),
}
# An array of cells as large as a page.
PAGE_ARRAY = re.compile(r"std::array<\s*Ref<[\w:]+>\s*,\s*[\w:]*(?:PAGE|Page|perPage)\w*\s*>")
# A member filled in a loop over a page's cells.
PAGE_LOOP = re.compile(r"\bfor\s*\([^;]*;\s*\w+\s*<\s*[\w.>()-]*(?:perPage|PerPage|PAGE_SIZE|count)\w*[^)]*\)\s*\{"
                       r"[^}]*?\b\w+_\s*(?:\.|->)\s*(?:emplace_back|push_back)\s*\(", re.DOTALL)


def blanked(text):
    """The text with its comments turned to spaces, so that offsets stay."""
    return re.sub(r"//[^\n]*|/\*.*?\*/", lambda match: re.sub(r"[^\n]", " ", match.group(0)), text, flags=re.DOTALL)


def faults_of(path, text):
    code = blanked(text)
    line = lambda at: code.count("\n", 0, at) + 1
    for match in GROWN.finditer(code):
        name = re.escape(match.group(2))
        if (path, match.group(2)) in OLDER:
            continue
        if re.search(rf"\b{name}\s*(?:\.|->)\s*size\s*\(|\bssize\s*\(\s*{name}\s*\)", match.group(1)):
            yield line(match.start()), "makes its rows by hand: a `RowList` makes them and reuses them by index"
    for match in PAGE_ARRAY.finditer(code):
        yield line(match.start()), "keeps a page of cells of its own: a `RowList` or the pages of a `ViewScrollHolder` " \
            "make them"
    for match in PAGE_LOOP.finditer(code):
        yield line(match.start()), "makes a page of cells by hand: a `RowList` makes them and reuses them by index"
    if LISTS.search(code):
        for match in re.finditer(r"\bsetClipRect\s*\(", code):
            yield line(match.start()), "clips beside a list: a list, a pager or a scroller clips its own window"


source = pathlib.Path(__file__).parent.parent.parent / "src"
faults = [f"src/{file.relative_to(source)}:{line}: {fault}"
          for file in sorted((source / "view").rglob("*")) if file.suffix in (".h", ".cpp")
          if not file.relative_to(source).as_posix().startswith(OWN)
          for line, fault in faults_of(file.relative_to(source).as_posix(), file.read_text(encoding="utf-8"))]
print("\n".join(faults) or "The list rule holds.")
sys.exit(bool(faults))
