/*
 * Puts what labels look like into strings and lists that a test can compare. drawnLook describes
 * one field by its first letter, filters and scale, while boldTexts and plainTexts walk down
 * through the children of sprites and gather fields.
 */
#include "support/game/LabelLooks.h"

#include <fmt/format.h>

#include "components/Button.h"
#include "components/Names.h"
#include "platform/display/Filter.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"
#include "shell/Tree.h"

std::string drawnLook(const TextField* label) {
    if (!label) return "no label";
    const TextFormat format = label->formatAt(0);
    std::string look = fmt::format("{:g} 0x{:06X}", format.size, format.color);
    if (format.bold) look += " bold";
    for (const Filter& filter : label->filters())
        look += std::holds_alternative<ColorMatrixFilter>(filter) ? " greyed" : " glow";
    // Letters shrunk to their box, then the line narrowed to its face.
    const double scale = label->letterScale() * label->scaleX();
    // One of the three conditions is enough, so a label at full size that wraps ends in "at 1.00
    // on lines", and one that overflows on a single line in "at 1.00".
    if (scale < readableScale || label->overflows() || label->numLines() > 1)
        look += fmt::format(" at {:.2f}{}", scale, label->numLines() > 1 ? " on lines" : "");
    return look;
}

std::string drawnLook(const Button* button) { return button ? drawnLook(button->getLabel()) : "no button"; }

std::string defaultButtonLook() { return GameConfig::isPhone() ? "24 0x491B00 bold" : "16 0x491B00 bold"; }

std::vector<std::string> boldTexts(const Node* node) {
    std::vector<std::string> found;
    if (const auto* text = dynamic_cast<const TextField*>(node)) {
        // Only the direct parent is asked, so a text nested deeper inside a button is still
        // listed.
        if (text->length() > 0 && text->formatAt(0).bold && !dynamic_cast<const Button*>(text->parent()))
            found.push_back(text->text());
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
        for (const Node* child : sprite->children()) {
            for (std::string& text : boldTexts(child)) found.push_back(std::move(text));
        }
    }
    return found;
}

std::map<std::string, const TextField*> plainTexts(const Node* node) {
    std::map<std::string, const TextField*> found;
    if (const auto* text = dynamic_cast<const TextField*>(node)) {
        // The first field met with a text keeps its key, and merge below holds to the same rule:
        // of two fields with equal words, the later one is left out.
        if (text->length() > 0 && !dynamic_cast<const Button*>(text->parent())) found.emplace(text->text(), text);
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
        for (const Node* child : sprite->children()) found.merge(plainTexts(child));
    }
    return found;
}
