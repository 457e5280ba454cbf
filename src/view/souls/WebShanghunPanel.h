#pragma once

#include "shell/Long.h"
#include "view/common/frame/BasePanel.h"
#include "view/contracts/IShanghunPanel.h"

class ArrowViewScrollHolder;
class GameImage;
class PoliInfoBase;
class SoulGrid;
class WebShanghunSecretaryItem;
struct SecretaryData;

/// The business souls on the tablet and the web: the soul bag, the secretaries' heads in pages, and the six slots of
/// the one chosen, around her figure.
class WebShanghunPanel final : public BasePanel, public IShanghunPanel {
public:
    WebShanghunPanel() : BasePanel(PanelType::PANEL_SHANGHUN, false) {}

    void afterShow() override;
    void clear() override { currentSecretaryId_.reset(); }
    SoulGrid* grid() const { return grid_; }
    std::optional<Long> secretary() const;

private:
    void initPanel() override;
    Ref<Node> newHeads(int page);
    void fillHeads(int page);
    void rebuildHeads();
    void chosen(WebShanghunSecretaryItem* head, const SecretaryData* secretary);
    void showSecretary(const SecretaryData& secretary);
    void secretaryChanged(const SecretaryData& secretary);
    void sortChanged();
    void recommend(Point at);
    void merge();
    void hunt();

    std::optional<Long> currentSecretaryId_;
    Ref<ArrowViewScrollHolder> heads_;
    Ref<SoulGrid> grid_;
    Ref<PoliInfoBase> morale_;
    Ref<GameImage> figure_;
    Ref<TextField> name_;

protected:
    void willShow() override;
    void didShow() override;
};
