#pragma once

#include "net/message/s2c/RushportGCMessage.h"
#include "view/common/frame/BaseFace.h"

class Button;
class WebChuangGuanMap;

/// The dice board on the tablet and the web: one screen without scrolling, and its way back home.
class WebChuangGuanFace final : public BaseFace {
public:
    struct Look {
        Point mapAt, groundAt;
        double backY;
    };

    WebChuangGuanFace() : BaseFace(FaceType::FACE_CHUANG_GUAN) {}
    WebChuangGuanMap* map() const { return map_; }
    Ref<Button> back;

private:
    static const Look& look();
    void initFace() override;
    void mapArrived(const gc::GC_RUSH_PORT_MAP& map);
    void taskArrived(const gc::GC_RUSH_PORT_TASK_BOARD& task);

    Ref<WebChuangGuanMap> map_;
};
