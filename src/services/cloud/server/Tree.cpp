/*
 * Keeps a JSON tree in the table "nodes", where a branch has a null leaf and any other value is
 * one row of JSON text. Write clears what lies below a path, then either stores the new value with
 * its ancestors or prunes the branches left empty. Read rebuilds a value from its leaf rows alone,
 * and ordinals give children their order.
 */
#include "services/cloud/server/Tree.h"

#include <ranges>

#include "engine/core/Strings.h"
#include "services/cloud/Protocol.h"

namespace Ovyn::Cloud {
namespace {

// True for null, {} and nestings of these such as {"a": {"b": null}}, but not for an empty list or
// string.
bool HoldsNothing(const Json& value) {
    return value.IsNull() ||
           (value.IsObject() && std::ranges::all_of(value.Entries(), HoldsNothing, &Json::Entry::second));
}

}  // namespace

std::string ParentOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == path.npos ? "" : path.substr(0, slash);
}

// The paths below "a" are those between "a/" and "a0", as '0' follows '/'.
Tree::Tree(Database& database) : database(database) {
    // AUTOINCREMENT keeps the ordinals of deleted rows from being given out again, so an order
    // that a caller remembers stays usable as `after`.
    database.Run(
        "CREATE TABLE IF NOT EXISTS nodes ("
        "ordinal INTEGER PRIMARY KEY AUTOINCREMENT, path TEXT NOT NULL UNIQUE, parent TEXT NOT NULL, leaf TEXT)");
    database.Run("CREATE INDEX IF NOT EXISTS children ON nodes (parent, ordinal)");
}

bool Tree::Exists(const std::string& path) const {
    return database.Number("SELECT 1 FROM nodes WHERE path = ?", {path}) == 1;
}

Json Tree::Read(const std::string& path) const {
    Json tree;
    // For "a" this finds "a" and "a/b" but not "ab". The plus sign keeps SQLite from walking the
    // table by ordinal to save the sort, leaving it to search by path.
    const auto leaves = database.Run(
        "SELECT path, leaf FROM nodes WHERE (path = ?1 OR (path > ?1 || '/' AND path < ?1 || '0')) "
        "AND leaf IS NOT NULL ORDER BY +ordinal",
        {path});
    for (const Database::Row& leaf : leaves) {
        Json* place = &tree;
        if (leaf[0] != path) {
            // Reading "a" with a row "a/b/c" leaves "b/c", so the value lands under "b", then "c".
            for (const std::string& key : Split(leaf[0].substr(path.size() + 1), "/")) place = &place->At(key);
        }
        *place = Json::Parse(leaf[1]);
    }
    return tree;
}

void Tree::Write(const std::string& path, const Json& value) {
    database.Transaction([&] {
        // The node itself stays for now, so that overwriting it keeps its ordinal.
        database.Run("DELETE FROM nodes WHERE path > ?1 || '/' AND path < ?1 || '0'", {path});
        if (HoldsNothing(value)) return PruneUpwards(path);
        // For "a/b/c" this puts "a" and then "a/b". A plain value stored at an ancestor is lost,
        // as it becomes a branch.
        for (size_t slash = 0; (slash = path.find('/', slash + 1)) != path.npos;) Put(path.substr(0, slash), nullptr);
        PutAll(path, value);
    });
}

std::vector<Tree::Child> Tree::Children(const std::string& path, std::int64_t after, int limit) const {
    // Sorting downwards makes the limit keep the newest: of ordinals 5 to 8, a limit of 2 takes 8
    // and 7, which are then returned as 7, 8.
    const auto rows =
        database.Run("SELECT path, ordinal FROM nodes WHERE parent = ? AND ordinal > ? ORDER BY ordinal DESC LIMIT ?",
                     {path, after, limit});
    std::vector<Child> children;
    for (const Database::Row& row : std::views::reverse(rows)) {
        children.push_back({row[0].substr(path.size() + 1), Read(row[0]), std::stoll(row[1])});
    }
    return children;
}

std::int64_t Tree::LatestOrder() const {
    // Covers the nodes of all paths that are still stored, so deleting the newest node lowers it.
    return database.Number("SELECT max(ordinal) FROM nodes");
}

void Tree::KeepNewestChildren(const std::string& path, int kept) {
    constexpr int kAtOnce = 100;  // more are rare: one write adds one child
    database.Transaction([&] {
        // The offset skips the children to keep. One call deletes at most kAtOnce; the rest is
        // left to later calls.
        const auto oldest = database.Run(
            "SELECT path FROM nodes WHERE parent = ? ORDER BY ordinal DESC LIMIT ? OFFSET ?", {path, kAtOnce, kept});
        for (const Database::Row& row : oldest) Write(row[0], {});
    });
}

// A node that is there keeps its place in the order: overwriting it does not add a child.
void Tree::Put(const std::string& path, Database::Parameter leaf) {
    database.Run(
        "INSERT INTO nodes (path, parent, leaf) VALUES (?1, ?2, ?3) ON CONFLICT (path) DO UPDATE SET leaf = ?3",
        {path, ParentOf(path), leaf});
}

void Tree::PutAll(const std::string& path, const Json& value) {
    if (!value.IsObject()) return Put(path, value.Dump());
    Put(path, nullptr);
    std::set<std::string_view> keys;
    for (const auto& [key, member] : value.Entries()) {
        // Checked before empty members are skipped, so in an object being stored a bad key throws
        // even if its own value is null.
        if (!IsPlainKey(key) || !keys.insert(key).second) throw JsonError("a key is odd or repeated");
        if (!HoldsNothing(member)) PutAll(fmt::format("{}/{}", path, key), member);
    }
}

void Tree::PruneUpwards(std::string path) {
    if (!Exists(path)) return;
    // Deleting "a/b/c", the only child of "a/b", removes "a/b" too, and stops at "a" if that has
    // another child.
    do {
        database.Run("DELETE FROM nodes WHERE path = ?", {path});
        path = ParentOf(path);
    } while (!path.empty() && database.Number("SELECT 1 FROM nodes WHERE parent = ? LIMIT 1", {path}) == 0);
}

}  // namespace Ovyn::Cloud
