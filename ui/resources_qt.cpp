// Registers the program's compiled-in resources (icon, pictures), which a static library would
// otherwise drop at link time.
#include "resources.h"

#include <QtGlobal>

static void InitVitkorQrc() {
  Q_INIT_RESOURCE(vitkor);
}

namespace vitkor {

void InitResources() {
  InitVitkorQrc();
}

}  // namespace vitkor
