/*
 * Builds the property cards, copies them through a base pointer and reads the place number out of
 * a card's id. Each derived constructor passes its fixed type text to CardVO, and each derived
 * class overrides clone, because the base version would copy only the CardVO part.
 */
#include "protocol/model/CardVO.h"

#include "foundation/core/Utils.h"

#include <stdexcept>

namespace Varlo::Model {

CardVO::CardVO(std::string id, std::string name, int mortage, bool isMortaged, std::string type)
    : id(std::move(id)), name(std::move(name)), mortage(mortage), type(std::move(type)), isMortaged(isMortaged) {}

std::shared_ptr<CardVO> CardVO::clone() const {
    return std::make_shared<CardVO>(*this);
}

// Skips the first four characters and parses the rest: "land12" leaves "12" and gives 12. The
// std::min keeps substr within a shorter id, which would otherwise throw std::out_of_range instead
// of std::invalid_argument.
int CardVO::getLandID() const {
    constexpr std::string_view prefix = "land";
    if (const auto place = Utils::tryParseInt(id.substr(std::min(prefix.size(), id.size()))))
        return *place;
    throw std::invalid_argument("The card id " + id + " names no place");
}

LandVO::LandVO(std::string id, std::string name, int mortage, std::string colorID, std::vector<int> rents,
               int houseCost, int hotelCost, bool isMortaged)
    : CardVO(std::move(id), std::move(name), mortage, isMortaged, "land"), colorID(std::move(colorID)),
      rents(std::move(rents)), houseCost(houseCost), hotelCost(hotelCost) {}

// Only the buildings are reset; owner, mortgage state and trade selection are copied.
std::shared_ptr<CardVO> LandVO::clone() const {
    auto copy = std::make_shared<LandVO>(*this);
    copy->numHouses = 0;
    copy->hasHotel = false;
    return copy;
}

StationVO::StationVO(std::string id, std::string name, int mortage, bool isMortaged)
    : CardVO(std::move(id), std::move(name), mortage, isMortaged, "station") {}

std::shared_ptr<CardVO> StationVO::clone() const {
    return std::make_shared<StationVO>(*this);
}

CompanyVO::CompanyVO(std::string id, std::string name, int mortage, std::string companyType, bool isMortaged)
    : CardVO(std::move(id), std::move(name), mortage, isMortaged, "company"), companyType(std::move(companyType)) {}

std::shared_ptr<CardVO> CompanyVO::clone() const {
    return std::make_shared<CompanyVO>(*this);
}

} // namespace Varlo::Model
