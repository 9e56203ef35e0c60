/*
 * Splits the remembered account between two stores: the name, the id and an on/off flag go to the
 * preferences, the password to the keyring. The server id ends each key, so every region keeps its
 * own login.
 */
#include "online/account/RememberedLogin.h"

#include "foundation/ModelLocator.h"
#include "platform/core/Preferences.h"
#include "platform/ui/Keyring.h"

using Platform::preferences;

namespace {

std::string key(const char* name) {
    return name + ModelLocator::getServerID();
}

} // namespace

bool RememberedLogin::exists() {
    return preferences().getInt(key("rememberMe")) == 1;
}

void RememberedLogin::store(const Account& account) {
    Ui::keyring().store(key("rememberMePassword"), account.password);
    preferences().setInt(key("rememberMe"), 1);
    preferences().setString(key("rememberMeUsername"), account.username);
    preferences().setString(key("rememberMePassword"), "");
    preferences().setInt(key("rememberMeID"), account.id);
    preferences().flush();
}

void RememberedLogin::forget() {
    preferences().setInt(key("rememberMe"), 0);
    preferences().flush();
}

void RememberedLogin::recall(const std::function<void(const Account&)>& done) {
    // Earlier versions kept the password among the preferences.
    const Account account{preferences().getString(key("rememberMeUsername")),
                          preferences().getString(key("rememberMePassword")),
                          preferences().getInt(key("rememberMeID"))};
    // A password found here moves to the keyring: store() writes it there and blanks the
    // preference, so a later recall skips this step. It must come before the read below.
    if (!account.password.empty())
        store(account);
    Ui::keyring().read(key("rememberMePassword"), [account, done](const std::string& password) {
        done({account.username, password, account.id});
    });
}
