#include "window/FudaCanvas.h"

#include "layout/LayoutRecord.h"
#include "runtime/NewObject.h"
#include "window/KarutaWindow.h"
#include "window/KarutaWindowRecords.h"
#include "window/SlotCanvasRecord.h"

void FudaCanvas::Constructor(int64_t index)
{
    SetIndex(index);
    RectControl::Constructor();
}

void FudaCanvas::Constructor()
{
    // Control 2 of the main window is FudaCanvas(1), the array's template.
    _SetProperties(*this, KarutaWindowRecords::Control(2).bytes);
    auto window = Cast<KarutaWindowClass>(Ref<::Window>(Window()));
    MouseDown.Bind(*window, &KarutaWindowClass::FudaCanvas_MouseDown);
    Open.Bind(*window, &KarutaWindowClass::FudaCanvas_Open);
    Paint.Bind(*window, &KarutaWindowClass::FudaCanvas_Paint);
    SetIndex(0);
    window->_AddControl("FudaCanvas", Ref<Control>(this));
    RectControl::Constructor();
}

const ClassRecord& FudaCanvas::StaticClassInfo()
{
    return RuntimeClassRecord("KarutaWindow.FudaCanvas", SlotCanvasRecord);
}
