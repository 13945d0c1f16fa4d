#pragma once

#include "runtime/EventSlot.h"
#include "ui/TextControl.h"

// A one-line text field.
class TextField : public TextControl {
public:
    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    EventSlot<void(Ref<TextField>)> Open;
    void RaiseOpen() override;

protected:
    QWidget* CreateNativeWidget(QWidget* parent) override;
    std::string ShownText(QWidget& widget) const override;
    void ShowText(QWidget& widget, const std::string& text) override;
    void ShowReadOnly(QWidget& widget, bool readOnly) override;
};
