#pragma once

#include "ui/TextControl.h"

// A text field of several lines.
class TextArea : public TextControl {
public:
    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool multiLine);
    bool ScrollBarVertical() const { return scrollBarVertical_; }
    void SetScrollBarVertical(bool shown);

protected:
    QWidget* CreateNativeWidget(QWidget* parent) override;
    void SyncNativeWidget() override;
    std::string ShownText(QWidget& widget) const override;
    void ShowText(QWidget& widget, const std::string& text) override;
    void ShowReadOnly(QWidget& widget, bool readOnly) override;

private:
    MainThreadOnly<bool> multiLine_ = true;
    MainThreadOnly<bool> scrollBarVertical_ = true;
};
