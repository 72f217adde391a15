#pragma once
// The attribution client's identifiers of the mediation that served an ad.
namespace platform::attribution {

enum class MediationNetwork { GoogleAdMob, AppLovinMax, IronSource, Unity, Custom, DirectMonetization };
// The identifier as the client reports it ("googleadmob", ...).
const char* ToString(MediationNetwork network);

}  // namespace platform::attribution
