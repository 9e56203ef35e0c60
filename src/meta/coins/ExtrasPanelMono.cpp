/*
 * Lists the joke sounds with their prices, plays them locally as a preview, and passes a purchase
 * on through callbacks that the owner sets. No coins are deducted here.
 */
#include "meta/coins/ExtrasPanelMono.h"

#include "foundation/ModelLocator.h"
#include "foundation/SoundUtils.h"

namespace {

struct Joke {
    const char* id;
    int price;
};
constexpr Joke soundPrices[]{{"laugh", 2}, {"hoho", 2}, {"hihihi", 2}, {"cry", 1}};

} // namespace

ExtrasPanelMono::ExtrasPanelMono(Ui::Node node) : ModalPanel(std::move(node)) {
    const Ui::Node holder = find("Holder");
    for (int number = 1; const Joke& joke : soundPrices) {
        const Ui::Node row = holder.instantiate(
            "JokeItem",
            {{"objectName", "RowItem" + std::to_string(number++)}, {"jokeID", joke.id}, {"price", joke.price}});
        // The joke is captured by copy, and its id points to a string literal, so the handler
        // stays valid after the loop.
        onClick(row.find("PlayIconImage"), [joke] { SoundUtils::instance().playSound(joke.id); });
        onClick(row.find("SendImage"), [this, joke] { sendJokeSound(joke.id, joke.price); });
    }
}

void ExtrasPanelMono::show() {
    updateCoins();
    open();
}

void ExtrasPanelMono::updateCoins() const {
    find("CoinsText").setText(std::to_string(ModelLocator::getInstance().numCoins));
}

void ExtrasPanelMono::sendJokeSound(const std::string& jokeID, int cost) {
    onClose();
    // A balance equal to the price is enough: 1 coin buys "cry", while "laugh" at 2 leads to the
    // coins menu.
    if (ModelLocator::getInstance().numCoins < cost)
        coinsMenuCallback();
    else
        sendGameCallback({cost, jokeID});
}
