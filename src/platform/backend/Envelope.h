// The wrapping of every backend answer, written by the local backend and opened by the client.
#pragma once

#include "platform/backend/BackendResult.h"
#include "platform/device/Http.h"
#include "platform/device/JsonReader.h"

namespace dishwave::inline platform::Envelope {

HttpResponse Success(const nlohmann::ordered_json& data);
HttpResponse Failure(const BackendError& error);

// The data of a success, or the error. Throws a JsonError for a success that makes no sense.
BackendResult<JsonReader> Open(const HttpResponse& response);

} // namespace dishwave::inline platform::Envelope
