#include "services/Date.h"

#include <chrono>

#include "runtime/ClassRecord.h"
#include "services/TestSeams.h"

namespace {

class AnchoredClockSource : public ClockSource {
public:
    AnchoredClockSource(double wallAtAnchor, std::function<double()> monotonicClock)
        : monotonicClock_(std::move(monotonicClock))
        , wallAtAnchor_(wallAtAnchor)
        , monotonicAtAnchor_(monotonicClock_())
    {
    }
    double Now() override { return wallAtAnchor_ + (monotonicClock_() - monotonicAtAnchor_); }

private:
    std::function<double()> monotonicClock_;
    double wallAtAnchor_;
    double monotonicAtAnchor_;
};

template <typename Clock>
double SecondsOf()
{
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// Made at the first reading of the run and kept: putting the system clock
// back after a test does not anchor it again.
const std::shared_ptr<ClockSource>& SystemClockSource()
{
    static const auto source
        = MakeAnchoredClockSource(SecondsOf<std::chrono::system_clock>, SecondsOf<std::chrono::steady_clock>);
    return source;
}

std::shared_ptr<ClockSource>& InstalledSource()
{
    static std::shared_ptr<ClockSource> source;
    return source;
}

ClockSource& CurrentSource()
{
    auto& source = InstalledSource();
    return source ? *source : *SystemClockSource();
}

}

std::shared_ptr<ClockSource> MakeAnchoredClockSource(
    const std::function<double()>& wallClock, std::function<double()> monotonicClock)
{
    return std::make_shared<AnchoredClockSource>(wallClock(), std::move(monotonicClock));
}

void RuntimeSetClockSource(std::shared_ptr<ClockSource> source)
{
    InstalledSource() = std::move(source);
}

Date::Date()
    : totalSeconds_(CurrentSource().Now())
{
}

const ClassRecord& Date::StaticClassInfo()
{
    return RuntimeClassRecord("Date", [] {
        ClassRecord record;
        record.parent = &Object::StaticClassInfo();
        record.classTable = { "Constructor" };
        record.methods = { { "Constructor", {}, "", {} } };
        record.properties = { { "TotalSeconds", "f8", {},
            [](const Object& date) { return PropertyValue(static_cast<const Date&>(date).TotalSeconds()); } } };
        return record;
    });
}
