#pragma once

#include "foundation/dialogs/ModalPanel.h"
#include "protocol/json/JsonNode.h"

/// The lobby's rankings: the best by rating, and by the wins of the day, the week and the month.
class Top100Mono final : public ModalPanel {
public:
    explicit Top100Mono(Ui::Node node);

    /// Opens the panel as it was left, and loads its list if it has none.
    void show();

private:
    void onHeaderClick(const std::string& id);
    void loadList();
    void onListReply(const JsonNode& players);
    void invalidateList(const JsonNode& players) const;
    static void onELOClick();

    Ui::Node holder = find("Content/HolderImage");
    std::string currentTab = "weekly";
    bool listLoaded = false;
    Ui::RoutineHandle m_request;
};
