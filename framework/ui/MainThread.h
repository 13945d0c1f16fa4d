#pragma once

#include <utility>

// Window, control and menu operations belong to the main thread. Raises
// ThreadAccessingUIException anywhere else (or before the application object
// exists).
void RequireMainThread();

// A field of a window, control or menu item: reading or writing it raises
// ThreadAccessingUIException off the main thread. Every operation of these
// classes touches their fields through it, so each one checks its thread
// before it does anything; the few operations that touch no such field call
// RequireMainThread themselves. Fields that a destructor reads stay plain.
template <class T>
class MainThreadOnly {
public:
    MainThreadOnly() = default;
    MainThreadOnly(T value)
        : value_(std::move(value))
    {
    }
    MainThreadOnly(const MainThreadOnly&) = delete;
    MainThreadOnly& operator=(const MainThreadOnly&) = delete;

    operator const T&() const { return Get(); }
    const T& operator*() const { return Get(); }
    const T* operator->() const { return &Get(); }
    const T& Get() const
    {
        RequireMainThread();
        return value_;
    }

    MainThreadOnly& operator=(T value)
    {
        RequireMainThread();
        value_ = std::move(value);
        return *this;
    }
    // For changing the value in place.
    T& Edit()
    {
        RequireMainThread();
        return value_;
    }

private:
    T value_ {};
};
