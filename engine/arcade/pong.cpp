#include "engine/arcade/games.hpp"

// Not built yet: the arcade shows the game but cannot start it.
namespace pirel {

std::unique_ptr<ArcadeModel> makePongGame(std::uint32_t) { return nullptr; }

}  // namespace pirel
