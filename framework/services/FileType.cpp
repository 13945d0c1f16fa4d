#include "services/FileType.h"

#include "runtime/ClassRecord.h"

FileType::~FileType() = default;

#define FILE_TYPE_SETTER(Setter, member)      \
    void FileType::Setter(std::string value) \
    {                                         \
        Deregister();                         \
        member = std::move(value);            \
    }

FILE_TYPE_SETTER(SetName, name_)
FILE_TYPE_SETTER(SetExtensions, extensions_)
FILE_TYPE_SETTER(SetMacType, macType_)
FILE_TYPE_SETTER(SetMacCreator, macCreator_)
FILE_TYPE_SETTER(SetMimeType, mimeType_)
FILE_TYPE_SETTER(SetConformsTo, conformsTo_)
FILE_TYPE_SETTER(SetUTI, uti_)

#undef FILE_TYPE_SETTER

void FileType::SetImported(bool value)
{
    Deregister();
    imported_ = value;
}

void FileType::Register()
{
    if (registered_)
        return;
    RuntimeRegisterFileType(name_, macCreator_, macType_, extensions_, uti_);
    registered_ = true;
}

void FileType::Deregister()
{
    if (!registered_)
        return;
    RuntimeDeregisterFileType(name_);
    registered_ = false;
}

std::string FileType::Operator_Convert()
{
    Register();
    return name_;
}

const ClassRecord& FileType::StaticClassInfo()
{
    return RuntimeClassRecord("FileType", [] {
        ClassRecord record;
        record.parent = &Object::StaticClassInfo();
        record.classTable = { "Deregister", "Operator_Convert", "Register" };
        for (auto* name : { "Name", "Extensions", "MacType", "MacCreator", "MimeType", "ConformsTo", "UTI" })
            record.properties.push_back({ name, "s", {}, {} });
        record.properties.push_back({ "Imported", "b", {}, {} });
        return record;
    });
}
