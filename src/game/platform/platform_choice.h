// Which family of handlers the platform, ad and analytics facades install at start-up.
#pragma once

namespace Morvane::Tools {

enum class PlatformChoice {
    Android,     // the Android host activity com.morvane.ads_api.MainActivity (the default)
    GooglePlay,  // the Google Play host activity com.morvane.MainActivity
    Desktop,     // no host: fixed answers, log lines and the on-screen ad simulation
};

}  // namespace Morvane::Tools
