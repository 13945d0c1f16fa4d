#pragma once

#include "runtime/EventSlot.h"
#include "ui/RectControl.h"

class PushButton : public RectControl {
public:
    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    // The window's default button: Return (or Enter) presses it wherever the
    // focus is, unless the widget with the focus takes Return itself.
    bool Default() const { return default_; }
    void SetDefault(bool isDefault);
    // The window's cancel button: Escape presses it, likewise.
    bool Cancel() const { return cancel_; }
    void SetCancel(bool isCancel) { cancel_ = isCancel; }

    // Raised when the button is pressed (also by Push()).
    EventSlot<void(Ref<PushButton>)> Action;
    void Push();

    bool _AnswerWindowKey(WindowKey key) override;

protected:
    QWidget* CreateNativeWidget(QWidget* parent) override;
    void SyncNativeWidget() override;

private:
    MainThreadOnly<std::string> caption_;
    MainThreadOnly<bool> default_ = false;
    MainThreadOnly<bool> cancel_ = false;
};
