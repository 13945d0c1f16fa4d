#pragma once

// Framework-internal: the Qt font for a control's text style.
#include <QFont>

#include "ui/TextStyle.h"

QFont ControlFont(const TextStyle& style);
