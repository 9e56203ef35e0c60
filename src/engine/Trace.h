/*
 * Builds trace lines from mixed values. `log` adds its mark and calls `trace`, which joins the
 * pieces into one string and passes it on.
 */
#pragma once

#include "foundation/core/Utils.h"

#include <string>
#include <type_traits>

namespace Varlo::Server {

/// Joins texts, numbers and flags.
template <class... Pieces>
std::string joined(const Pieces&... pieces) {
    std::string line;
    const auto append = [&line]<class Piece>(const Piece& piece) {
        // Flags are tested first because bool is an integral type too and would come out as 1 or
        // 0. A char also counts as integral: 'a' is written as 97, so pass it as text.
        if constexpr (std::is_same_v<Piece, bool>)
            line += Utils::boolText(piece);
        else if constexpr (std::is_integral_v<Piece> || std::is_enum_v<Piece>)
            line += std::to_string(piece);
        else
            line += piece;
    };
    (append(pieces), ...);
    return line;
}

template <class... Pieces>
void trace(const Pieces&... pieces) {
    Utils::trace(joined(pieces...));
}

/// A trace line marked as the engine's.
template <class... Pieces>
void log(const Pieces&... pieces) {
    trace("[SERVER] ", pieces...);
}

} // namespace Varlo::Server
