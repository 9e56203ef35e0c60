/*
 * Keeps secrets in memory and in the system's keyring side by side. A read is answered from memory
 * when this run has stored the key, and otherwise by a QtKeychain job that finishes later.
 */
#include "platform/ui/Keyring.h"

#include "platform/core/Log.h"
#include "platform/core/Service.h"
#include "platform/ui/qt/Conversions.h"

#include <QCoreApplication>
#include <qt6keychain/keychain.h>

namespace Ui {

namespace {
constexpr const char* SERVICE = "Varlo";
}

void Keyring::store(const std::string& key, const std::string& secret) {
    // Memory comes first, so a read straight after this gets the new secret even while the
    // system's write is under way or after it failed.
    m_thisRun[key] = secret;
    writeToSystem(key, secret);
}

void Keyring::read(const std::string& key, const Callback& done) {
    if (const auto known = m_thisRun.find(key); known != m_thisRun.end())
        done(known->second);
    else
        readFromSystem(key, done);
}

void Keyring::writeToSystem(const std::string& key, const std::string& secret) {
    auto* job = new QKeychain::WritePasswordJob(SERVICE, qApp);
    job->setKey(toQt(key));
    job->setTextData(toQt(secret));
    QObject::connect(job, &QKeychain::Job::finished, [job] {
        if (job->error() != QKeychain::NoError)
            Platform::log(Platform::LogType::Warning, "There is no keyring: the login is remembered for this run only");
    });
    job->start();
}

void Keyring::readFromSystem(const std::string& key, const Callback& done) {
    auto* job = new QKeychain::ReadPasswordJob(SERVICE, qApp);
    job->setKey(toQt(key));
    // The lambda copies done, because the job finishes after this call has returned. The secret is
    // not added to m_thisRun, so the next read asks the system again.
    QObject::connect(job, &QKeychain::Job::finished,
                     [job, done] { Platform::guarded([&] { done(job->textData().toStdString()); }); });
    job->start();
}

Keyring& keyring() {
    return Platform::ScopedService<Keyring>::currentOr<Keyring>();
}

} // namespace Ui
