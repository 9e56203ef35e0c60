#pragma once

#include <QGuiApplication>
#include <QTranslator>

#include <functional>
#include <string>

namespace Ui {

/// Qt's process-wide object, set up for the game: its messages go to the platform log, and qsTr() to a function.
class QtApplication {
public:
    using Translate = std::function<std::string(const std::string& key)>;

    QtApplication();
    ~QtApplication();

    void setTranslate(Translate translate) { m_translator.lookUp = std::move(translate); }

private:
    struct Translator final : QTranslator {
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* key, const char*, int) const override;
        Translate lookUp;
    };

    char m_programName[6] = "varlo";
    char* m_arguments[2] = {m_programName, nullptr};
    int m_argumentCount = 1;
    std::unique_ptr<QGuiApplication> m_application;
    Translator m_translator;
};

} // namespace Ui
