#pragma once

#include "foundation/VarloBehaviour.h"
#include "platform/ui/Picture.h"

/// The player's picture, statistics and last games, and the request to delete the account.
class ProfileScene final : public Varlo::Client::VarloBehaviour {
public:
    explicit ProfileScene(Ui::Node scene);

private:
    void onBackClick() override;
    void loadStats();
    void showStats(const JsonNode& stats) const;
    void showHistory(const JsonNode& history) const;
    void onELOHelpClick();
    void OnImageSelect(const std::string& path);
    void saveImageOnServer(const Ui::Picture& picture);
    void deleteProfile();

    Ui::Node avatarImage = find("AvatarCanvas/AvatarImage");
    Ui::Node deleteProfileButton = find("DeleteProfileButton");
};
