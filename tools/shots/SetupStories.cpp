/*
 * Pictures the forms that set up a solo game, a game on one device and a game over wifi. The first
 * two fill in a form and shoot its tabs. The wifi stories also play the other phones, by sending
 * join messages over the game's network to its own address.
 */
#include "Studio.h"
#include "foundation/ModelLocator.h"
#include "protocol/Messages.h"

namespace {

const Story solo("setup-solo", [](Studio& game) {
    game.preferences.setString("savedGame1", "{ saved }");
    game.begin();
    game.click("SoloButton");
    game.type(game.find("NameInputField"), "Mara");
    game.click("StrategyCardsToggle");
    game.shoot("setup-solo");
    game.click("TeamsTabBtn");
    game.slide(game.find("TeamsSlider/Slider"), 3);
    game.click("CapitalsComboBox");
    game.shoot("setup-solo-teams");
});

const Story passAndPlay("setup-pass", [](Studio& game) {
    game.preferences.setInt("ptpNumPlayers", 8);
    game.preferences.setInt("ptpNumRobots", 3);
    game.begin();
    game.click("PassNPlayButton");
    game.type(game.find("Name1InputField"), "Mara");
    game.type(game.find("Name2InputField"), "Grandpa Joe");
    game.shoot("setup-pass");
    game.click("TeamsTabBtn");
    game.shoot("setup-pass-teams");
});

const Story wifi("setup-wifi", [](Studio& game) {
    game.preferences.setString("btPlayerNameSaved", "Mara");
    game.begin();
    game.click("BluetoothButton");
    game.answer(1);
    game.shoot("setup-wifi-guest");
    // Answer 1 made this device the guest. The scene is opened afresh so that answer 0 can make it
    // the host, which the joins below need.
    game.open("BluetoothScene");
    game.answer(0);
    game.wait(2);
    // Sends what a guest's phone would send. Each guest needs an id of its own, such as 100 and
    // 200.
    const auto joinAs = [&](const char* name, int id) {
        const FireSocket::Packets::JoinBluetoothGame join(name, id, "", "", 2);
        game.network.open(0)->send(UDPCore::envelopeDatagram(join.name, "1", &join), {game.network.own, 3311});
    };
    joinAs("Grandpa Joe", 100);
    joinAs("Ada", 200);
    game.shoot("setup-wifi-host");
    // One more than the table seats.
    joinAs("Bo", 300);
    joinAs("Cy", 400);
    // Lets the last joins arrive before the game is started.
    game.wait(1);
    game.click("StartButton");
    game.shoot("setup-wifi-host-full");
});

// The guest never answers the call to the table, as a phone that has closed the game does not.
const Story wifiNobodyCame("setup-wifi-nobody-came", [](Studio& game) {
    game.preferences.setString("btPlayerNameSaved", "Mara");
    game.begin();
    game.click("BluetoothButton");
    game.answer(0);
    game.wait(2);
    const FireSocket::Packets::JoinBluetoothGame join("Ada", 200, "", "", 2);
    // The socket is kept for the whole story but sends nothing after the join.
    const auto guest = game.network.open(0);
    guest->send(UDPCore::envelopeDatagram(join.name, "1", &join), {game.network.own, 3311});
    game.wait(1);
    game.click("StartButton");
    game.wait(3);
    game.shoot("setup-wifi-host-waits");
    // With the waits and two shots of 0.4 seconds, the second picture shows the host about 34
    // seconds after the start was clicked.
    game.wait(30);
    game.shoot("setup-wifi-nobody-came");
});

} // namespace
