#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/PropertyValue.h"

class Object;

// A layout record is a run of entries with nothing between them: a key of
// ASCII letters, one space, then a value whose encoding the key alone decides.
enum class ValueEncoding { Integer, Boolean, ByteEnumeration, Single, Double, Color, String };

// The encoding of a key, matched without regard to letter case; nullopt for a
// key the table does not know.
std::optional<ValueEncoding> KeyEncoding(std::string_view key);

struct LayoutEntry {
    std::string key;
    PropertyValue value;
};

// Reads every entry. A record that ends inside a key or value, a key the table
// does not know, or a String count that runs past the end raises
// UnsupportedFormatException naming the key and the byte offset.
std::vector<LayoutEntry> ReadLayoutRecord(std::string_view record);

// Encodes entries; the value must be of the key's encoding.
std::string WriteLayoutRecord(const std::vector<LayoutEntry>& entries);

// Applies a record to an object: each entry, in stored order, through the
// setter of the property of that name (letter case ignored). Properties the
// object's class does not have, and properties without effect here, are
// stepped over.
void _SetProperties(Object& object, std::string_view record);
