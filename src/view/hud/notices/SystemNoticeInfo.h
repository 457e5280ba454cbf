#pragma once

#include <deque>

#include "platform/Clock.h"
#include "view/contracts/INoticeTicker.h"

class TextField;

/// The strip across which the server's notices scroll. It shows only while one runs or waits.
class SystemNoticeInfo final : public INoticeTicker {
public:
    explicit SystemNoticeInfo(Use use = Use::Default);

    void addInfo(const std::string& markup, int priority) override;
    void close() override;
    /// Has no effect during the five minutes after the player has closed it.
    void reshow() override;

private:
    void build() override;

    struct Notice {
        Ref<TextField> text;
        int priority;
    };

    Ref<TextField> makeText(const std::string& markup) const;
    void update();
    void stop();
    void closeForAWhile();

    const Use use_;
    Ref<Sprite> strip_, lane_;
    std::deque<Notice> waiting_;
    std::deque<Ref<TextField>> running_;
    bool closedByPlayer_ = false;
};
