#pragma once

// Framework-internal: reading a file whose kind and size are not to be trusted.
#include <QByteArray>
#include <cstdint>
#include <string>

// The bytes of a regular file of at most maxBytes; empty for anything else: a
// missing or unreadable path, a folder, a FIFO or device (opened without
// blocking and never read), an empty or oversize file, or one that grows
// while it is read. A link is followed, then judged by what it leads to. The
// path is the bytes the system names the file by, whatever their encoding.
QByteArray ReadBoundedRegularFile(const std::string& path, int64_t maxBytes);
