#pragma once

#include <string>

/// Invitation links: "<site>/inv/<token>", or the same under the game's own scheme. Main thread only.
namespace PlexaDeeplinks {

/// Room 0 gives a link without a token.
std::string linkTo(int roomID);

/// Leaves the link's room for the lobby to join, and sets off for the lobby. Any other text leads nowhere.
void onDeeplink(const std::string& deeplink);

} // namespace PlexaDeeplinks
