#include "app/Application.h"

#include "app/InitScene.h"
#include "board/QuorbelScene.h"
#include "foundation/Language.h"
#include "local/PassToPlayScene.h"
#include "local/SoloScene.h"

namespace {

void addScenes(Ui::Stage& stage) {
    stage.addScene<InitScene>("InitScene");
    stage.addScene<QuorbelScene>("QuorbelScene");
    stage.addScene<SoloScene>("SoloScene");
    stage.addScene<PassToPlayScene>("PassToPlayScene");
}

} // namespace

Application::Application(Ui::Stage::Drawing drawing) : m_stage(drawing) {
    m_stage.setTitle("Varlo", "Images/ui/icon");
    // Until a language is chosen; without texts, placeholders would stay unfilled.
    Language::load("EN");
    addScenes(m_stage);
    m_stage.loadScene("InitScene");
}

Application::~Application() {
    ModelLocator& model = ModelLocator::getInstance();
    model.connection = nullptr;
    model.watchConnection = nullptr;
}
