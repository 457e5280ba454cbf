#pragma once

#include "view/contracts/StaffScreens.h"
#include "view/secretary/SecretaryInfoBar.h"

class Scroller;

/// What the four list pages share: a scrolling column of bars, of which one may be selected.
class SecretaryRows : public Sprite {
public:
    ~SecretaryRows() override;

    /// Null while there is no bar.
    SecretaryBarBase* firstItem() const;
    /// The selection belongs to the row, whoever fills it.
    SecretaryBarBase* currentSelectedSecretary() const { return selected_; }
    /// Shows no rows until the next `setData`.
    void empty();
    /// Refills from the model: while there are no bars yet, one row a frame behind the busy mask.
    virtual void setData();

protected:
    explicit SecretaryRows(StaffPage page);
    virtual Ref<SecretaryBarBase> makeBar() = 0;
    /// A refill is complete.
    virtual void filled() {}
    /// Null selects none.
    void select(SecretaryBarBase* bar);
    int rowCount() const { return rows_; }

    std::vector<Ref<SecretaryBarBase>> bars_;

private:
    bool addRow();
    void step();
    void finish();
    void stopBuilding();

    const StaffPage page_;
    Ref<Scroller> scroller_;
    Ref<Sprite> holder_;
    Ref<TextField> noCandidates_;
    Ref<SecretaryBarBase> selected_;
    int rows_ = 0;
    bool building_ = false;
};
