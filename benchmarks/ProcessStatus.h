#pragma once

// One whole-number field of /proc/self/status, such as "VmHWM:" or
// "voluntary_ctxt_switches:"; 0 when it is not there.
long ProcessStatusField(const char* key);
