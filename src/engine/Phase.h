#pragma once

namespace Varlo::Server {

/// What the game is waiting for.
enum class Phase {
    NotStarted,
    /// The current player's roll, or a strategy card in its place.
    Roll,
    DieChoice,
    /// A timer of the engine: a pawn walks, the wheel spins or a shot rings out.
    UnderWay,
    /// Whether the current player buys the property it stands on or opens an auction.
    Purchase,
    /// The awaited bidder's bid or fold.
    Auction,
    Wheel,
    Roulette,
    /// The current player's "complete_round".
    Finish,
    /// The timer that ends a person's turn in a fast game.
    AutoFinish,
    /// The answer to a restored offer, after which the turn is finished.
    RestoredOffer,
    /// Nothing: the game is decided or was left.
    Over,
};

} // namespace Varlo::Server
