#pragma once

#include "ui/Canvas.h"

// What the parameterless constructors of both slot canvas classes do: apply
// the record of the array's first control (`firstControl`, its creation
// number), bind the array's handlers on the window the canvas reports, take
// index 0, register under the array's name, then create the native control.
void SetUpAsFirstMember(Canvas& canvas, int firstControl);
