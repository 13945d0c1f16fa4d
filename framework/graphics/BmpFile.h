#pragma once

// Framework-internal: checks on a BMP's bytes before Qt decodes them. Qt's BMP
// reader accepts a file cut short and fills the missing rows with whatever it
// has, so the loader checks the size first.
#include <QByteArray>
#include <cstdint>

// True when the bytes open as a BMP does, with "BM".
bool HasBmpSignature(const QByteArray& bytes);

// False when the file's bytes are a BMP whose headers promise more bytes than
// it holds; true for a complete BMP and for anything that is no BMP at all.
bool BmpHoldsWhatItDeclares(const QByteArray& file);
