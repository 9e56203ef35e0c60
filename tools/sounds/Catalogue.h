#pragma once

#include "Sound.h"

#include <string>

namespace Sounds {

struct Clip {
    enum Kind {
        Effect,
        Frequent, ///< heard many times a turn, so it is softer
        Loop,
    };

    std::string id;
    Sound (*compose)();
    Kind kind = Effect;

    /// Ready to be written.
    Sound render() const;
};

std::vector<Clip> catalogue();

} // namespace Sounds
