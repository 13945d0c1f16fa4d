#include "ui/Window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "graphics/QtColor.h"
#include "runtime/Exceptions.h"
#include "runtime/Runtime.h"
#include "runtime/RuntimeState.h"
#include "ui/Application.h"
#include "ui/MainThread.h"
#include "ui/NativeMenuBar.h"
#include "ui/PaneChild.h"
#include "ui/QtWindow.h"

namespace {

// Never destroyed: windows still open when the process ends stay with it, as
// Qt cannot delete a widget once its application object is gone.
std::vector<Ref<Window>>& LiveWindows()
{
    static auto* windows = new std::vector<Ref<Window>>;
    return *windows;
}

// Closed windows wait here for the event loop's next pass. Never destroyed,
// like the live list: a window the loop never got round to stays with the
// process instead of being torn down inside Qt's own shutdown.
std::vector<Ref<Window>>& ClosedWindows()
{
    static auto* windows = new std::vector<Ref<Window>>;
    return *windows;
}

// Lets go of a closed window from the event loop, never inside one of its own
// events.
void ReleaseLater(Ref<Window> window)
{
    auto* application = QCoreApplication::instance();
    if (!application)
        return;
    ClosedWindows().push_back(std::move(window));
    QMetaObject::invokeMethod(
        application, [] { std::vector<Ref<Window>>().swap(ClosedWindows()); }, Qt::QueuedConnection);
}

// The window of ours the user has in front, other than `window`: the one
// activated last, or the newest on screen when none has been activated.
QtWindow* FrontmostShownWindowBesides(const Window& window)
{
    QtWindow* front = nullptr;
    for (auto& live : LiveWindows()) {
        if (live.Get() == &window || !live->HasNativeWindow())
            continue;
        auto& candidate = live->Native();
        if (candidate.isVisible() && (!front || candidate.ActivationSerial() >= front->ActivationSerial()))
            front = &candidate;
    }
    return front;
}

// Return, or Enter on the keypad, pressed alone; Escape alone.
std::optional<WindowKey> ButtonKey(const QKeyEvent& event)
{
    auto modifiers = event.modifiers();
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (modifiers == Qt::NoModifier || (modifiers == Qt::KeypadModifier && event.key() == Qt::Key_Enter))
            return WindowKey::Return;
        return std::nullopt;
    case Qt::Key_Escape:
        if (modifiers == Qt::NoModifier)
            return WindowKey::Escape;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

int NativeSizeLimit(int64_t pixels)
{
    return int(std::clamp<int64_t>(pixels, 0, QWIDGETSIZE_MAX));
}

}

Window::Window() = default;

Window::~Window()
{
    for (auto& registered : controls_)
        registered.control->_AttachToWindow(nullptr);
    controls_.clear();
    // During the application object's own destruction Qt can no longer delete
    // widgets; the process is ending anyway.
    if (!QCoreApplication::instance() || QCoreApplication::closingDown())
        static_cast<void>(native_.release());
}

void Window::Constructor()
{
    if (constructed_)
        return;
    constructed_ = true;
    building_ = true;
    isDefaultWindow_ = !std::exchange(TheRuntime().defaultWindowConstructed, true);
    native_ = std::make_unique<QtWindow>(QtWindow::Events {
        .closed = [this] { NoteClosed(); },
        .keyUnused = [this](const QKeyEvent& event) {
            auto key = ButtonKey(event);
            return key && AnswerKey(*key);
        },
    });
    native_->setWindowTitle(QString::fromStdString(title_));
    ApplyTitleBarButtons();
    ApplyBackColor();
    LiveWindows().push_back(Ref<Window>(this));

    RaiseEvent("Layout");
    RaiseEvent("CreateControls");
    RealiseControls();
    ApplyTabOrder();
    RaiseControlsOpen();
    RaiseEvent("Open");
    building_ = false;
    ApplyMenuBar();
    ApplySize();
    if (visible_ && IsOpen())
        ShowNative();
}

void Window::RaiseEvent(std::string_view event)
{
    RequireMainThread();
    auto* handler = ClassInfo().EventHandler(event);
    if (!handler)
        return;
    RuntimeInvokeProgramCode([&] { (*handler)(*this); });
}

// A control made in CreateControls waits for its record before its widget
// takes its values; one that got none takes them now.
void Window::RealiseControls()
{
    controlsCreated_ = true;
    for (auto& registered : controls_)
        registered.control->_ControlsCreated();
}

void Window::RaiseControlsOpen()
{
    for (auto& control : Controls())
        control->RaiseOpen();
}

void Window::Show()
{
    visible_ = true;
    if (!IsOpen() || building_)
        return;
    if (native_->isVisible())
        native_->raise();
    else
        ShowNative();
}

// A window opening for the first time comes up over the one the user is
// looking at, not wherever the platform would put it.
void Window::ShowNative()
{
    if (!std::exchange(shownBefore_.Edit(), true) && placement_ == 0) {
        if (auto* front = FrontmostShownWindowBesides(*this))
            native_->CentreOver(*front);
    }
    native_->show();
}

void Window::Hide()
{
    visible_ = false;
    if (native_)
        native_->hide();
}

void Window::Close()
{
    if (!IsOpen())
        return;
    native_->hide();
    NoteClosed();
}

bool Window::IsOpen() const
{
    return constructed_ && !closed_;
}

void Window::NoteClosed()
{
    if (closed_)
        return;
    closed_ = true;
    for (auto& registered : controls_)
        registered.control->_WindowClosed();
    auto& live = LiveWindows();
    auto found = std::find_if(live.begin(), live.end(), [this](const Ref<Window>& w) { return w.Get() == this; });
    if (found != live.end()) {
        Ref<Window> window = std::move(*found);
        live.erase(found);
        ReleaseLater(std::move(window));
    }
    if (isDefaultWindow_)
        RuntimeQuit();
}

void Window::SetWidth(int64_t width)
{
    width_ = width;
    ApplySize();
}

void Window::SetHeight(int64_t height)
{
    height_ = height;
    ApplySize();
}

void Window::SetTitle(std::string title)
{
    title_ = std::move(title);
    if (native_)
        native_->setWindowTitle(QString::fromStdString(title_));
}

void Window::SetVisible(bool visible)
{
    if (visible)
        Show();
    else
        Hide();
}

void Window::SetHasBackColor(bool hasBackColor)
{
    hasBackColor_ = hasBackColor;
    ApplyBackColor();
}

void Window::SetBackColor(Color color)
{
    backColor_ = color;
    ApplyBackColor();
}

void Window::SetResizeable(bool resizeable)
{
    resizeable_ = resizeable;
    ApplySize();
}

void Window::SetMinWidth(int64_t width)
{
    minWidth_ = width;
    ApplySize();
}

void Window::SetMinHeight(int64_t height)
{
    minHeight_ = height;
    ApplySize();
}

void Window::SetMaxWidth(int64_t width)
{
    maxWidth_ = width;
    ApplySize();
}

void Window::SetMaxHeight(int64_t height)
{
    maxHeight_ = height;
    ApplySize();
}

void Window::SetCloseButton(bool shown)
{
    closeButton_ = shown;
    ApplyTitleBarButtons();
}

void Window::SetMinimizeButton(bool shown)
{
    minimizeButton_ = shown;
    ApplyTitleBarButtons();
}

void Window::SetMaximizeButton(bool shown)
{
    maximizeButton_ = shown;
    ApplyTitleBarButtons();
}

void Window::SetPlacement(int64_t placement)
{
    placement_ = placement;
}

void Window::SetMenuBar(Ref<::MenuBar> bar)
{
    menuBar_ = std::move(bar);
    ApplyMenuBar();
    ApplySize();
}

void Window::SetMenuBarVisible(bool visible)
{
    menuBarVisible_ = visible;
    ApplyMenuBar();
    ApplySize();
}

// The bar shows when the window has one of its own and MenuBarVisible asks for
// it; otherwise the window answers the shortcuts of its own bar, or of the
// application's. Held while the window is built, whatever Layout and the
// record set meanwhile; installed again when the bar or MenuBarVisible changes.
void Window::ApplyMenuBar()
{
    if (!native_ || building_)
        return;
    Ref<::MenuBar> bar = menuBar_;
    if (bar && menuBarVisible_) {
        InstallNativeMenuBar(*native_, bar);
    } else {
        auto application = RuntimeAppObject();
        InstallMenuShortcuts(*native_, bar ? bar : application ? application->MenuBar() : Ref<::MenuBar>());
    }
}

// The steps of building a window may size it several times over, and each
// sizing of the native window measures its menu bar: it takes the last size
// once, when the window is built.
void Window::ApplySize()
{
    if (!native_ || building_)
        return;
    native_->SetSizeLimits(QSize(NativeSizeLimit(minWidth_), NativeSizeLimit(minHeight_)),
        QSize(NativeSizeLimit(maxWidth_), NativeSizeLimit(maxHeight_)));
    native_->SetContentSize(int(width_), int(height_), resizeable_);
}

void Window::ApplyTitleBarButtons()
{
    if (native_)
        native_->SetTitleBarButtons(closeButton_, minimizeButton_, maximizeButton_);
}

void Window::ApplyBackColor()
{
    if (!native_)
        return;
    if (holdingBackColor_) {
        backColorHeld_ = true;
        return;
    }
    QColor color = ToQColor(backColor_);
    native_->SetBackColor(hasBackColor_ ? &color : nullptr);
}

void Window::_BeginRecord()
{
    holdingBackColor_ = true;
}

void Window::_EndRecord()
{
    holdingBackColor_ = false;
    if (std::exchange(backColorHeld_.Edit(), false))
        ApplyBackColor();
}

// Tab order follows TabIndex among the controls of one parent; parents are
// taken in the order of their addresses, each one's controls by TabIndex and
// then in the order they were added.
void Window::ApplyTabOrder()
{
    struct Entry {
        QWidget* parent;
        int64_t tabIndex;
        std::size_t added;
        QWidget* widget;
    };
    std::vector<Entry> entries;
    entries.reserve(controls_.size());
    for (auto& registered : controls_) {
        if (auto stop = registered.control->_TabStop(); stop.widget)
            entries.push_back({ stop.widget->parentWidget(), stop.tabIndex, entries.size(), stop.widget });
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.parent != b.parent)
            return std::less<QWidget*>()(a.parent, b.parent);
        return std::pair(a.tabIndex, a.added) < std::pair(b.tabIndex, b.added);
    });
    for (std::size_t i = 1; i < entries.size(); ++i) {
        if (entries[i].parent == entries[i - 1].parent)
            QWidget::setTabOrder(entries[i - 1].widget, entries[i].widget);
    }
}

void Window::_AddControl(const std::string& name, const Ref<Control>& control)
{
    RequireMainThread();
    if (!control)
        RaiseNilObjectException();
    if (!control->Window())
        control->_AttachToWindow(this);
    if (control->Name().empty())
        control->SetName(name);
    controls_.push_back({ name, control->Index(), control });
    if (auto* child = dynamic_cast<_PaneChild*>(control.Get()))
        child->_SetWindow(Ref<::Window>(this));
}

Ref<Control> Window::_ControlByName(std::string_view name) const
{
    RequireMainThread();
    for (auto& registered : controls_) {
        if (registered.name == name)
            return registered.control;
    }
    return Nil;
}

Ref<Control> Window::_ControlByNameIndex(std::string_view name, int64_t index) const
{
    RequireMainThread();
    for (auto& registered : controls_) {
        if (registered.index == index && registered.name == name)
            return registered.control;
    }
    return Nil;
}

std::vector<Ref<Control>> Window::Controls() const
{
    RequireMainThread();
    std::vector<Ref<Control>> controls;
    for (auto& registered : controls_)
        controls.push_back(registered.control);
    return controls;
}

Ref<Window> _GetImplicitWindow(std::string_view className)
{
    RequireMainThread();
    for (auto& window : LiveWindows()) {
        if (window->ClassInfo().name == className)
            return window;
    }
    return Nil;
}

std::vector<Ref<Window>> RuntimeLiveWindows()
{
    RequireMainThread();
    return LiveWindows();
}

// The first control that answers the key, in the order they were added; a
// window's default and cancel buttons are its push buttons that say so.
bool Window::AnswerKey(WindowKey key)
{
    for (auto& registered : controls_) {
        if (registered.control->_AnswerWindowKey(key))
            return true;
    }
    return false;
}

QtWindow& Window::Native() const
{
    RequireMainThread();
    return *native_;
}

bool Window::HasNativeWindow() const
{
    RequireMainThread();
    return native_ != nullptr;
}
