#include "app/FileTypes.h"

#include "runtime/NewObject.h"

namespace FileTypes {

Ref<FileType> pText;

void _Initialize()
{
    pText = RuntimeNewObject<FileType>();
    pText->SetName("text");
    pText->SetExtensions("");
    pText->SetMacType("TEXT");
    pText->SetMacCreator("V*ev");
    pText->SetMimeType("");
    pText->SetImported(true);
    pText->SetConformsTo("");
    // Converting to text registers the type with the framework.
    pText->Operator_Convert();
}

}
