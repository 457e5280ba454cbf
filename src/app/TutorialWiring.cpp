/*
 * Connects the tutorial to the rest of the client. The phone and the tablet have separate guides,
 * each with its own messages, overlay and reset, and a Look holds those three for one tree. Two
 * gates answer questions about the current step through interfaces, so the touch handling needs to
 * know neither guide's classes. connectTutorial ties it all together once the application has its
 * layers.
 */
#include "app/TutorialWiring.h"

#include "app/Feature.h"
#include "app/GameHelper.h"
#include "app/brevo_as_android.h"
#include "components/Pick.h"
#include "handler/GuideHandler.h"
#include "handler/GuidenewHandler.h"
#include "model/GuideModelLocator.h"
#include "model/ModelWriter.h"
#include "net/MessageManager.h"
#include "net/message/data/GuideStepInfoData.h"
#include "platform/display/Stage.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/common/tutorial/GuideManager.h"
#include "view/common/tutorial/GuidePanel.h"
#include "view/common/tutorial/GuidePanelNew.h"
#include "view/common/tutorial/NewFunctionEffect.h"

namespace {

// Answers for the phone's guide out of GuideManager. The overrides are private, so callers reach
// them through the interface only.
class PhoneGate final : public Object, public IPhoneGuideGate {
    bool hasCurrentStep() const override { return guide_->currentGuideStep() != nullptr; }

    std::vector<Rect> operableAreas() const override {
        // While a loading mask shows, no area is reported, even if the current step has targets.
        if (MaskLoading::inShowing()) return {};
        const Stage* stage = Stage::instance();
        const Rect screen{0, 0, stage->size().width, stage->size().height};
        std::vector<Rect> areas;
        // A target that is the stage itself stands for the whole screen: on a stage of 960 by 640
        // it yields {0, 0, 960, 640}, while a button yields its own bounds. Entries must not be
        // null, as they are dereferenced.
        for (const Node* item : guide_->operTargets()) areas.push_back(item == stage ? screen : item->stageBounds());
        return areas;
    }

    GuideManager* guide_ = GuideManager::getInstance();
};

// Answers for the tablet's steps out of GuideModelLocator, and passes the wishes to show something
// on to GuidePanel.
class TabletGate final : public Object, public ITabletGuideGate {
    std::optional<Step> currentStepAt(int x, int y) const override {
        GuideModelLocator* model = GuideModelLocator::edit(ModelWriter());
        // Without a current step there is no answer at all, which also protects the reads of
        // autoCommit below.
        if (!model->currentGuideStep()) return std::nullopt;
        const auto next = model->getNextShowGuideStep();
        // The last value is itself optional: empty means that no step follows, which is not the
        // same as a following step whose autoCommit is false.
        return Step{model->currentGuideStep()->autoCommit, model->getClickOperationArea(x, y),
                    model->getClickCanOperationArea(x, y), next ? std::optional(next->autoCommit) : std::nullopt};
    }

    void show() override { hidden()->show(); }
    void showFullSceneLight() override { hidden()->showFullSceneLight(); }
    void showFullSceneOperate() override { hidden()->showFullSceneOperate(); }

    // Hides the panel before handing it out, so that each of the three show calls above starts
    // from a hidden panel and not on top of what an earlier one left.
    static GuidePanel* hidden() {
        GuidePanel::getInstance()->hide();
        return GuidePanel::getInstance();
    }
};

/// The phone's scripted guides and the tablet's steps: their families, their overlay and how a lost connection ends
/// them.
struct Look {
    void (*addMessages)(const MessageRows& add);
    void (*hold)(brevo_as_android& app);
    void (*reset)();
};
constexpr Look phoneLook{
    .addMessages = [](const MessageRows& add) { add.family<GuidenewGCMessage, GuidenewHandler>(); },
    .hold =
        [](brevo_as_android& app) {
            GuidePanelNew* overlay = GuidePanelNew::getInstance();
            overlay->setHolder(app.guideContainer);
            overlay->setTarHolder(app.guideTarContainer);
            overlay->setFrameHolder(app.guideFrameContainer);
        },
    .reset = [] { GuideManager::getInstance()->skipCurrentGuide(); }};
constexpr Look tabletLook{.addMessages = [](const MessageRows& add) { add.family<GuideGCMessage, GuideHandler>(); },
                          .hold =
                              [](brevo_as_android& app) {
                                  // The guide layer is switched off for touch on the tablet only;
                                  // the phone's look leaves its three containers as they are.
                                  app.guideContainer->setTouchable(false);
                                  GuidePanel::holder = app.guideContainer;
                              },
                          .reset = &GuidePanel::reset};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

// The look is picked when the connection is lost, not when this function is connected.
void resetTutorial() { look().reset(); }

// Asks both guides, whichever tree runs; a current step in either one is enough.
bool tutorialRunning() {
    return GuideManager::getInstance()->currentGuideStep() || GuideModelLocator::getInstance()->currentGuideStep();
}

/// The phone's guides and the tablet's steps come in families of their own.
void addMessages(const MessageRows& add) { look().addMessages(add); }

const Feature tutorial{"tutorial", {.messages = &addMessages}};

}  // namespace

void connectTutorial(brevo_as_android& app) {
    Feature::registerAnchors();
    MessageManager::getInstance()->connectionLost.connect(forever, &resetTutorial, /*priority=*/-1);  // after the masks
    PromptInfo::tutorialRunning = {forever, &tutorialRunning};
    NewFunctionEffect::holder = app.info;
    // Both gates are installed whatever the tree, unlike the overlay, which only the running
    // tree's look sets up below.
    GameHelper::getInstance()->phoneGuide = singleton<PhoneGate>();
    GameHelper::getInstance()->tabletGuide = singleton<TabletGate>();
    look().hold(app);
}
