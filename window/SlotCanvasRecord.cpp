#include "window/SlotCanvasRecord.h"

#include "ui/Canvas.h"

ClassRecord SlotCanvasRecord()
{
    ClassRecord record;
    record.parent = &Canvas::StaticClassInfo();
    record.classTable = { "Close", "AcceptFileDrop", "AcceptMacDataDrop", "AcceptPictureDrop", "AcceptRawDataDrop",
        "AcceptTextDrop", "Constructor()", "DrawInto", "Invalidate(Boolean)",
        "Invalidate(Integer, Integer, Integer, Integer, Boolean)", "RectControl", "Refresh(Boolean)", "RefreshRect",
        "SetFocus", "TrueWindow", "_AddMenuHandler", "_DependencyList", "_Move", "Event_CreatePane", "Scroll",
        "Constructor(Integer)" };
    record.methods = { { "Constructor", {}, "", {} }, { "Constructor", { "Integer" }, "", {} } };
    return record;
}
