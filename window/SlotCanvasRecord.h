#pragma once

#include "runtime/ClassRecord.h"

// The class record shared by the two slot canvas classes: Canvas's operations
// with the class's own constructors.
ClassRecord SlotCanvasRecord();
