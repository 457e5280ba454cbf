#pragma once

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class GameImage;

/// The large picture of the leading secretary. Only her visible pixels answer a touch.
class SecretaryImageItem final : public Sprite, public IComponentTouch {
public:
    /// Asks for the main quest panel.
    static inline Signal<> questPanelRequested;

    SecretaryImageItem();

    void setImagePath(const std::string& path);
    Callback<> imageLoadCompleteFunc;

    void touchOnItem(Event& event) override;
    void touchOutItem(Event& event) override;
    void tapItem(Event& event) override;

private:
    void build() override;
    bool hits(const Event& event) const;

    Ref<GameImage> image_;
};
