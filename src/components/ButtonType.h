#pragma once

/// The skin that a button takes when it is first shown without one of its own.
enum class ButtonType {
    DEFAULT = 2,
    BACK = 3,
    MAINDOWNLIST = 9,
    DOWNLIST = 10,
    JIESHU_BATTLE = 13,
    JINZHI_TEXIAO = 14,
    MingGeButton = 30,
    LIEMINGSHI = 33,  // has no picture: the creator sets the default skin
    SHOTARROWLEFT = 34,
    SHOTARROWRIGHT = 35,
    EMPLOYEE_CHANGE_NAME = 36,
    EMPLOYEE_HIRE = 37,
    HUHANG_BTN = 38,
};
