#pragma once

#include "Sound.h"

/// Each is one turn of a seamless loop.
namespace Sounds {

Sound menuMusic();
Sound gameMusic();

} // namespace Sounds
