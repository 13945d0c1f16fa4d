#include "ui/PaneChild.h"

#include "runtime/ClassRecord.h"

const ClassRecord& PaneChildClassInfo()
{
    return RuntimeClassRecord("_PaneChild", [] {
        ClassRecord record;
        record.classTable = { "_SetWindow", "Window", "_Index", "_SetIndex" };
        record.methods = {
            { "_SetWindow", { "Window" }, "", { { "Hidden", "" } } },
            { "Window", {}, "Window", {} },
            { "_Index", {}, "Integer", { { "Hidden", "" } } },
            { "_SetIndex", { "Integer" }, "", { { "Hidden", "" } } },
        };
        record.attributes = { { "Hidden", "" } };
        return record;
    });
}
