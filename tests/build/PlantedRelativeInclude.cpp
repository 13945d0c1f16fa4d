// A source that reaches a neighbouring layer past the include roots.

#include "../layout/LayoutRecord.h"
