#pragma once

#include <string>

#include "platform/text/TextField.h"

/// A floating tip that may be kept to a box lower than its text. It then shows the lines that fit, from its first, and
/// ends the last of them with an ellipsis, so that the reader sees that the text goes on.
class CutTip final : public TextField {
public:
    /// Keeps the tip within `room`, in its parent's pixels, as a box of that height; its first line shows however low
    /// the room. A tip that fits keeps the size of its text.
    void keepWithin(double room);
    /// Whether the room cut the text.
    bool cut() const { return cutAt_ >= 0; }
    /// What it shows, without mark-up.
    std::string shownPlainText() const;

protected:
    StyledText shownText() const override;

private:
    /// Shows the text before `end` and the ellipsis; -1 shows the whole.
    void cutAt(int end);

    int cutAt_ = -1;
};
