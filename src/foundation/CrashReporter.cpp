/*
 * Turns exceptions from the platform log into trace lines and reports to the web service. The
 * constructor subscribes a handler that passes on events of type Exception alone, and the handler
 * writes the trace before it decides whether to send. A report goes out from the main thread, for
 * text that is not on the harmless list and differs from the last one that got this far. The
 * sending step is static and keeps no state of its own.
 */
#include "foundation/CrashReporter.h"

#include "foundation/VarloBehaviour.h"
#include "foundation/WWWClient.h"
#include "foundation/core/Config.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Stage.h"

namespace {

constexpr std::size_t TRACE_LENGTH = 30000;

// Not worth a report.
constexpr std::string_view HARMLESS[]{
    "SetDrawRangeToContainCaretPosition",
    "Could not find a part of the path",
    "IOException: Disk full",
    "do not forget to call Shutdown() afterwards",
    "Could not find file",
    "Mesh can not have more than 65000 vertices",
};

// A fragment may stand anywhere in the text. The caller passes message and stack joined, so a
// match in the stack silences the report too.
bool isHarmless(const std::string& text) {
    return std::ranges::any_of(HARMLESS, [&](std::string_view fragment) { return text.find(fragment) != text.npos; });
}

} // namespace

// The handler captures `this`. The subscription is the last member, so it is destroyed first,
// while `m_lastReported` still exists.
CrashReporter::CrashReporter()
    : m_subscription(Platform::onLog([this](const Platform::LogEvent& event) {
          if (event.type == Platform::LogType::Exception)
              handlePlexaLog(std::string(event.text), std::string(event.stackTrace));
      })) {}

// The thread test comes first, so `m_lastReported` is touched on the main thread alone. Exceptions
// A, A, B, A give three reports, as only the direct repeat is dropped.
void CrashReporter::handlePlexaLog(const std::string& logString, const std::string& stackTrace) {
    const std::string details = logString + "\n [STACK] +" + stackTrace;
    Utils::trace("[ERROR][EXCEPTION] " + details);
    // Logged as Info: an Exception event here would call this handler again without end.
    Platform::log(Platform::LogType::Info, "UNCAUGHT EXCEPTION " + details);
    // A frame step that throws does so sixty times a second; once is enough.
    if (Ui::Stage::isMainThread() && !isHarmless(details) && std::exchange(m_lastReported, details) != details)
        reportProblemToServer(logString, stackTrace, TRACE_LENGTH);
}

void CrashReporter::reportProblemToServer(const std::string& logString, const std::string& stackTrace,
                                          std::size_t tracesLen) {
    const ModelLocator& model = ModelLocator::getInstance();
    // Without a running scene the problem is traced and nothing is sent.
    if (!model.currentMonoScene)
        return Utils::trace("MONO IS NULL!!!");
    // Hosted by the stage, since a failure often ends the scene it happened in.
    WWWClient www(&Ui::Stage::current().persistent(), Config::WEB_URL + Config::SUGGEST_URL);
    www.AddData("game", Config::GAME_ID);
    www.AddData("version", ModelLocator::getAppVersion());
    www.AddData("os", Config::OS);
    www.AddData("username", model.selfPlayerInfo.nickname);
    www.AddData("msg", "[VARLO EXCEPTION PLEXA]\n roomID:" + std::to_string(model.roomID) +
                           "\n BOARD:" + model.gameType.get() + "\n VERSION [" + ModelLocator::getAppVersion() +
                           "]\n AndroidType [Lite 2D]\n CONFOS [" + Config::OS + "]\n OS [" +
                           Ui::Desktop::operatingSystem() + "]\n DEVICE [" + Ui::Desktop::deviceModel() + "]\n LANG [" +
                           Texts::lang() + "] plrID:" + std::to_string(model.selfPlayerInfo.id) + "\n EXCEPTION: " +
                           logString + "\n " + stackTrace + "\n TRACES:\n" + Utils::traceTexts(tracesLen));
    www.Timeout = 8;
    www.Request();
}
