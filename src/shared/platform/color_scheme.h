#pragma once

namespace nv::platform {

// The desktop's light or dark preference for application windows.
enum class ColorScheme { NoPreference, Dark, Light };

// Linux: the freedesktop appearance setting "color-scheme" read through the
// settings portal on the session bus (a short blocking call, made at start
// and when the application palette changes); NoPreference without a portal.
// UI thread only.
ColorScheme desktopColorScheme();

}  // namespace nv::platform
