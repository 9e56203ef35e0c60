#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Varlo::Model {

/// A property card as the client shows it.
struct CardVO {
    CardVO(std::string id, std::string name, int mortage, bool isMortaged, std::string type);
    CardVO(const CardVO&) = default;
    CardVO& operator=(const CardVO&) = default;
    virtual ~CardVO() = default;

    virtual std::shared_ptr<CardVO> clone() const;
    /// The place of the card: 12 for "land12". Throws std::invalid_argument on an id without a number.
    int getLandID() const;

    std::string id;
    std::string name;
    int mortage;
    /// "land", "station" or "company".
    std::string type;
    bool isMortaged;
    /// 0 for the bank.
    int ownerID = 0;
    bool tradeSelected = false;
};

struct LandVO : CardVO {
    LandVO(std::string id, std::string name, int mortage, std::string colorID, std::vector<int> rents, int houseCost,
           int hotelCost, bool isMortaged);

    /// The copy is the bare card, without buildings.
    std::shared_ptr<CardVO> clone() const override;

    std::string colorID;
    /// With no house, with one to four houses, and with the hotel.
    std::vector<int> rents;
    int houseCost;
    int hotelCost;
    int numHouses = 0;
    bool hasHotel = false;
};

struct StationVO : CardVO {
    StationVO(std::string id, std::string name, int mortage, bool isMortaged);

    std::shared_ptr<CardVO> clone() const override;
};

struct CompanyVO : CardVO {
    CompanyVO(std::string id, std::string name, int mortage, std::string companyType, bool isMortaged);

    std::shared_ptr<CardVO> clone() const override;

    std::string companyType;
};

} // namespace Varlo::Model
