import QtQuick

// Days of VIP, coins and rating points. Those that are 0 are left out.
Row {
    id: prizes

    property int vipDays
    property int credits
    property int elo
    property real size: 38

    component Prize: Pill {
        property int amount

        visible: amount > 0
        height: prizes.size
        size: Theme.small
        color: Theme.white
        border.width: 2
    }

    spacing: 6

    Prize { objectName: "Vip-val"; amount: prizes.vipDays; color: Theme.plum; picture: "Images/icons/crown"; text: "VIP " + amount }
    Prize { objectName: "CoinsCreditsVal"; amount: prizes.credits; picture: "Images/places/coin"; text: amount }
    Prize { objectName: "ELOVal"; amount: prizes.elo; color: Theme.teal; picture: "Images/icons/star"; text: "ELO " + amount }
}
