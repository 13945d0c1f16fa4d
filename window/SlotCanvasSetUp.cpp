#include "window/SlotCanvasSetUp.h"

#include <string>

#include "layout/LayoutRecord.h"
#include "runtime/NewObject.h"
#include "window/KarutaWindow.h"
#include "window/KarutaWindowEvents.h"
#include "window/KarutaWindowRecords.h"

void SetUpAsFirstMember(Canvas& canvas, int firstControl)
{
    auto& record = KarutaWindowRecords::Control(firstControl);
    _SetProperties(canvas, record.bytes);
    auto window = Cast<KarutaWindowClass>(Ref<::Window>(canvas.Window()));
    BindControlEvents(*window, record.name, [&] { return Ref<Control>(&canvas); });
    canvas.SetIndex(0);
    window->_AddControl(std::string(record.name), Ref<Control>(&canvas));
    canvas.RectControl::Constructor();
}
