#pragma once

#include <cstdint>
#include <string>

#include "ui/Control.h"
#include "ui/TextStyle.h"

class QWidget;

// A visible control: a native widget inside its window. Left and Top are
// window coordinates, also for a control placed inside a parent control.
class RectControl : public Control {
public:
    ~RectControl() override;

    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    // Creates the native control in its window. Its widget takes the
    // control's values at once, unless the window is still in its
    // CreateControls step: then at the end of the control's record, or when
    // the step is over.
    void Constructor();

    int64_t Left() const { return left_; }
    void SetLeft(int64_t left);
    int64_t Top() const { return top_; }
    void SetTop(int64_t top);
    int64_t Width() const { return width_; }
    void SetWidth(int64_t width);
    int64_t Height() const { return height_; }
    void SetHeight(int64_t height);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // The parent control by name ("CardCanvas$3" for a member of an array),
    // or the empty text for the window itself.
    const std::string& InitialParent() const { return initialParent_; }
    void SetInitialParent(std::string parent);
    const std::string& HelpTag() const { return helpTag_; }
    void SetHelpTag(std::string helpTag);
    // Place in the keyboard focus order among the controls of one parent.
    int64_t TabIndex() const { return tabIndex_; }
    void SetTabIndex(int64_t tabIndex) { tabIndex_ = tabIndex; }

    // Text style, for the controls that show text.
    const std::string& TextFont() const { return textStyle_->family; }
    void SetTextFont(std::string family);
    double TextSize() const { return textStyle_->size; }
    void SetTextSize(double size);
    bool Bold() const { return textStyle_->bold; }
    void SetBold(bool bold);
    bool Italic() const { return textStyle_->italic; }
    void SetItalic(bool italic);
    bool Underline() const { return textStyle_->underline; }
    void SetUnderline(bool underline);

    // Redraws the control; at once when asked to.
    virtual void Refresh(bool immediately = true);

    // The widget once it shows the control's values, or nullptr: before it is
    // realised, and while a layout record is being applied (the widget is
    // brought up to date once, when the whole record is in).
    QWidget* NativeWidget() const;

    void _BeginRecord() override;
    void _EndRecord() override;
    void _ControlsCreated() override;
    TabStop _TabStop() const override;

protected:
    // Each control class makes its own native widget.
    virtual QWidget* CreateNativeWidget(QWidget* parent) = 0;
    // Gives a new native widget every value set before it existed.
    virtual void SyncNativeWidget() { }
    void ApplyGeometry();
    void ApplyFont();
    // The widget as made, realised or not; nullptr before Constructor and
    // once its window has deleted it.
    QWidget* MadeWidget() const { return widget_; }

private:
    // Gives the widget every value the control holds: realises it.
    void Realise();
    void RealiseIfWaiting();
    template <class T>
    void ChangeTextStyle(T TextStyle::*field, T value);
    void ApplyParent();
    void ApplyVisibility();
    QWidget* ParentWidgetNamed(const std::string& parent);

    // Plain: the destructor deletes it.
    QWidget* widget_ = nullptr;
    MainThreadOnly<bool> holding_ = false;
    MainThreadOnly<bool> realised_ = false;
    MainThreadOnly<int64_t> left_ = 0;
    MainThreadOnly<int64_t> top_ = 0;
    MainThreadOnly<int64_t> width_ = 0;
    MainThreadOnly<int64_t> height_ = 0;
    MainThreadOnly<bool> visible_ = true;
    MainThreadOnly<bool> enabled_ = true;
    MainThreadOnly<std::string> initialParent_;
    MainThreadOnly<std::string> helpTag_;
    MainThreadOnly<int64_t> tabIndex_ = 0;
    MainThreadOnly<TextStyle> textStyle_ = TextStyle { .family = "System" };
};
