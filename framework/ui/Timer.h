#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/EventSlot.h"
#include "ui/Control.h"

class QTimer;

// The framework's interface of objects that a timer tells of each firing,
// besides its Action handler.
class actionNotificationReceiver {
public:
    virtual ~actionNotificationReceiver() = default;
    virtual void PerformAction() = 0;
};

// A timer a window owns. Mode 0 is off, 1 fires once, 2 fires every Period
// milliseconds; each firing raises Action on the main thread.
class Timer : public Control {
public:
    // Its native timer belongs to the thread that makes it: the main thread.
    Timer();
    ~Timer() override;

    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    int64_t Mode() const { return mode_; }
    void SetMode(int64_t mode);
    int64_t Period() const { return period_; }
    void SetPeriod(int64_t milliseconds);
    // Starts the period over.
    void Reset();
    // What a firing does: raises Action with the timer as sender, then tells
    // the receivers.
    void _CallAction();

    // The receiver must implement actionNotificationReceiver
    // (IllegalCastException otherwise).
    void addActionNotificationReceiver(const Ref<Object>& receiver);
    void removeActionNotificationReceiver(const Ref<Object>& receiver);

    EventSlot<void(Ref<Timer>)> Action;

    void _WindowClosed() override;

private:
    void Restart();
    void Fired();
    // Plain: the destructor deletes it.
    std::unique_ptr<QTimer> timer_;
    MainThreadOnly<std::vector<Ref<Object>>> receivers_;
    MainThreadOnly<int64_t> mode_ = 0;
    MainThreadOnly<int64_t> period_ = 1000;
};
