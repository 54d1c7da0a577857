#pragma once
#include <QString>

namespace nv::platform {

// The identity a device presents to the backend: preferably the hardware
// address of a connected network adapter (six upper-case hex pairs joined by
// ":"), otherwise the system's device identifier. Both functions return an
// empty text when the platform has nothing to offer.

// Hardware address of the last connected physical adapter.
QString adapterAddress();

// The system's device identifier, with every "{" and "}" removed.
QString deviceIdentifier();

// Reading of the output of the Windows "getmac" command: the address of the
// last connected adapter with its hyphens replaced by colons, or an empty
// text. Pure, so that it can be checked on any system.
QString addressFromGetmacOutput(const QString& output);

}  // namespace nv::platform
