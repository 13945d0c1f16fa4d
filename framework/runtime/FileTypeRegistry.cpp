#include "runtime/FileTypeRegistry.h"

#include <algorithm>

#include "runtime/TestSeams.h"

namespace {

std::vector<RegisteredFileType>& Registry()
{
    static std::vector<RegisteredFileType> registry;
    return registry;
}

}

void RuntimeRegisterFileType(const std::string& name, const std::string& macCreator, const std::string& macType,
    const std::string& extensions, const std::string& uti)
{
    Registry().push_back({ name, macCreator, macType, extensions, uti });
}

void RuntimeDeregisterFileType(const std::string& name)
{
    std::erase_if(Registry(), [&](const RegisteredFileType& type) { return type.name == name; });
}

const std::vector<RegisteredFileType>& RuntimeRegisteredFileTypes()
{
    return Registry();
}
