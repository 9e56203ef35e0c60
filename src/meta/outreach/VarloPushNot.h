#pragma once

#include "platform/ui/Component.h"
#include "platform/ui/DeviceServices.h"

/// Connects the game to the push service for as long as it lives. Its object must outlast the scenes.
class VarloPushNot final : public Ui::Component {
public:
    explicit VarloPushNot(Ui::Node node);

    static void Login(int zovID, const std::string& nickname, const std::string& externalID);
    static void SetLang(const std::string& langcode);

private:
    using Notification = Ui::PushNotifications::Notification;

    void _notificationOnClick(const Notification& notification);
    static void _notificationOnDisplay(const Notification& notification);

    static inline bool loggedIn = false;
    Platform::Subscription m_clicks;
    Platform::Subscription m_arrivals;
};
