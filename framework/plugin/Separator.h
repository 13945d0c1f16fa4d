#pragma once

#include "ui/RectControl.h"

// A line across a window; supplied by the control plug-in library.
class Separator : public RectControl {
public:
    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

protected:
    QWidget* CreateNativeWidget(QWidget* parent) override;
};
