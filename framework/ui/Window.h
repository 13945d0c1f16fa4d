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

#include "ui/MenuItem.h"
class NativeWindow;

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
    // Between the start of Constructor and the end of its Open event.
    bool IsBuilding() const { return building_; }

    int64_t Width() const;
    void SetWidth(int64_t width);
    int64_t Height() const;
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
    Ref<::MenuBar> MenuBar() const { return menuBar_; }
    void SetMenuBar(Ref<::MenuBar> bar);

    // The control registry: a new control made for this window, filed by name
    // (and, for a member of a control array, by the Index it holds when added).
    template <class T>
    Ref<T> __New()
    {
        auto control = RuntimeNewObject<T>();
        static_cast<Control&>(*control).AttachToWindow(*this);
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

    NativeWindow& Native() const { return *native_; }
    bool HasNativeWindow() const { return native_ != nullptr; }

private:
    friend class QtWindow;
    void ApplySize();
    void ApplyTitleBarButtons();
    void ApplyBackColor();
    void ShowNative();
    void ApplyTabOrder();
    void RaiseControlsOpen();
    // The window left the screen for good, by Close() or its close box.
    void NoteClosed();

    // The name's fingerprint is compared first: a window's build looks its
    // controls up by name some two hundred times.
    struct RegisteredControl {
        std::string name;
        uint64_t nameFingerprint;
        int64_t index;
        Ref<Control> control;
    };

    std::unique_ptr<NativeWindow> native_;
    std::vector<RegisteredControl> controls_;
    Ref<::MenuBar> menuBar_;
    std::string title_;
    Color backColor_ {};
    bool hasBackColor_ = false;
    bool visible_ = true;
    bool resizeable_ = true;
    int64_t width_ = 300;
    int64_t height_ = 300;
    int64_t minWidth_ = 0;
    int64_t minHeight_ = 0;
    int64_t maxWidth_ = 32000;
    int64_t maxHeight_ = 32000;
    bool closeButton_ = true;
    bool minimizeButton_ = true;
    bool maximizeButton_ = true;
    int64_t placement_ = 0;
    bool shownBefore_ = false;
    bool constructed_ = false;
    bool building_ = false;
    bool closed_ = false;
    bool isDefaultWindow_ = false;
    bool holdingBackColor_ = false;
    bool backColorHeld_ = false;
};

// The live window whose class is registered under that name, or Nil.
Ref<Window> _GetImplicitWindow(std::string_view className);
// Every live window, oldest first.
std::vector<Ref<Window>> RuntimeLiveWindows();
