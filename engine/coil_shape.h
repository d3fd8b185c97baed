// The two shapes of turn a coil is wound with: round rings or squares.
#pragma once

namespace vitkor {

enum class CoilShape { Round, Square };

}  // namespace vitkor
