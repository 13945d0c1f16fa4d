#include "services/Date.h"

#include <chrono>

#include "runtime/ClassRecord.h"

namespace {

// Seconds since 1970-01-01 00:00 UTC, with fraction.
class SystemClockSource : public ClockSource {
public:
    double Now() override
    {
        auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration<double>(sinceEpoch).count();
    }
};

std::shared_ptr<ClockSource>& InstalledSource()
{
    static std::shared_ptr<ClockSource> source;
    return source;
}

ClockSource& CurrentSource()
{
    auto& source = InstalledSource();
    if (!source)
        source = std::make_shared<SystemClockSource>();
    return *source;
}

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
