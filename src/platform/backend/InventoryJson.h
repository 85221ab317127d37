// The player's inventory in the backend's own names and shape, as its answer to "GetUserInventory" holds it. The
// client reads the answer with it, and the ledger keeps the counts that a batch was sealed on the same way.
#pragma once

#include "platform/backend/BackendRecords.h"

#include <nlohmann/json_fwd.hpp>

namespace dishwave::inline platform {

class JsonReader;

UserInventory ReadUserInventory(const JsonReader& data);
nlohmann::ordered_json WriteUserInventory(const UserInventory& inventory);

} // namespace dishwave::inline platform
