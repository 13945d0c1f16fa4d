#pragma once

#include <string>
#include <vector>

// The document file types the program has declared to the framework, in the
// order of their registration.
struct RegisteredFileType {
    std::string name, macCreator, macType, extensions, uti;
};

void RuntimeRegisterFileType(const std::string& name, const std::string& macCreator, const std::string& macType,
    const std::string& extensions, const std::string& uti);
void RuntimeDeregisterFileType(const std::string& name);
