#include "layout/LayoutTemplate.h"

#include <algorithm>
#include <stdexcept>

namespace {

const LayoutEntry* FindEntry(const std::vector<LayoutEntry>& values, std::string_view key)
{
    auto found = std::ranges::find(values, key, &LayoutEntry::key);
    return found == values.end() ? nullptr : &*found;
}

const LayoutEntry* FindValue(const LayoutTemplate& layout, const std::vector<LayoutEntry>& own, std::string_view key)
{
    if (auto* entry = FindEntry(own, key))
        return entry;
    for (auto* shared : layout.shared) {
        if (auto* entry = FindEntry(*shared, key))
            return entry;
    }
    return nullptr;
}

}

std::string WriteLayoutRecord(
    const LayoutTemplate& layout, std::string_view recordName, const std::vector<LayoutEntry>& own)
{
    for (auto& value : own) {
        if (std::ranges::find(layout.keys, std::string_view(value.key)) == layout.keys.end())
            throw std::logic_error("layout of " + std::string(recordName) + " gives a value for no key: " + value.key);
    }
    std::vector<LayoutEntry> entries;
    for (auto key : layout.keys) {
        auto* entry = FindValue(layout, own, key);
        if (!entry)
            throw std::logic_error("layout of " + std::string(recordName) + " has no value for " + std::string(key));
        entries.push_back(*entry);
    }
    return WriteLayoutRecord(entries);
}
