#pragma once

class ClassRecord;

// The interface of a window's non-visual children (a timer, say): the record
// that such a child's class names among its interfaces.
const ClassRecord& PaneChildClassInfo();
