// Records of the classes whose objects the framework itself creates: the
// boxed values of variants, the exceptions it raises, its message dialog and
// weak references.
#include <array>
#include <string_view>

#include "runtime/ClassRecord.h"
#include "runtime/Runtime.h"
#include "runtime/TestSeams.h"
#include "runtime/WeakRef.h"

namespace {

constexpr std::array<const char*, 28> kExternalClassNames = {
    "_VariantBoolean", "_VariantCFStringRef", "_VariantColor", "_VariantCString", "_VariantCurrency",
    "_VariantDouble", "_VariantInt32", "_VariantInt64", "_VariantOSType", "_VariantPString", "_VariantPtr",
    "_VariantSingle", "_VariantString", "_VariantStructure", "_VariantText", "_VariantUInt32",
    "_VariantUInt64", "_VariantWindowPtr", "_VariantWString", "FunctionNotFoundException",
    "IllegalCastException", "MessageDialog", "NilObjectException", "OutOfBoundsException",
    "StackOverflowException", "TypeMismatchException", "UnsupportedFormatException", "WeakRef",
};

const ClassRecord& VariantClassInfo()
{
    return RuntimeClassRecord("Variant", [] {
        ClassRecord record;
        record.parent = &Object::StaticClassInfo();
        return record;
    });
}

const ClassRecord& RuntimeExceptionClassInfo()
{
    return RuntimeClassRecord("RuntimeException", [] {
        ClassRecord record;
        record.parent = &Object::StaticClassInfo();
        record.properties = { { "ErrorNumber", "i8", {}, {} }, { "Message", "s", {}, {} },
            { "Reason", "s", {}, {} } };
        return record;
    });
}

template <const ClassRecord& (*Parent)()>
ClassRecord BuildChildOf()
{
    ClassRecord record;
    record.parent = &Parent();
    return record;
}

using Builder = ClassRecord (*)();

Builder BuilderFor(std::string_view className)
{
    if (className.starts_with("_Variant"))
        return &BuildChildOf<&VariantClassInfo>;
    if (className.ends_with("Exception"))
        return &BuildChildOf<&RuntimeExceptionClassInfo>;
    return &BuildChildOf<&Object::StaticClassInfo>;
}

}

std::span<const char* const> RuntimeExternalClassNames()
{
    return kExternalClassNames;
}

void _RuntimeInitExternalClasses()
{
    for (std::string_view name : kExternalClassNames) {
        if (name == "WeakRef") {
            WeakRef::StaticClassInfo();
            continue;
        }
        RuntimeClassRecord(name, BuilderFor(name));
    }
}
