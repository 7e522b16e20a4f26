#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Korrin::Core {

// A content record. Its ID is unique within its database, assigned in creation order from 1 and
// never reused; saved state refers to it by this id. Entities are equal by ID and hash by it.
class GameDatabaseEntity {
public:
    virtual ~GameDatabaseEntity() = default;

    std::int32_t ID() const { return _id; }
    virtual std::string AssetFileNamePrefix() const = 0;
    virtual std::string ClassName() const { return Name; }
    virtual void OnNameChanged() {}
    std::string FileName() const { return AssetFileNamePrefix() + "_" + Name; }

    bool operator==(const GameDatabaseEntity& other) const { return _id == other._id; }
    std::size_t GetHashCode() const { return static_cast<std::size_t>(_id); }

    // Hash and equality by ID for tables keyed by entity pointers.
    struct Hash {
        std::size_t operator()(const GameDatabaseEntity* e) const { return e ? e->GetHashCode() : 0; }
        std::size_t operator()(const std::shared_ptr<const GameDatabaseEntity>& e) const { return (*this)(e.get()); }
    };
    struct Equal {
        bool operator()(const GameDatabaseEntity* a, const GameDatabaseEntity* b) const
        {
            return a == b || (a && b && *a == *b);
        }
        bool operator()(const std::shared_ptr<const GameDatabaseEntity>& a, const std::shared_ptr<const GameDatabaseEntity>& b) const
        {
            return (*this)(a.get(), b.get());
        }
    };

    // Content fields (read from the content JSON).
    std::int32_t _id = 0;
    std::string _comment; // designer's note
    std::string Name;
    std::string Title;
    std::string Description;
};

} // namespace Korrin::Core
