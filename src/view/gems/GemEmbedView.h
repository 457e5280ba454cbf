#pragma once

#include "shell/Long.h"
#include "view/common/lists/RowList.h"
#include "view/gems/GemEmbedSecItem.h"

class EmbedPosInfoBase;
class GemItemGridBase;
class IItem;
class SellGemRectBase;
class TextField;
struct DiamondInfo;

/// What the phone's inlay face and the tablet's window both show: the secretaries, the watch of the selected one, the
/// gem bag and the sell area. A gesture only sends its request; the picture follows the server's answers.
class GemEmbedView : public Sprite {
public:
    static constexpr int GEMS = 16;

    ~GemEmbedView() override;

    /// Catches up with the models, at every show.
    void refresh();
    /// Asks again for the positions of the selected secretary.
    void reselect();
    void forgetSecretary() { secretaryId_.reset(); }
    void refreshPosItems(int openPositions, const std::vector<DiamondInfo>& gems);
    void setStone(const int& stones);

protected:
    struct Look;

    GemEmbedView();
    void layOut(const Look& look, EmbedPosInfoBase* positions, SellGemRectBase* sellArea);
    /// Makes it the next cell of the bag.
    void addCell(GemItemGridBase* cell, Sprite* parent, Point place);
    virtual Ref<GemEmbedSecItemBase> newRow() const = 0;

private:
    Ref<GemEmbedSecItemBase> makeRow();
    void fillRow(GemEmbedSecItemBase& row, int position);
    void updateSecretaryList();
    void select(Long secretaryId);
    void refreshBagItems(int cell);
    void inlay(int cell);
    void moveToCell(const IItem& gem, int cell);
    void sell(const IItem& gem);

    std::optional<Long> secretaryId_;
    Ref<EmbedPosInfoBase> positions_;
    std::vector<Ref<GemItemGridBase>> cells_;
    Ref<RowList<GemEmbedSecItemBase>> rows_;
    Ref<TextField> stones_;
};

class PhoneGemEmbedView final : public GemEmbedView {
    void build() override;
    Ref<GemEmbedSecItemBase> newRow() const override;
};

class WebGemEmbedView final : public GemEmbedView {
    void build() override;
    Ref<GemEmbedSecItemBase> newRow() const override;
};
