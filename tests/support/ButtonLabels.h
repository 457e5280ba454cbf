#pragma once

#include <gtest/gtest.h>

#include "components/Button.h"
#include "platform/text/TextField.h"
#include "shell/Tree.h"
#include "utils/ColorUtil.h"

/// A button whose screen leaves its label as the button gives it: one bold, centred line in the buttons' ink, of 24
/// on the phone and 16 on the tablets, with no filters, read whole on its skin at no less than 0.82 of its size.
inline void expectTheButtonsOwnLabel(const Button& button) {
    SCOPED_TRACE(button.label());
    const TextField* label = button.getLabel();
    ASSERT_TRUE(label);
    const TextFormat format = label->formatAt(0);
    EXPECT_EQ(format.size, GameConfig::isPhone() ? 24 : 16);
    EXPECT_EQ(format.color, ColorUtil::DefaultButtonTextColor);
    EXPECT_TRUE(format.bold);
    EXPECT_EQ(label->defaultFormat().align, Align::Center);
    EXPECT_TRUE(label->filters().empty());
    EXPECT_EQ(label->numLines(), 1);
    EXPECT_FALSE(label->overflows());
    EXPECT_GE(label->letterScale() * label->scaleX(), 0.82);
    const Rect skin = button.stageBounds(), text = label->worldMatrix().mapRect(label->rangeBounds(0, label->length()));
    EXPECT_TRUE(skin.x <= text.x && text.right() <= skin.right() + 0.01);
}
