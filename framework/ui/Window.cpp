#include "ui/Window.h"

#include <QCoreApplication>
#include <algorithm>
#include <functional>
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
#include "ui/RectControl.h"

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
        auto& candidate = static_cast<QtWindow&>(live->Native());
        if (candidate.isVisible() && (!front || candidate.ActivationSerial() >= front->ActivationSerial()))
            front = &candidate;
    }
    return front;
}

// Length and three letters: enough to step over nearly every other name at the
// cost of one comparison, far cheaper than hashing the whole name.
uint64_t NameFingerprint(std::string_view name)
{
    if (name.empty())
        return 0;
    return uint64_t(name.size()) | uint64_t(uint8_t(name.front())) << 16
        | uint64_t(uint8_t(name[name.size() / 2])) << 24 | uint64_t(uint8_t(name.back())) << 32;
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
        registered.control->window_ = nullptr;
    controls_.clear();
    // During the application object's own destruction Qt can no longer delete
    // widgets; the process is ending anyway.
    if (!QCoreApplication::instance() || QCoreApplication::closingDown())
        static_cast<void>(native_.release());
}

void Window::Constructor()
{
    RequireMainThread();
    if (constructed_)
        return;
    constructed_ = true;
    building_ = true;
    isDefaultWindow_ = !std::exchange(TheRuntime().defaultWindowConstructed, true);
    native_ = std::make_unique<QtWindow>(*this);
    Native().TopLevel()->setWindowTitle(QString::fromStdString(title_));
    if (menuBar_)
        InstallNativeMenuBar(*Native().TopLevel(), menuBar_);
    else if (auto application = RuntimeAppObject(); application && application->MenuBar())
        InstallMenuShortcuts(*Native().TopLevel(), application->MenuBar());
    ApplyTitleBarButtons();
    ApplyBackColor();
    LiveWindows().push_back(Ref<Window>(this));

    RaiseEvent("Layout");
    RaiseEvent("CreateControls");
    ApplyTabOrder();
    RaiseControlsOpen();
    RaiseEvent("Open");
    building_ = false;
    ApplySize();
    if (visible_ && IsOpen())
        ShowNative();
}

void Window::RaiseEvent(std::string_view event)
{
    auto* handler = ClassInfo().EventHandler(event);
    if (!handler)
        return;
    RuntimeInvokeProgramCode([&] { (*handler)(*this); });
}

void Window::RaiseControlsOpen()
{
    for (auto& control : Controls())
        control->RaiseOpen();
}

void Window::Show()
{
    RequireMainThread();
    visible_ = true;
    if (!IsOpen() || building_)
        return;
    auto* topLevel = Native().TopLevel();
    if (topLevel->isVisible())
        topLevel->raise();
    else
        ShowNative();
}

// A window opening for the first time comes up over the one the user is
// looking at, not wherever the platform would put it.
void Window::ShowNative()
{
    auto& window = static_cast<QtWindow&>(Native());
    if (!std::exchange(shownBefore_, true) && placement_ == 0) {
        if (auto* front = FrontmostShownWindowBesides(*this))
            window.CentreOver(*front);
    }
    window.show();
}

void Window::Hide()
{
    RequireMainThread();
    visible_ = false;
    if (native_)
        Native().TopLevel()->hide();
}

void Window::Close()
{
    RequireMainThread();
    if (!IsOpen())
        return;
    Native().TopLevel()->hide();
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
        registered.control->WindowClosed();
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

int64_t Window::Width() const
{
    return width_;
}

void Window::SetWidth(int64_t width)
{
    RequireMainThread();
    width_ = width;
    ApplySize();
}

int64_t Window::Height() const
{
    return height_;
}

void Window::SetHeight(int64_t height)
{
    RequireMainThread();
    height_ = height;
    ApplySize();
}

void Window::SetTitle(std::string title)
{
    RequireMainThread();
    title_ = std::move(title);
    if (native_)
        Native().TopLevel()->setWindowTitle(QString::fromStdString(title_));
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
    RequireMainThread();
    hasBackColor_ = hasBackColor;
    ApplyBackColor();
}

void Window::SetBackColor(Color color)
{
    RequireMainThread();
    backColor_ = color;
    ApplyBackColor();
}

void Window::SetResizeable(bool resizeable)
{
    RequireMainThread();
    resizeable_ = resizeable;
    ApplySize();
}

void Window::SetMinWidth(int64_t width)
{
    RequireMainThread();
    minWidth_ = width;
    ApplySize();
}

void Window::SetMinHeight(int64_t height)
{
    RequireMainThread();
    minHeight_ = height;
    ApplySize();
}

void Window::SetMaxWidth(int64_t width)
{
    RequireMainThread();
    maxWidth_ = width;
    ApplySize();
}

void Window::SetMaxHeight(int64_t height)
{
    RequireMainThread();
    maxHeight_ = height;
    ApplySize();
}

void Window::SetCloseButton(bool shown)
{
    RequireMainThread();
    closeButton_ = shown;
    ApplyTitleBarButtons();
}

void Window::SetMinimizeButton(bool shown)
{
    RequireMainThread();
    minimizeButton_ = shown;
    ApplyTitleBarButtons();
}

void Window::SetMaximizeButton(bool shown)
{
    RequireMainThread();
    maximizeButton_ = shown;
    ApplyTitleBarButtons();
}

void Window::SetPlacement(int64_t placement)
{
    RequireMainThread();
    placement_ = placement;
}

void Window::SetMenuBar(Ref<::MenuBar> bar)
{
    RequireMainThread();
    menuBar_ = std::move(bar);
    if (native_ && menuBar_) {
        InstallNativeMenuBar(*Native().TopLevel(), menuBar_);
        ApplySize();
    }
}

// The steps of building a window may size it several times over, and each
// sizing of the native window measures its menu bar: it takes the last size
// once, when the window is built.
void Window::ApplySize()
{
    if (!native_ || building_)
        return;
    auto& window = static_cast<QtWindow&>(Native());
    window.SetSizeLimits(QSize(NativeSizeLimit(minWidth_), NativeSizeLimit(minHeight_)),
        QSize(NativeSizeLimit(maxWidth_), NativeSizeLimit(maxHeight_)));
    window.SetContentSize(int(width_), int(height_), resizeable_);
}

void Window::ApplyTitleBarButtons()
{
    if (native_)
        static_cast<QtWindow&>(Native()).SetTitleBarButtons(closeButton_, minimizeButton_, maximizeButton_);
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
    static_cast<QtWindow&>(Native()).SetBackColor(hasBackColor_ ? &color : nullptr);
}

void Window::_BeginRecord()
{
    holdingBackColor_ = true;
}

void Window::_EndRecord()
{
    holdingBackColor_ = false;
    if (std::exchange(backColorHeld_, false))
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
        auto* control = registered.control->_AsRectControl();
        if (auto* widget = control ? control->NativeWidget() : nullptr)
            entries.push_back({ widget->parentWidget(), control->TabIndex(), entries.size(), widget });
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
        control->AttachToWindow(*this);
    if (control->Name().empty())
        control->SetName(name);
    if (controls_.empty())
        controls_.reserve(64);
    controls_.push_back({ name, NameFingerprint(name), control->Index(), control });
    if (auto* child = dynamic_cast<_PaneChild*>(control.Get()))
        child->_SetWindow(Ref<::Window>(this));
}

Ref<Control> Window::_ControlByName(std::string_view name) const
{
    RequireMainThread();
    auto fingerprint = NameFingerprint(name);
    for (auto& registered : controls_) {
        if (registered.nameFingerprint == fingerprint && registered.name == name)
            return registered.control;
    }
    return Nil;
}

Ref<Control> Window::_ControlByNameIndex(std::string_view name, int64_t index) const
{
    RequireMainThread();
    auto fingerprint = NameFingerprint(name);
    for (auto& registered : controls_) {
        if (registered.index == index && registered.nameFingerprint == fingerprint && registered.name == name)
            return registered.control;
    }
    return Nil;
}

std::vector<Ref<Control>> Window::Controls() const
{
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
    return LiveWindows();
}
