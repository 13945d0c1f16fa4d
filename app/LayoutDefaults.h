#pragma once

#include <vector>

#include "layout/LayoutTemplate.h"
#include "runtime/Color.h"

// What the layout records of both windows share: the values most controls
// hold alike, and the window record's keys with the values every window holds.
namespace LayoutDefaults {

using Values = std::vector<LayoutEntry>;

constexpr Color kWhite = RGB(255, 255, 255);

extern const Values kControlValues;
extern const Values kFontValues;
extern const Values kTextValues;
extern const Values kLabelValues;

extern const LayoutTemplate kWindow;

}
