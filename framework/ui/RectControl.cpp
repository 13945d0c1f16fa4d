#include "ui/RectControl.h"

#include <QWidget>
#include <optional>
#include <utility>

#include "runtime/ClassRecord.h"
#include "ui/ControlFont.h"
#include "ui/PropertyRecords.h"
#include "ui/QtWindow.h"
#include "ui/Window.h"

namespace {

// "CardCanvas$3" names member 3 of the array CardCanvas.
struct ParentName {
    std::string name;
    std::optional<int64_t> index;
};

ParentName SplitParentName(const std::string& text)
{
    auto dollar = text.rfind('$');
    if (dollar == std::string::npos || dollar + 1 == text.size())
        return { text, std::nullopt };
    std::string digits = text.substr(dollar + 1);
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 18)
        return { text, std::nullopt };
    return { text.substr(0, dollar), std::stoll(digits) };
}

QWidget* WindowContent(const Window* window)
{
    return window && window->HasNativeWindow() ? window->Native().Content() : nullptr;
}

}

RectControl::~RectControl()
{
    delete std::exchange(widget_, nullptr);
}

void RectControl::Constructor()
{
    auto* window = Window();
    if (widget_)
        return;
    widget_ = CreateNativeWidget(WindowContent(window));
    // The window deletes the widgets of its controls when it goes, which may
    // be before a control that someone still holds.
    QObject::connect(widget_, &QObject::destroyed, [this] { widget_ = nullptr; });
    // A control made in its window's CreateControls gets its record next: its
    // widget is realised once, with the record's values.
    if (!window || window->ControlsCreated())
        Realise();
}

QWidget* RectControl::NativeWidget() const
{
    return realised_ && !holding_ ? widget_ : nullptr;
}

void RectControl::Realise()
{
    realised_ = true;
    ApplyParent();
    ApplyFont();
    widget_->setEnabled(enabled_);
    // Qt tells the widget of every tool tip set, the same one or not.
    if (QString tip = QString::fromStdString(helpTag_); widget_->toolTip() != tip)
        widget_->setToolTip(tip);
    SyncNativeWidget();
}

// One that got no record in CreateControls takes its values now.
void RectControl::_ControlsCreated()
{
    RealiseIfWaiting();
}

void RectControl::RealiseIfWaiting()
{
    if (widget_ && !realised_ && !holding_)
        Realise();
}

RectControl::TabStop RectControl::_TabStop() const
{
    return { NativeWidget(), tabIndex_ };
}

// Each key of a record would otherwise reach Qt on its own: 45 controls
// would change font, visibility and parent several times over.
void RectControl::_BeginRecord()
{
    holding_ = widget_ != nullptr;
}

void RectControl::_EndRecord()
{
    if (std::exchange(holding_.Edit(), false) && widget_)
        Realise();
}

void RectControl::SetLeft(int64_t left)
{
    left_ = left;
    ApplyGeometry();
}

void RectControl::SetTop(int64_t top)
{
    top_ = top;
    ApplyGeometry();
}

void RectControl::SetWidth(int64_t width)
{
    width_ = width;
    ApplyGeometry();
}

void RectControl::SetHeight(int64_t height)
{
    height_ = height;
    ApplyGeometry();
}

void RectControl::SetVisible(bool visible)
{
    visible_ = visible;
    ApplyVisibility();
}

void RectControl::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    if (NativeWidget())
        widget_->setEnabled(enabled);
}

void RectControl::SetInitialParent(std::string parent)
{
    initialParent_ = std::move(parent);
    if (NativeWidget())
        ApplyParent();
}

void RectControl::SetHelpTag(std::string helpTag)
{
    helpTag_ = std::move(helpTag);
    if (NativeWidget())
        widget_->setToolTip(QString::fromStdString(helpTag_));
}

// The font is applied again only when the style changes.
template <class T>
void RectControl::ChangeTextStyle(T TextStyle::*field, T value)
{
    if (textStyle_.Get().*field == value)
        return;
    textStyle_.Edit().*field = std::move(value);
    ApplyFont();
}

void RectControl::SetTextFont(std::string family)
{
    ChangeTextStyle(&TextStyle::family, std::move(family));
}

void RectControl::SetTextSize(double size)
{
    ChangeTextStyle(&TextStyle::size, size);
}

void RectControl::SetBold(bool bold)
{
    ChangeTextStyle(&TextStyle::bold, bold);
}

void RectControl::SetItalic(bool italic)
{
    ChangeTextStyle(&TextStyle::italic, italic);
}

void RectControl::SetUnderline(bool underline)
{
    ChangeTextStyle(&TextStyle::underline, underline);
}

void RectControl::Refresh(bool immediately)
{
    if (!NativeWidget())
        return;
    if (immediately)
        widget_->repaint();
    else
        widget_->update();
}

void RectControl::ApplyGeometry()
{
    if (!NativeWidget())
        return;
    // Left and Top are window coordinates; Qt places a child in its parent's.
    QPoint origin;
    auto* parent = widget_->parentWidget();
    auto* content = WindowContent(Window());
    if (parent && content && parent != content && content->isAncestorOf(parent))
        origin = parent->mapTo(content, QPoint(0, 0));
    widget_->setGeometry(int(left_) - origin.x(), int(top_) - origin.y(), int(width_), int(height_));
}

// The native widget always shows the current style: Constructor applies it,
// and each style setter applies it again only when its value changes. A font
// the widget already shows is not set again, as Qt resolves every setFont
// anew through the widget and its children.
void RectControl::ApplyFont()
{
    if (!NativeWidget())
        return;
    QFont font = ControlFont(textStyle_);
    if (widget_->font() != font)
        widget_->setFont(font);
}

void RectControl::ApplyParent()
{
    auto* parent = initialParent_->empty() ? nullptr : ParentWidgetNamed(initialParent_);
    if (!parent)
        parent = WindowContent(Window());
    if (parent && widget_->parentWidget() != parent)
        widget_->setParent(parent);
    ApplyGeometry();
    ApplyVisibility();
}

void RectControl::ApplyVisibility()
{
    // A widget without a parent would show as a window of its own.
    if (!NativeWidget() || !widget_->parentWidget())
        return;
    // Left alone when it already shows or hides as asked, or when it will
    // come onto the screen with a parent that is not there yet.
    bool explicitlySet = widget_->testAttribute(Qt::WA_WState_ExplicitShowHide);
    bool shown = visible_ && (!widget_->isHidden() || (!explicitlySet && !widget_->parentWidget()->isVisible()));
    bool hidden = !visible_ && widget_->isHidden() && explicitlySet;
    if (!shown && !hidden)
        widget_->setVisible(visible_);
}

// The widget of a registered control, realised first if it still waits, as
// its children are placed in its coordinates; an unknown name leaves the
// control on its window.
QWidget* RectControl::ParentWidgetNamed(const std::string& parent)
{
    auto* window = Window();
    if (!window)
        return nullptr;
    auto [name, index] = SplitParentName(parent);
    auto control = index ? window->_ControlByNameIndex(name, *index) : window->_ControlByName(name);
    auto* rectControl = dynamic_cast<RectControl*>(control.Get());
    if (!rectControl || rectControl == this)
        return nullptr;
    rectControl->RealiseIfWaiting();
    return rectControl->NativeWidget();
}

const ClassRecord& RectControl::StaticClassInfo()
{
    return RuntimeClassRecord("RectControl", [] {
        ClassRecord record;
        record.parent = &Control::StaticClassInfo();
        record.classTable = { "Close", "AcceptFileDrop", "AcceptMacDataDrop", "AcceptPictureDrop",
            "AcceptRawDataDrop", "AcceptTextDrop", "Constructor", "DrawInto", "Invalidate", "Invalidate",
            "RectControl", "Refresh", "RefreshRect", "SetFocus", "TrueWindow", "_AddMenuHandler",
            "_DependencyList", "_Move" };
        record.properties = {
            IntegerProperty("Left", &RectControl::SetLeft),
            IntegerProperty("Top", &RectControl::SetTop),
            IntegerProperty("Width", &RectControl::SetWidth),
            IntegerProperty("Height", &RectControl::SetHeight),
            PropertyWithoutEffect("LockLeft", "b"),
            PropertyWithoutEffect("LockTop", "b"),
            PropertyWithoutEffect("LockRight", "b"),
            PropertyWithoutEffect("LockBottom", "b"),
            PropertyWithoutEffect("TabPanelIndex", "i8"),
            IntegerProperty("TabIndex", &RectControl::SetTabIndex),
            PropertyWithoutEffect("TabStop", "b"),
            BooleanProperty("Visible", &RectControl::SetVisible),
            BooleanProperty("Enabled", &RectControl::SetEnabled),
            TextProperty("HelpTag", &RectControl::SetHelpTag),
            PropertyWithoutEffect("AutoDeactivate", "b"),
            TextProperty("InitialParent", &RectControl::SetInitialParent),
        };
        return record;
    });
}

std::vector<PropertyRecord> TextStyleProperties()
{
    return {
        TextProperty("TextFont", &RectControl::SetTextFont),
        SingleProperty("TextSize", &RectControl::SetTextSize),
        PropertyWithoutEffect("TextUnit", "u1"),
        BooleanProperty("Bold", &RectControl::SetBold),
        BooleanProperty("Italic", &RectControl::SetItalic),
        BooleanProperty("Underline", &RectControl::SetUnderline),
    };
}

std::vector<PropertyRecord> DataBindingProperties()
{
    return { PropertyWithoutEffect("DataSource", "s"), PropertyWithoutEffect("DataField", "s") };
}
