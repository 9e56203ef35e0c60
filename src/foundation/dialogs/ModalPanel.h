#pragma once

#include "platform/ui/Component.h"

/// The controller of a ModalPanel layout. The one opened last lies on top, and is the one that Escape closes.
class ModalPanel : public Ui::Component {
public:
    explicit ModalPanel(Ui::Node node);
    ~ModalPanel() override;

    /// Null when none is open.
    static ModalPanel* topmost();

    bool isOpen() const { return node().isShown(); }
    /// The close button or Escape.
    virtual void onClose() { node().hide(); }

protected:
    void open();

private:
    /// From the bottom up, closed ones included.
    static inline std::vector<ModalPanel*> s_stack;
};
