#pragma once

#include "engine/robots/Holdings.h"
#include "engine/rules/Game.h"

namespace Varlo::Server {

/// The base of a robot's decisions. It lives for one reaction and reads the game as it stands then.
class RobotMind : protected Rule {
public:
    RobotMind(Game& game, int id) : Rule(game), id(id), self(data(id)) {}

protected:
    template <class Request>
    void send(const Request& request) const {
        game.requests.handleCommand(id, request);
    }

    Properties owned() const { return game.estate.getPlayerProperties(id); }
    bool isOpponents(const Property& property) const { return game.estate.isOwnedByOpponent(id, property); }
    bool timesInTen(int times) const { return game.random.between(1, 10) <= times; }

    int rentAt(int cell) const {
        const Property* property = game.estate.at(cell);
        return property ? game.rent.getLandRent(*property) : 0;
    }

    /// Whether one of the likeliest rolls ends on a property that passes the test.
    template <class Test>
    bool liesAhead(Test test) const {
        return std::ranges::any_of(std::array{6, 7, 8, 9}, [&](int distance) {
            const Property* property = game.estate.at(ahead(self.placeIndex, distance));
            return property && test(*property);
        });
    }

    /// The first of the cells whose property passes the test and has the highest rent, if any has a rent.
    template <class Test>
    std::optional<int> dearest(const std::vector<int>& cells, Test test) const {
        std::optional<int> best;
        for (const int cell : cells)
            if (test(*game.estate.at(cell)) && rentAt(cell) > (best ? rentAt(*best) : 0))
                best = cell;
        return best;
    }

    const int id;
    const PlrData& self;
};

} // namespace Varlo::Server
