#include "window/FudaCanvas.h"

#include "window/SlotCanvasRecord.h"
#include "window/SlotCanvasSetUp.h"

void FudaCanvas::Constructor(int64_t index)
{
    SetIndex(index);
    RectControl::Constructor();
}

void FudaCanvas::Constructor()
{
    // Control 2 of the main window is FudaCanvas(1), the array's template.
    SetUpAsFirstMember(*this, 2);
}

const ClassRecord& FudaCanvas::StaticClassInfo()
{
    return RuntimeClassRecord("KarutaWindow.FudaCanvas", SlotCanvasRecord);
}
