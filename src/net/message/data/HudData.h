#pragma once

#include "net/base/Wire.h"

/// One slot of the cool-down queue, as the server tells of it. `CoolDownModel` turns `currTimeDiff` into an end on the
/// clock.
struct CdQueueInfoData : Object {
    s32 cdTypeInt = 0;  // a `CDType`
    s32 index = 0;      // within its kind
    std::string name;
    std::string icon;      // "1" money, "2" head, "3" icon, "4" building, "5" arena
    s32 currTimeDiff = 0;  // milliseconds left when sent; ready at 0 or less
    s8 opened = 0;         // 1 open
    s8 canAddTime = 0;
    void wire(Wire& io) { io(cdTypeInt, index, name, icon, currTimeDiff, opened, canAddTime); }
};

/// A main-screen function that is open, or one whose guide is finished.
struct OpenedFuncInfoData : Object {
    s32 id = 0;   // a `MainFuncButtonType`
    s32 num = 0;  // the place of its button
    std::string icon;
    std::string desc;  // shown when the function newly opens
    void wire(Wire& io) { io(id, num, icon, desc); }
    /// The tablet's finished guides have no `desc`; the phone's come in the main form.
    void wireFinishedGuide(Wire& io) { io(id, num, icon); }
};

struct ConstantsInfoData {
    s32 key = 0;
    std::string value;
    void wire(Wire& io) { io(key, value); }
};

/// A tooltip that the server words.
struct TipsInfoData {
    s32 id = 0;
    std::string tipsInfo;  // mark-up
    s32 weight = 0;        // the width; 0 leaves it to the screen
    void wire(Wire& io) { io(id, tipsInfo, weight); }
};

/// A small notice, waiting behind a button of the HUD.
struct NoticeTipsInfoData : Object {
    std::string content;  // mark-up
    std::string tag;      // sent back with the answer
    s32 type = 0;         // 1 OK only, 2 OK and Cancel
    s32 icon = 0;
    s32 showAnimation = 0;  // the effect that the tablet plays; 0 none
    void wire(Wire& io) { io(content, tag, type, icon, showAnimation); }
};

/// The gift for staying online.
struct OnLinePresentModel {
    s32 leftTimes = 0;  // -1 when none is left
    s32 timeRest = 0;   // seconds until the next
    std::string nextTips;
    void wire(Wire& io) { io(leftTimes, timeRest, nextTips); }
};
