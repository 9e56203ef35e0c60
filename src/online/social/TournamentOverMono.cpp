/*
 * Fills a ranking panel from the list of players handed to it, plays the closing sound and opens
 * the panel. All the work is done in the constructor, which show() triggers by adding the
 * component to a new modal panel; the list is not kept afterwards.
 */
#include "online/social/TournamentOverMono.h"

#include "foundation/LoadImage.h"
#include "foundation/ModelLocator.h"
#include "foundation/SoundUtils.h"
#include "foundation/dialogs/PopupManager.h"
#include "platform/core/Utf8.h"

namespace {
constexpr int MAX_ROWS = 500;
} // namespace

TournamentOverMono::TournamentOverMono(Ui::Node node, const Ranking& topPlayers) : ModalPanel(std::move(node)) {
    const Ui::Node holder = find("Content/HolderImage");
    const std::string& myNickname = ModelLocator::getInstance().selfPlayerInfo.nickname;
    for (int rank = 1; const auto& player : topPlayers) {
        // The rank is raised while a row's properties are built, so here it is the rank of the row
        // to come: after 500 rows it is 501 and the loop ends.
        if (rank > MAX_ROWS)
            break;
        const std::string nickname = player.username;
        const Ui::Node row =
            holder.instantiate("TournamentPlayerItem", {{"rank", rank++},
                                                        {"medalPlace", player.place},
                                                        {"nickname", Platform::Utf8::printable(nickname)},
                                                        {"isMine", nickname == myNickname},
                                                        {"vipDays", player.vip_days},
                                                        {"credits", player.credits},
                                                        {"elo", player.elo_reward}});
        LoadImage::of(row.find("Avatar")).loadAvatar(player.avatar);
    }
    SoundUtils::instance().playSound(SoundUtils::TOURNAMENT_OVER);
    open();
}

void TournamentOverMono::show(const Ranking& topPlayers) {
    PopupManager::instance().ShowModalPanel("TournamentOver").add<TournamentOverMono>(topPlayers);
}
