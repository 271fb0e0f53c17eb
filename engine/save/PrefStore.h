#pragma once
// The persistent key-value preference store: the game's only save format.
// Each key holds one value of one kind. Reading a key that holds another kind
// behaves as if the key were absent (the caller's default comes back); writing a
// key with another kind replaces the old value. Keys are case-sensitive.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class PrefKind { Int, Float, String };

using PrefValue = std::variant<int32_t, float, std::string>;

struct PrefEntry {
    std::string key;
    PrefValue value;
    PrefKind Kind() const { return static_cast<PrefKind>(value.index()); }
};

class PrefStore {
public:
    virtual ~PrefStore() = default;

    virtual int32_t GetInt(std::string_view key, int32_t defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;

    // Every write is durable once it returns (a crash of the game loses none), unless a
    // transaction is open: then the writes become durable together when it commits.
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;

    // Forces everything written so far onto the disk (survives a power cut too).
    virtual void Save() = 0;

    // Every stored value, sorted by key.
    virtual std::vector<PrefEntry> Entries() const = 0;

    // Why the values written now will not be found at the next start (the file is
    // read-only, the disk is full...); empty while they are kept, and for a store that
    // lives in memory by design.
    virtual std::string WriteProblem() const { return {}; }

    // A transaction groups the writes of one player action: a crash before its commit
    // keeps none of them, after it all. Reads see every write at once. Begin and Commit
    // pair up and nest; only the outermost pair opens and commits (see PrefTransaction).
    void BeginTransaction() {
        if (transactionDepth_++ == 0) OpenTransaction();
    }
    void CommitTransaction() {
        if (transactionDepth_ > 0 && --transactionDepth_ == 0) CloseTransaction();
    }
    bool InTransaction() const { return transactionDepth_ > 0; }

protected:
    // The outermost Begin and Commit; a store in memory has nothing to do.
    virtual void OpenTransaction() {}
    virtual void CloseTransaction() {}

private:
    int transactionDepth_ = 0;
};

const char* PrefKindName(PrefKind kind);  // "int", "float", "string"

}  // namespace engine
