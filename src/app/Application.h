#pragma once

#include "foundation/CrashReporter.h"
#include "platform/ui/Stage.h"

/// The game: every layer wired to the others, on a stage whose first frame opens the main menu.
class Application {
public:
    explicit Application(Ui::Stage::Drawing drawing = Ui::Stage::Drawing::WhenChanged);
    ~Application();

    Ui::Stage& stage() { return m_stage; }

private:
    Ui::Stage m_stage;
    CrashReporter m_crashReporter;
};
