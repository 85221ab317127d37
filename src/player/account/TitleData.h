// Reads the backend's settings for all players. It remembers nothing between two reads.
#pragma once

#include "platform/backend/BackendClient.h"
#include "player/interfaces/ITitleData.h"

namespace dishwave::player {

class PlayFabAuthModule;

class TitleData final : public ITitleData, public FlowOwner {
public:
    TitleData(PlayFabAuthModule& auth, BackendClient& backend) : auth(auth), backend(backend) {}

    Task<TextMap> GetTitleData(std::vector<std::string> keys) override;

private:
    PlayFabAuthModule& auth;
    BackendClient& backend;
};

} // namespace dishwave::player
