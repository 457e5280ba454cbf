#pragma once

#include "utils/ColorUtil.h"
#include "view/chips/ChipItem.h"
#include "view/chips/ChipItemGrid.h"
#include "view/chips/ChipList.h"

// The chip bag as the synthesis and the conversion tabs list it; the conversion tab names its own texts for the level
// menu and lifts it by 2 px on the phone.

inline constexpr ChipList::Look phoneBagChips{.perPage = 10,
                                              .columns = 5,
                                              .firstCell = {9, 10},
                                              .pitch = {106, 86},
                                              .swiped = true,
                                              .window = {0, 40, 522, 205},
                                              .slipWidth = 174,
                                              .cellGround = "itemBlackBg",
                                              .navigator = {},
                                              .navigatorColor = 0,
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

inline constexpr ChipList::Look webBagChips{.perPage = 15,
                                            .columns = 3,
                                            .firstCell = {0, 34},
                                            .pitch = {60, 60},
                                            .swiped = false,
                                            .window = {},
                                            .slipWidth = 0,
                                            .cellGround = nullptr,
                                            .navigator = {30, 336},
                                            .navigatorColor = ColorUtil::RGB_BROWN,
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
