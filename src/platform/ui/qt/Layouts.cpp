/*
 * Compiles QML layouts on first use, keeps them by name and creates objects from them. Creation is
 * split in two so that parent, name and initial properties are in place before bindings run. The
 * constructor publishes the object for current(), which may be called only while it lives.
 */
#include "platform/ui/qt/Layouts.h"

#include "platform/core/Log.h"
#include "platform/ui/qt/ObjectTree.h"
#include "platform/ui/qt/PictureProvider.h"
#include "platform/ui/qt/WholeWords.h"

#include <QQmlComponent>

namespace Ui {

namespace {
Layouts* instance = nullptr;
}

Layouts::Layouts() {
    instance = this;
    m_engine.addImportPath(":/");
    m_engine.addImageProvider("pictures", new PictureProvider);
    WholeWords::declare();
}

Layouts::~Layouts() {
    // The components go while their engine still exists; as a member it is destroyed after this
    // body.
    qDeleteAll(m_compiled);
    instance = nullptr;
}

Layouts& Layouts::current() {
    return *instance;
}

QObject* Layouts::create(const QString& name, QObject* parent, QVariantMap properties) {
    // A layout that failed to compile stays cached too, so each later call logs its error again
    // and returns null.
    if (!m_compiled.contains(name))
        m_compiled.insert(name, new QQmlComponent(&m_engine, QUrl("qrc:/Varlo/" + name + ".qml")));
    QQmlComponent* layout = m_compiled.value(name);
    QObject* object = layout->isReady() ? layout->beginCreate(m_engine.rootContext()) : nullptr;
    if (object) {
        // Attached before its bindings first run, so that they can rely on `parent`.
        ObjectTree::attach(object, parent);
        if (object->objectName().isEmpty() && !properties.contains("objectName"))
            properties.insert("objectName", name);
        layout->setInitialProperties(object, properties);
        layout->completeCreate();
    }
    if (layout->isError())
        Platform::log(Platform::LogType::Error, layout->errorString().toStdString());
    return object;
}

} // namespace Ui
