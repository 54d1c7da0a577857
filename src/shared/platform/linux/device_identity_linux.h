#pragma once
#include <QString>

namespace nv::platform::linux_impl {

// The pieces of the Linux device identity, with their roots as arguments so
// that tests can point them at a prepared folder.

// Last (in name order) adapter under `sysClassNet` (normally /sys/class/net)
// that is up, backed by a device (virtual interfaces have no "device" entry),
// not a loopback and has a non-zero six-byte address. Upper-case, ":"-joined.
QString adapterAddressIn(const QString& sysClassNet);

// First non-empty machine id among the files, braces removed.
QString machineIdFrom(const QStringList& files);

}  // namespace nv::platform::linux_impl
