#include "window/CardCanvas.h"

#include "window/SlotCanvasRecord.h"
#include "window/SlotCanvasSetUp.h"

void CardCanvas::Constructor(int64_t index)
{
    SetIndex(index);
    RectControl::Constructor();
}

void CardCanvas::Constructor()
{
    // Control 1 of the main window is CardCanvas(1), the array's template.
    SetUpAsFirstMember(*this, 1);
}

const ClassRecord& CardCanvas::StaticClassInfo()
{
    return RuntimeClassRecord("KarutaWindow.CardCanvas", SlotCanvasRecord);
}
