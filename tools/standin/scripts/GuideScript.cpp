/*
 * Shows a short guide to a newly created role: collect the gold, then read some praise. Creating a
 * role only marks the guide as due, and the later arrival at the notices sends it once. The same
 * texts go out in two forms, as JSON steps triggered by events for the phone and as records with
 * screen areas for the tablet.
 */
#include <nlohmann/json.hpp>

#include "net/message/data/GuideStepInfoData.h"
#include "net/message/s2c/GuideGCMessage.h"
#include "net/message/s2c/GuidenewGCMessage.h"
#include "platform/Geometry.h"
#include "standin/Script.h"

namespace {

using Json = nlohmann::json;

constexpr int centred = 0, belowTarget = 4;  // the phone's styles

/// A step of the phone's guide, which shows once the bus event has been raised.
Json phoneStep(const char* event, const std::string& text, const char* target = nullptr) {
    // Without a target the text is centred, with no mask and no delay; with one it stands below
    // the target, masked, after a delay of 1000.
    Json step{{"guideStyle", target ? belowTarget : centred},
              {"conditionType", 1},
              {"condition", event},
              {"guideDesc", text},
              {"showMask", target ? 1 : 0},
              {"maskTransparent", 0.5},
              {"dispatchMsg", ""},
              {"stepDelay", target ? 1000 : 0},
              {"textOffsetX", 0},
              {"textOffsetY", 0}};
    if (target) {
        // The outer braces make a list, here of one target, and the inner ones the object in it.
        step["stepTargets"] = {{{"targetUI", target},
                                {"targetW", 0},
                                {"targetH", 0},
                                {"targetShape", 1},
                                {"targetShowHole", 1},
                                {"targetFrameHighLight", 1}}};
    }
    return step;
}

/// A step of the tablet's guide, which a tap in the area ends. An area with an arrow is lit.
Ref<GuideStepInfoData> tabletStep(const std::string& text, Rect area, bool arrow) {
    const auto step = make<GuideStepInfoData>();
    step->guideText = text;
    step->textShow = step->guideTextResource = step->operationalShape = 1;
    step->textPosX = 235;
    step->textPosY = 440;
    // The flag becomes 1 or 0 in both fields, so light and arrow appear together or not at all.
    step->highlite1Shape = step->arrow1Show = arrow;
    // The lit area and the area to tap are the same rectangle, narrowed to 16 bits, so coordinates
    // must fit in those.
    step->highlite1PosX = step->operationalPosX = s16(area.x);
    step->highlite1PosY = step->operationalPosY = s16(area.y);
    step->highlite1Width = step->operationalWidth = s16(area.width);
    step->highlite1Height = step->operationalHeight = s16(area.height);
    return step;
}

/// Leads a role that has just been created through its first collection.
class GuideScript final : public Script {
public:
    using Script::Script;

private:
    void build() override {
        server.on(MessageType::CG_CREATE_ROLE, [this] { due_ = true; });
        server.onEnter(Arrival::Notices, {this, &GuideScript::lead});
    }

    void lead() {
        // Clears the mark while reading it, so a later arrival without a new role shows nothing.
        if (!std::exchange(due_, false)) return;
        const auto invitation =
            server.text("You have earned gold.<br>Tap the bag!", "公司赚到金币了，<br>点击钱袋领取吧！");
        const auto praise = server.text("Well done! Come back for more soon.", "干得好！稍后再来领取吧。");

        // Each tree hears only its own family.
        const Json steps{phoneStep("ApplicationCMD_GAME_SCENE_INITED", invitation, "SubcompanyMap.ins.goldEffect"),
                         phoneStep("ApplicationCMD_CompanyWithdraw", praise),
                         phoneStep("ApplicationCMD_STAGE_CLICKED", "")};
        server.push(gc::GC_GUIDE_NEW_SHOW_GUIDE{1, 1, steps.dump()});
        // The first step is ended by a tap within 443 to 519 across and 326 to 402 down, the
        // second by a tap anywhere on the 1024 by 768 screen.
        constexpr Rect bag{443, 326, 76, 76}, screen{0, 0, 1024, 768};
        server.push(gc::GC_SHOW_GUIDE{1, 1, {tabletStep(invitation, bag, true), tabletStep(praise, screen, false)}});
    }

    bool due_ = false;
};

const Script::Registration<GuideScript> registration;

}  // namespace
