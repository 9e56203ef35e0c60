/*
 * Tells console builds from others by the configured OS name.
 */
#pragma once

#include "foundation/core/Config.h"

inline bool isConsoleBuild() {
    return Config::OS == "ps4" || Config::OS == "xbox" || Config::OS == "switch";
}
