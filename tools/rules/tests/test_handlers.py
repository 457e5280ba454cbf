"""The rule of handlers and requests: a handler sends only where it follows its message at once."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent.parent))
import handlers  # noqa: E402


def lines(path, *headers):
    text = "".join(f'#include "{header}"\n' for header in headers) + "void f() {}\n"
    return [line for line, _ in handlers.sender_faults(path, text)]


class AHandlerSendsOnlyWhereItsMessageAsks(unittest.TestCase):
    def test_a_sender_or_the_connection_fails_in_any_other_handler(self):
        for path in ("handler/ItemHandler.cpp", "handler/EscortHandler.h", "handler/PrizeHandler.cpp"):
            for header in ("net/message/c2s/ItemCGMessage.h", "net/message/c2s/CeowarCGMessage.h",
                           "net/base/Sender.h", "net/base/GameSocket.h", "net/MessageManager.h"):
                with self.subTest(path=path, header=header):
                    self.assertEqual(lines(path, "model/BagModelLocator.h", header), [2])

    def test_the_handlers_that_follow_their_messages_include_their_own_sender(self):
        self.assertEqual(lines("handler/CeowarHandler.cpp", "net/message/c2s/CeowarCGMessage.h",
                               "net/message/s2c/CeowarGCMessage.h", "net/MessageType.h"), [])
        self.assertEqual(lines("handler/SecretaryHandler.cpp", "net/message/c2s/HeritageCGMessage.h"), [])
        self.assertEqual(lines("handler/SecretaryHandler.cpp", "net/message/c2s/SecretaryCGMessage.h"), [1])

    def test_other_headers_and_comments_pass(self):
        self.assertEqual(lines("handler/ItemHandler.cpp", "view/bag/EquipMakePanel.h"), [])
        self.assertEqual(list(handlers.sender_faults("handler/ItemHandler.cpp",
                                                     '// #include "net/message/c2s/ItemCGMessage.h"\n')), [])


if __name__ == "__main__":
    unittest.main()
