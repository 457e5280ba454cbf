#pragma once

#include "components/DeviceLook.h"
#include "utils/ColorUtil.h"
#include "view/chips/ChipItem.h"
#include "view/chips/ChipItemGrid.h"
#include "view/chips/ChipList.h"

// The chip bag as the synthesis and the conversion tabs list it; the conversion tab names its own texts for the level
// menu and lifts it by 2 px on the phone.

inline constexpr ChipList::Look phoneBagChips{
    .pages = {.pager = {.page = {544, 211},
                        .dotsRoom = 39,  // a window of 522 x 250
                        .slipWidth = 174,
                        .rows = {0, 10},
                        .swiped = true,
                        .pageStep = 522,              // the page's ground runs on under the next one
                        .window = {-9, 0, 522, 250},  // the first ring shows whole
                        .columns = 5,
                        .pitch = {106, 86}},
              .perPage = 10,
              .cellGround = "itemBlackBg",
              .fullPages = true},
    .pagesAt = {9, 40},  // the window where it stood
    .makeCell = &newChipCell<ChipItem>,
    .makeSlot = &newChipSlot<ChipItemGrid>,
    .showsCount = true,
    .tapRings = true,
    .draggable = false,
    .countChangeRewinds = true,
    .menu = {330, -48},
    .menuHead = nullptr,
    .menuEntry = nullptr,
    .menuTextSize = 22,
    .allText = 20150,     // All
    .levelText = 20151};  // Lv{0}

inline constexpr ChipList::Look webBagChips{.pages = {.pager = {.rows = {0, 34},
                                                                .nav = {30, 336},
                                                                .swiped = false,
                                                                .navInk = ColorUtil::RGB_BROWN,
                                                                .columns = 3,
                                                                .pitch = {60, 60}},
                                                      .perPage = 15,
                                                      .fullPages = true},
                                            .pagesAt = {0, 0},
                                            .makeCell = &newChipCell<WebChipItem>,
                                            .makeSlot = &newChipSlot<WebChipItemGrid>,
                                            .showsCount = true,
                                            .tapRings = true,
                                            .draggable = false,
                                            .countChangeRewinds = false,
                                            .menu = {0, 0},
                                            .menuHead = "webSecretaryMainDrop",
                                            .menuEntry = "webSecretaryDrop",
                                            .menuTextSize = TextStyle::WEB_INFO_TEXT_SIZE,
                                            .allText = 20150,     // All
                                            .levelText = 20151};  // Lv{0}

/// The same list, with another place for its level menu and other texts for its entries.
constexpr ChipList::Look relabelled(ChipList::Look look, Point menu, int allText, int levelText) {
    look.menu = menu;
    look.allText = allText;
    look.levelText = levelText;
    return look;
}
