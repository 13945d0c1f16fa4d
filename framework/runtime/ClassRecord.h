#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/PropertyValue.h"

class Object;

struct Attribute {
    std::string name;
    std::string value;
};

struct MethodRecord {
    std::string name;
    std::vector<std::string> parameterTypes = {};
    std::string resultType = {};
    std::vector<Attribute> attributes = {};
};

struct EventRecord {
    std::string name;
    std::vector<std::string> parameterTypes = {};
    std::string resultType = {};
};

using PropertySetter = std::function<void(Object&, const PropertyValue&)>;
using PropertyGetter = std::function<PropertyValue(const Object&)>;

struct PropertyRecord {
    std::string name;
    std::string typeText;
    PropertySetter setter = {}; // empty: the property has no effect on this platform
    PropertyGetter getter = {};
};

// A declared field: its type text ("i8", "f8", "b", "s", "A1i8", ...), its
// place in the object, access and attributes.
struct FieldRecord {
    std::string name;
    std::string typeText;
    std::size_t offset = 0;
    bool readable = true;
    bool writable = true;
    std::vector<Attribute> attributes = {};
};

// One entry of a class's event table: the event and the handler the class
// gives it (empty when it handles none).
struct EventTableEntry {
    std::string event;
    std::function<void(Object&)> handler;
};

using FieldInitializer = void (*)(Object&);
using FieldFinalizer = void (*)(Object&);

// Everything the framework knows of one class: its name and parent, its class
// table, member records, event table, interfaces, field initialiser and finaliser.
class ClassRecord {
public:
    std::string name;
    const ClassRecord* parent = nullptr;
    std::vector<std::string> classTable;
    std::vector<MethodRecord> methods;
    std::vector<EventRecord> events;
    std::vector<PropertyRecord> properties;
    std::vector<FieldRecord> fields;
    std::vector<EventTableEntry> eventTable;
    std::vector<std::string> interfaces;
    std::vector<Attribute> attributes;
    FieldInitializer initializer = nullptr;
    FieldFinalizer finalizer = nullptr;

    bool IsKindOf(const ClassRecord& other) const;
    // Looks through this class and its parents, ignoring letter case.
    const PropertyRecord* FindProperty(std::string_view propertyName) const;
    // The handler this class (or the nearest parent that has one) gives the event.
    const std::function<void(Object&)>* EventHandler(std::string_view event) const;
};

// Builds the record on the first request for the name and returns that same
// record to every later request.
const ClassRecord& RuntimeClassRecord(std::string_view className, ClassRecord (*build)());
// The record registered under the name, or nullptr.
const ClassRecord* RuntimeFindClass(std::string_view className);
// How many times a record was handed out open to change (through the test
// seam RuntimeClassRecordForTesting): what is derived from class records and
// kept starts afresh when this moves.
std::size_t RuntimeClassRecordEdits();

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
