#pragma once
// Local stand-in: the store-page opener; needs no vendor SDK.
// The store pages on this machine: every request goes to the trace as
// {"ev":"store_page","page":..,"url":..,"opened":..}; with opening on, the address is
// handed to the desktop's URL opener (never a shell). Tests and headless runs only
// record.
#include <string>
#include <vector>

#include "services/store/StorePageService.h"

namespace services {

class LocalStorePages final : public StorePageService {
public:
    static constexpr const char* kGameAndroidBase = "https://play.google.com/store/apps/details?id=";
    static constexpr const char* kGameIos = "https://apps.apple.com/search?term=desktop+cricket+nets";
    static constexpr const char* kDeveloperAndroid =
        "https://play.google.com/store/apps/developer?id=Desktop+Cricket+Nets";

    explicit LocalStorePages(bool open) : open_(open) {}

    void Open(StorePage page, const std::string& appId) override;

    // The address a request opens; an application id that is not a package name
    // (letters, digits, '_' and '.') gives none.
    static std::string Address(StorePage page, const std::string& appId);
    const std::vector<std::string>& requested() const { return requested_; }

private:
    bool open_;
    std::vector<std::string> requested_;
};

}  // namespace services
