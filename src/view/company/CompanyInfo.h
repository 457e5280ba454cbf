/*
 * Declares the Info tab's shared base and its phone and tablet forms. The base holds the fields
 * and the logic and calls into the subclass through emblemPath, showCountdown and showChancesUp,
 * while a Look supplies measures, colours and pictures. build must have run before the public
 * methods, as they write to the fields it makes.
 */
#pragma once

#include <array>

#include "components/DeviceLook.h"
#include "platform/display/Sprite.h"
#include "utils/TextStyle.h"

class Button;
class GameImage;
class MoneyItem;
class TextField;
struct WithdrawModel;

/// The Info tab of the company window: its figures, and the collecting of revenue.
class CompanyInfoBase : public Sprite {
public:
    /// Redraws everything from the models.
    void refresh();
    void setCompanyData();
    void setWithdrawData(const WithdrawModel& record);
    void refreshCompanyIncome();

    struct Look {
        const char *frame, *plate, *line, *countdownFrame, *buttonSkin;
        TextStyle::TextSize textSize;
        TextStyle::TextSize nameSize, figureSize, countdownSize;
        Color nameColor, ink;
        Color collectionsInk;  // the earning capacity's on the tablet, the plain text's on the phone
        Rect emblem, name, firstFigure, income, collections, countdown;
        double lineY;
        Point collect;
    };

protected:
    // Turns a temporary away at compile time, since look_ only refers to the Look and would be
    // left dangling.
    explicit CompanyInfoBase(Look&&) = delete;
    explicit CompanyInfoBase(const Look& look);
    void build() override;
    virtual std::string emblemPath(int level) const = 0;
    // 0 or less means that the cool-down is over.
    virtual void showCountdown(int millisecondsLeft) = 0;
    // Empty here, so the phone goes on showing its time when no collections are left.
    virtual void showChancesUp() {}

    Ref<TextField> countdown_;

private:
    void collect();

    Ref<GameImage> emblem_;
    Ref<TextField> name_, collections_;
    std::array<Ref<TextField>, 4> figures_;
    Ref<MoneyItem> income_;
    Ref<Button> collect_;
    const Look& look_;
    bool usedUp_ = false;
};

class CompanyInfo final : public CompanyInfoBase {
public:
    CompanyInfo();

private:
    void build() override;
    std::string emblemPath(int level) const override;
    void showCountdown(int millisecondsLeft) override;

    Ref<TextField> time_;
};

class WebCompanyInfo final : public CompanyInfoBase {
public:
    WebCompanyInfo();

private:
    void build() override;
    std::string emblemPath(int level) const override;
    void showCountdown(int millisecondsLeft) override;
    void showChancesUp() override;
};
