#pragma once

#include "net/base/Wire.h"

/// A row of the settings menu.
struct SettingsInfo {
    s32 settingType = 0;  // the page that it opens
    std::string settingName;
    s32 isShow = 0, isUseable = 0;
    std::string content;  // handed to the page
    std::string link;     // when not empty, opened in the browser in place of a page
    void wire(Wire& io) { io(settingType, settingName, isShow, isUseable, content, link); }
};

/// A game notice.
struct AnnouncementInfoData {
    std::string title;
    std::string content;  // mark-up
    std::string link;
    void wire(Wire& io) { io(title, content, link); }
};
