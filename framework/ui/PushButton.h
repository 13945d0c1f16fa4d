#pragma once

#include "runtime/EventSlot.h"
#include "ui/RectControl.h"

class PushButton : public RectControl {
public:
    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    bool Default() const { return default_; }
    void SetDefault(bool isDefault);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool isCancel) { cancel_ = isCancel; }

    // Raised when the button is pressed (also by Push()).
    EventSlot<void(Ref<PushButton>)> Action;
    void Push();

protected:
    QWidget* CreateNativeWidget(QWidget* parent) override;
    void SyncNativeWidget() override;

private:
    std::string caption_;
    bool default_ = false;
    bool cancel_ = false;
};
