#pragma once

#include <string>

#include "runtime/FileTypeRegistry.h"
#include "runtime/Object.h"

// A document file type. Every setter first withdraws a registration that
// exists; converting the type to text registers it.
class FileType : public Object {
public:
    ~FileType() override;

    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    void SetName(std::string value);
    void SetExtensions(std::string value);
    void SetMacType(std::string value);
    void SetMacCreator(std::string value);
    void SetMimeType(std::string value);
    void SetConformsTo(std::string value);
    void SetUTI(std::string value);
    void SetImported(bool value);

    void Register();
    void Deregister();
    // Registers the type if it is not yet, then gives its Name.
    std::string Operator_Convert();

private:
    std::string name_, extensions_, macType_, macCreator_, mimeType_, conformsTo_, uti_;
    bool imported_ = false;
    bool registered_ = false;
};
