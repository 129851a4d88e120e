/*
 * Keeps users, their credentials and their sessions in three tables. SaltOf gives a salt, and
 * HashOf turns it and the secret into the Hashed that Create, SignIn and Link take; this slow step
 * uses no database. Signing in, by whatever way, ends in OpenSession, which hands out a token and
 * stores only its hash. Resume and SignOut find the session by hashing the token again. Input that
 * breaks the rules is answered with a Refusal.
 */
#include "services/cloud/server/Accounts.h"

#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "services/cloud/Secrets.h"
#include "services/cloud/server/Refusal.h"

namespace Ovyn::Cloud {
namespace {

constexpr int kUserIdBytes = 14;
// As text this is 64 hex digits, since each byte gives two.
constexpr int kTokenBytes = 32;
constexpr int kSaltBytes = 16;
constexpr int kShortestSecret = 6;  // characters
constexpr int kLongestName = 254;   // characters, of a subject or a display name
constexpr int kLongestUrl = 1024;
/// Sessions of one user that stay valid, the newest; each sign-in opens one, so without a bound they would pile up.
constexpr int kSessionsPerUser = 16;

bool IsEmail(const Credential& credential) {
    return credential.Provider == Credential::kPasswordProvider;
}

std::string SubjectOf(const Credential& credential) {
    // An e-mail address in capitals and the same one in small letters are thus one credential;
    // subjects of other providers must match exactly.
    return IsEmail(credential) ? ToLowerAscii(credential.Subject) : credential.Subject;
}

}  // namespace

Accounts::Accounts(Database& database) : database(database) {
    database.Run(
        "CREATE TABLE IF NOT EXISTS users ("
        "id TEXT PRIMARY KEY, name TEXT NOT NULL DEFAULT '', photo TEXT NOT NULL DEFAULT '', "
        "anonymous INTEGER NOT NULL DEFAULT 1)");
    database.Run(
        "CREATE TABLE IF NOT EXISTS credentials ("
        "provider TEXT, subject TEXT, user TEXT NOT NULL, salt TEXT NOT NULL, hash TEXT NOT NULL, "
        "PRIMARY KEY (provider, subject))");
    database.Run("CREATE TABLE IF NOT EXISTS sessions (hash TEXT PRIMARY KEY, user TEXT NOT NULL)");
    database.Run("CREATE INDEX IF NOT EXISTS sessions_of_users ON sessions (user)");
}

Session Accounts::SignInAnonymously() {
    Session session;
    database.Transaction([&] { session = OpenSession(NewUser()); });
    return session;
}

Session Accounts::Create(const Credential& credential, const Hashed& secret) {
    Session session;
    // Link can refuse after NewUser has written its row, so all three steps share one transaction.
    // Link and OpenSession open their own inside it.
    database.Transaction([&] {
        const std::string userId = NewUser();
        Link(userId, credential, secret);
        session = OpenSession(userId);
    });
    return session;
}

Session Accounts::SignIn(const Credential& credential, const Hashed& secret) {
    const std::optional<Database::Row> known = FindCredential(credential);
    // With other providers the first sign-in makes the account. MakesAccount tests the same
    // condition, so the two must change together.
    if (!known && !IsEmail(credential)) return Create(credential, secret);

    // An unknown address costs the same work and gets the same answer as a wrong password.
    if (!known || (*known)[1] != secret.Salt || !HashesMatch(secret.Hash, (*known)[2])) {
        throw Refusal("The credential is wrong.");
    }
    return OpenSession((*known)[0]);
}

Session Accounts::Resume(const std::string& token) {
    const auto rows = database.Run("SELECT user FROM sessions WHERE hash = ?", {HashToken(token)});
    if (rows.empty()) throw Refusal(kUnknownSession);
    return {Find(rows[0][0]), token};
}

void Accounts::SignOut(const std::string& token) {
    database.Run("DELETE FROM sessions WHERE hash = ?", {HashToken(token)});
}

void Accounts::Link(const std::string& userId, const Credential& credential, const Hashed& secret) {
    RequireWellFormed(credential);
    // Looked up first to tell the two cases apart; the table's primary key alone would only make
    // the insert fail.
    if (const auto known = FindCredential(credential)) {
        throw Refusal((*known)[0] == userId ? "The credential is linked already."
                                            : "The credential is already associated with a different user.");
    }
    database.Transaction([&] {
        database.Run("INSERT INTO credentials VALUES (?, ?, ?, ?, ?)",
                     {credential.Provider, SubjectOf(credential), userId, secret.Salt, secret.Hash});
        database.Run("UPDATE users SET anonymous = 0 WHERE id = ?", {userId});
    });
}

void Accounts::UpdateProfile(const std::string& userId, const User& profile) {
    const std::string& url = profile.PhotoUrl;
    const bool isWebAddress = url.empty() || url.starts_with("https://") || url.starts_with("http://");
    if (Utf8::Length(profile.DisplayName) > kLongestName || url.size() > kLongestUrl || !isWebAddress) {
        throw Refusal("The profile is badly formed.");
    }
    database.Run("UPDATE users SET name = ?, photo = ? WHERE id = ?", {profile.DisplayName, url, userId});
}

User Accounts::Profile(const std::string& userId) const {
    const auto rows = database.Run("SELECT name, photo, anonymous FROM users WHERE id = ?", {userId});
    // An unknown id gives an empty User, which Find turns into an exception. Values come back as
    // text, hence the comparison with "1".
    return rows.empty() ? User{} : User{userId, rows[0][0], rows[0][1], rows[0][2] == "1"};
}

std::string Accounts::SaltOf(const Credential& credential) const {
    const std::optional<Database::Row> known = FindCredential(credential);
    // A known credential needs its stored salt, as another one would give a different hash.
    return known ? (*known)[1] : NewSalt();
}

void Accounts::RequireWellFormed(const Credential& credential) {
    const std::string& subject = credential.Subject;
    if (!IsPlainKey(credential.Provider) || subject.empty() || Utf8::Length(subject) > kLongestName) {
        throw Refusal("The credential is badly formed.");
    }
    const size_t at = subject.find('@');
    // Something must stand on both sides of the first @: a@b passes, while @b (at is 0) and a@ (at
    // + 1 is 2, the size) are refused.
    if (IsEmail(credential) && (at == subject.npos || at == 0 || at + 1 == subject.size())) {
        throw Refusal("The e-mail address is badly formed.");
    }
    if (Utf8::Length(credential.Secret) < kShortestSecret) throw Refusal("The password is too short.");
}

bool Accounts::MakesAccount(const Credential& credential) const {
    return !IsEmail(credential) && !FindCredential(credential);
}

std::string Accounts::NewSalt() {
    return RandomHex(kSaltBytes);
}

Accounts::Hashed Accounts::HashOf(const Credential& credential, std::string salt) {
    // Computed before the return, because there the salt is moved away first and would no longer
    // be there to hash.
    std::string hash = HashPassword(credential.Secret, salt);
    return {std::move(salt), std::move(hash)};
}

std::string Accounts::NewUser() {
    std::string userId = RandomHex(kUserIdBytes);
    database.Run("INSERT INTO users (id) VALUES (?)", {userId});
    return userId;
}

Session Accounts::OpenSession(const std::string& userId) {
    const std::string token = RandomHex(kTokenBytes);
    database.Transaction([&] {
        // The new row goes in before the old ones are cut, so it counts among the 16 kept: a
        // seventeenth sign-in deletes the row with the lowest rowid, the oldest.
        database.Run("INSERT INTO sessions VALUES (?, ?)", {HashToken(token), userId});
        database.Run(
            "DELETE FROM sessions WHERE user = ?1 AND rowid NOT IN "
            "(SELECT rowid FROM sessions WHERE user = ?1 ORDER BY rowid DESC LIMIT ?2)",
            {userId, kSessionsPerUser});
    });
    return {Find(userId), token};
}

User Accounts::Find(const std::string& userId) const {
    User user = Profile(userId);
    if (user.UserId.empty()) throw std::runtime_error("A session names a user that is gone.");
    return user;
}

std::optional<Database::Row> Accounts::FindCredential(const Credential& credential) const {
    const auto rows = database.Run("SELECT user, salt, hash FROM credentials WHERE provider = ? AND subject = ?",
                                   {credential.Provider, SubjectOf(credential)});
    return rows.empty() ? std::nullopt : std::optional(rows[0]);
}

}  // namespace Ovyn::Cloud
