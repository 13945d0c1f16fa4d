#pragma once

// Framework-internal: a framework colour as Qt's. The framework counts alpha
// as transparency (0 = opaque); Qt counts it as opacity.
#include <QColor>

#include "runtime/Color.h"

inline QColor ToQColor(Color color)
{
    return QColor(color.Red(), color.Green(), color.Blue(), 255 - color.Alpha());
}
