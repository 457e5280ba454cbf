/*
 * Declares the gem reset panel in two layouts over one base. The base remembers the secretary and
 * position from setData, draws what setGemData receives and sends the lock, activate and reset
 * requests for that same pair. The subclasses add their layout and their way of closing.
 */
#pragma once

#include "shell/Long.h"
#include "view/common/frame/BasePanel.h"
#include "view/gems/IGemSuccinctPanel.h"

class GameImage;
class GemStars;
class GemSuccinctItemBase;
namespace gc {
struct GC_WASH_DIAMOND_PANNEL_CONTENT;
}

/// Rerolls the attribute lines of an inlaid gem. Every rule and price is the server's.
class GemSuccinctPanelBase : public BasePanel, public IGemSuccinctPanel {
public:
    static constexpr int ITEM_NUM = 3;

    void setData(Long secretaryId, int position) override;
    void setGemData(const gc::GC_WASH_DIAMOND_PANNEL_CONTENT& gem);

protected:
    struct Look;

    GemSuccinctPanelBase();
    // Defined in the .cpp, so it can only be instantiated there; an initPanel that calls it has to
    // live in that file as well.
    template <class Row>
    void layOut(const Look& look);

private:
    void showTerms(const gc::GC_WASH_DIAMOND_PANNEL_CONTENT& gem);
    void lock(int line, bool locked);
    void activate(int line);
    void resetGem();

    Long secretaryId_;
    s16 position_ = 0;
    Ref<GameImage> picture_;
    Ref<GemStars> stars_;
    Ref<TextField> name_, terms_;
    std::vector<Ref<GemSuccinctItemBase>> rows_;
    Ref<Button> reset_;
};

class GemSuccinctPanel final : public GemSuccinctPanelBase {
private:
    void initPanel() override;

protected:
    /// The inlay face beneath it then reloads its positions.
    void didClose() override;
};

class WebGemSuccinctPanel final : public GemSuccinctPanelBase {
    void initPanel() override;
};
