#include "window/CardCanvas.h"

#include "layout/LayoutRecord.h"
#include "runtime/NewObject.h"
#include "window/KarutaWindow.h"
#include "window/KarutaWindowRecords.h"
#include "window/SlotCanvasRecord.h"

void CardCanvas::Constructor(int64_t index)
{
    SetIndex(index);
    RectControl::Constructor();
}

void CardCanvas::Constructor()
{
    // Control 1 of the main window is CardCanvas(1), the array's template.
    _SetProperties(*this, KarutaWindowRecords::Control(1).bytes);
    auto window = Cast<KarutaWindowClass>(Ref<::Window>(Window()));
    Open.Bind(*window, &KarutaWindowClass::CardCanvas_Open);
    Paint.Bind(*window, &KarutaWindowClass::CardCanvas_Paint);
    SetIndex(0);
    window->_AddControl("CardCanvas", Ref<Control>(this));
    RectControl::Constructor();
}

const ClassRecord& CardCanvas::StaticClassInfo()
{
    return RuntimeClassRecord("KarutaWindow.CardCanvas", SlotCanvasRecord);
}
