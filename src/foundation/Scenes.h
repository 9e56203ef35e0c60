#pragma once

#include <map>
#include <string>

/// Switches scenes by name on the next frame, and carries text parameters to the scene that opens. Any thread.
class Scenes {
public:
    using Parameters = std::map<std::string, std::string>;

    /// The parameters are replaced at once. Of two loads in one frame the later wins.
    static void Load(const std::string& sceneName, Parameters parameters = {});
    /// The empty text for a key that was not given.
    static std::string getParam(const std::string& key);
    /// Only "true" is true.
    static bool getFlag(const std::string& key) { return getParam(key) == "true"; }
    static std::string flag(bool value) { return value ? "true" : "false"; }

    static std::string currentSceneName();

    /// For the frame step: the scene that was asked for, if any, which counts as current from now on.
    static std::string takePendingScene();
};
