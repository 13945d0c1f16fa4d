#include "runtime/FileTypeRegistry.h"

#include <algorithm>

#include "runtime/RuntimeState.h"

void RuntimeRegisterFileType(const std::string& name, const std::string& macCreator, const std::string& macType,
    const std::string& extensions, const std::string& uti)
{
    TheRuntime().fileTypes.push_back({ name, macCreator, macType, extensions, uti });
}

void RuntimeDeregisterFileType(const std::string& name)
{
    std::erase_if(TheRuntime().fileTypes, [&](const RegisteredFileType& type) { return type.name == name; });
}

const std::vector<RegisteredFileType>& RuntimeRegisteredFileTypes()
{
    return TheRuntime().fileTypes;
}
