#pragma once

#include "runtime/Color.h"
#include "ui/RectControl.h"

class Label : public RectControl {
public:
    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    const std::string& Text() const { return text_; }
    // Each CR of the text shows as a line break.
    void SetText(std::string text);
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool multiLine);
    Color TextColor() const { return textColor_; }
    void SetTextColor(Color color);

protected:
    QWidget* CreateNativeWidget(QWidget* parent) override;
    void SyncNativeWidget() override;

private:
    MainThreadOnly<std::string> text_;
    MainThreadOnly<bool> multiLine_ = false;
    MainThreadOnly<Color> textColor_;
};
