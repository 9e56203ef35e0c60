/*
 * Turns the form into a request for a new room and follows the answer. onCreateClick() keeps what
 * was asked in m_asked, sends the request, blocks the button and remembers the choices. The reply
 * has two listeners: onNewTable() opens the waiting room with the kept values, while
 * handleCommand() ends the wait and reports an error. The teams tab first goes through a check of
 * VIP status or ownership, which can lead to a purchase.
 */
#include "online/rooms/CreateRoomScene.h"

#include "foundation/core/Config.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "meta/coins/Wallet.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "protocol/BaseErrorCodes.h"
#include "protocol/Commands.h"

using namespace FireSocket::Packets;
using Platform::preferences;
using std::to_string;

namespace {

constexpr std::array THINK_SECONDS{30, 45, 60, 75, 90, 120, 180, 240};
constexpr const char* TEAMS_PRODUCT = "Teams";

void onNewTable(const Packet& packet, Scenes::Parameters asked) {
    const auto* reply = packet.as<NewTableResponseCmd>();
    // A refusal, or a room that is starting already, opens no waiting room.
    if (!reply || reply->errorCode != 0 || reply->isStarting)
        return;
    asked["roomID"] = to_string(reply->roomID);
    asked["justCreated"] = "true";
    Scenes::Load("WaitingOpenScene", std::move(asked));
}

} // namespace

CreateRoomScene::CreateRoomScene(Ui::Node scene) : RoomScene(std::move(scene)) {
    shops.sellOnline([this] { onCoinsClick(); });
    shops.guestsMayChooseDice = true;
    seats.onTabClick = [this](bool isPlayers) { isPlayers ? selectTab(true) : onTeamsTabClick(); };
    thinkSlider.onChange([this] { ThinkSliderChange(); });
    onClick(createBtn, [this] { onCreateClick(); });
    restoreChoices();
    listenTo(Commands::NEW_TABLE_RESPONSE);
    // The lambda holds the shared pointer and not the scene, so the parameters stay valid even if
    // a reply comes in while the scene is being destroyed.
    listenAtOnce(Commands::NEW_TABLE_RESPONSE,
                 [asked = m_asked](const Packet& packet) { onNewTable(packet, asked->get()); });
    if (Scenes::getFlag("isTeams"))
        selectTab(false);
}

void CreateRoomScene::restoreChoices() {
    rules.restoreMoneyPosition("mpMoney");
    rules.restoreSwitches("mp");
    const int numPlayers = preferences().getInt("mpNumPlayers");
    // A remembered count of 1 or less is no usable choice and becomes 3.
    seats.select(numPlayers > 1 ? numPlayers : 3);
    thinkSlider.setValue(preferences().getInt("mpThink", 5));
    ThinkSliderChange();
}

void CreateRoomScene::rememberChoices() const {
    // Team rooms are saved as half their seats, so 4 players are stored as 2. The separate key
    // leaves the choice of the players tab untouched.
    if (seats.isTeams())
        preferences().setInt("mpNumTeamPlayers", seats.selectedNumPlayers() / 2);
    else
        preferences().setInt("mpNumPlayers", seats.selectedNumPlayers());
    rules.rememberMoneyPosition("mpMoney");
    rules.rememberSwitches("mp");
    preferences().setInt("mpThink", thinkSlider.value());
    preferences().flush();
}

int CreateRoomScene::getTimeSliderValue() const {
    // Slider positions count from 1: position 5 reads entry 4, which is 90 seconds. A position
    // outside 1 to 8 makes at() throw.
    return THINK_SECONDS.at(thinkSlider.value() - 1);
}

void CreateRoomScene::ThinkSliderChange() const {
    Utils::trace("ThinkSliderChange: " + to_string(thinkSlider.value()));
    const int seconds = getTimeSliderValue();
    // Whole minutes lose nothing here, since the steps above 90 are 120, 180 and 240.
    thinkSlider.showText(seconds <= 90 ? to_string(seconds) + " " + Texts::get("secs")
                                       : to_string(seconds / 60) + " " + Texts::get("min"));
}

void CreateRoomScene::OnSceneExit() {
    Platform::log(Platform::LogType::Info, "ON CreateRoom SCENE EXIT !!!");
    RoomScene::OnSceneExit();
}

void CreateRoomScene::selectTab(bool isPlayers) {
    seats.selectTab(isPlayers);
    rules.doubleMoney(!isPlayers);
}

void CreateRoomScene::onTeamsTabClick() {
    const SelfPlayerInfo& self = model.selfPlayerInfo;
    const bool needsVIP = Config::OS == "desktop";
    // On desktop VIP status decides and no purchase is offered; elsewhere ownership of the product
    // decides. Guests are sorted out next, so they see neither the VIP notice nor the offer.
    if (needsVIP ? self.vip : Wallet::owns(TEAMS_PRODUCT))
        selectTab(false);
    else if (self.nickname.find("Guest") != std::string::npos)
        popups.refuseGuest();
    else if (needsVIP)
        popups.ShowPopup(Texts::get("You are not VIP. Please activate VIP to use this function"));
    else
        offerTeams();
}

void CreateRoomScene::offerTeams() {
    const std::string offer = Texts::get("TEAMS feature costs [amount] coins (one time). Do you want to proceed?",
                                         {{"amount", to_string(Config::TEAMS_PRICE)}});
    popups.ask(offer, [this](int button) {
        if (button != 0)
            return;
        // Coins and ownership are read when the answer comes, not when the question opens. A
        // purchase that finished in between is therefore not charged again.
        if (model.numCoins < Config::TEAMS_PRICE)
            onCoinsClick();
        else if (!Wallet::owns(TEAMS_PRODUCT))
            Wallet::charge(TEAMS_PRODUCT, Config::TEAMS_PRICE, ifAlive([this](bool paid) { onChargeComplete(paid); }));
    });
}

void CreateRoomScene::onChargeComplete(bool paid) {
    if (paid)
        selectTab(false);
    else
        popups.ShowPopup(Texts::get("Sending failed. Please try again"));
}

void CreateRoomScene::onCoinsClick() {
    if (model.selfPlayerInfo.isGuest() && Config::OS == "android")
        popups.refuseGuest();
    else
        coinsPanel.show();
}

void CreateRoomScene::onCreateClick() {
    const RuleChoices chosen = rules.choices();
    const NewTableCustomData customData{.startMoney = chosen.startMoney,
                                        .receiveRentInJail = chosen.rentInJail,
                                        .isFastGame = chosen.fastMode,
                                        .preboughtLands = chosen.preboughtLands,
                                        .profitFreeParking = true,
                                        .speedDice = chosen.speedDice,
                                        .auctionMode = chosen.auctionMode,
                                        .strategyCards = chosen.strategyCards,
                                        .capitalWin = chosen.capitalWin,
                                        .rentalWin = chosen.rentalWin,
                                        .thinkTime = getTimeSliderValue()};
    const int numPlayers = seats.selectedNumPlayers();
    *m_asked = Scenes::Parameters{{"numPlayers", to_string(numPlayers)}, {"isTeam", Scenes::flag(seats.isTeams())}};
    // Sent only after m_asked is filled, because the reply can reach the listen thread before this
    // method returns. A hidden password field counts as no password.
    send(NewTable(model.gameType.get(), numPlayers, passInput.isShown() ? passInput.text() : "", seats.isTeams(),
                  customData));
    createBtn.setEnabled(false);
    // Gives the button back if the wait runs out; handleCommand() calls the wait off when a reply
    // comes.
    awaitReply([this] { createBtn.setEnabled(true); });
    rememberChoices();
}

void CreateRoomScene::handleCommand(const Packet& packet) {
    stopWaiting();
    // On success the button stays disabled, so a second room cannot be asked for while
    // onNewTable() opens the waiting room.
    if (packet.message->errorCode == 0)
        return;
    if (packet.message->errorCode == BaseErrorCodes::ERRCODE_INVALID_COMMAND_PARAMETERS)
        Utils::trace("Room created with invalid parameters");
    popups.ShowPopup(Texts::get("Error"));
    createBtn.setEnabled(true);
}
