#pragma once

#include "services/cloud/Protocol.h"
#include "services/cloud/server/Database.h"

namespace Ovyn::Cloud {

/// The users, their credentials and their sessions. Only salted hashes of secrets and hashes of tokens are stored.
/// What cannot be granted throws a Refusal.
class Accounts {
public:
    explicit Accounts(Database& database);

    Session SignInAnonymously();
    Session Create(const Credential& credential);
    /// An e-mail address needs an account; the first use of another provider's credential makes one.
    Session SignIn(const Credential& credential);
    Session Resume(const std::string& token);
    void SignOut(const std::string& token);

    /// Gives the user one more way to sign in.
    void Link(const std::string& userId, const Credential& credential);
    void UpdateProfile(const std::string& userId, const User& profile);

private:
    std::string NewUser();
    Session OpenSession(const std::string& userId);
    User Find(const std::string& userId) const;
    /// Its user, salt and hash.
    std::optional<Database::Row> FindCredential(const Credential& credential) const;

    Database& database;
};

}  // namespace Ovyn::Cloud
