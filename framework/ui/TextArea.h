#pragma once

#include "runtime/Color.h"
#include "ui/RectControl.h"

// A text field of several lines.
class TextArea : public RectControl {
public:
    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    std::string Text() const;
    void SetText(std::string text);
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool multiLine);
    bool ScrollBarVertical() const { return scrollBarVertical_; }
    void SetScrollBarVertical(bool shown);
    Color TextColor() const { return textColor_; }
    void SetTextColor(Color color);
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);

protected:
    QWidget* CreateNativeWidget(QWidget* parent) override;
    void SyncNativeWidget() override;

private:
    std::string text_;
    bool multiLine_ = true;
    bool scrollBarVertical_ = true;
    Color textColor_ {};
    Color backColor_ = { 0x00FFFFFF };
    bool readOnly_ = false;
};
