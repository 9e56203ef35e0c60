#pragma once

#include "foundation/VarloBehaviour.h"

/// Creates an account, and leaves it as the remembered login for the login screen to use.
class RegisterScene final : public Varlo::Client::VarloBehaviour {
public:
    explicit RegisterScene(Ui::Node scene);

private:
    void onBackClick() override;
    std::string typed(const std::string& field) const { return find(field + "Input").text(); }
    void showError(const std::string& field, const std::string& text) const;
    bool checkForm() const;
    void onRegisterClick();
    void onRegisterResult(int code, const std::string& username, const std::string& password);

    Ui::Node registerButton = find("RegisterButton");
};
