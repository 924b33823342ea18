// Registers the component types of the platform, ad and analytics layer (handlers, the ad policy,
// purchases, the app information and the ad simulation), so that scenes can name them and host
// messages reach them; once per process (registering again changes nothing).
#pragma once

namespace Morvane {

void RegisterHandlerComponents();

}  // namespace Morvane
