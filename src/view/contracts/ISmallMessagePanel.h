#pragma once

struct NoticeTipsInfoData;

/// `PANEL_SMALL_MESSAGE_SHOW`: one notice of the server, answered once.
class ISmallMessagePanel {
public:
    virtual ~ISmallMessagePanel() = default;
    virtual void setData(const NoticeTipsInfoData& notice) = 0;
};
