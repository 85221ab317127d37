// The signals between modules, each on a channel of its own that its type names. A signal that nobody declared is an
// error, so that a misspelt one is not silently lost.
#pragma once

#include "framework/interfaces/IEventBus.h"
#include "platform/di/Container.h"
#include "platform/di/TypeName.h"

namespace dishwave::inline framework {

class SignalEventBus final : public IEventBus {
    void Declare(std::type_index signalType) override { channels.try_emplace(signalType); }

    Channel& ChannelOf(std::type_index signalType) override {
        const auto found = channels.find(signalType);
        if (found == channels.end()) {
            throw ContainerError("The signal " + ShortTypeName(signalType) + " has not been declared.");
        }
        return found->second;
    }

    std::map<std::type_index, Channel> channels;
};

} // namespace dishwave::inline framework
