#pragma once
#include <QString>

namespace nv {

// The user picked a language in the language panel; the code in any case.
struct SelectLanguage {
    QString code;
};

}  // namespace nv
