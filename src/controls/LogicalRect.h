#pragma once

// A control's rectangle as the splitter keeps it. Unlike QRect it holds
// sizes below 1 as they were computed, so that moving the bar back gives
// every control exactly the rectangle it had.
struct LogicalRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const LogicalRect &other) const = default;
};
