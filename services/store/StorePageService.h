#pragma once
// The game's own interface; its implementation here is the local stand-in LocalStorePages (no vendor SDK).
// Opens a page of the application store: the game's own page, or the maker's list of
// games. The address is the service's own, never text from outside.
#include <string>

namespace services {

enum class StorePage { GameAndroid, GameIos, DeveloperAndroid };

class StorePageService {
public:
    virtual ~StorePageService() = default;
    // `appId` names the application for GameAndroid (ignored otherwise).
    virtual void Open(StorePage page, const std::string& appId) = 0;
};

class StorePages {
public:
    StorePages() = delete;
    static void Use(StorePageService* service) { service_ = service; }
    static StorePageService* service() { return service_; }

private:
    static inline StorePageService* service_ = nullptr;
};

}  // namespace services
