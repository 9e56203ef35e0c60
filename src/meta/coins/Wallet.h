#pragma once

#include <functional>
#include <string>

/// The coins of the account, which the web service holds, and what they have bought on this device. Requests belong to
/// the process, so a panel or scene that closes loses nothing: give callbacks that can outlive it. Main thread only.
namespace Wallet {

/// Bought on this device. In a build without the coin shop, everything is.
bool owns(const std::string& productID);

/// Buys the product for the logged-in account; it is owned before the callback runs. Does nothing while another charge
/// is out. When the reply is lost, the balance is asked for once more, and the product is not owned.
void charge(const std::string& productID, int price, std::function<void(bool paid)> done);
bool isCharging();

/// Adds coins to the logged-in account. A failure is only traced.
void giveCoins(int amount);

/// Coins earned on the device wait there until they are credited to the first account that logged in on it.
void addPendingCoins(int amount);
/// False when there is nothing to credit, or no account for it.
bool creditPendingCoins();

} // namespace Wallet
