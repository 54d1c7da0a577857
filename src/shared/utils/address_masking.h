#pragma once
#include <QString>

namespace nv {

// An address fit for the screen: the places redactUrl (logging.h) hides,
// but only passwords, keys and tokens are replaced; the user name stays, so
// that a user can tell their accounts apart. Defined beside redactUrl so
// that both follow the same address forms.
QString maskPasswords(const QString& url);

}  // namespace nv
