#pragma once

#include <functional>
#include <string>

/// The account that logs in by itself, one for each server region. Its password is in the keyring.
namespace RememberedLogin {

struct Account {
    std::string username;
    /// Empty when the keyring has not kept it.
    std::string password;
    /// 0 when not known yet.
    int id = 0;
};

bool exists();
void store(const Account& account);
void forget();
/// The callback runs now or in a later frame.
void recall(const std::function<void(const Account&)>& done);

} // namespace RememberedLogin
