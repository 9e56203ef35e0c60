#pragma once

#include "support/game/Game.h"

#include <filesystem>

/// The game, with a camera.
class Studio : public Support::Game {
public:
    struct Settings {
        std::filesystem::path directory;
        int width = 1280;
        int height = 720;
        std::string lang = "EN";
    };

    explicit Studio(Settings settings);

    /// Opens the main menu in the chosen size and language.
    void begin();
    /// Lets animations settle for that long, then saves <name>.png.
    void shoot(const std::string& name, double settleSeconds = 0.4);

    const Settings settings;
};

/// A walk through some screens, which takes their pictures. Defining one registers it; each gets a fresh process.
struct Story {
    Story(std::string name, std::function<void(Studio&)> play);
    static std::vector<const Story*>& all();

    std::string name;
    std::function<void(Studio&)> play;
};
