#pragma once

// Framework-internal: window, control and menu operations belong to the main
// thread. Raises ThreadAccessingUIException anywhere else (or before the
// application object exists).
void RequireMainThread();
