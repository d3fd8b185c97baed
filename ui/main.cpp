// The Vitkor dialog program: the one application object, then the framework's start.
#include "app.h"
#include "vitkor_app.h"

vitkor::CVitkorApp theApp;

int main(int argc, char** argv) {
  return vitkor::AfxWinMain(argc, argv);
}
