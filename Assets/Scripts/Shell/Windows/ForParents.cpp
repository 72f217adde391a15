/*
 * Takes the scroll content from the base class at start and leaves both links, and the store id,
 * to StoreLinks.
 */
#include "Scripts/Shell/Windows/ForParents.h"

#include "Scripts/Shell/Promotion/StoreLinks.h"

void ForParents::Start() { TakeScrollContent(); }

void ForParents::RateApp() { StoreLinks::OpenStorePage(GetStoreId()); }

void ForParents::PrivacyPolicy() { StoreLinks::OpenPrivacyPolicy(); }

std::string ForParents::GetStoreId() const { return StoreLinks::ThisGameStoreId(); }
