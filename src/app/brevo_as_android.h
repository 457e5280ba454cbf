#pragma once

#include "platform/Clock.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

struct Options;

/// The application object: the root of the display tree, which starts everything on its first frame.
class brevo_as_android final : public Sprite {
public:
    /// What start-up needs of the features, in the order in which it asks.
    struct Features {
        Callback<Ref<Image>(const std::string& key)> picture;
        Callback<> chooseLogSink;
        /// Registers the scenes of the tree, and chooses the web view and the source of local files.
        Callback<> prepare;
        Callback<void(brevo_as_android&)> handOutLayers;
        Callback<void(const std::string&)> reportUserAction;
    };

    /// Sets the platform and the screen, and puts a new application on the stage.
    static Ref<brevo_as_android> launch(const Options& options, Features features);

    explicit brevo_as_android(Features features);

    // The layers above every scene, bottom to top.
    Ref<Sprite> info;  // prompts, tooltips, menus, the ripple, the drag cursor
    Ref<Sprite> tipContainer, maskHolder, guideContainer, guideTarContainer, guideFrameContainer;

    /// The device's size in pixels as start-up settles it, upright: the width is the short side on a phone.
    int deviceWidth = 0, deviceHeight = 0;

private:
    void build() override;
    void onFirstFrame();
    void measureDevice();
    void stretchSplash();
    void start();
    void reportUserAction(const std::string& action);

    Features features_;
    Ref<Bitmap> splash_;
    TimerId portraitRetry_ = 0;  // while a landscape screen is waited on
};
