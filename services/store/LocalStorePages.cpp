/*
 * Turns a request for a store page into a web address, keeps a record of it and hands it to the
 * desktop's opener when opening is on. Open gets the address from Address, where an empty string
 * means refusal: the request then ends with a warning, and is neither recorded nor traced.
 */
#include "services/store/LocalStorePages.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/platform/UrlOpener.h"

namespace services {

namespace {
const char* PageName(StorePage page) {
    switch (page) {
        case StorePage::GameAndroid:
            return "game_android";
        case StorePage::GameIos:
            return "game_ios";
        case StorePage::DeveloperAndroid:
            return "developer_android";
    }
    return "";
}

// The id goes into the address unescaped, so characters such as '&' or '/' must not pass. An id of
// 150 characters is accepted, one of 151 is not.
bool PackageName(const std::string& id) {
    return !id.empty() && id.size() <= 150 &&
           std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
}
}  // namespace

std::string LocalStorePages::Address(StorePage page, const std::string& appId) {
    switch (page) {
        case StorePage::GameAndroid:
            return PackageName(appId) ? kGameAndroidBase + appId : std::string();
        case StorePage::GameIos:
            return kGameIos;
        case StorePage::DeveloperAndroid:
            return kDeveloperAndroid;
    }
    return {};
}

void LocalStorePages::Open(StorePage page, const std::string& appId) {
    const std::string url = Address(page, appId);
    if (url.empty()) {
        engine::log::Warning("No store page for application id '" + appId + "'");
        return;
    }
    requested_.push_back(url);
    // With opening off the opener is not called, and the trace carries opened as false.
    const bool opened = open_ && engine::OpenUrl(url);
    engine::Trace::Event("store_page", {{"page", PageName(page)}, {"url", url}, {"opened", opened}});
}

}  // namespace services
