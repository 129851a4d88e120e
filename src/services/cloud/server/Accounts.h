#pragma once

#include "services/cloud/Protocol.h"
#include "services/cloud/server/Database.h"

namespace Ovyn::Cloud {

/// The users, their credentials and their sessions. Only salted hashes of secrets and hashes of tokens are stored.
/// What cannot be granted throws a Refusal.
class Accounts {
public:
    /// A secret's salted hash, which is slow on purpose: it may be worked out on another thread, between asking for
    /// the salt and handing the hash to the step that needs it.
    struct Hashed {
        std::string Salt;
        std::string Hash;
    };

    explicit Accounts(Database& database);

    Session SignInAnonymously();
    Session Create(const Credential& credential) { return Create(credential, HashOf(credential, NewSalt())); }
    Session Create(const Credential& credential, const Hashed& secret);
    /// An e-mail address needs an account; the first use of another provider's credential makes one.
    Session SignIn(const Credential& credential) { return SignIn(credential, HashOf(credential, SaltOf(credential))); }
    Session SignIn(const Credential& credential, const Hashed& secret);
    Session Resume(const std::string& token);
    void SignOut(const std::string& token);

    /// Gives the user one more way to sign in.
    void Link(const std::string& userId, const Credential& credential) {
        Link(userId, credential, HashOf(credential, NewSalt()));
    }
    void Link(const std::string& userId, const Credential& credential, const Hashed& secret);
    void UpdateProfile(const std::string& userId, const User& profile);
    /// The name and photo that the user has given; empty for a user that the server does not know.
    User Profile(const std::string& userId) const;

    /// What a credential's secret is hashed with to sign in: the stored salt, or a fresh one where the credential
    /// makes a new account or, for an unknown address, costs the same as a wrong password.
    std::string SaltOf(const Credential& credential) const;
    /// Whether signing in with the credential makes a new account.
    bool MakesAccount(const Credential& credential) const;
    /// Throws a Refusal for a credential that no account may have.
    static void RequireWellFormed(const Credential& credential);
    static std::string NewSalt();
    static Hashed HashOf(const Credential& credential, std::string salt);

private:
    std::string NewUser();
    Session OpenSession(const std::string& userId);
    User Find(const std::string& userId) const;
    /// Its user, salt and hash.
    std::optional<Database::Row> FindCredential(const Credential& credential) const;

    Database& database;
};

}  // namespace Ovyn::Cloud
