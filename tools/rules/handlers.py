"""Checks that a handler touches a screen only to open it. It writes the models and raises bus events; a screen that
shows them follows the model's signal or the event from its build hook. A message that means "show this window" opens
it through its door, and may hand it the message's data in the same statement: `Doors::open`, `Doors::shown`,
`showPromptPanel` and a screen's own `open` (`Opening::Show::InTree` for a screen that the trees show as a face or a
window), and for a scene
`GameSceneManager::enterScene`, which answers the scene entered. A handler does not ask what shows: the registration row
pairs the face and the window, and a screen that must not come up at every message says when it may (`static bool
opensNow()`). Nor can it ask the tree, whose header it does not include (`tools/rules/includes.py`). It closes no
screen either: the screen follows the event and closes itself. It sends no request, but for the few that follow
their messages at once (`SENDERS`): no other handler includes a sender or the connection, so that a request sent from it
does not compile, however it is spelt."""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from lookups import blanked, calls  # noqa: E402

# What finds a screen or a scene without opening it: a handler has nothing to call on it.
FINDERS = ["getPanelByType", "getFaceByType", "getPromptPanelByType", "getGameScene"]
# Screens that are reached as a member of a manager.
HELD = ["chatPanel", "cdQueneModule"]
# What asks what shows, closes a screen or talks to the chat, with what to do instead.
ASKS = {
    "currentShowFaceType": "asks what shows: open through its door, `Doors::shown`, and let the screen say when it opens",
    "currentShowPanelType": "asks what shows: open through its door, `Doors::shown`, and let the screen say when it opens",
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


def faults_of(text):
    """`text` is blanked."""
    for start, _ in calls(text, FINDERS):
        name = re.match(r"(?:\w+::)*(\w+)", text[start:]).group(1)
        yield text.count("\n", 0, start) + 1, f"finds a screen with `{name}` to call it: let the screen follow the model"
    for match in re.finditer(r"\b(" + "|".join(HELD) + r")\b", text):
        yield text.count("\n", 0, match.start()) + 1, f"calls the screen `{match.group(1)}`: let it follow the model"
    for start, _ in calls(text, list(ASKS)):
        name = re.match(r"(?:\w+::)*(\w+)", text[start:]).group(1)
        yield text.count("\n", 0, start) + 1, f"`{name}` {ASKS[name]}"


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
    faults = [f"src/{file.relative_to(source)}:{line}: {fault}"
              for file in sorted((source / "handler").rglob("*")) if file.suffix in (".h", ".cpp")
              for text in [file.read_text(encoding="utf-8")]
              for line, fault in [*faults_of(blanked(text)), *sender_faults(file.relative_to(source).as_posix(), text)]]
    print("\n".join(faults) or "The rule of handlers and screens holds.")
    sys.exit(bool(faults))
