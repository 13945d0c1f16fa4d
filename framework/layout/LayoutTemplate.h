#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "layout/LayoutRecord.h"

// The keys that every record of one kind (a window, a kind of control) lists,
// in their order, and the value lists its records share: a record takes each
// key's value from its own values, else from the first shared list holding it.
struct LayoutTemplate {
    std::vector<std::string_view> keys;
    std::vector<const std::vector<LayoutEntry>*> shared;
};

// Encodes the record named `recordName`. A value of its own for a key the
// template does not list, or a key that no list gives a value, is a fault of
// the tables and raises std::logic_error naming the record and the key.
std::string WriteLayoutRecord(
    const LayoutTemplate& layout, std::string_view recordName, const std::vector<LayoutEntry>& own);
