#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "protocol/Messages.h"

#include <mutex>

namespace Sim {

using namespace FireSocket::Packets;

/// A request, with the name it travels under.
struct Move {
    template <class Request>
    Move(Request request) : name(Request::name), data(share(std::move(request))) {}
    Move(std::string_view name, RequestPtr data) : name(name), data(std::move(data)) {}

    std::string_view name;
    RequestPtr data;
};

/// Plays for one device. It knows only the commands that the device is sent, and picks at random among the legal
/// answers. Any thread; stop a clock that has threads before destroying it.
class ScriptedPlayer {
public:
    /// Called from a task of the clock, with no lock held.
    using Send = std::function<void(int seat, const Move& move)>;

    ScriptedPlayer(int seat, Platform::Clock& clock, Platform::Random& random, Send send);
    ~ScriptedPlayer();

    /// It learns from a command at once, and lets the command's `timeout` pass before it acts.
    void receive(std::string_view name, const MessagePtr& message);
    /// The hand-over of pass-and-play.
    void takeSeat(int seat);

private:
    enum class Task { None, Roll, ChooseDie, Buy, Bid, Spin, Shoot, Finish };

    void learn(const MessagePtr& message);
    void notePrompt(std::string_view name, const Message& message);
    void noteChoice(const Message& message);
    void noteAnswer(std::string_view name, const Message& message);
    void assign(Task task, int seat, const Message& prompt);
    void thinkAfter(int delay);
    void act();

    std::optional<Move> decide();
    std::optional<Move> doTask();
    std::optional<Move> beforeRoll();
    std::optional<Move> manageProperties();
    std::optional<Move> raiseCash();
    std::optional<Move> makeOffer();
    Move buyOrAuction();
    Move bidOrFold();

    int money(int playerID) const;
    bool chance(int percent) { return m_random.Next(100) < percent; }
    template <class Range>
    const auto& pick(const Range& range) {
        return range[m_random.Next(static_cast<int>(range.size()))];
    }

    Platform::Clock& m_clock;
    Platform::Random& m_random;
    const Send m_send;
    std::mutex m_mutex;
    Platform::Clock::TaskID m_thought = 0;
    Platform::Milliseconds m_readyAt{0};

    int m_seat;
    int m_currentID = 0;
    StartCmd m_rules;
    CurrentPlayerCmd m_turn;
    PlayOptionsCmd m_options;
    std::vector<StrategyCardCmd> m_hand;
    std::shared_ptr<const UpdateMoneyCmd> m_money = std::make_shared<UpdateMoneyCmd>();
    std::shared_ptr<const UpdatePropertiesCmd> m_properties = std::make_shared<UpdatePropertiesCmd>();

    Task m_task = Task::None;
    int m_taskSeat = 0;
    /// Bounds what it tries on the side, since the rules may refuse it for ever.
    int m_triesLeft = 0;
    int m_landOnSale = 0;
    int m_highestBid = 0;
    bool m_rolledDouble = false;
    bool m_mustPayDebt = false;
    int m_offeredSeat = 0;
    /// Its own offer waits for an answer.
    bool m_offerOut = false;
    std::optional<Move> m_choice;
};

} // namespace Sim
