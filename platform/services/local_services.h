#pragma once

namespace services {

// Start-up's choice on the desktop: the game's leaderboard and achievements
// go to our local game services (made from the app configuration on first
// use, their screens in the player's language from the game's text tables),
// store pages open in the system's browser, ads come from our local ad
// service and push starts our local push service.
void UseLocalServices();

}  // namespace services
