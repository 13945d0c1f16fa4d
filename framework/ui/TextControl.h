#pragma once

#include <string>

#include "runtime/Color.h"
#include "ui/RectControl.h"

// What a TextField (one line) and a TextArea (several) share: a text the user
// may edit, its colours and whether it is read-only. Each shows them in a
// widget of its own kind.
class TextControl : public RectControl {
public:
    // The text as the user left it.
    std::string Text() const;
    void SetText(std::string text);
    Color TextColor() const { return textColor_; }
    void SetTextColor(Color color);
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);

protected:
    // The realised widget's side: the text it shows, showing a text (one it
    // already shows changes nothing and repaints nothing), and read-only.
    virtual std::string ShownText(QWidget& widget) const = 0;
    virtual void ShowText(QWidget& widget, const std::string& text) = 0;
    virtual void ShowReadOnly(QWidget& widget, bool readOnly) = 0;
    void SyncNativeWidget() override;

private:
    MainThreadOnly<std::string> text_;
    MainThreadOnly<Color> textColor_;
    MainThreadOnly<Color> backColor_ = Color { 0x00FFFFFF };
    MainThreadOnly<bool> readOnly_ = false;
};
