#pragma once

#include "runtime/Color.h"
#include "runtime/EventSlot.h"
#include "ui/RectControl.h"

// A one-line text field.
class TextField : public RectControl {
public:
    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    std::string Text() const;
    void SetText(std::string text);
    Color TextColor() const { return textColor_; }
    void SetTextColor(Color color);
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);

    EventSlot<void(Ref<TextField>)> Open;
    void RaiseOpen() override;

protected:
    QWidget* CreateNativeWidget(QWidget* parent) override;
    void SyncNativeWidget() override;

private:
    std::string text_;
    Color textColor_ {};
    Color backColor_ = { 0x00FFFFFF };
    bool readOnly_ = false;
};
