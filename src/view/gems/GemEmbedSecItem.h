/*
 * Declares the list row, which stores only the secretary's id and reports a tap with it, leaving
 * the selection to its owner.
 */
#pragma once

#include "platform/display/Sprite.h"
#include "shell/Long.h"
#include "shell/touch/TouchContracts.h"

class TextField;
struct SecretaryData;

/// A row of the inlay screen's list of secretaries.
class GemEmbedSecItemBase : public Sprite, public IComponentTouch {
public:
    void setData(const SecretaryData& secretary);
    Long empID() const { return id_; }
    // The box's visibility is the only record of the selection, so layOut has to run before this
    // or setSelected is called.
    bool selected() const { return selectedBox_->visible(); }
    void setSelected(bool selected) { selectedBox_->setVisible(selected); }

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override { tapped(id_); }

    Callback<void(Long secretaryId)> tapped;

    struct Look;

protected:
    void layOut(const Look& look);

private:
    Long id_;
    Ref<TextField> info_;
    Ref<Shape> selectedBox_;
};

class GemEmbedSecItem final : public GemEmbedSecItemBase {
    void build() override;
};

class WebGemEmbedSecItem final : public GemEmbedSecItemBase {
    void build() override;
};
