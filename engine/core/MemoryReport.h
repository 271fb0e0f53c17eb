#pragma once
// The memory report: what each owner holds (from the ledger), the scene's objects, and the
// process's resident memory from /proc, one line each.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MemoryLedger.h"
#include "engine/core/ProcessMemory.h"

namespace engine {

std::string FormatMemoryReport(const std::vector<LedgerEntry>& owners, size_t sceneObjects,
                               const std::optional<ProcessMemory>& process);

}  // namespace engine
