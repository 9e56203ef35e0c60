#pragma once

#include "support/online/OnlineTest.h"

/// The game online, for a player whom the web service's books know.
class SocialTest : public Support::OnlineTest {
protected:
    using Response = Support::WebServer::Response;
    using Texts = std::vector<std::string>;

    static constexpr const char* SENDING_FAILED = "Sending failed. Please try again";
    static constexpr const char* WRITE_TO_SUPPORT =
        "Please try again, or write to support@varlo.invalid and mention this error";
    static inline const Response GARBLED{"<html>Down for repairs</html>"};
    static inline const Response BROKEN{"oops", 500};
    static inline const Response SILENCE = Response::silence();

    SocialTest() { social.addPlayer({OWN_ID, "Mara"}); }

    Support::RemotePlayer& meet(const std::string& nickname) {
        Support::RemotePlayer& player = addPlayer(nickname);
        social.addPlayer({player.id, nickname});
        return player;
    }

    /// Lets the request that the action makes end with that reply.
    void meetReply(const std::string& path, const Response& reply, const std::function<void()>& action) {
        const std::size_t before = web.server.requests(path).size();
        web.server.route(path, reply);
        action();
        await([&] { return web.server.requests(path).size() > before; });
        social.restoreRoutes();
        if (reply.status == 0)
            wait(12.5);
        finishWebRequests();
    }

    /// The text of the open dialog, which it closes; empty when there is none.
    std::string takeDialog(int button = 0) {
        const std::string text = dialogText();
        if (!text.empty())
            answer(button);
        return text;
    }

    void clickAndLoad(const Ui::Node& control) {
        click(control);
        finishWebRequests();
    }

    /// That part's text in each of the holder's rows.
    Texts column(std::string_view holder, std::string_view part) {
        Texts texts;
        for (const Ui::Node& row : find(holder).children())
            texts.push_back(row.find(part).text());
        return texts;
    }

    static Texts shownOf(const Ui::Node& holder, Texts names) {
        std::erase_if(names, [&](const std::string& name) { return !holder.find(name).isShown(); });
        return names;
    }

    void awaitGame() {
        awaitScene("QuorbelScene");
        await([this] { return !find("LoadingCanvas").isShown(); });
        finishWebRequests();
    }
};
