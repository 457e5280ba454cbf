#pragma once

/// The kinds of item cell, which choose a cell's pictures. An item keeps the kind that came with its data.
enum class ItemGridType {
    SECRETARY_INFO_FACE_BAG = 1,
    SECRETARY_INFO_FACE_EQUIP = 2,
    BUZHEN_ZHENXING = 3,  // a place in a formation
    BUZHEN_Secretary_list = 4,
    SECRETARY_EQUIP_UPGRADE = 5,
    SHANGHUN_SECRETARY_EQUIP = 6,  // a secretary's slot for a business soul
    SHANGHUN_BAG = 7,
    HUNTITEM_BAG = 8,            // the temporary bag of the hunt
    WEB_SECRETARY_ITEM = 9,      // also the chip bags of both trees
    SHANG_HUN_CHANGE_ITEM = 10,  // the soul exchange and the chip lists
    WEB_EMBED_GEM_ITEM = 11,     // a place for a gem or a chip, on both trees
    WEB_GEM_ITEM = 12,           // the gem bag, on both trees
};
