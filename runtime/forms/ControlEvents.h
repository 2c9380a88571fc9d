// The handlers bound to one control name; an array's handlers serve all its members and
// receive the member's index (-1 for a control outside an array).
#pragma once

#include <cstdint>
#include <functional>

namespace rt {

class Control;

struct ControlEvents {
    std::function<void(std::int16_t index, int button, int shift, double x, double y)> mouseDown;
    std::function<void(std::int16_t index, int button, int shift, double x, double y)> mouseMove;
    std::function<void(std::int16_t index, int button, int shift, double x, double y)> mouseUp;
    std::function<void(std::int16_t index)> click;
    std::function<void(std::int16_t index, Control& source, double x, double y)> dragDrop;
};

} // namespace rt
