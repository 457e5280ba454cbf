#pragma once

/// The keys of the pairs in which the server reports changed numbers.
namespace RoleProperties {

// Of the player.
inline constexpr int GOLD = 501, HONOR = 502, EXP = 503, POWER = 504, PHOTO = 505, VIP_LEVEL = 506, LEVEL = 507,
                     EVY_COUNT = 510, SCENE_ID = 511, HAD_OPEN_BAG = 512, DEFAULT_ARRAY = 513, CHARGE_BOND = 514,
                     CONSUME_CONFIRM = 515, TRAINING_QUEUE_MAX_SIZE = 516, BOND = 517, SUIPIAN = 557, STONE = 565,
                     XIAN_GONG = 566, COMMERCE_STATE = 567, SCORE = 570;

// Of a secretary.
inline constexpr int SEC_PO_LI = 415, SEC_XIAN_GONG = 416;

}  // namespace RoleProperties
