/*
 * Builds invitation links and follows them. linkTo() encrypts the word "room" and the number into
 * a token, and onDeeplink() reverses this and checks the prefix and the number. The room travels
 * in MenuMailbox::loginToRoomID, where 0 means that no invitation is waiting, while processJoin()
 * picks the scene to go to.
 */
#include "meta/outreach/PlexaDeeplinks.h"

#include "foundation/Mailboxes.h"
#include "foundation/Scenes.h"
#include "foundation/VarloBehaviour.h"
#include "foundation/core/Config.h"
#include "foundation/core/SimpleCrypto.h"
#include "foundation/core/Utils.h"
#include "platform/core/Utf8.h"

#include <set>

namespace PlexaDeeplinks {

namespace {

const std::string PATH = "/inv/";
const std::string ROOM = "room";

void processJoin(int roomID) {
    static const std::set<std::string> BEHIND_THE_LOBBY{"CreateRoomScene", "DesktopRoomsScene", "FriendsGameScene",
                                                        "ProfileScene"};
    const std::string scene = Scenes::currentSceneName();
    Utils::trace("#PROCESS JOIN FROM: " + scene);
    // In the two scenes below this is all that is needed, as no scene has to be loaded.
    MenuMailbox::loginToRoomID = roomID;
    if (scene == "LoggedLobbyScene" || scene == "OnlineScene")
        return;
    // A player who stays in a game declines the invitation.
    MenuMailbox::loginToRoomID = 0;
    // Holds the room by value, since the controller may run it after this function has returned.
    // The mailbox is filled only then, just before the scene loads.
    const auto follow = [roomID, next = BEHIND_THE_LOBBY.contains(scene) ? "LoggedLobbyScene" : "OnlineScene"] {
        MenuMailbox::loginToRoomID = roomID;
        Scenes::Load(next);
    };
    if (Varlo::Client::VarloBehaviour* controller = ModelLocator::getInstance().currentMonoScene)
        controller->leaveForInvitation(follow);
    else
        follow();
}

} // namespace

std::string linkTo(int roomID) {
    return Config::INVITE_URL + PATH + (roomID == 0 ? "" : SimpleCrypto::Crypt(ROOM + std::to_string(roomID)));
}

void onDeeplink(const std::string& deeplink) {
    if (deeplink.empty())
        return;
    // A new link cancels an invitation still waiting, even if the new one turns out to be
    // unusable.
    MenuMailbox::loginToRoomID = 0;
    const std::size_t path = deeplink.find(PATH);
    if (path == std::string::npos)
        return;
    const std::string text = SimpleCrypto::Decrypt(deeplink.substr(path + PATH.size())).value_or("");
    // Anyone can make a link, and the trace goes with reports.
    if (!text.starts_with(ROOM))
        return Utils::trace("[ERROR] Invalid invite string decrypted: " + Platform::Utf8::printable(text));
    // For "room12" this leaves "12" and the number 12. Zero and negative numbers are dropped
    // below.
    const std::string room = text.substr(ROOM.size());
    const int roomID = Utils::parseInt(room);
    Utils::trace("Decrypted ROOM: " + Platform::Utf8::printable(room) + " | " + std::to_string(roomID));
    if (roomID > 0)
        processJoin(roomID);
}

} // namespace PlexaDeeplinks
