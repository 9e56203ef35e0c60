#include "foundation/dialogs/ModalPanel.h"

#include "foundation/dialogs/PopupManager.h"

#include <algorithm>

namespace {
// Above a scene's own content and below its dialogs.
constexpr int LOWEST_LAYER = 50;
} // namespace

ModalPanel::ModalPanel(Ui::Node node) : Component(std::move(node)) {
    onClick("CloseImage", [this] { onClose(); });
}

ModalPanel::~ModalPanel() {
    std::erase(s_stack, this);
}

ModalPanel* ModalPanel::topmost() {
    const auto top = std::find_if(s_stack.rbegin(), s_stack.rend(), std::mem_fn(&ModalPanel::isOpen));
    return top == s_stack.rend() ? nullptr : *top;
}

void ModalPanel::open() {
    std::erase(s_stack, this);
    s_stack.push_back(this);
    for (int layer = LOWEST_LAYER; const ModalPanel* panel : s_stack)
        panel->node().set("z", layer++);
    node().show();
    // Keys must not reach a control that the panel covers.
    if (!PopupManager::instance().isOpen())
        node().focus();
}
