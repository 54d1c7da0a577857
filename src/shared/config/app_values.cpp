/*
 * Defines the single shared instance of the process-wide values and the starting user agent.
 */
#include "shared/config/app_values.h"

namespace nv {

QString AppConstants::USER_AGENT = AppConstants::USER_AGENT_DEFAULT;

AppValues& appValues()
{
    static AppValues values;
    return values;
}

}  // namespace nv
