/*
 * Holds the scene request, its parameters and the current scene's name behind one lock, so that
 * callers on different threads see whole values. A load only records a request; the name becomes
 * current when the frame step takes that request.
 */
#include "foundation/Scenes.h"

#include <mutex>
#include <utility>

namespace {
std::mutex mutex;
Scenes::Parameters currentParameters;
std::string pendingScene;
std::string currentScene = "InitScene";
} // namespace

void Scenes::Load(const std::string& sceneName, Parameters parameters) {
    const std::lock_guard lock(mutex);
    currentParameters = std::move(parameters);
    pendingScene = sceneName;
}

std::string Scenes::getParam(const std::string& key) {
    const std::lock_guard lock(mutex);
    const auto entry = currentParameters.find(key);
    return entry == currentParameters.end() ? "" : entry->second;
}

std::string Scenes::currentSceneName() {
    const std::lock_guard lock(mutex);
    return currentScene;
}

std::string Scenes::takePendingScene() {
    const std::lock_guard lock(mutex);
    if (!pendingScene.empty())
        currentScene = pendingScene;
    // The request is emptied as it is handed over, so that one load switches scenes once.
    return std::exchange(pendingScene, "");
}
