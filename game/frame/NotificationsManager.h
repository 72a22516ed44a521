#pragma once
// The way every subsystem reaches the popup of the main scene.
#include "engine/runtime/Ref.h"
#include "game/frame/Notifications_UI.h"
#include "game/frame/Singleton.h"

class NotificationsManager : public Singleton<NotificationsManager> {
public:
    engine::Ref<Notifications_UI> notifications_UI;

    void RegisterNotificationUI(Notifications_UI* ui) { notifications_UI = ui; }
};
