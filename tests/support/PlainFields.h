#pragma once

#include <gtest/gtest.h>

#include "platform/text/TextField.h"

/// A text whose screen gives it no look of its own stands as a plain field makes it: 32, black, left, not bold, with
/// no filters, held by its box at no less than 0.82 of its size.
inline void expectAPlainField(const TextField& field) {
    SCOPED_TRACE(field.text());
    ASSERT_FALSE(field.text().empty());
    const TextFormat format = field.formatAt(0);
    EXPECT_EQ(format.size, 32);
    EXPECT_EQ(format.color, 0x000000u);
    EXPECT_FALSE(format.bold);
    EXPECT_EQ(field.defaultFormat().align, Align::Left);
    EXPECT_TRUE(field.filters().empty());
    EXPECT_FALSE(field.overflows());
    EXPECT_GE(field.letterScale() * field.scaleX(), 0.82);
}
