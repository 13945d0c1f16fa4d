#include "plugin/Separator.h"

#include <QFrame>

#include "runtime/ClassRecord.h"

QWidget* Separator::CreateNativeWidget(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

const ClassRecord& Separator::StaticClassInfo()
{
    return RuntimeClassRecord("Separator", [] {
        ClassRecord record;
        record.parent = &RectControl::StaticClassInfo();
        return record;
    });
}
