#pragma once

#include <string>
#include <vector>

#include "components/DeviceLook.h"
#include "components/RadioItemGroup.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"
#include "utils/TextStyle.h"

class EmployeeHead;
class TextField;
struct EmployeeModel;

/// Someone who can be hired: head, name and the revenue they would add.
class CandidateCard : public Sprite, public IComponentTouch, public IRadioItem {
public:
    void setData(const EmployeeModel& candidate);
    void clear();
    void setSelected(bool selected) override;
    /// A disabled card takes no touches.
    void setEnable(bool enabled) { setTouchable(enabled); }

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override { reportTap(); }

    struct Look {
        const char *ground, *plate;
        Size size;
        Point head;
        double headScale;
        TextStyle::TextSize textSize;
        Rect name, earning;
    };

protected:
    CandidateCard(int slot, Look&&) = delete;
    CandidateCard(int slot, const Look& look);
    void build() override;

    /// Mark-up: the forms of the earning line, from the fullest to the most compact.
    virtual std::vector<std::string> earningTexts(int percent) const = 0;

private:
    Ref<Node> ground_;
    Ref<EmployeeHead> head_;
    Ref<TextField> name_, earning_;
    const Look& look_;
};

class EmployeeHireBarRender final : public CandidateCard {
public:
    explicit EmployeeHireBarRender(int slot);

private:
    std::vector<std::string> earningTexts(int percent) const override;
};

class WebEmployeeHireBarRender final : public CandidateCard {
public:
    explicit WebEmployeeHireBarRender(int slot);

private:
    std::vector<std::string> earningTexts(int percent) const override;
};
