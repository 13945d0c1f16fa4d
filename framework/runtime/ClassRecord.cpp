#include "runtime/ClassRecord.h"

#include <map>
#include <unordered_map>
#include <memory>

#include "runtime/TestSeams.h"

namespace {

// Never destroyed: objects released during the process's own exit still look
// up their class records to run their finalisers.
std::map<std::string, std::unique_ptr<ClassRecord>, std::less<>>& Registry()
{
    static auto* registry = new std::map<std::string, std::unique_ptr<ClassRecord>, std::less<>>;
    return *registry;
}

const ClassRecord& FindOrBuildClassRecord(std::string_view className, ClassRecord (*build)());

char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

bool ClassRecord::IsKindOf(const ClassRecord& other) const
{
    for (auto* record = this; record; record = record->parent) {
        if (record == &other)
            return true;
    }
    return false;
}

// Every property set from a layout record looks here.
const PropertyRecord* ClassRecord::FindProperty(std::string_view propertyName) const
{
    auto lower = [](std::string_view text) {
        std::string lowered(text);
        for (auto& c : lowered)
            c = LowerAscii(c);
        return lowered;
    };
    if (!propertyIndex_.built) {
        for (auto* record = this; record; record = record->parent) {
            for (auto& property : record->properties) {
                if (propertyIndex_.byName.emplace(lower(property.name), &property).second)
                    propertyIndex_.asWritten.emplace(property.name, &property);
            }
        }
        propertyIndex_.built = true;
    }
    // Records write each key as its property spells it, so this nearly always finds it.
    if (auto exact = propertyIndex_.asWritten.find(propertyName); exact != propertyIndex_.asWritten.end())
        return exact->second;
    auto found = propertyIndex_.byName.find(lower(propertyName));
    return found == propertyIndex_.byName.end() ? nullptr : found->second;
}

const std::function<void(Object&)>* ClassRecord::EventHandler(std::string_view event) const
{
    for (auto* record = this; record; record = record->parent) {
        for (auto& entry : record->eventTable) {
            if (entry.event == event && entry.handler)
                return &entry.handler;
        }
    }
    return nullptr;
}

const ClassRecord& RuntimeClassRecord(std::string_view className, ClassRecord (*build)())
{
    // Every object asks for its class record when it is made and when it goes:
    // the records a build function made are found again by its address first.
    static auto* byBuild = new std::unordered_map<ClassRecord (*)(), std::vector<const ClassRecord*>>;
    auto& made = (*byBuild)[build];
    for (auto* record : made) {
        if (record->name == className)
            return *record;
    }
    auto& found = FindOrBuildClassRecord(className, build);
    made.push_back(&found);
    return found;
}

namespace {

const ClassRecord& FindOrBuildClassRecord(std::string_view className, ClassRecord (*build)())
{
    auto& registry = Registry();
    if (auto found = registry.find(className); found != registry.end())
        return *found->second;
    auto record = std::make_unique<ClassRecord>(build());
    record->name = std::string(className);
    auto& stored = *record;
    registry.emplace(std::string(className), std::move(record));
    return stored;
}

}

const ClassRecord* RuntimeFindClass(std::string_view className)
{
    auto& registry = Registry();
    auto found = registry.find(className);
    return found == registry.end() ? nullptr : found->second.get();
}

ClassRecord* RuntimeClassRecordForTesting(std::string_view className)
{
    return const_cast<ClassRecord*>(RuntimeFindClass(className));
}
