#pragma once

#include <map>
#include <string>
#include <vector>

class TextField;
class Button;
class Node;

/// A label as it is drawn: the size and the ink of its first letter, "bold" where it is, "glow" where a filter draws
/// around it, "greyed" where one takes its colour away (a disabled button's), and, where its letters do not stand whole
/// on one line at `readableScale` of their size or more, the scale that they do stand at: "24 0x491B00 bold", "16
/// 0xFFFFFF glow", "24 0x491B00 bold at 0.70".
std::string drawnLook(const TextField* label);
/// The same for a button's label.
std::string drawnLook(const Button* button);

/// The look that a button's label takes where its screen gives it none: bold, in 0x491B00, at the tree's size.
std::string defaultButtonLook();

/// The texts under the node, shown or not, by their words, but for the buttons' labels: "Luck: " → its field.
std::map<std::string, const TextField*> plainTexts(const Node* node);

/// The texts under the node, shown or not, whose first letter is bold, but for the buttons' labels, which are bold as
/// the widget makes them.
std::vector<std::string> boldTexts(const Node* node);
