#pragma once

#include <optional>

#include "shell/Long.h"
#include "view/common/items/Item.h"

struct SecretaryData;

/// What a formation's slot asks of the head that is dropped on it.
class ISecretaryHead {
public:
    virtual ~ISecretaryHead() = default;
    /// None for a head that shows no secretary.
    virtual std::optional<Long> secretaryId() const = 0;
};

/// The head of a secretary, which a slot of the formation or a cell of the list holds, and which is dragged onto the
/// slots. A secretary that the model lacks shows the empty frame.
class SecretaryItem final : public Item, public ITips, public ISecretaryHead {
public:
    /// Hears a press with the secretary's record, null when the model lacks her, and the index of the holder.
    using Pressed = Callback<void(const SecretaryData* secretary, int index)>;

    /// The head's side.
    explicit SecretaryItem(double side) : side_(side) {}

    void setItemData(Long secretaryId);
    /// Its pictures come from the model, not from an item record.
    void setData(const Object*, ItemGridType) override {}
    /// Forgets the secretary; the picture stays.
    void clear();
    std::optional<Long> secretaryId() const override { return secretaryId_; }

    void showTips(Event& event) override;
    void touchOnItem(Event& event) override;

    Pressed touchOnHanlder;

private:
    void build() override;
    const SecretaryData* record() const;

    double side_;
    std::optional<Long> secretaryId_;
};
