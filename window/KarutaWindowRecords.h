#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "window/KarutaWindowControlList.h"

// The main window's layout records: the window's own and one per control, in
// creation order (1 to 45), each encoded once and kept for the process.
namespace KarutaWindowRecords {

inline constexpr int kControlCount = 45;

struct ControlRecord {
    std::string_view name;  // registry name ("MyTimer" for the timer, whose record names none)
    ControlKind kind;       // how the window builds it
    int64_t index;          // place in its control array, or Control::kNoIndex
    std::string_view bytes; // the record
};

std::string_view Window();
// Control `number`, 1 to 45, in creation order.
const ControlRecord& Control(int number);

}
