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

    const std::string& Name() const { return name_; }
    void SetName(std::string value);
    const std::string& Extensions() const { return extensions_; }
    void SetExtensions(std::string value);
    const std::string& MacType() const { return macType_; }
    void SetMacType(std::string value);
    const std::string& MacCreator() const { return macCreator_; }
    void SetMacCreator(std::string value);
    const std::string& MimeType() const { return mimeType_; }
    void SetMimeType(std::string value);
    const std::string& ConformsTo() const { return conformsTo_; }
    void SetConformsTo(std::string value);
    const std::string& UTI() const { return uti_; }
    void SetUTI(std::string value);
    bool Imported() const { return imported_; }
    void SetImported(bool value);

    bool IsRegistered() const { return registered_; }
    void Register();
    void Deregister();
    // Registers the type if it is not yet, then gives its Name.
    std::string Operator_Convert();

private:
    std::string name_, extensions_, macType_, macCreator_, mimeType_, conformsTo_, uti_;
    bool imported_ = false;
    bool registered_ = false;
};
