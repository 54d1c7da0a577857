#pragma once

namespace nv::platform {

// Turns the termination requests of the system (SIGTERM, and SIGINT from a
// terminal) into QCoreApplication::exit(0) on the UI thread, without the exit
// confirmation, so the normal exit path runs: pending store writes reach the
// disk. A second request while
// quitting ends the process at once. Call once, after the application object
// exists. False when the signals could not be routed.
bool quitOnTerminationSignals();

}  // namespace nv::platform
