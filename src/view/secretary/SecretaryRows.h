#pragma once

#include "view/common/lists/RowList.h"
#include "view/contracts/StaffScreens.h"
#include "view/secretary/SecretaryInfoBar.h"

/// What the four list pages share: a scrolling column of bars, of which one may be selected.
class SecretaryRows : public Sprite {
public:
    ~SecretaryRows() override;

    /// Null while there is no bar.
    SecretaryBarBase* firstItem() const;
    /// The selection belongs to the row's index, whatever fills it; null while its row is not made.
    SecretaryBarBase* currentSelectedSecretary() const { return selected_ ? bars_->row(*selected_) : nullptr; }
    /// Refills from the model: while there are no bars yet, one row a frame behind the busy mask.
    virtual void setData();

protected:
    explicit SecretaryRows(StaffPage page);
    void build() override;
    virtual Ref<SecretaryBarBase> makeBar() = 0;
    /// A refill is complete.
    virtual void filled() {}
    /// Null selects none.
    void select(SecretaryBarBase* bar);
    int rowCount() const { return bars_->count(); }

    Ref<RowList<SecretaryBarBase>> bars_;

private:
    void fillBar(SecretaryBarBase& bar, int position);
    void finish();

    const StaffPage page_;
    Ref<TextField> noCandidates_;
    std::optional<int> selected_;
};
