"""Checks that a handler touches a screen only to open it. It writes the models and raises bus events; a screen that
shows them follows the model's signal or the event from its build hook. A message that means "show this window" opens
it, and may hand it the message's data in the same statement: `showPanel`, `showFace`, `showPromptPanel` and a
screen's own `open`, `Screens::open` for a screen that the trees show as a face or a window, and for a scene
`GameSceneManager::enterScene`, which answers the scene entered. A handler neither asks the tree nor what shows: the
registration row pairs the face and the window, and a screen that must not come up at every message says when it may
(`static bool opensNow()`). The tree is asked in any spelling (`isPhone()`, `GameConfig::platform == GameType::IPAD`,
Android and the iPhone asked both), in the handler or in a screen's static function that it calls, with the free
functions of that screen's file that the static calls. It closes no screen either: the screen follows the event and
closes itself. It sends no request, but for the few that follow their messages at once (`SENDERS`): no other handler
includes a sender or the connection, so that a request sent from it does not compile, however it is spelt."""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from lookups import blanked, calls  # noqa: E402
import looks  # noqa: E402

# What finds a screen or a scene without opening it: a handler has nothing to call on it.
FINDERS = ["getPanelByType", "getFaceByType", "getPromptPanelByType", "shownPanel", "shownFace", "getGameScene"]
# Screens that are reached as a member of a manager.
HELD = ["chatPanel", "cdQueneModule"]
# What asks what shows, closes a screen or talks to the chat, with what to do instead.
ASKS = {
    "currentShowFaceType": "asks what shows: open with `Screens::open`, and let the screen say when it opens",
    "currentShowPanelType": "asks what shows: open with `Screens::open`, and let the screen say when it opens",
    "closePanelByType": "closes a screen: raise an event that the screen follows",
    "whisperTo": "calls the chat: raise an event that the chat follows",
}
# The handlers that send as they handle, by the one sender that each includes: a bet placed asks for the contest again,
# a role list without roles asks for the templates and the server's scene is entered, a login pack collected lists the
# packs again, and a hire or a dismissal asks for the heritage buttons.
SENDERS = {
    "handler/CeowarHandler.cpp": "net/message/c2s/CeowarCGMessage.h",
    "handler/PlayerHandler.cpp": "net/message/c2s/PlayerCGMessage.h",
    "handler/PrizeHandler.cpp": "net/message/c2s/PrizeCGMessage.h",
    "handler/SecretaryHandler.cpp": "net/message/c2s/HeritageCGMessage.h",
}
CONNECTION = ("net/message/c2s/", "net/base/", "net/MessageManager.h")
# A static function of a class that a handler calls.
STATIC_CALL = re.compile(r"(?<![\w:.>])(\w+)::(\w+)\s*\(")


def statics_asking(screens):
    """The static functions of the screens' classes that ask the tree, themselves or through a free function of their
    file: `(class, function)`. `screens` maps a path to its text."""
    asking = set()
    for path, source in screens.items():
        text, raw = looks.blanked(source), looks.uncommented(source)
        found = list(looks.functions(text))
        free = looks.free_functions(text, found)
        for owner, function, span in found:
            if not owner:
                continue
            spans = [span] + [one for name in looks.reached(text, span, free) for one in free[name]]
            if any(looks.questions(raw, start, end, blank=text) for start, end in spans):
                asking.add((owner, function))
    return asking


def faults_of(text, raw=None, asking=frozenset()):
    """`text` is blanked; `raw` keeps its literals, for the platform's name compared with one; `asking` are the
    screens' functions that ask the tree."""
    for start, _ in calls(text, FINDERS):
        name = re.match(r"(?:\w+::)*(\w+)", text[start:]).group(1)
        yield text.count("\n", 0, start) + 1, f"finds a screen with `{name}` to call it: let the screen follow the model"
    for match in re.finditer(r"\b(" + "|".join(HELD) + r")\b", text):
        yield text.count("\n", 0, match.start()) + 1, f"calls the screen `{match.group(1)}`: let it follow the model"
    for start, _ in calls(text, list(ASKS)):
        name = re.match(r"(?:\w+::)*(\w+)", text[start:]).group(1)
        yield text.count("\n", 0, start) + 1, f"`{name}` {ASKS[name]}"
    for at in looks.questions(text if raw is None else raw, 0, len(text), blank=text):
        yield (text.count("\n", 0, at) + 1,
               "asks the tree: pair the screens in the wiring (`ScreenRows::pair`), and let the screen or its look "
               "hold what differs")
    for match in STATIC_CALL.finditer(text):
        if (match.group(1), match.group(2)) in asking:
            yield (text.count("\n", 0, match.start()) + 1,
                   f"reaches the tree through `{match.group(1)}::{match.group(2)}`, which asks it: let the screen's "
                   "look or the registered class of each tree hold what differs")


def sender_faults(path, text):
    """The senders and the connection's headers that the handler at `path` (below src) includes, but its own of
    `SENDERS`."""
    for line, source in enumerate(text.split("\n"), 1):
        included = re.match(r'\s*#\s*include\s+"([^"]+)"', source)
        if included and included[1].startswith(CONNECTION) and included[1] != SENDERS.get(path):
            yield line, (f"includes {included[1]}: a handler sends no request; the screen that follows its model or "
                         "its event asks")


if __name__ == "__main__":
    source = pathlib.Path(__file__).parent.parent.parent / "src"
    screens = {file: file.read_text(encoding="utf-8")
               for file in sorted((source / "view").rglob("*")) if file.suffix in (".h", ".cpp")}
    asking = statics_asking(screens)
    faults = [f"src/{file.relative_to(source)}:{line}: {fault}"
              for file in sorted((source / "handler").rglob("*")) if file.suffix in (".h", ".cpp")
              for text in [file.read_text(encoding="utf-8")]
              for line, fault in [*faults_of(blanked(text), looks.uncommented(text), asking),
                                  *sender_faults(file.relative_to(source).as_posix(), text)]]
    print("\n".join(faults) or "The rule of handlers and screens holds.")
    sys.exit(bool(faults))
