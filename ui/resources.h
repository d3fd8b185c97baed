// The program's compiled-in resources: icon 128 and bitmaps 130 and 131.
#pragma once

namespace vitkor {

// Makes the resources loadable; safe to call more than once.
void InitResources();

}  // namespace vitkor
