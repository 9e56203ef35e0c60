#include "platform/ui/qt/QtApplication.h"

#include "platform/core/Log.h"
#include "platform/ui/Resources.h"

#include <cstdio>

namespace Ui {

namespace {

void forwardToLog(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    using Platform::LogType;
    // Qt ends the process once this returns, before any listener to the log could show it: a death must name its
    // cause.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "Qt fatal: %s\n", qUtf8Printable(message));
        return;
    }
    // A complaint about one of our layouts is a fault of the program; others are about the machine.
    const bool aboutLayout = message.contains("qrc:/Varlo/") || QByteArrayView(context.file).startsWith("qrc:/Varlo/");
    const bool informs = type == QtDebugMsg || type == QtInfoMsg;
    const LogType level = informs                               ? LogType::Info
                          : aboutLayout || type != QtWarningMsg ? LogType::Error
                                                                : LogType::Warning;
    Platform::log(level, message.toStdString());
}

} // namespace

QtApplication::QtApplication() {
    Resources::mount();
    qInstallMessageHandler(forwardToLog);
    // Only the basic loop leaves the timing of animations to us.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Hardly faster, and a cache written by one build would be offered to the next.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    m_application = std::make_unique<QGuiApplication>(m_argumentCount, m_arguments);
    QGuiApplication::setApplicationName("varlo");
    QGuiApplication::setDesktopFileName("varlo");
    QGuiApplication::installTranslator(&m_translator);
}

QtApplication::~QtApplication() {
    QGuiApplication::removeTranslator(&m_translator);
}

QString QtApplication::Translator::translate(const char* context, const char* key, const char*, int) const {
    // Qt's own classes ask too; their names begin with Q and a capital.
    const bool fromQt = context[0] == 'Q' && QChar::isUpper(context[1]);
    return lookUp && !fromQt ? QString::fromStdString(lookUp(key)) : QString();
}

} // namespace Ui
