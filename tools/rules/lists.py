"""Checks that screens leave their lists to the list components: no pool of rows written by hand, and no clip around a
list, a pager or a scroller, which clip their own windows."""
import pathlib
import re
import sys

# What the components are built of may do both.
OWN = "view/common/lists/"
LISTS = re.compile(r"\b(?:RowList|ViewScrollHolder|ArrowViewScrollHolder|Scroller)\b")
# `if (i == rows_.size()) rows_.push_back(make<Row>(...))`, with `std::ssize` or `emplace_back` as well.
POOL = re.compile(r"if\s*\(\s*\w+\s*==\s*(?:std::ssize\(\s*(\w+)\s*\)|(?:int|std::size_t)?\(?\s*(\w+)\.size\(\)\s*\)?)"
                  r"\s*\)\s*(\w+)\s*(?:\.|->)\s*(?:push_back|emplace_back)\s*\(\s*make<")


def blanked(text):
    """The text with its comments turned to spaces, so that offsets stay."""
    return re.sub(r"//[^\n]*|/\*.*?\*/", lambda match: re.sub(r"[^\n]", " ", match.group(0)), text, flags=re.DOTALL)


def faults_of(path, text):
    code = blanked(text)
    line = lambda at: code.count("\n", 0, at) + 1
    for match in POOL.finditer(code):
        if match.group(3) in (match.group(1), match.group(2)):
            yield line(match.start()), "makes its rows by hand: a `RowList` makes them and reuses them by index"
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
