#pragma once

#include "view/gems/EmbedPosItemGrid.h"

/// The watch of a secretary with its six positions. The server decides which are open, and what a drop does.
class EmbedPosInfoBase : public Sprite {
public:
    static constexpr int ITEMS = 6;

    /// Asks for her positions; the old ones stay until they come.
    void setData(Long secretaryId);
    /// For a player without a secretary.
    void showNobody() { showWatch(false); }
    virtual void refreshPos(int openPositions, const std::vector<DiamondInfo>& gems);

protected:
    struct Look;
    template <class Cell>
    void layOut(const Look& look);

    Ref<Sprite> posLayer_;
    std::vector<Ref<EmbedPosItemGridBase>> cells_;

private:
    void showWatch(bool worn);
    void inlay(const IItem& gem, int position);
    void takeOut(int position);
    void openReset(int position);

    Long secretaryId_;
    Ref<TextField> noWatch_;
};

/// Tells of the selected gem in the middle of the watch.
class EmbedPosInfo final : public EmbedPosInfoBase {
public:
    void refreshPos(int openPositions, const std::vector<DiamondInfo>& gems) override;

private:
    void build() override;
    /// A position without a gem selects nothing.
    void select(int position);

    Ref<TextField> details_;
};

class WebEmbedPosInfo final : public EmbedPosInfoBase {
    void build() override;
};
