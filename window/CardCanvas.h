#pragma once

#include <cstdint>

#include "ui/Canvas.h"

// The frame of a card slot: a canvas that knows its slot (Index) before the
// framework creates it.
class CardCanvas : public Canvas {
public:
    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    void Constructor(int64_t index);
    // Sets itself up as member 0 of its array on its own window.
    void Constructor();
};
