#pragma once

#include "platform/display/Sprite.h"

class GameImage;
struct EmployeeModel;

/// An employee's picture in the frame of the tree that runs.
class EmployeeHead final : public Sprite {
public:
    explicit EmployeeHead(double scale = 1);

    void show(const EmployeeModel& employee);

private:
    void build() override;

    Ref<GameImage> picture_;
};
