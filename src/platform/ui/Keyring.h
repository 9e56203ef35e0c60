#pragma once

#include <functional>
#include <map>
#include <string>

namespace Ui {

/// Secrets in the system's keyring. Where there is none they last for this run, and are never written anywhere.
class Keyring {
public:
    using Callback = std::function<void(const std::string& secret)>;

    virtual ~Keyring() = default;

    void store(const std::string& key, const std::string& secret);
    /// The empty text for a secret that is not there. The callback runs now or in a later frame.
    void read(const std::string& key, const Callback& done);

protected:
    virtual void writeToSystem(const std::string& key, const std::string& secret);
    virtual void readFromSystem(const std::string& key, const Callback& done);

private:
    std::map<std::string, std::string> m_thisRun;
};

/// The real keyring, unless a Platform::ScopedService<Keyring> replaces it.
Keyring& keyring();

} // namespace Ui
