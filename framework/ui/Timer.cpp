#include "ui/Timer.h"

#include <QTimer>
#include <algorithm>

#include "runtime/ClassRecord.h"
#include "runtime/Exceptions.h"
#include "ui/PropertyRecords.h"

namespace {

constexpr int64_t kOff = 0;
constexpr int64_t kSingle = 1;

}

Timer::Timer()
{
    RequireMainThread();
    timer_ = std::make_unique<QTimer>();
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { Fired(); });
}

Timer::~Timer() = default;

void Timer::SetMode(int64_t mode)
{
    mode_ = mode;
    Restart();
}

void Timer::SetPeriod(int64_t milliseconds)
{
    period_ = milliseconds;
    Restart();
}

void Timer::Reset()
{
    RequireMainThread();
    Restart();
}

void Timer::Restart()
{
    timer_->stop();
    if (mode_ == kOff)
        return;
    timer_->setSingleShot(mode_ == kSingle);
    timer_->setInterval(int(std::clamp<int64_t>(period_, 0, INT32_MAX)));
    timer_->start();
}

void Timer::Fired()
{
    // A single-shot timer is off once it has fired.
    if (mode_ == kSingle)
        mode_ = kOff;
    _CallAction();
}

void Timer::_CallAction()
{
    RequireMainThread();
    Ref<Timer> self(this);
    Action.Raise(self);
    std::vector<Ref<Object>> receivers = receivers_;
    for (auto& receiver : receivers)
        RuntimeInvokeProgramCode([&] { dynamic_cast<actionNotificationReceiver&>(*receiver).PerformAction(); });
}

void Timer::addActionNotificationReceiver(const Ref<Object>& receiver)
{
    RequireMainThread();
    if (!receiver)
        RaiseNilObjectException();
    if (!dynamic_cast<actionNotificationReceiver*>(receiver.Get()))
        throw IllegalCastException("not an actionNotificationReceiver");
    receivers_.Edit().push_back(receiver);
}

void Timer::removeActionNotificationReceiver(const Ref<Object>& receiver)
{
    auto& receivers = receivers_.Edit();
    auto found = std::find(receivers.begin(), receivers.end(), receiver);
    if (found != receivers.end())
        receivers.erase(found);
}

void Timer::_WindowClosed()
{
    timer_->stop();
}

const ClassRecord& Timer::StaticClassInfo()
{
    return RuntimeClassRecord("Timer", [] {
        ClassRecord record;
        record.parent = &Control::StaticClassInfo();
        record.classTable = { "addActionNotificationReceiver", "removeActionNotificationReceiver", "Reset",
            "_CallAction" };
        record.events = { { "Action", {}, "" } };
        record.interfaces = { "actionSource" };
        record.properties = {
            IntegerProperty("Mode", &Timer::SetMode),
            IntegerProperty("Period", &Timer::SetPeriod),
        };
        return record;
    });
}
