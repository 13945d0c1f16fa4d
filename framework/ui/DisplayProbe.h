#pragma once

// Framework-internal: tells an X server that refused a client from one that is
// not there, which Qt's own message ("could not connect to display") does not.
#include <string>

// Whether something accepts connections where the display of this name
// listens: the local socket of ":N" or "unix:N", else TCP port 6000+N of the
// host, given two seconds. Only a connection is made; nothing is sent.
bool DisplayAcceptsConnections(const std::string& display);
