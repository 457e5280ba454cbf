#pragma once

#include "platform/device/WebView.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "view/common/StageHtmlViewManager.h"

/// The device's web view in a frame: a dimmed stage, a title bar and a close button. The page itself floats above the
/// display tree, so while it lacks the focus a snapshot stands in for it.
class IOSStageHtmlView final : public Sprite, public IStageHtmlView {
public:
    /// The layer that it is shown in.
    static inline Weak<Sprite> holder;

    static Ref<IStageHtmlView> create() { return make<IOSStageHtmlView>(); }

    void hide() override;
    void loadURL(const std::string& url) override { page_->load(url); }
    void show() override;
    void setCloseCallBack(Callback<> callback) override;
    void setlocationChangeCallBack(Callback<void(const std::string&)> callback) override;

    // These size the page, and leave the frame as it is.
    void setWidth(double width) override;
    void setHeight(double height) override;

private:
    void build() override;
    void handleEvent(Event& event) override;
    void addTitleBar();
    void redraw();
    void attachPage();
    void detachPage();
    void takeSnapshot();
    void onFocusLost();
    void close();

    const Ref<WebView> page_ = make<WebView>();
    Ref<Bitmap> titleBar_, snapshot_;
    Point corner_;  // of the title bar
    Rect pageArea_;
    bool attached_ = false;
    Callback<> closed_;
    Callback<void(const std::string&)> locationChanged_;
};
