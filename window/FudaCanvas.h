#pragma once

#include <cstdint>

#include "ui/Canvas.h"

// The clickable card inside a slot's frame; Index is the slot.
class FudaCanvas : public Canvas {
public:
    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    void Constructor(int64_t index);
    // Sets itself up as member 0 of its array on its own window.
    void Constructor();
};
