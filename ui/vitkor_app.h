// CVitkorApp: the application object, which runs the main dialog modally and then ends.
#pragma once

#include "app.h"

namespace vitkor {

class CVitkorApp : public CWinApp {
 public:
  bool InitInstance() override;
};

}  // namespace vitkor
