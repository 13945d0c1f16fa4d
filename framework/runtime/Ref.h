#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

[[noreturn]] void RaiseNilObjectException();

inline constexpr std::nullptr_t Nil = nullptr;

// Strong, intrusive reference to a framework object. A Nil reference raises
// NilObjectException as soon as it is used, as the framework promises.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) { }
    Ref(T* object)
        : object_(object)
    {
        if (object_)
            object_->AddReference();
    }
    Ref(const Ref& other)
        : Ref(other.object_)
    {
    }
    Ref(Ref&& other) noexcept
        : object_(std::exchange(other.object_, nullptr))
    {
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other)
        : Ref(other.Get())
    {
    }
    ~Ref() { Reset(); }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    T* operator->() const
    {
        if (!object_)
            RaiseNilObjectException();
        return object_;
    }
    T& operator*() const { return *operator->(); }
    T* Get() const { return object_; }
    bool IsNil() const { return object_ == nullptr; }
    explicit operator bool() const { return object_ != nullptr; }

    void Reset()
    {
        if (auto* old = std::exchange(object_, nullptr))
            old->ReleaseReference();
    }

    template <class U>
    bool operator==(const Ref<U>& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return object_ == nullptr; }

private:
    T* object_ = nullptr;
};

// For framework internals and tests: a new object without the class's field
// initialiser (program objects go through RuntimeNewObject).
template <class T, class... Args>
Ref<T> MakeRef(Args&&... args)
{
    return Ref<T>(new T(std::forward<Args>(args)...));
}
