#pragma once

#include <functional>
#include <string_view>

#include "runtime/Ref.h"
#include "window/KarutaWindow.h"

// Binds each event of the main window's control `name` to the window's
// handler for it, in the order of the control's row. `findControl` is asked
// for the control again before every binding, which casts it to its class.
void BindControlEvents(KarutaWindowClass& window, std::string_view name, const std::function<Ref<Control>()>& findControl);
