// On Windows the program's resources (icon, pictures, version, manifest) are compiled by the
// resource compiler into every program that links the dialog, so there is nothing to register.
#include "resources.h"

namespace vitkor {

void InitResources() {}

}  // namespace vitkor
