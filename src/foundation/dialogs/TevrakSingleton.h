#pragma once

#include "platform/core/Log.h"
#include "platform/ui/Component.h"

#include <stdexcept>

/// A service of the current scene, reachable from anywhere on the main thread. T names itself in `TYPE_NAME`.
template <class T>
class TevrakSingleton : public Ui::Component {
public:
    /// Throws when the scene has none.
    static T& instance() {
        if (!s_instance)
            throw std::logic_error(std::string("No active ") + T::TYPE_NAME + " object found in this scene!");
        return static_cast<T&>(*s_instance);
    }

protected:
    explicit TevrakSingleton(Ui::Node node) : Component(std::move(node)) {
        if (s_instance)
            Platform::log(Platform::LogType::Error,
                          std::string("Multiple ") + T::TYPE_NAME + " objects found in this scene!");
        else
            s_instance = this;
    }

    ~TevrakSingleton() override {
        if (s_instance == this)
            s_instance = nullptr;
    }

private:
    static inline TevrakSingleton* s_instance = nullptr;
};
