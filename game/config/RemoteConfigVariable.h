#pragma once
// One tracked remote value: its key (also the stored preference it is mirrored under),
// which kind of value it is, and the value last applied.
#include <string>

enum class FetchVariableType : int { INT = 0, TEXT = 1, BOOL = 2, JASON = 3 };

struct RemoteConfigVariable {
    std::string variableName;
    bool isSynced = false;  // a fetched value was applied
    FetchVariableType fetchVariableType = FetchVariableType::INT;
    int fetchVariableInt = 0;
    bool fetchVariableBoal = false;
    std::string fetchVariableString;
    std::string fetchVariableJson;
};
