#pragma once

#include "board/TableState.h"
#include "board/view/ToyBox.h"
#include "platform/ui/Component.h"

/// The places of the board: their names, owners, mortgages and buildings, and the dimming while one is being picked.
/// An inner station shows the same as the outer one it stands for. Places that the board lacks are traced and skipped.
class Tiles final : public Ui::Component {
public:
    /// What a place shows.
    struct Look {
        std::string ownerPicture;
        int numHouses = 0;
        bool hasHotel = false;
        bool mortgaged = false;
        bool lit = false;
    };

    Tiles(Ui::Node face, ToyBox& toys, const TableState& table, const Ui::Node& view);

    void ownLand(const Varlo::Model::PlayerVO& owner, int place);
    void ownBankLand(int place);
    void setMortage(int place, bool isMortgaged);
    /// The house and hotel pieces (HouseAnimMono): new ones drop onto the land, sold ones shrink away.
    void setHouses(int place, int numHouses, bool hasHotel);

    /// Dims every place but these.
    void enableSomeLands(const std::vector<int>& places);
    void enableLands();

    Look lookOf(int place) const;

private:
    struct Place {
        Ui::Node tile;
        std::vector<Ui::Node> houses;
        Ui::Node hotel;
    };

    Ui::Properties describe(const std::string& placeName) const;
    void set(int place, const char* property, const Ui::Value& value);
    Ui::Node build(int place, const char* name, Ui::Mesh (*shape)(), double across);
    Ui::Routine demolish(Ui::Node building);

    ToyBox& m_toys;
    const TableState& m_table;
    std::vector<Place> m_places;
};
