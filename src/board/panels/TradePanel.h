#pragma once

#include "board/BoardPart.h"
#include "board/panels/Calculator.h"

/// Composing an offer, answering or watching one, and the result of a trade. The offerer is on the left.
class TradePanel final : public BoardPart {
public:
    /// What one party hands over.
    struct Share {
        const TableState::Player& player;
        int cash = 0;
        std::vector<int> places;
    };

    explicit TradePanel(BoardParts& board);

    /// From the own player.
    void compose(const TableState::Player& offeredPlayer);
    void showOffer(const Share& offerer, const Share& offered);
    void showResult(const Share& offerer, const Share& offered);
    /// The offer was denied, and can be changed and sent again.
    void enableControls() const { node().set("waiting", false); }
    void close() const { node().hide(); }

    /// The tutorial's trades are cash, up to a limit, for cards.
    void restrictToBuying(int maxCash) const;

private:
    class Side final : public Ui::Component {
    public:
        Side(Ui::Node node, const TableState& table);

        void show(const Share& share, const TableState::Cards& cards, int maxCash);
        int cash() const { return node().get("cash").toInt(); }
        std::vector<int> getTradeSelectedProps() const;
        /// What the marked cards cost.
        std::int64_t getSelectedTotalAmount() const;

    private:
        const TableState& m_table;
        Calculator m_keypad;
    };

    void open(const char* mode);
    bool isAllowed() const;
    void onOfferClick();
    void answer(bool accept) const;

    Side m_left{find("Left"), table};
    Side m_right{find("Right"), table};
    int m_offeredID = 0;
};
