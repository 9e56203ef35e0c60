import QtQuick

GameScreen {
    hasBackdrop: false
    dialogKeepsClearOf: handOver.card

    BoardView { id: view; leftMargin: 114; rightMargin: 232 }

    // Panels and buttons follow the view and the screen's shape (Position2D) by being anchored to the board's middle.
    // The middle of the board. Where that is small, what stands in it shrinks a little and overlaps the edge a little.
    Item {
        id: middle

        readonly property real overlap: (height - view.ring.height / scale) / 2

        x: view.ring.x + (view.ring.width - width) / 2
        y: view.ring.y + (view.ring.height - height) / 2
        width: Math.max(500, view.ring.width / scale)
        height: Math.max(380, view.ring.height / scale)
        scale: Math.max(0.5, Math.min(1, (view.ring.width + 44) / 500, (view.ring.height + 50) / 390))

        TurnControls {
            anchors { topMargin: middle.overlap; bottomMargin: middle.overlap }
            quiet: landInfo.visible || jail.visible || forSale.visible || auction.visible || question.visible || notices.children.length > 0
        }
        Pill {
            id: question
            objectName: "Question"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
            visible: false
            height: 56
            maxWidth: parent.width - 20
            size: Theme.body + 2
            color: Theme.sun
        }
        Item {
            objectName: "StrategyCards"
            anchors { fill: parent; bottomMargin: 36 }

            Row {
                id: hand

                // In jail the cards stand above the panel, small enough to leave its title clear.
                readonly property real roomAboveJail: jail.y - 30 - 2 * y

                objectName: "Hand"
                anchors.horizontalCenter: parent.horizontalCenter
                y: jail.visible ? 8 : (parent.height - height) / 2
                scale: jail.visible ? Math.min(1, roomAboveJail / height) : 1
                transformOrigin: Item.Top
                spacing: 10
                visible: false
            }
        }
        LandInfoPanel { id: landInfo }
        TradeButtons {}
        ChooseDicePanel {}
        JailPanel { id: jail; besideHand: (hand.visible && hand.children.length > 0) || question.visible }
        ForSalePanel { id: forSale }
        AuctionPanel { id: auction }
        SelectionPanel {}
        Item { id: notices; objectName: "Notices"; anchors.fill: parent }
    }
    DrawnCard { objectName: "DrawnCard" }

    Column {
        x: 6
        y: 8
        spacing: 6

        Grid {
            columns: 2
            spacing: 3

            RoundButton { objectName: "ExitButton"; size: 50; tone: Theme.coral; glyph: "exit" }
            RoundButton { id: optionsButton; objectName: "OptionsButton"; size: 50; glyph: "settings" }
            RoundButton { objectName: "InfoButton"; size: 50; tone: Theme.teal; glyph: "info" }
            RoundButton { objectName: "ChatButton"; size: 50; tone: Theme.plum; glyph: "chat" }
        }
        Column {
            objectName: "Clocks"
            spacing: 6

            Pill { objectName: "TimeImage"; width: 102; visible: false }
            Pill { objectName: "TimeLimit"; property bool urgent; width: 102; visible: false; color: urgent ? Theme.coral : Theme.night; picture: "Images/icons/trophy" }
        }
    }
    ActionBar { x: 6; anchors { bottom: parent.bottom; bottomMargin: 12 } }
    Column {
        property int seats: 1
        readonly property real seatHeight: Math.min(96, (parent.height - 12) / seats - spacing)

        // How far a seat's gain or loss may reach out before it would lie over the panels in the board's middle.
        readonly property real room: x - (middle.x + middle.width * (1 + middle.scale) / 2)

        objectName: "PlayersCanvas"
        anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
        width: 228
        spacing: 6
    }
    // A tap anywhere but on the menu or its button closes the menu, and still reaches what it taps.
    MouseArea {
        anchors.fill: parent
        visible: options.visible
        onPressed: (mouse) => {
            mouse.accepted = false
            const onButton = mapToItem(optionsButton, mouse.x, mouse.y)
            if (!optionsButton.contains(onButton))
                options.visible = false
        }
    }
    OptionsMenu { id: options; x: 118; y: 10 }

    PlayerOptions {}
    InventoryPanel {}
    InfoMenu {}
    ChatPanel {}
    WheelOfFortunePanel {}
    RussianRoulettePanel {}
    TradePanel {}
    Item { objectName: "Tutorial"; anchors.fill: parent }
    PassToPlayerPanel { id: handOver }
    GameOverPanel {}
    AchievementsPanel {}
    ExtrasPanel {}
    CoinsPanel {}
    BugReportPanel {}
    CastPanel {}

    Panel {
        objectName: "FriendRequest"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 760
        height: 110
        padding: 16
        visible: false

        Avatar { objectName: "Avatar"; size: 78 }
        Label { objectName: "Text"; x: 92; width: 390; height: parent.height; font.weight: Font.Bold; wrapMode: Text.WordWrap }
        Button { objectName: "Yes"; x: 494; y: 7; width: 112; tone: Theme.leaf; text: qsTr("Yes") }
        Button { objectName: "No"; x: 616; y: 7; width: 112; tone: Theme.coral; text: qsTr("No") }
    }
    Overlay {
        objectName: "SeatOut"

        Panel {
            anchors.centerIn: parent
            width: 560
            height: 250

            Label { width: parent.width; height: 110; font.weight: Font.Bold; size: Theme.large - 2; wrapMode: Text.WordWrap; horizontalAlignment: Text.AlignHCenter; text: qsTr("You ran out of time, so a robot is playing for you") }
            Button { objectName: "RejoinButton"; anchors.horizontalCenter: parent.horizontalCenter; y: 124; width: 280; height: 76; tone: Theme.leaf; text: qsTr("REJOIN") }
        }
    }
    Item {
        objectName: "LoadingCanvas"
        anchors.fill: parent

        MouseArea { anchors { fill: parent; leftMargin: 58 } }
        Panel {
            anchors.centerIn: middleMark
            width: 380
            height: 150

            Label { width: parent.width; height: 50; display: true; size: Theme.large; horizontalAlignment: Text.AlignHCenter; text: qsTr("Setting the table") }
            Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: 56; stepped: true }
        }
        Item { id: middleMark; x: view.ring.x + view.ring.width / 2; y: view.ring.y + view.ring.height / 2 }
    }
}
