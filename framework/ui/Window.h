#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Color.h"
#include "runtime/NewObject.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "ui/Control.h"
#include "ui/MainThread.h"
#include "ui/MenuItem.h"

class QtWindow;

// A top-level window. Window.Constructor builds the native window and raises
// Layout, CreateControls, the controls' Open events and the window's Open, in
// that order, each through the handler the class's event table names.
class Window : public Object {
public:
    Window();
    ~Window() override;

    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    void Constructor();
    void Show();
    void Hide();
    void Close();
    bool IsOpen() const;
    // The CreateControls step is over: a control made from now on shows its
    // values at once; one made before waited for its record, or for this.
    bool ControlsCreated() const { return controlsCreated_; }

    int64_t Width() const { return width_; }
    void SetWidth(int64_t width);
    int64_t Height() const { return height_; }
    void SetHeight(int64_t height);
    const std::string& Title() const { return title_; }
    void SetTitle(std::string title);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool HasBackColor() const { return hasBackColor_; }
    void SetHasBackColor(bool hasBackColor);
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color);
    bool Resizeable() const { return resizeable_; }
    void SetResizeable(bool resizeable);
    // Bounds of the user's resizing, in content-area pixels like Width and Height.
    int64_t MinWidth() const { return minWidth_; }
    void SetMinWidth(int64_t width);
    int64_t MinHeight() const { return minHeight_; }
    void SetMinHeight(int64_t height);
    int64_t MaxWidth() const { return maxWidth_; }
    void SetMaxWidth(int64_t width);
    int64_t MaxHeight() const { return maxHeight_; }
    void SetMaxHeight(int64_t height);
    bool CloseButton() const { return closeButton_; }
    void SetCloseButton(bool shown);
    bool MinimizeButton() const { return minimizeButton_; }
    void SetMinimizeButton(bool shown);
    bool MaximizeButton() const { return maximizeButton_; }
    void SetMaximizeButton(bool shown);
    // 0: the window first opens centred over the window of ours in front, if
    // any; any other value leaves it where the platform puts it.
    int64_t Placement() const { return placement_; }
    void SetPlacement(int64_t placement);
    // The window's menu bar, or Nil for none of its own. Its shortcuts work in
    // the window either way; the bar shows only while MenuBarVisible is true.
    // A window without a bar of its own answers the application's shortcuts.
    Ref<::MenuBar> MenuBar() const { return menuBar_; }
    void SetMenuBar(Ref<::MenuBar> bar);
    bool MenuBarVisible() const { return menuBarVisible_; }
    void SetMenuBarVisible(bool visible);

    // The control registry: a new control made for this window, filed by name
    // (and, for a member of a control array, by the Index it holds when added).
    template <class T>
    Ref<T> __New()
    {
        RequireMainThread();
        auto control = RuntimeNewObject<T>();
        control->_AttachToWindow(this);
        return control;
    }
    void _AddControl(const std::string& name, const Ref<Control>& control);
    Ref<Control> _ControlByName(std::string_view name) const;
    Ref<Control> _ControlByNameIndex(std::string_view name, int64_t index) const;
    // Every registered control, in the order it was added.
    std::vector<Ref<Control>> Controls() const;

    // Raises a window event through the handler of the class's event table.
    void RaiseEvent(std::string_view event);

    // The colour keys of a record reach the native window once, at its end.
    void _BeginRecord() override;
    void _EndRecord() override;

    // The Qt window, made by Constructor.
    QtWindow& Native() const;
    bool HasNativeWindow() const;

private:
    void ApplySize();
    void ApplyTitleBarButtons();
    void ApplyBackColor();
    void ApplyMenuBar();
    void ShowNative();
    void RealiseControls();
    void ApplyTabOrder();
    void RaiseControlsOpen();
    // Return presses the default button, Escape the cancel button.
    bool AnswerKey(WindowKey key);
    // The window left the screen for good, by Close() or its close box.
    void NoteClosed();

    struct RegisteredControl {
        std::string name;
        int64_t index;
        Ref<Control> control;
    };

    // Plain, as the destructor reads them: the operations that use them check
    // their thread themselves.
    std::unique_ptr<QtWindow> native_;
    std::vector<RegisteredControl> controls_;

    MainThreadOnly<Ref<::MenuBar>> menuBar_;
    MainThreadOnly<bool> menuBarVisible_ = true;
    MainThreadOnly<std::string> title_;
    MainThreadOnly<Color> backColor_;
    MainThreadOnly<bool> hasBackColor_ = false;
    MainThreadOnly<bool> visible_ = true;
    MainThreadOnly<bool> resizeable_ = true;
    MainThreadOnly<int64_t> width_ = 300;
    MainThreadOnly<int64_t> height_ = 300;
    MainThreadOnly<int64_t> minWidth_ = 0;
    MainThreadOnly<int64_t> minHeight_ = 0;
    MainThreadOnly<int64_t> maxWidth_ = 32000;
    MainThreadOnly<int64_t> maxHeight_ = 32000;
    MainThreadOnly<bool> closeButton_ = true;
    MainThreadOnly<bool> minimizeButton_ = true;
    MainThreadOnly<bool> maximizeButton_ = true;
    MainThreadOnly<int64_t> placement_ = 0;
    MainThreadOnly<bool> shownBefore_ = false;
    MainThreadOnly<bool> constructed_ = false;
    MainThreadOnly<bool> building_ = false;
    MainThreadOnly<bool> controlsCreated_ = false;
    MainThreadOnly<bool> closed_ = false;
    MainThreadOnly<bool> isDefaultWindow_ = false;
    MainThreadOnly<bool> holdingBackColor_ = false;
    MainThreadOnly<bool> backColorHeld_ = false;
};

// The live window whose class is registered under that name, or Nil.
Ref<Window> _GetImplicitWindow(std::string_view className);
// Every live window, oldest first.
std::vector<Ref<Window>> RuntimeLiveWindows();
