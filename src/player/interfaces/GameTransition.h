#pragma once

namespace dishwave::player {

// Which way the loading curtain leads; the value of the route parameter SwitchToCache.
enum class GameTransition { None, ToGame, ToLobby };

} // namespace dishwave::player
