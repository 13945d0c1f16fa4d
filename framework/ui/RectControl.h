#pragma once

#include <cstdint>
#include <string>

#include "runtime/Color.h"
#include "ui/Control.h"

class QWidget;

// A visible control: a native widget inside its window. Left and Top are
// window coordinates, also for a control placed inside a parent control.
class RectControl : public Control {
public:
    ~RectControl() override;

    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    // Creates the native control in its window.
    void Constructor();

    RectControl* _AsRectControl() final { return this; }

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
    const std::string& TextFont() const { return textFont_; }
    void SetTextFont(std::string family);
    double TextSize() const { return textSize_; }
    void SetTextSize(double size);
    bool Bold() const { return bold_; }
    void SetBold(bool bold);
    bool Italic() const { return italic_; }
    void SetItalic(bool italic);
    bool Underline() const { return underline_; }
    void SetUnderline(bool underline);

    // Redraws the control; at once when asked to.
    virtual void Refresh(bool immediately = true);

    // Nil while a layout record is being applied: the widget is brought up
    // to date once, when the whole record is in. A widget made while its
    // window is being built waits for its record, or for the first caller.
    QWidget* NativeWidget() const;
    void _BeginRecord() override;
    void _EndRecord() override;

protected:
    // Each control class makes its own native widget.
    virtual QWidget* CreateNativeWidget(QWidget* parent) = 0;
    // Gives a new native widget every value set before it existed.
    virtual void SyncNativeWidget() { }
    void ApplyGeometry();
    void ApplyFont();

private:
    // Gives the widget every value the control holds.
    void Realise();
    void ApplyParent();
    void ApplyVisibility();
    QWidget* ParentWidgetNamed(const std::string& parent) const;

    QWidget* widget_ = nullptr;
    bool holding_ = false;
    bool realised_ = false;
    int64_t left_ = 0;
    int64_t top_ = 0;
    int64_t width_ = 0;
    int64_t height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    std::string initialParent_;
    std::string helpTag_;
    int64_t tabIndex_ = 0;
    std::string textFont_ = "System";
    double textSize_ = 0;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
};
