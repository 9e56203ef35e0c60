#pragma once

#include "foundation/Friends.h"
#include "foundation/VarloBehaviour.h"
#include "meta/outreach/SharePanel.h"
#include "protocol/messages/Friends.h"
#include "setup/RulesForm.h"

/// Asks friends who are online for a game, watches one who is playing, and keeps the list of friends.
class FriendsGameScene final : public Varlo::Client::VarloBehaviour {
public:
    explicit FriendsGameScene(Ui::Node scene);

private:
    void start() override;
    void VarloUpdate() override;
    void onBackClick() override;

    /// Shows that tab once the list is there.
    void getFriends(int setTabIndex);
    void onFriends(const JsonNode& list);
    void addFriendRow(const FriendPlayerItemData& data);
    void requestOnlineStates() const;
    void onOnlineStates(const FireSocket::Packets::FBOnlineFriendsCmd& states);
    void invalidatePlayers() const;

    void onStartClick();
    void onWatchBtnClick() const;

    RulesForm rules{find("RulesForm")};
    SharePanel invitePanel{find("SharePanel")};
    Ui::Node startBtn = find("StartButton");
    Ui::Node watchBtn = find("WatchButton");
    Ui::Node scrollHolderImagePlayers = find("ScrollHolderImagePlayers");
    Ui::Node scrollHolderImageInvite = find("ScrollHolderImageInvite");

    /// Those who can be asked to play, in the order of their rows.
    std::vector<std::shared_ptr<GameFriend>> myVarloFBFriends;
    Ui::RoutineHandle m_listRequest;
    ThreadSafeList<FireSocket::Packets::Packet> _commandsQueue;
    /// Last, so that no handler runs once the rest is being destroyed.
    std::vector<Platform::Subscription> m_handlers;
};
