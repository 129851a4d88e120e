#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "services/cloud/server/Database.h"

namespace Ovyn::Cloud {

/// One JSON tree, stored a node a row. Paths are in normal form. An empty branch does not exist, and a list is a leaf.
class Tree {
public:
    struct Child {
        std::string Key;
        Json Value;
        std::int64_t Order;  ///< Rises with every node that is added, and is never used twice.
    };

    explicit Tree(Database& database);

    bool Exists(const std::string& path) const;
    /// Null where nothing is stored.
    Json Read(const std::string& path) const;
    /// Null deletes. Throws JsonError for a key that is not plain.
    void Write(const std::string& path, const Json& value);
    /// The newest `limit` of the children added after that order, oldest first.
    std::vector<Child> Children(const std::string& path, std::int64_t after, int limit) const;
    std::int64_t LatestOrder() const;
    /// Deletes the oldest children beyond the newest `kept`.
    void KeepNewestChildren(const std::string& path, int kept);

private:
    void Put(const std::string& path, Database::Parameter leaf);
    void PutAll(const std::string& path, const Json& value);
    void PruneUpwards(std::string path);

    Database& database;
};

/// Empty for a path of one step.
std::string ParentOf(const std::string& path);

}  // namespace Ovyn::Cloud
