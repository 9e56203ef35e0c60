/*
 * Loads the friend list, shows it as rows, and invites friends to a game or watches theirs.
 * onFriends gives a row to each usable entry, keeps the real friends in myVarloFBFriends and asks
 * the game server who is online. The answers arrive through a queue, one a frame, and
 * onOnlineStates merges them into the same objects and redraws. Those objects are shared with the
 * click components of the rows, and onStartClick reads the selection from them. The room to watch
 * travels through FriendsMailbox instead.
 */
#include "online/social/FriendsGameScene.h"

#include "foundation/FriendsService.h"
#include "foundation/LoadImage.h"
#include "foundation/Mailboxes.h"
#include "foundation/core/Config.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "foundation/widgets/ListRows.h"
#include "online/WatchConnection.h"
#include "online/social/FriendPlayerItemMono.h"
#include "platform/core/Utf8.h"
#include "protocol/Commands.h"

#include <algorithm>

using namespace FireSocket::Packets;

namespace {

constexpr std::size_t MAX_INVITED = 3;
constexpr std::size_t MAX_ROWS = 1000;

// A picture of another shape costs the row its picture only.
std::string avatarOf(const JsonNode& entry, const JsonNode& list) {
    const JsonNode& avatar = entry["avatar_thumb"];
    if (avatar.isArray() || avatar.isObject())
        Utils::trace("[ERROR] fb friend pic problem: id:" + std::to_string(entry["id"].asInt()) +
                     " [JSON]: " + Utils::truncateText(list.toJson(), 2000));
    return avatar.asText();
}

FriendPlayerItemData readFriend(const JsonNode& entry, const JsonNode& list) {
    return {.id = entry["id"].asInt(),
            .name = entry["nickname"].asText(),
            .avatarURL = avatarOf(entry, list),
            .isFriendRequest = entry["isFrReq"].asBool(),
            .isBlocked = entry["isBlckd"].asBool()};
}

NewFBTableCustomData customDataOf(const RuleChoices& rules) {
    return {.startMoney = rules.startMoney,
            .receiveRentInJail = rules.rentInJail,
            .isFastGame = rules.fastMode,
            .preboughtLands = rules.preboughtLands,
            .speedDice = rules.speedDice,
            .auctionMode = rules.auctionMode,
            .strategyCards = rules.strategyCards,
            .capitalWin = rules.capitalWin,
            .rentalWin = rules.rentalWin};
}

const char* stateName(int online) {
    // A value other than FREE and PLAYING counts as offline.
    return online == GameFriend::FREE ? "online" : online == GameFriend::PLAYING ? "busy" : "offline";
}

} // namespace

FriendsGameScene::FriendsGameScene(Ui::Node scene) : VarloBehaviour(std::move(scene)) {
    onClick(startBtn, [this] { onStartClick(); });
    onClick(watchBtn, [this] { onWatchBtnClick(); });
    onClick("RefreshButton", [this] { getFriends(0); });
    onClick("ShareButton", [this] { invitePanel.init(0); });
}

void FriendsGameScene::start() {
    getFriends(0);
    const auto server = model.connection.get();
    // The list loads without a game server too; nobody then gets beyond offline.
    if (!server)
        return;
    for (const char* name : {Commands::FB_ONLINE_FRIENDS_RESPONSE, Commands::ONLINE_FRIENDS_RESPONSE})
        m_handlers.push_back(
            server->RegisterPacketHandler(name, [this](const Packet& packet) { _commandsQueue.Add(packet); }));
    WatchConnection::open();
}

void FriendsGameScene::VarloUpdate() {
    VarloBehaviour::VarloUpdate();
    // Read anew each frame, because both the waiting flag and the mailbox are also changed outside
    // this class.
    startBtn.setEnabled(!model.friendWaiting);
    watchBtn.setShown(FriendsMailbox::SELECTED_WATCH_PLAYER_ROOM != 0 && WatchConnection::isConnected());
    if (const auto packet = _commandsQueue.TakeFirst()) {
        // A packet of another type is taken from the queue and dropped.
        if (const auto* states = packet->as<FBOnlineFriendsCmd>())
            onOnlineStates(*states);
    }
}

void FriendsGameScene::onBackClick() {
    Scenes::Load("LoggedLobbyScene");
}

// A watch choice is kept: it may have been made on an earlier visit, and the watch button offers it.
void FriendsGameScene::getFriends(int setTabIndex) {
    myVarloFBFriends.clear();
    scrollHolderImagePlayers.destroyChildren();
    scrollHolderImageInvite.destroyChildren();
    node().set("phase", "loading");
    const auto onList = [this, setTabIndex](const JsonNode& list) {
        onFriends(list);
        node().set("selectedTab", setTabIndex);
    };
    // The earlier request ends first, so that two quick refreshes do not both fill the lists just
    // emptied.
    m_listRequest.stop();
    m_listRequest = FriendsService::loadList(*this, Config::GET_FRIENDS_URL + "/getall/1", onList, [this] {
        // The failure takes the same path with an empty node, so the badge, the phase and the
        // player list are updated too.
        onFriends({});
        popups.ShowPopup(Texts::get("Sending failed. Please try again"));
    });
}

void FriendsGameScene::onFriends(const JsonNode& list) {
    bool hasRequests = false;
    // The cap counts entries read, not rows added; skipped ones use it up as well.
    for (std::size_t i = 0; i < std::min(list.size(), MAX_ROWS); ++i) {
        const FriendPlayerItemData data = readFriend(list.at(i), list);
        hasRequests |= data.isFriendRequest;
        if (data.id <= 0 || data.name.empty())
            continue;
        addFriendRow(data);
        // Requests and blocked players get a row with their buttons, but cannot be invited, as
        // only myVarloFBFriends feeds the player list.
        if (!data.isFriendRequest && !data.isBlocked)
            myVarloFBFriends.push_back(std::make_shared<GameFriend>(
                GameFriend{.id = data.id, .name = data.name, .avatarURL = data.avatarURL}));
    }
    find("NewFriendsImage").setShown(hasRequests);
    node().set("phase", list.exists() ? "shown" : "failed");
    // Everybody counts as offline until the game server says otherwise.
    invalidatePlayers();
    requestOnlineStates();
}

void FriendsGameScene::addFriendRow(const FriendPlayerItemData& data) {
    const Ui::Node row =
        scrollHolderImageInvite.instantiate("FriendPlayerItem", {{"name", Platform::Utf8::printable(data.name)},
                                                                 {"isFriendRequest", data.isFriendRequest},
                                                                 {"isBlocked", data.isBlocked}});
    LoadImage::of(row.find("AvatarImage")).loadAvatar(data.avatarURL);
    // The scene owns the request, since the reload after one action takes all rows away.
    row.add<FriendPlayerItemMono>(data.id, [this, playerID = data.id](const std::string& action) {
        // After an action the new list opens on tab 1, while a plain refresh passes 0.
        FriendsService::requestAction(*this, action, playerID, [this] { getFriends(1); });
    });
}

void FriendsGameScene::requestOnlineStates() const {
    std::vector<std::int64_t> ids;
    for (const auto& gameFriend : myVarloFBFriends)
        ids.push_back(gameFriend->id);
    // An empty list of ids is not sent.
    if (const auto server = model.connection.get(); server && !ids.empty())
        server->Send(GetOnlineFacebookFriends::name, GetOnlineFacebookFriends(ids));
}

void FriendsGameScene::onOnlineStates(const FBOnlineFriendsCmd& states) {
    for (const FriendObjectCmd& state : states.friends) {
        const auto found = std::ranges::find(myVarloFBFriends, state.id, &GameFriend::id);
        if (found == myVarloFBFriends.end())
            continue;
        GameFriend& gameFriend = **found;
        // This compares with the old roomID, so it must come before the assignments below. A
        // watched friend who moves from room 12 to 15, or stops playing, loses the watch choice,
        // and the mailbox is emptied.
        if (gameFriend.watchSelected && (state.online != GameFriend::PLAYING || state.roomID != gameFriend.roomID)) {
            gameFriend.watchSelected = false;
            FriendsMailbox::SELECTED_WATCH_PLAYER_ROOM = 0;
        }
        gameFriend.online = state.online;
        gameFriend.roomID = state.roomID;
        gameFriend.roomGameTypeID = state.roomGameTypeID;
        // A friend who is no longer free loses the selection; one who becomes free does not gain
        // it.
        gameFriend.selected &= state.online == GameFriend::FREE;
    }
    // Higher online values come first, and friends with equal values keep their order.
    std::ranges::stable_sort(myVarloFBFriends, std::greater(), &GameFriend::online);
    invalidatePlayers();
}

void FriendsGameScene::invalidatePlayers() const {
    scrollHolderImagePlayers.destroyChildren();
    for (const auto& gameFriend : myVarloFBFriends) {
        const Ui::Node row = scrollHolderImagePlayers.instantiate(
            "GameFriendPlayerItem",
            {{"name", Platform::Utf8::printable(gameFriend->name)}, {"presence", stateName(gameFriend->online)}});
        // The component gets the shared pointer, so it works on the same friend that
        // onOnlineStates updates, even though the rows are rebuilt.
        row.add<ScrollableItemClick>(gameFriend);
        LoadImage::of(row.find("AvatarImage")).loadAvatar(gameFriend->avatarURL);
    }
}

void FriendsGameScene::onStartClick() {
    const auto server = model.connection.get();
    if (!server)
        return;
    std::vector<FBParticipant> players;
    for (const auto& gameFriend : myVarloFBFriends) {
        // The first three in display order go; with five selected, the last two are left out.
        if (gameFriend->selected && players.size() < MAX_INVITED)
            players.push_back({gameFriend->id});
    }
    if (players.empty())
        return popups.ShowPopup(Texts::get("Select at least one online friend"));
    // Before the request leaves: the answer that clears it may come back at once.
    model.friendWaiting = true;
    server->Send(NewFBTable::name, NewFBTable(players, model.gameType.get(), customDataOf(rules.choices())));
}

void FriendsGameScene::onWatchBtnClick() const {
    // Taking the room empties the mailbox, so a second press does nothing and VarloUpdate hides
    // the button in the next frame. Zero means that nothing is chosen.
    if (const int roomID = std::exchange(FriendsMailbox::SELECTED_WATCH_PLAYER_ROOM, 0)) {
        find("LoadingImage").show();
        WatchConnection::watch(roomID, FriendsMailbox::SELECTED_WATCH_ROOM_GAMETYPE);
    }
}
