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
    SetUpAsFirstMember(*this, 2, [](Canvas& me, KarutaWindowClass& window) {
        me.MouseDown.Bind(window, &KarutaWindowClass::FudaCanvas_MouseDown);
        me.Open.Bind(window, &KarutaWindowClass::FudaCanvas_Open);
        me.Paint.Bind(window, &KarutaWindowClass::FudaCanvas_Paint);
    });
}

const ClassRecord& FudaCanvas::StaticClassInfo()
{
    return RuntimeClassRecord("KarutaWindow.FudaCanvas", SlotCanvasRecord);
}
