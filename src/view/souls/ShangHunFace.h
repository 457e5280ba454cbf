#pragma once

#include "shell/Long.h"
#include "view/common/frame/BaseFace.h"

class ArrowViewScrollHolder;
class PoliInfoBase;
class SoulGrid;

/// The business souls on the phones: a carousel of the secretaries' figures, the six slots of the one shown, her
/// morale and the soul bag. Figure, name and slots always belong to one secretary, the one whom the requests name.
class ShangHunFace final : public BaseFace {
public:
    ShangHunFace() : BaseFace(FaceType::FACE_SHANGHUN) {}

    SoulGrid* grid() const { return grid_; }
    /// The secretary shown; none while nobody is hired.
    std::optional<Long> secretary() const;
    /// The secretary whose figure is in view.
    std::optional<Long> figureSecretary() const;

private:
    void initFace() override;
    void afterShow() override;
    Ref<Node> newFigure(int page);
    void buildFigureList();
    void buildCarousel();
    void paintFigure(Sprite& figure, int page) const;
    void settled(int page);
    void showSecretary(int position);
    void recommend(Button* button);
    void merge();
    void hunt();
    void goBack();
    void sortChanged();

    Ref<ArrowViewScrollHolder> carousel_;
    std::vector<Long> figures_;  // the secretary of each figure, in the order of the list when they were made
    bool figuresStale_ = true, drawn_ = false;
    int currentSecretaryIndex_ = 0;
    Ref<SoulGrid> grid_;
    Ref<PoliInfoBase> morale_;
    Ref<TextField> name_;
};
