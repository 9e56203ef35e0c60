#pragma once

#include "foundation/CrashReporter.h"
#include "meta/outreach/VarloPushNot.h"
#include "platform/core/InstanceChannel.h"
#include "platform/ui/Stage.h"

/// The game: every layer wired to the others, on a stage whose first frame opens the main menu.
class Application {
public:
    explicit Application(Ui::Stage::Drawing drawing = Ui::Stage::Drawing::WhenChanged);
    ~Application();

    Ui::Stage& stage() { return m_stage; }

    /// Follows the link once the first scene is up.
    void openLink(std::string link);
    /// Follows the links that later starts of the program hand over. The channel must outlive the application.
    void openLinksFrom(Platform::InstanceChannel& channel);

private:
    Ui::Stage m_stage;
    CrashReporter m_crashReporter;
    VarloPushNot m_push{m_stage.persistent().node()};
};
