/*
 * Fills the stage with a gradient, a grid of captioned tiles that each show one effect, and below
 * them samples of marked-up text and two input fields. The local label and sample helpers place
 * everything, and sample returns its tile so that the caller can put the effect on it.
 */
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/text/InputField.h"

/// Every filter, mask and mark-up form on one screen, to be looked at.
inline void showSampleScene() {
    Stage& stage = *Stage::instance();
    stage.graphics()
        .beginGradientFill({0, 0}, {0, 1280}, {{0, 0xFFF3D6}, {0.52, 0xFFF8EE}, {1, 0x9CC7E8}})
        .drawRect(0, 0, 720, 1280);
    const auto label = [&](const std::string& markup, Point place, double size) {
        auto field = stage.add(make<TextField>(), place);
        field->setDefaultFormat({.size = size, .color = 0x491B00});
        field->setAutoSize(AutoSize::Left);
        field->setMarkup(markup);
        return field;
    };
    int count = 0;
    const auto sample = [&](const std::string& name) {
        // Four tiles to a row, by integer division: the fifth has count 4 and lands at 30, 200.
        const Point place{30.0 + count % 4 * 175, 30.0 + count / 4 * 170};
        ++count;
        // The caption belongs to the stage, not to the tile, so no filter, mask or turn touches
        // it.
        label(name, place + Point{0, 110}, 20);
        auto tile = stage.add(make<Sprite>(), place);
        tile->graphics().lineStyle(3, 0x803000).beginFill(0xF0A020).drawRoundRect(0, 0, 120, 90, 30);
        // label first puts the text on the stage; addChild moves it into the tile, where 10, 24
        // counts from the tile's corner and the effect covers it too.
        tile->addChild(label("<b>Ag 字</b>", {10, 24}, 36));
        return tile;
    };
    sample("glow")->setFilters({GlowFilter{0x0070FF, 1, 14, 14, 2, 2}});
    sample("inner glow")->setFilters({GlowFilter{0xFFFFFF, 1, 20, 20, 2, 2, true}});
    sample("drop shadow")->setFilters({DropShadowFilter{8, 45, 0, 0.6, 8, 8}});
    sample("blur")->setFilters({BlurFilter{6, 6, 2}});
    sample("bevel")->setFilters({GradientBevelFilter{5, 45, {0, 0x808080, 0xFFFFFF}, {1, 0, 1}, {0, 128, 255}, 6, 6}});
    // Three equal rows give grey: the fill's 240, 160, 32 becomes 72 + 96 + 3.2, about 171, in
    // each channel. The last row keeps alpha.
    sample("colour matrix")->setFilters({ColorMatrixFilter{{.3, .6, .1, 0, 0, .3, .6, .1, 0, 0,
                                                            .3, .6, .1, 0, 0, 0,  0,  0,  1, 0}}});
    sample("transform")->setColorTransform({.red = 0.4, .blueOffset = 160});
    sample("clip")->setClipRect(Rect{20, 20, 80, 50});
    auto round = sample("shape mask");
    round->setMask(round->add(make<Shape>()));
    cast<Shape>(round->mask())->graphics().beginFill(0).drawCircle(60, 45, 42);
    auto stripes = make<Image>(120, 90);
    // Only the top byte is set, rising from 0 to 228 at the last stripe, x = 114, so it never
    // overflows.
    for (int x = 0; x < 120; x += 6) stripes->fill({double(x), 0, 6, 90}, Pixel(x * 2) << 24);
    auto faded = sample("picture mask");
    faded->setMask(faded->add(make<Bitmap>(stripes)));
    auto turned = sample("turned, half clear");
    turned->setRotation(10);
    turned->setAlpha(0.5);
    auto mirrored = sample("mirrored");
    // A scale of -1 flips the tile to the left of its origin; moving it by its width of 120 brings
    // it back into its cell.
    mirrored->setScaleX(-1);
    mirrored->setX(mirrored->x() + 120);

    label(
        "<b>bold 粗体</b> <i>italic 斜体</i> <u>underline</u> <a href='event:x'><u>link</u></a> &lt;&amp;&gt;<br>"
        "<font color='#079F00' size='44'>large 大</font> <font size='16'>small   blanks</font>",
        {30, 550}, 28);
    label("<b><font color='#FFFFFF'>Outlined 描边文字</font></b>", {30, 660}, 32)
        ->setFilters({GlowFilter{0, 1, 2, 2, 10, 3}});
    auto page = label(
        "<p align='center'>centred 居中</p><p align='right'>right 靠右</p><textformat indent='40' leading='12'>"
        "An indented paragraph that wraps at its box, with room between its lines. 这一段中文也会在边上换行。"
        "</textformat><br><font letterspacing='8'>spaced out</font>",
        {30, 730}, 26);
    page->setWordWrap(true);
    page->setWidth(660);
    page->setBorder(0x803000);
    // The same text goes into both fields, so that the plain and the password form can be compared
    // side by side.
    for (bool secret : {false, true}) {
        auto input = stage.add(make<InputField>(), {secret ? 380.0 : 30.0, 1020});
        input->setDefaultFormat({.size = 30});
        input->setSize(310, 42);
        input->setBackground(0xFFFFFF);
        input->setPassword(secret);
        input->setText("Type 输入");
    }
}
